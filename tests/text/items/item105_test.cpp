/*
 * Runs exercise 105's grading against replacements of "duendecillo" that are complete, partial,
 * tracked, misspelt or badly formatted. Each row of the table pairs an edit with the score and
 * messages expected after it. The edits are closures built when the table is made and applied
 * later to a BancoTexto, and the formatting ones are the full replacement with one instance
 * singled out.
 */
#include "text/items/reemplazo_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// duendecillo replaced by `a`: every instance, or those `cuales` names;
// instance n's new word gets `formato(n)`.
std::function<void(BancoTexto&)> Cambia(std::string a, std::function<bool(int)> cuales = {},
                                        std::function<std::string(int)> formato = {}, bool conCambios = false) {
    // Captured by copy because the closure runs after the factory has returned and its arguments
    // are gone.
    return [=](BancoTexto& b) {
        Reemplaza(b.Documento(), {"duendecillo", a, false, cuales, formato, conCambios});
    };
}
// Every instance replaced, instance n's new word with `rpr`.
std::function<void(BancoTexto&)> ConFormatoEn(int n, std::string rpr) {
    // The empty `cuales` leaves no instance out. With n = 3, instance 3 gets `rpr` and the others
    // an empty string.
    return Cambia("hombrecillo", {}, [=](int i) { return i == n ? rpr : std::string(); });
}

const std::string kNoTodas = "No reemplazó todas las palabras del texto duendecillo por el texto hombrecillo";

class Item105 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item105, Califica) { Comprueba(105, GetParam()); }

// The predicate n <= 12 leaves instances 13, 14 and 15 unreplaced, hence "quedan_tres". A w:sz of
// 24 is in half-points, so it means 12 points. "una_de_mas" replaces all fifteen and adds a
// paragraph that already has the new word, which makes sixteen.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item105,
    CasosDe(105, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"todas_reemplazadas", Cambia("hombrecillo"), 1, {""}},
        Caso{"quedan_tres", Cambia("hombrecillo", [](int n) { return n <= 12; }), 0, {kNoTodas}},
        Caso{"solo_la_primera", Cambia("hombrecillo", [](int n) { return n == 1; }), 0, {kNoTodas}},
        Caso{"con_control_de_cambios", Cambia("hombrecillo", {}, {}, true), 0,
             {"No reemplazó las palabras del texto duendecillo por el texto hombrecillo"}},
        Caso{"por_otra_palabra", Cambia("hombrecito"), 0, {"No cambió todas las palabras del texto solicitado."}},
        Caso{"tercera_en_negrita", ConFormatoEn(3, "<w:b/>"), 0,
             {"Aplicó un formato de negrita a una de las instancias del texto HOMBRECILLO."}},
        // The last one mis-formatted is not one of the fifteen.
        Caso{"decimoquinta_en_cursiva", ConFormatoEn(15, "<w:i/>"), 0,
             {"Aplicó formato de fuente cursiva a una de las instancias del texto HOMBRECILLO."}},
        Caso{"una_en_times",
             ConFormatoEn(7, "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\"/>"), 0,
             {"Cambió la fuente Arial por Times New Roman a una de las instancias del texto HOMBRECILLO."}},
        Caso{"una_de_12_puntos", ConFormatoEn(1, "<w:sz w:val=\"24\"/>"), 0,
             {"Cambió el tamaño de fuente 12 puntos de una instancia del texto HOMBRECILLO."}},
        Caso{"una_subrayada", ConFormatoEn(11, "<w:u w:val=\"single\"/>"), 0,
             {"Aplicó un formato de subrayado a una de las instancias del texto HOMBRECILLO."}},
        Caso{"una_de_mas",
             Luego(Cambia("hombrecillo"),
                   [](BancoTexto& b) { AgregaParrafo(b.Documento(), "Fin del cuento del hombrecillo."); }),
             0, {"Se encontraron más de 15 instancias del texto HOMBRECILLO."}}}),
    NombreCaso);

}  // namespace
