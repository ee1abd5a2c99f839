/*
 * Checks how item 31 grades the font of the first line: small caps, bold, 16 points and Berlin
 * Sans FB. Formato writes those properties into the runs of one paragraph, inside
 * ConMaquetaDePrueba, which the untouched case uses as well. What is missing is told in a fixed
 * order, joined into one diagnosis.
 */
#include "text/maqueta_de_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

struct Fuente {
    bool versalitas, negrita;
    int puntos;
    const char* nombre;
};

// The candidate's font on paragraph `parrafo` (the first is the first line).
std::function<void(BancoTexto&)> Formato(Fuente f, int parrafo = 1) {
    return ConMaquetaDePrueba([=](BancoTexto& b) {
        pugi::xml_node p = b.Documento().Cuerpo().child("w:p");
        // No step for paragraph 1, one for paragraph 2; siblings that are not w:p are skipped.
        for (int i = 1; i < parrafo; ++i) p = p.next_sibling("w:p");
        for (pugi::xml_node r : p.children("w:r")) {
            // Goes first because WordprocessingML wants w:rPr ahead of the run's content. The
            // children added below also follow the schema's order: fonts, bold, small caps, size.
            pugi::xml_node rpr = r.prepend_child("w:rPr");
            pugi::xml_node fuentes = rpr.append_child("w:rFonts");
            for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"}) fuentes.append_attribute(a) = f.nombre;
            if (f.negrita) rpr.append_child("w:b");
            if (f.versalitas) rpr.append_child("w:smallCaps");
            // w:sz counts half-points, so 16 points are written as 32.
            rpr.append_child("w:sz").append_attribute("w:val") = f.puntos * 2;
        }
        b.Documento().MarcarCambiado();
    });
}

class Item031 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item031, Califica) { Comprueba(31, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item031,
    CasosDe(31, {
        Caso{"intacto", ConMaquetaDePrueba(), 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Formato({true, true, 16, "Berlin Sans FB"}), 1, {""}},
        Caso{"fuente_en_minusculas", Formato({true, true, 16, "berlin sans fb"}), 1, {""}},
        Caso{"tamano_14_y_otra_fuente", Formato({true, true, 14, "Arial"}), 0,
             {"No aplicó el tamaño de 16 puntos. No aplicó la fuente BERLIN SANS FB."}},
        Caso{"solo_la_fuente", Formato({false, false, 12, "Berlin Sans FB"}), 0,
             {"No aplicó el efecto Versalitas. No aplicó el estilo negrita. No aplicó el tamaño de 16 puntos."}},
        Caso{"sin_versalitas", Formato({false, true, 16, "Berlin Sans FB"}), 0, {"No aplicó el efecto Versalitas."}},
        // The second line formatted, the first untouched.
        Caso{"en_la_segunda_linea", Formato({true, true, 16, "Berlin Sans FB"}, 2), 0,
             {std::string(textocal::kNoResuelto)}}}),
    NombreCaso);

}  // namespace
