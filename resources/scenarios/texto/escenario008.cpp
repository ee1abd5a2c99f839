// Scenario of item 8: a history of computing whose headings (Título 1 to 3)
// and some body paragraphs carry the bookmarks e1 to e10, every one without
// indent; the candidate numbers the headings as an outline.
#include "office/xml/relaciones.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// A paragraph of style `estilo` (none: Normal) whose text is bookmark `marca`.
std::string Marcado(int id, std::string_view texto, std::string_view estilo = {}) {
    std::string p = Parrafo(texto, estilo);
    const std::string n = std::to_string(id);
    const std::string inicio = "<w:bookmarkStart w:id=\"" + n + "\" w:name=\"e" + n + "\"/>";
    p.insert(p.find("<w:r>"), inicio);
    p.insert(p.rfind("</w:p>"), "<w:bookmarkEnd w:id=\"" + n + "\"/>");
    return p;
}
}  // namespace

void Escenario008(std::string& bytes) {
    const std::string cuerpo =
        Marcado(1, "Historia de la computación", "Ttulo1") +
        Marcado(2, "Las primeras máquinas", "Ttulo2") +
        Marcado(3, "El ábaco", "Ttulo3") +
        Marcado(4, "El ábaco se usó durante siglos en Asia y en Europa para sumar y restar con rapidez.") +
        Marcado(5, "La máquina analítica", "Ttulo3") +
        Marcado(6, "En el siglo XIX se diseñó una máquina de engranes capaz de seguir un programa escrito en "
                   "tarjetas perforadas.") +
        Marcado(7, "La era electrónica", "Ttulo2") +
        Marcado(8, "Las computadoras de bulbos ocupaban salas enteras y consumían tanta energía como un "
                   "pequeño pueblo.") +
        Marcado(9, "Las computadoras personales", "Ttulo2") +
        Marcado(10, "El microprocesador llevó la computadora a los escritorios de oficinas y hogares.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        // Título 3, beside the two EstilosBasicos gives.
        const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "styles");
        if (!parte) return;
        pugi::xml_node raiz = d.Paquete().Xml(*parte).document_element();
        pugi::xml_document nuevo;
        nuevo.load_string(
            "<w:style w:type=\"paragraph\" w:styleId=\"Ttulo3\"><w:name w:val=\"heading 3\"/>"
            "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/>"
            "<w:pPr><w:keepNext/><w:outlineLvl w:val=\"2\"/></w:pPr><w:rPr><w:b/><w:sz w:val=\"24\"/></w:rPr>"
            "</w:style>");
        raiz.append_copy(nuevo.document_element());
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
