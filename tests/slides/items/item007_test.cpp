// Item 7: the web address typed after the first line of slide 2's list,
// made a hyperlink to itself with the screen tip "PC OFFICE".
#include "office/slides/hipervinculos.hpp"
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolver(diapocal::kSinResolver);
constexpr std::string_view kResto = "\rControl de inventarios\rManejo de salidas\rEmbarques\rFletes";

diapo::TextRange Lista(BancoDiapo& b) {
    return b.Presentacion().Slides().Item(2).Shapes().Item(2).TextFrame().TextRange();
}

struct Vinculo {
    std::string escrito = "www.pcoffice.example";  // typed after "Presentación "
    std::string direccion = "http://www.pcoffice.example/";  // empty: no link
    std::string informacion = "PC OFFICE";
};

std::function<void(BancoDiapo&)> Escribe(Vinculo v) {
    return [=](BancoDiapo& b) {
        diapo::TextRange l = Lista(b);
        l.Text("Presentación " + v.escrito + std::string(kResto));
        if (v.direccion.empty()) return;
        diapo::Hyperlink h = l.Characters(Len("Presentación ") + 1, Len(v.escrito)).ActionSettings(1).Hyperlink();
        h.Address(v.direccion);
        if (!v.informacion.empty()) h.ScreenTip(v.informacion);
    };
}

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"correcta", Escribe({}), 1, {""}},
    // The address is read without scheme and slashes, the screen tip
    // upper-cased, trimmed and with double blanks made single.
    {"sin_esquema_informacion_en_minusculas",
     Escribe({.direccion = "www.pcoffice.example", .informacion = "pc  office "}), 1, {""}},
    // The typed address is found in any case.
    {"escrita_en_mayusculas", Escribe({.escrito = "WWW.PCOFFICE.EXAMPLE"}), 1, {""}},
    {"sin_hipervinculo", Escribe({.direccion = ""}), 0,
     {"No agregó ningún hipervínculo inmediatamente después del primer texto con viñetas."}},
    {"otra_direccion", Escribe({.direccion = "http://www.otra.example/inicio"}), 0,
     {"La dirección del hipervínculo (www.otra.exampleinicio) que agregó no corresponde a www.pcoffice.example"}},
    {"sin_informacion_en_pantalla", Escribe({.informacion = ""}), 0,
     {"No agregó ningún texto en pantalla para el hipervínculo que agregó."}},
    {"otra_informacion_en_pantalla", Escribe({.informacion = "pc"}), 0,
     {"El texto en pantalla del hipervínculo (PC) que agregó no corresponde a PC OFFICE."}},
    {"lista_editada_sin_direccion", Escribe({.escrito = "general", .direccion = ""}), 0,
     {"Modificó el contenido del cuadro de texto, por lo tanto este ejercicio no se evalúa"}},
    {"titulo_con_blancos",
     [](BancoDiapo& b) {
         b.Presentacion().Slides().Item(2).Shapes().Item(1).TextFrame().TextRange().Text("  Orden del día ");
         Escribe({})(b);
     },
     1, {""}},
    {"diapositiva_movida", [](BancoDiapo& b) { b.Presentacion().Slides().Item(2).MoveTo(3); }, 0,
     {"La diapositiva 2 no corresponde con la diapositiva ORDEN DEL DÍA."}},
};

class Item007 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item007, Califica) { Comprueba(7, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item007, CasosDe(7, kCasos), NombreCaso);

}  // namespace
