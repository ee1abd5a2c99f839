/*
 * Grades the entries that Entradas adds to the editor's AutoCorrect list, and what grading then
 * does to that list. The parameterized cases leave the run to Comprueba; the separate test drives
 * BancoTexto itself, in the order scenario, entries, count, grade, because it compares the list
 * before and after grading.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The editor's AutoCorrect list with these entries added, in order.
std::function<void(BancoTexto&)> Entradas(std::vector<std::pair<std::string, std::string>> entradas) {
    return [=](BancoTexto& b) {
        for (const auto& [nombre, valor] : entradas) b.App().AutoCorrect.Entries.Add(nombre, valor);
    };
}

class Item129 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item129, Califica) { Comprueba(129, GetParam()); }

// The name matches as QW or qw and at the end of a longer list; a value that lacks only its accent
// gets a diagnosis apart from a wrong value.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
    {"otra_entrada_no_cuenta", Entradas({{"QWE", "Quzmián Wexdorte"}}), 0, {std::string(textocal::kNoResuelto)}},
    {"correcto", Entradas({{"QW", "Quzmián Wexdorte"}}), 1, {""}},
    {"en_minusculas", Entradas({{"qw", "quzmián wexdorte"}}), 1, {""}},
    {"la_ultima_de_la_lista", Entradas({{"abc", "Abecedario"}, {"xyz", "Final"}, {"QW", "Quzmián Wexdorte"}}), 1,
     {""}},
    {"sin_acento", Entradas({{"QW", "Quzmian Wexdorte"}}), 0, {"Faltó el acento (Quzmian Wexdorte)."}},
    {"otro_valor", Entradas({{"QW", "Quzmián"}}), 0,
     {"El valor del elemento de autocorrección QW (Quzmián) no es el solicitado."}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item129, CasosDe(129, kCasos), NombreCaso);

// Once graded the entry is gone, whatever it wrote; the other entries stay.
TEST(Item129Lista, BorraLaEntradaCalificada) {
    for (const char* valor : {"Quzmián Wexdorte", "Otra cosa"}) {
        SCOPED_TRACE(valor);
        BancoTexto b;
        b.Escenario(129);
        Entradas({{"abc", "Abecedario"}, {"qw", valor}})(b);
        // Counted once both entries are in, so a drop of exactly one rules out a grader that
        // clears the whole list.
        const long antes = b.App().AutoCorrect.Entries.Count();
        b.Califica(129);
        const texto::AutoCorrectEntries& e = b.App().AutoCorrect.Entries;
        EXPECT_EQ(e.Count(), antes - 1);
        EXPECT_THROW(e.Item("QW"), ErrorDeEjecucion);
        EXPECT_EQ(e.Item("abc").Value, "Abecedario");
    }
}

}  // namespace
