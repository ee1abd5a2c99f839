/*
 * Checks the grading of the title font on the title master, Tahoma at 24 points, and the view in
 * which grading leaves the window. Fuente sets name and size together, and the two diagnoses are
 * joined, font first, when both are wrong.
 */
#include "office/slides/aplicacion.hpp"
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Looked up by name, so once the shape is renamed this lookup no longer finds it.
diapo::Shape TituloDelPatron(BancoDiapo& b) { return b.Presentacion().TitleMaster().Shapes().Item("Rectangle 8"); }

std::function<void(BancoDiapo&)> Fuente(std::string nombre, double tamano) {
    return [=](BancoDiapo& b) {
        diapo::Font f = TituloDelPatron(b).TextFrame().TextRange().Font();
        f.Name(nombre);
        f.Size(tamano);
    };
}

// Ends in a blank so that kTamano20 can follow it; the cases trim the result.
const std::string kVerdana = "La fuente aplicada (Verdana) no es Tahoma. ";
const std::string kTamano20 = "El tamaño de fuente aplicado (20) no es de 24 puntos. ";

class Item019 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item019, Califica) { Comprueba(19, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item019,
    CasosDe(19, {Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
                      Caso{"correcta", Fuente("Tahoma", 24), 1, {""}},
                      Caso{"verdana_24", Fuente("Verdana", 24), 0, {Trim(kVerdana)}},
                      Caso{"tahoma_20", Fuente("Tahoma", 20), 0, {Trim(kTamano20)}},
                      Caso{"verdana_20", Fuente("Verdana", 20), 0, {Trim(kVerdana + kTamano20)}},
                      Caso{"titulo_renombrado", [](BancoDiapo& b) { TituloDelPatron(b).Name("Título 1"); }, 0,
                           {std::string(Trim(diapocal::kNoEvaluable))}, {"CalificaReactivo"}}}),
    NombreCaso);

// The check opens the slide master view and leaves the normal one, whatever
// view the candidate had; when the title is missing the master view stays.
TEST(Item019Ventana, DejaLaVistaNormal) {
    BancoDiapo b;
    b.Escenario(19);
    // Starts from a view other than the expected one, so that ending in the normal view shows the
    // grading changed it.
    b.App().ViewType = diapo::ppViewSlideSorter;
    EXPECT_EQ(b.Califica(19).puntaje, 0);
    EXPECT_EQ(b.App().ViewType, diapo::ppViewNormal);

    // The window is in the normal view by now, so the master view seen below comes from the second
    // grading, whose score is not looked at.
    TituloDelPatron(b).Name("Título 1");
    b.Califica(19);
    EXPECT_EQ(b.App().ViewType, diapo::ppViewSlideMaster);
}

}  // namespace
