/*
 * Grades the clearing of direct format from a heading that the scenario holds twice.
 * FormatoDelPrimero rewrites the format of the first paragraph's runs, while Encabezados changes
 * how many times the heading occurs; both edit the body's XML in place and then flag the document
 * as changed.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The first paragraph's runs with `rpr` as their whole direct format ("":
// none, the format cleared).
std::function<void(BancoTexto&)> FormatoDelPrimero(std::string rpr) {
    return [=](BancoTexto& b) {
        pugi::xml_node p = b.Documento().Cuerpo().child("w:p");
        for (pugi::xml_node r : p.children("w:r")) {
            r.remove_child("w:rPr");
            if (rpr.empty()) continue;
            pugi::xml_document extra;
            // The prefix is bound only for this fragment; the binding is removed from the copy so
            // that it does not rebind w inside the document's run.
            extra.load_string(("<w:rPr xmlns:w=\"w\">" + rpr + "</w:rPr>").c_str());
            // Prepended because WordprocessingML wants the properties ahead of the run's text.
            pugi::xml_node nuevo = r.prepend_copy(extra.first_child());
            nuevo.remove_attribute("xmlns:w");
        }
        b.Documento().MarcarCambiado();
    };
}
// The heading paragraph copied `veces` more times at the end; -1: the first
// one removed; -2: the last one too.
std::function<void(BancoTexto&)> Encabezados(int veces) {
    return [=](BancoTexto& b) {
        pugi::xml_node cuerpo = b.Documento().Cuerpo();
        pugi::xml_node p = cuerpo.child("w:p");
        // The section properties close the body, so the paragraph just before them is the last
        // one.
        if (veces <= -2) cuerpo.remove_child(cuerpo.child("w:sectPr").previous_sibling("w:p"));
        if (veces < 0) cuerpo.remove_child(p);
        // From two headings, 1 gives three, -1 leaves one and -2 none, as the diagnoses count
        // them.
        for (int i = 0; i < veces; ++i) cuerpo.insert_copy_before(p, cuerpo.child("w:sectPr"));
        b.Documento().MarcarCambiado();
    };
}

class Item133 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item133, Califica) { Comprueba(133, GetParam()); }

// Sizes are in half-points: 28 is the 14 pts of the diagnosis.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item133,
    CasosDe(133, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"formato_borrado", FormatoDelPrimero(""), 1, {""}},
        Caso{"primer_encabezado_eliminado", Encabezados(-1), 0, {"Se encontro 1 veces el párrafo a evaluar"}},
        Caso{"ambos_encabezados_eliminados", Encabezados(-2), 0, {"El párrafo a evaluar fue eliminado o modificado"}},
        Caso{"encabezado_tres_veces", Encabezados(1), 0, {"Se encontro 3 veces el párrafo a evaluar"}},
        Caso{"calibri_14", FormatoDelPrimero("<w:sz w:val=\"28\"/>"), 0, {"El tamaño de la fuente es de14pts."}},
        Caso{"aun_en_mayusculas", FormatoDelPrimero("<w:caps/>"), 0, {"Aplicó un formato de Mayúsculas al párrafo"}},
        Caso{"solo_sin_color",
             FormatoDelPrimero("<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/><w:b/><w:caps/><w:sz w:val=\"30\"/>"), 0,
             {"La fuente es Arial"}}}),
    NombreCaso);

}  // namespace
