// Auxiliary 301 "Ventas por zonas.doc": the outline item 11 makes slides
// from (OOXML under its ".doc" name), built through the document model: a
// heading at outline level 1 and the four zones at level 2.
#include <filesystem>

#include "office/text/modelo.hpp"
#include "platform/files/files.hpp"
#include "platform/files/temporales.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

void Auxiliar301(std::string& bytes) {
    texto::Application app;
    texto::Document& d = app.Documents().Add();
    pugi::xml_node cuerpo = d.Cuerpo();
    pugi::xml_node sect = cuerpo.child("w:sectPr");
    for (pugi::xml_node n = cuerpo.first_child(); n;) {
        pugi::xml_node siguiente = n.next_sibling();
        if (n != sect) cuerpo.remove_child(n);
        n = siguiente;
    }
    const struct {
        const char* texto;
        int nivel;  // outline level, from 0
    } lineas[] = {{"ZONAS DE VENTAS", 0}, {"ZONA NORTE", 1}, {"ZONA SUR", 1}, {"ZONA OESTE", 1}, {"ZONA ESTE", 1}};
    for (const auto& l : lineas) {
        pugi::xml_node p = sect ? cuerpo.insert_child_before("w:p", sect) : cuerpo.append_child("w:p");
        p.append_child("w:pPr").append_child("w:outlineLvl").append_attribute("w:val") = l.nivel;
        pugi::xml_node t = p.append_child("w:r").append_child("w:t");
        t.text().set(l.texto);
    }
    d.MarcarCambiado();
    const archivos::CarpetaPrivada dir("tervoxa-auxiliar-diapo");
    const std::filesystem::path ruta = dir.Ruta() / "esquema.docx";
    d.SaveAs(ruta, texto::wdFormatXMLDocument);
    bytes = archivos::LeeDocumento(ruta, archivos::kMaxDocumento);
}

}  // namespace tervoxa::escenarios_diapo
