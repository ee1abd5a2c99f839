#pragma once
// The event recorder: one log line per event in the program's event log,
// a message box when asked, and the end of the program on a critical event.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "core/contexto.hpp"
#include "runtime/error.hpp"

namespace tervoxa {

inline constexpr std::string_view kTituloProducto = "Tervoxa Nalvora";
inline constexpr std::int16_t kEstiloInformacion = 64;
inline constexpr std::int16_t kEstiloCritico = 16;
inline constexpr std::int16_t kTipoFalla = 0;      // run-time failure caught by a handler
inline constexpr std::int16_t kTipoCondicion = 1;  // condition the program detects itself
// Number recorded for a failure that carries no run-time error number.
inline constexpr long kErrorNoIdentificado = 51;

// Program folder / "Bitacora de <executable>.TXT".
std::filesystem::path RutaBitacora(const Contexto& ctx);

// "YYYY-MM-DD HH:MM:SS; number; text; object; procedure; style; kind" (UTF-8,
// without line end). A line break inside text, object or procedure is written
// as one space: every entry is one line.
std::string LineaBitacora(const forms::FechaHora& cuando, double numero, std::string_view texto,
                          std::string_view objeto, std::string_view procedimiento,
                          std::int16_t estilo, std::int16_t tipo);

// Appends the event's log line (Windows-1252, CR LF) and nothing else: no
// box, the curtain left as it is. Never fails.
void AnotaEnBitacora(Contexto& ctx, double numero, std::string_view texto, std::string_view objeto,
                     std::string_view procedimiento, std::int16_t estilo, std::int16_t tipo);
// Records an event. In order, each step skipped when it fails: unloads the
// wait curtain FrmSponsorScreen if loaded; appends the log line
// (Windows-1252, CR LF); when mostrar, shows the box titled
// "Tervoxa Nalvora" with "<number> <text>\r\n\r\n<object>: <procedure>";
// when estilo is 16, closes the question bank, removes the policy tree and
// ends the program (forms End()).
// A full disk (number 61, err::DiscoLleno) is always critical and shown: the
// backup keeps the rows written so far (RespaldaLoEscrito) before the bank
// closes; once the run is ending so, further such events are only logged.
void ManejaError(Contexto& ctx, double numero, std::string_view texto, std::string_view objeto,
                 std::string_view procedimiento, std::int16_t estilo, std::int16_t tipo, bool mostrar);

// Empties (or creates) the event log. Never fails.
void IniciaBitacora(Contexto& ctx);

// Records why window `ventana` is being unloaded (10200 + reason), closing
// the question bank for every reason but 1 and those outside 0..5, and shows
// the taskbar again.
void RegistraSalida(Contexto& ctx, std::string_view ventana, std::int16_t razon);

// The message RegistraSalida stores for a reason 0..5 (empty otherwise).
std::string_view MensajeDeSalida(int razon);

// A routine's failure handler: runs cuerpo; a run-time failure (or any
// std::exception, recorded as kErrorNoIdentificado) is recorded with
// ManejaError(number, description, objeto, ctx.gsProcedimiento, 64, 0,
// mostrar) and false is returned; true when cuerpo finished.
template <class F>
bool Protege(Contexto& ctx, std::string_view objeto, bool mostrar, F&& cuerpo) {
    try {
        std::forward<F>(cuerpo)();
        return true;
    } catch (const ErrorDeEjecucion& e) {
        ManejaError(ctx, static_cast<double>(e.Numero()), e.Descripcion(), objeto, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoFalla, mostrar);
    } catch (const std::exception& e) {
        ManejaError(ctx, static_cast<double>(kErrorNoIdentificado), e.what(), objeto, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoFalla, mostrar);
    }
    return false;
}

}  // namespace tervoxa
