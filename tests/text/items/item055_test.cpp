/*
 * Checks the grader of item 55 on a footnote's place, text, number format and position. Cases are
 * built by chaining Nota and Opcion with Luego, and the paragraph is searched for only when the
 * edit runs, on the document it is given.
 */
#include "text/items/notas_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// A footnote reading `texto` at the end of the paragraph that holds `donde`.
std::function<void(BancoTexto&)> Nota(std::string texto, std::string donde = "Propiedades de Júpiter") {
    return [=](BancoTexto& b) { AgregaNota(b.Documento(), ParrafoCon(b.Documento(), donde), "footnote", texto); };
}
// The final true writes the option to the section, not to the settings.
std::function<void(BancoTexto&)> Opcion(const char* nombre, const char* valor) {
    return [=](BancoTexto& b) { PonOpcionDeNotas(b.Documento(), "footnote", nombre, valor, true); };
}

const char* const kPedido = "Propiedades generales del planeta";

class Item055 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item055, Califica) { Comprueba(55, GetParam()); }

// No numFmt is set in 'numeros_arabigos' because footnotes are numbered 1, 2, 3 by default;
// 'pedida' likewise sets no pos, the foot of the page being the default. 'dos_notas_en_el_titulo'
// has no format either, yet expects only the count message.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item055,
    CasosDe(55, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"pedida", Luego(Nota(kPedido), Opcion("numFmt", "lowerLetter")), 1, {""}},
        Caso{"texto_en_minusculas", Luego(Nota("propiedades generales del planeta"), Opcion("numFmt", "lowerLetter")), 1,
             {""}},
        Caso{"numeros_arabigos", Nota(kPedido), 0, {"No uso el formato de número a,b,c,… para la referencia."}},
        Caso{"bajo_el_texto", Luego(Nota(kPedido), Luego(Opcion("numFmt", "lowerLetter"), Opcion("pos", "beneathText"))),
             0, {"No insertó la referencia en el pie del documento"}},
        Caso{"otro_texto", Luego(Nota("Datos del planeta"), Opcion("numFmt", "lowerLetter")), 0,
             {"El texto (Datos del planeta) de la Nota al pie no es correcto."}},
        Caso{"dos_notas_en_el_titulo", Luego(Nota(kPedido), Nota(kPedido)), 0,
             {"Insertó (2) referencias en el documento."}},
        // A note on the paragraph below the heading is not on the heading.
        Caso{"en_otro_parrafo", Luego(Nota(kPedido, "masa dos veces"), Opcion("numFmt", "lowerLetter")), 0,
             {std::string(textocal::kNoResuelto)}}}),
    NombreCaso);

}  // namespace
