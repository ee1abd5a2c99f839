// Item 2: the title of slide 3 with its characters' height equalised (the
// relief the task asks for), or else told apart from an untouched title by
// its font.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolver = "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";
const std::string kSinRelieve = "No aplicó un efecto de RELIEVE al título.";

diapo::Shape Titulo(BancoDiapo& b) { return b.Presentacion().Slides().Item(3).Shapes().Item(1); }

// Every run of the title gets in its run properties the attribute `nombre`
// = `valor`, or, without a value, the element written in `nombre`.
std::function<void(BancoDiapo&)> EnCadaTramo(std::string nombre, std::string valor) {
    return [nombre, valor](BancoDiapo& b) {
        for (pugi::xml_node r : Titulo(b).TextFrame().TextRange().Tramos()) {
            pugi::xml_node pr = r.child("a:rPr");
            if (!pr) pr = r.prepend_child("a:rPr");
            if (valor.empty())
                pr.append_buffer(nombre.data(), nombre.size());
            else
                pr.append_attribute(nombre.c_str()) = valor.c_str();
        }
        b.Presentacion().Cambio();
    };
}

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"alto_igualado", EnCadaTramo("normalizeH", "1"), 1, {""}},
    // Any change of the font but the one asked for.
    {"negrita", [](BancoDiapo& b) { Titulo(b).TextFrame().TextRange().Font().Bold(-1); }, 0, {kSinRelieve}},
    {"cursiva", [](BancoDiapo& b) { Titulo(b).TextFrame().TextRange().Font().Italic(-1); }, 0, {kSinRelieve}},
    {"subrayado", [](BancoDiapo& b) { Titulo(b).TextFrame().TextRange().Font().Underline(-1); }, 0, {kSinRelieve}},
    {"sombra",
     EnCadaTramo("<a:effectLst><a:outerShdw "
                 "blurRad=\"38100\" dist=\"38100\" dir=\"2700000\"><a:srgbClr val=\"000000\"/></a:outerShdw></a:effectLst>",
                 ""),
     0, {kSinRelieve}},
    {"superindice", EnCadaTramo("baseline", "30000"), 0, {kSinRelieve}},
    // The equalised height wins over any other change of the font.
    {"alto_igualado_y_negrita",
     [](BancoDiapo& b) {
         EnCadaTramo("normalizeH", "1")(b);
         Titulo(b).TextFrame().TextRange().Font().Bold(-1);
     },
     1, {""}},
    {"otro_titulo", [](BancoDiapo& b) { Titulo(b).TextFrame().TextRange().Text("Sismos recientes"); }, 0,
     {"El orden de las diapositivas fué modificado por lo que esta pregunta no se evalúa."}},
    {"titulo_en_mayusculas",
     [](BancoDiapo& b) {
         Titulo(b).TextFrame().TextRange().Text("ÚLTIMOS SISMOS ");
         EnCadaTramo("normalizeH", "1")(b);
     },
     1, {""}},
};

class Item002 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item002, Califica) { Comprueba(2, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item002, CasosDe(2, kCasos), NombreCaso);

}  // namespace
