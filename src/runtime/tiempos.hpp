#pragma once
// Timings of the program's own steps, for measuring where the time goes: off
// unless the environment variable TERVOXA_TIEMPOS names a file, and then one
// line per timed phase is appended to it:
//   fase <step>.<phase> <milliseconds>
// `step` is what the program was doing when the phase began (the innermost
// Paso alive on the thread, else "-"). Nothing the user sees changes.
//
//   tiempos::Paso paso("evaluar");            // the step, for its phases
//   { tiempos::Fase f("copia"); ... }         // "fase evaluar.copia 412"
#include <chrono>
#include <string>
#include <string_view>

namespace tervoxa::tiempos {

// Whether timings are being written.
bool Activos();

// Appends "fase <clave> <ms>" (the clave whole, no step added).
void Anota(std::string_view clave, std::chrono::steady_clock::duration d);

// Names the step the phases begun on this thread belong to, while alive.
class Paso {
public:
    explicit Paso(std::string_view nombre);
    ~Paso();
    Paso(const Paso&) = delete;
    Paso& operator=(const Paso&) = delete;
    // The current step's name on this thread ("-" when none).
    static std::string Actual();

private:
    std::string anterior_;
};

// Times a phase from its making to its end (or Termina) under the step
// current when it was made.
class Fase {
public:
    explicit Fase(std::string_view nombre);
    ~Fase() { Termina(); }
    Fase(const Fase&) = delete;
    Fase& operator=(const Fase&) = delete;
    void Termina();

private:
    std::string clave_;  // empty: off, or already written
    std::chrono::steady_clock::time_point inicio_;
};

}  // namespace tervoxa::tiempos
