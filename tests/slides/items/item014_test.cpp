/*
 * Checks the grading of slide timings of 3 seconds on slides 1 to 3 together with the slide sorter
 * left active. Intervalos builds the candidate's action from three times and a view, while kVista
 * and Intervalo build the diagnoses, which Guardado trims to the form the results are expected in.
 * View and times are judged together, so one text may hold both faults.
 */
#include "office/slides/aplicacion.hpp"
#include "office/slides/efectos.hpp"
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Slides 1, 2 and 3 advancing after `t1`, `t2` and `t3` seconds (0: as they
// are), the active pane left in `vista`.
std::function<void(BancoDiapo&)> Intervalos(double t1, double t2, double t3, long vista) {
    return [=](BancoDiapo& b) {
        // Slides count from 1 and the array from 0, hence t[i - 1] in the loop.
        const double t[] = {t1, t2, t3};
        for (long i = 1; i <= 3; ++i)
            if (t[i - 1] != 0) b.Presentacion().Slides().Item(i).SlideShowTransition().AdvanceTime(t[i - 1]);
        // Sets the pane's view type and leaves ViewType, the window's own, as it was.
        b.App().ActivePaneViewType = vista;
    };
}

// The sentences end in a blank so that they can be joined; trimming takes off the last one and
// keeps those between sentences.
std::string Guardado(std::string s) { return Trim(s); }
const std::string kVista = "No dejó activa la vista Clasificador de diapositivas. ";
// The seconds come as text because to_string on a double would write 5 as "5.000000".
std::string Intervalo(int n, const std::string& titulo, const std::string& segundos) {
    return "El intervalo asignado a la diapositiva No " + std::to_string(n) + " (" + titulo + ") de " + segundos +
           " segundos no corresponde al solicitado de 3 segundos. ";
}
// The sorter and the thumbnails pane are both accepted as the active view; the notes page is not.
constexpr long kClasificador = diapo::ppViewSlideSorter, kMiniaturas = diapo::ppViewThumbnails,
               kNotas = diapo::ppViewNotesPage;

class Item014 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item014, Califica) { Comprueba(14, GetParam()); }

// Times of 2.5 and 3.5 seconds pass, and 4 fails.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item014,
    CasosDe(14, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", Intervalos(3, 3, 3, kClasificador), 1, {""}},
        Caso{"en_el_panel_de_miniaturas", Intervalos(3, 3, 3, kMiniaturas), 1, {""}},
        Caso{"limites_del_intervalo", Intervalos(2.5, 3.5, 3, kClasificador), 1, {""}},
        Caso{"con_dos_incisos", Intervalos(3, 3, 3, kClasificador), 1, {"", ""}},
        Caso{"vista_de_notas", Intervalos(3, 3, 3, kNotas), 0, {Guardado(kVista)}},
        Caso{"clasificador_sin_intervalos", Intervalos(0, 0, 0, kClasificador), 0,
             {"No aplicó ningún intervalo a las diapositivas."}},
        Caso{"diapositiva_2_a_5_segundos", Intervalos(3, 5, 3, kClasificador), 0,
             {Guardado(Intervalo(2, "Objetivos del análisis", "5"))}},
        // The view's diagnosis stays in front of the interval's.
        Caso{"vista_normal_y_diapositiva_3_a_4", Intervalos(3, 3, 4, diapo::ppViewNormal), 0,
             {Guardado(kVista + Intervalo(3, "Evaluación del personal", "4"))}},
        // A time on another slide only: slide 1's missing time is named.
        Caso{"solo_la_diapositiva_5",
             [](BancoDiapo& b) { b.Presentacion().Slides().Item(5).SlideShowTransition().AdvanceTime(3); }, 0,
             {Guardado(Intervalo(1, "Análisis del desempeño", "0"))}},
        // Fewer than three slides: the probe fails.
        Caso{"una_diapositiva",
             [](BancoDiapo& b) {
                 // The times go in first, while slides 2 and 3 still exist.
                 Intervalos(3, 3, 3, kClasificador)(b);
                 // Deletes from the last slide back, since each deletion renumbers the slides
                 // behind it; slide 1 is left.
                 for (long i = 5; i >= 2; --i) b.Presentacion().Slides().Item(i).Delete();
             },
             0, {std::string(Trim(diapocal::kNoEvaluable))}, {"CalificaReactivo"}}}),
    NombreCaso);

}  // namespace
