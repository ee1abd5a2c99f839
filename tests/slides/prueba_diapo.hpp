#pragma once
// Test bench of the presentation graders: diapolen's host adapter on the
// presentation model (no editor), the item's scenario (by its bank
// Archivo) built from its source, opened and prepared as the exercise window
// does, the candidate played by changing the active presentation through
// the model (and the window state through the host's application), and the
// grader of the item's range run as "Evaluar" runs it.
//
//   prueba_diapo::BancoDiapo b;
//   b.Escenario(1);
//   b.Presentacion().Slides().Item(2).Layout(diapo::ppLayoutTwoObjects);
//   auto r = b.Califica(1);   // r.puntaje, r.Diagnostico(1)
//
// A table of named cases per item:
//   INSTANTIATE_TEST_SUITE_P(Casos, Item001, CasosDe(1, kCasos), NombreCaso);
//   TEST_P(Item001, Califica) { Comprueba(1, GetParam()); }
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/powerpoint/diapolen.hpp"
#include "engine/powerpoint/powerpoint.hpp"
#include "office/slides/modelo.hpp"
#include "scenarios/presentaciones/escenarios.hpp"
#include "slides/calificador.hpp"
#include "support/banco_calificacion.hpp"

namespace prueba_diapo {

using namespace tervoxa;
namespace fs = std::filesystem;
using soporte::Calificacion;

class BancoDiapo : public soporte::BancoCalificacion {
public:
    BancoDiapo()
        : BancoCalificacion(motor::powerpoint::Diapolen(), "powerpoint",
                            [] { escenarios_diapo::RegistraComoRecursos(); }) {}
    motor::powerpoint::HostPowerPoint& HostPP() { return HostComo<motor::powerpoint::HostPowerPoint>(); }
    motor::powerpoint::AplicacionDiapositivas& App() { return HostPP().Aplicacion(); }
    diapo::Presentation& Presentacion() { return App().ActivePresentation(); }
    diapocal::ValoresForma& Forma() { return HostPP().Forma(); }
};

// One case of an item's table: the candidate's work on the opened scenario
// (none: untouched), the score and the diagnoses of sub-items 1..n as
// stored; nothing may be logged unless `bitacora` names what the log gets.
struct Caso {
    std::string nombre;
    std::function<void(BancoDiapo&)> trabajo;
    int puntaje = 0;
    std::vector<std::string> diagnosticos;
    std::vector<std::string> bitacora = {};
};
inline void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }
inline std::string NombreCaso(const ::testing::TestParamInfo<Caso>& i) { return i.param.nombre; }
// Item id's table of named cases (its right answer noted for the whole
// tests of the program):
//   INSTANTIATE_TEST_SUITE_P(Casos, Item009, CasosDe(9, {Caso{...}, ...}), NombreCaso);
inline auto CasosDe(int id, std::vector<Caso> casos) { return soporte::TablaDeCasos(id, std::move(casos)); }
template <class Casos>
auto CasosDe(int id, const Casos& casos) {
    return CasosDe(id, std::vector<Caso>(std::begin(casos), std::end(casos)));
}

// Builds and prepares item id's scenario, plays the case's work, grades
// with as many sub-items as the case has diagnoses, and checks score and rows.
inline void Comprueba(int id, const Caso& k) { soporte::CompruebaCaso<BancoDiapo>(id, k); }

}  // namespace prueba_diapo
