#pragma once
// The results window FrmResultados, the last window of a test. Its load
// finishes the end-of-test housekeeping and counts the result rows; 100 ms
// after it is shown its timer scores the test out of 1000, shows the score
// with the pass or fail message and appends the history line. CmdGen writes
// the certificate, CmdEnd closes and deletes the question bank, removes the
// run's files and ends the program.
#include <cstdint>
#include <string>
#include <string_view>

#include "candidate/constancia/constancia.hpp"
#include "candidate/marco.hpp"

namespace tervoxa::candidato {

inline constexpr std::string_view kFrmResultados = "FrmResultados";

inline constexpr std::string_view kTemaEnviando = "Los resultados están siendo enviados al servidor";
inline constexpr std::string_view kTemaResultados = "Resultados de la Prueba";
inline constexpr std::string_view kMensajeAprobado = "¡ FELICIDADES !";
inline constexpr std::string_view kMensajeReprobado = "Solicita el apoyo de tu profesor para realizar una nueva prueba. ";
inline constexpr int kPuntajeAprobatorio = 700;

// The score out of 1000: the whole part of correctos / total x 1000; 0
// without rows.
std::int16_t CalculaPuntaje(long correctos, long total);
// "¡ FELICIDADES !" from 700 on, else the advice to ask for a new test.
std::string_view MensajeDePuntaje(int puntaje);
// The history line's time: minutes ":" seconds without leading zeros.
std::string TiempoDeHistorial(int minutos, int segundos);

class FrmResultados : public VentanaCandidato {
public:
    explicit FrmResultados(Contexto& ctx);

    void Form_Load() override;
    // The score step (the one tick of Tmr1).
    void Tmr1_Timer();
    // The close step.
    void CmdEnd_Click();
    // The certificate.
    void CmdGen_Click();

    // Res rows counted at load (the certificate's page rule reads it).
    std::int16_t iTotalRes() const { return iTotalRes_; }
    // Res rows counted by the score step.
    std::int16_t iTotal() const { return iTotal_; }

    // What the certificate uses of the outside world (tests replace parts).
    constancia::Servicios servicios;

private:
    std::int16_t iTotalRes_ = 0;
    std::int16_t iTotal_ = 0;
};

// Shows the results window (what the engine's end of test calls).
void MuestraResultados(Contexto& ctx);

// Restores the per-user registry values after a test (the lockdown's
// RegresaLlaves on the program's registry store).
void RegresaLlavesDeUsuario(Contexto& ctx);

}  // namespace tervoxa::candidato
