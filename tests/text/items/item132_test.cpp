#include "text/items/reemplazo_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

const std::string kNegritaPalabras = "<w:b/><w:u w:val=\"words\"/>";

// The whole words CONSUMIDOR (or, with `plural`, CONSUMIDORES) given
// `rpr`: every instance, or those `cuales` names.
std::function<void(BancoTexto&)> Formatea(std::string rpr, std::function<bool(int)> cuales = {},
                                          bool plural = false) {
    return [=](BancoTexto& b) {
        const std::string palabra = plural ? "CONSUMIDORES" : "CONSUMIDOR";
        Reemplaza(b.Documento(), {palabra, palabra, true, cuales, [=](int) { return rpr; }});
    };
}

const std::string kNoTodas = "No reemplazó todas las palabras del texto CONSUMIDOR.";

class Item132 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item132, Califica) { Comprueba(132, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item132,
    CasosDe(132, {
        // The heading that opens the document is bold: its CONSUMIDOR, the
        // first one read, is never plain, so the untouched document is told
        // that not every word was replaced.
        Caso{"intacto", nullptr, 0, {kNoTodas}},
        Caso{"todas_en_negrita_y_subrayado_de_palabras", Formatea(kNegritaPalabras), 1, {""}},
        Caso{"cinco_de_seis", Formatea(kNegritaPalabras, [](int n) { return n != 4; }), 0, {kNoTodas}},
        Caso{"subrayado_sencillo", Formatea("<w:b/><w:u w:val=\"single\"/>"), 0, {kNoTodas}},
        Caso{"sin_negrita", Formatea("<w:u w:val=\"words\"/>"), 0, {kNoTodas}},
        Caso{"tambien_una_consumidores",
             Luego(Formatea(kNegritaPalabras), Formatea(kNegritaPalabras, [](int n) { return n == 2; }, true)), 0,
             {"Reemplazó una o más palabras del texto CONSUMIDORES, en lugar del texto CONSUMIDOR."}}}),
    NombreCaso);

}  // namespace
