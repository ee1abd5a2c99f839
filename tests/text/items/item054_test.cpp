#include "text/items/notas_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// An endnote reading `texto` at the end of the paragraph of "medicamentos".
std::function<void(BancoTexto&)> Nota(std::string texto) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        AgregaNota(d, d.Bookmarks().Item("medicamentos").Range().Paragraphs().First().Xml(), "endnote", texto);
    };
}
// An endnote option, in the settings or the section.
std::function<void(BancoTexto&)> Opcion(const char* nombre, const char* valor, bool enSeccion) {
    return [=](BancoTexto& b) { PonOpcionDeNotas(b.Documento(), "endnote", nombre, valor, enSeccion); };
}

const char* const kPedido = "Estrictamente bajo supervisión de su médico";

class Item054 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item054, Califica) { Comprueba(54, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item054,
    CasosDe(54, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        // Lower-case roman at the end of the document is what a note gets by default.
        Caso{"pedida", Nota(kPedido), 1, {""}},
        // The editor writes the format in the settings and the section.
        Caso{"romanos_en_ajustes_y_seccion",
             Luego(Nota(kPedido), Luego(Opcion("numFmt", "lowerRoman", false), Opcion("numFmt", "lowerRoman", true))), 1,
             {""}},
        Caso{"texto_en_minusculas", Nota("estrictamente bajo supervisión de su médico"), 1, {""}},
        Caso{"numeros_arabigos", Luego(Nota(kPedido), Opcion("numFmt", "decimal", true)), 0,
             {"No selecionó el formato de numeración i, ii, iii,…"}},
        Caso{"al_final_de_la_seccion", Luego(Nota(kPedido), Opcion("pos", "sectEnd", false)), 0,
             {"No colocó la nota al final del documento."}},
        Caso{"otro_texto", Nota("Bajo supervisión médica"), 0,
             {"El texto de la nota (Bajo supervisión médica) no es el solicitado."}},
        Caso{"dos_notas", Luego(Nota(kPedido), Nota(kPedido)), 0, {"Agregó (2) notas al documento."}},
        // A footnote is no endnote.
        Caso{"nota_al_pie",
             [](BancoTexto& b) {
                 texto::Document& d = b.Documento();
                 AgregaNota(d, d.Bookmarks().Item("medicamentos").Range().Paragraphs().First().Xml(), "footnote",
                            kPedido);
             },
             0,
             {std::string(textocal::kNoResuelto)}}}),
    NombreCaso);

}  // namespace
