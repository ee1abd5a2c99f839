// Item 36: hollow square bullets (character 113) on the list of slide 2.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

diapo::TextRange Lista(BancoDiapo& b) {
    return b.Presentacion().Slides().Item(2).Shapes().Item(2).TextFrame().TextRange();
}

// Every line of the list given bullets of `tipo`; character bullets get
// `caracter` in `fuente` when a character is given.
std::function<void(BancoDiapo&)> Vinetas(long tipo, long caracter = 0, std::string fuente = "") {
    return [=](BancoDiapo& b) {
        diapo::BulletFormat v = Lista(b).ParagraphFormat().Bullet();
        v.Type(tipo);
        if (caracter != 0) v.Character(caracter);
        if (!fuente.empty()) v.FontName(fuente);
    };
}

constexpr const char* kOtraVineta =
    "Cambio la viñeta de la lista numerada, pero no corresponde con la solicitada Viñetas cuadradas huecas";

const Caso kCasos[] = {
    {"intacto",
     nullptr,
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"cuadro_hueco", Vinetas(diapo::ppBulletUnnumbered, 113, "Wingdings"), 1, {""}},
    // A symbol fonts character as files write it, in U+F000-U+F0FF.
    {"cuadro_hueco_del_area_privada", Vinetas(diapo::ppBulletUnnumbered, 0xF071, "Wingdings"), 1, {""}},
    {"punto", Vinetas(diapo::ppBulletUnnumbered), 0, {kOtraVineta}},
    {"cuadro_hueco_de_unicode", Vinetas(diapo::ppBulletUnnumbered, 0x25A1), 0, {kOtraVineta}},
    {"numerada", Vinetas(diapo::ppBulletNumbered), 0, {kOtraVineta}},
    {"sin_vinetas", Vinetas(diapo::ppBulletNone), 0, {kOtraVineta}},
    {"titulo_cambiado",
     [](BancoDiapo& b) {
         Vinetas(diapo::ppBulletUnnumbered, 113, "Wingdings")(b);
         b.Presentacion().Slides().Item(2).Shapes().Item(1).TextFrame().TextRange().Text("Agenda");
     },
     0,
     {"La diapositiva 2 no corresponde con la diapositiva ORDEN DEL DÍA."}},
};

class Item036 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item036, Califica) { Comprueba(36, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item036, CasosDe(36, kCasos), NombreCaso);

}  // namespace
