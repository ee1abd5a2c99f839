/*
 * Checks the grading of item 3, where slides 3 and 4 must each carry a given design. Each case
 * pairs an edit of the deck with the points and the stored diagnosis expected, and Comprueba runs
 * the item on it. The edits are closures built by Disenos or Retecleada, which go through Aplica
 * to look designs up by name.
 */
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Slide `n` moved onto the presentation's design named `nombre`.
void Aplica(BancoDiapo& b, long n, std::string_view nombre) {
    diapo::Presentation& p = b.Presentacion();
    // Designs are numbered from 1. The first name that matches ends the function, so the failure
    // below is reached only when none does.
    for (long i = 1; i <= p.Designs().Count(); ++i)
        if (p.Designs().Item(i).Name() == nombre) return p.Slides().Item(n).Design(p.Designs().Item(i));
    // FAIL returns from this function only; the closure that called it goes on to its next step.
    FAIL() << "no design " << nombre;
}

std::function<void(BancoDiapo&)> Disenos(std::string d3, std::string d4) {
    return [=](BancoDiapo& b) {
        Aplica(b, 3, d3);
        Aplica(b, 4, d4);
    };
}

std::function<void(BancoDiapo&)> Retecleada(long n, std::string texto) {
    // Both right designs go on first, so the retyped text alone decides the result.
    return [=](BancoDiapo& b) {
        Disenos("Mirador", "Competición")(b);
        b.Presentacion().Slides().Item(n).Shapes().Item(2).TextFrame().TextRange().Text(texto);
    };
}

// Each sentence ends in a blank so that two can be joined, slide 3's first.
const std::string kNinguna3 = "No aplicó ningúna plantilla de diseño a la diapositiva 3. ";
const std::string kNinguna4 = "No aplicó ningúna plantilla de diseño a la diapositiva 4. ";
const std::string kMirador = "No aplicó la plantilla de diseño Mirador a la diapositiva 3. ";  // stored without quotes
const std::string kCompeticion = "No aplicó la plantilla de diseño COMPETICIÓN a la diapositiva 4. ";
const std::string kOtra3 = "La diapositiva 3 no corresponde a la diapositiva esperada para evaluar esta tarea. ";
const std::string kOtra4 = "La diapositiva 4 no corresponde a la diapositiva esperada para evaluar esta tarea. ";
// Drops exactly one character, the closing blank: kMirador + kCompeticion keeps the blank between
// its sentences and loses the last one.
std::string Guardado(std::string s) { return s.substr(0, s.size() - 1); }

class Item003 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item003, Califica) { Comprueba(3, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item003,
    CasosDe(3, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        // The designs the diagnoses ask for earn the point (and not an empty row with no point).
        Caso{"correcta", Disenos("Mirador", "Competición"), 1, {""}},
        Caso{"textos_en_mayusculas", Retecleada(4, "CALENDARIO"), 1, {""}},
        Caso{"viajes_en_ambas", Disenos("Viajes", "Viajes"), 0, {Guardado(kMirador + kCompeticion)}},
        Caso{"mirador_y_viajes", Disenos("Mirador", "Viajes"), 0, {Guardado(kCompeticion)}},
        Caso{"solo_la_diapositiva_3", Disenos("Mirador", "Nubes"), 0, {Guardado(kNinguna4)}},
        Caso{"solo_la_diapositiva_4", Disenos("Nubes", "Competición"), 0, {Guardado(kNinguna3)}},
        Caso{"intercambiados", Disenos("Competición", "Mirador"), 0, {Guardado(kMirador + kCompeticion)}},
        Caso{"diapositiva_3_cambiada", Retecleada(3, "Desempeño"), 0, {Guardado(kOtra3)}},
        Caso{"diapositiva_4_cambiada", Retecleada(4, "Calendario anual"), 0, {Guardado(kOtra4)}},
        Caso{"diapositiva_3_borrada", [](BancoDiapo& b) { b.Presentacion().Slides().Item(3).Delete(); }, 0,
             {Guardado(kOtra3 + kOtra4)}}}),
    NombreCaso);

}  // namespace
