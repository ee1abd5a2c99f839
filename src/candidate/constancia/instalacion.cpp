/*
 * Puts a fresh copy of the component file in the system folder and starts its registration, all
 * inside one bounded loop. A pass that finds the file deletes it and leaves the writing to the
 * next pass; a pass that finds none writes, registers and returns. Run-time errors and standard
 * exceptions end in ManejaError.
 */
#include "candidate/constancia/instalacion.hpp"

#include "candidate/constancia/constancia.hpp"
#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "platform/files/files.hpp"
#include "runtime/error.hpp"

#include <string>

namespace tervoxa {

namespace {
constexpr int kIntentos = 10;
constexpr int kPausaMs = 500;
constexpr std::int16_t kRecursoComponente = 107;
}  // namespace

void InstalaLibrerias(Contexto& ctx, const std::function<void(const std::filesystem::path&)>& registra) {
    ctx.gsProcedimiento = "InstalaLibrerias";
    try {
        GetOSDirs(ctx);
        const std::string ruta = ctx.gsDirSistema + "\\oPdf.dll";
        // With an old file that can be deleted, pass 1 pauses and deletes, then pass 2 pauses,
        // writes, pauses, registers and pauses: four pauses, 2000 ms.
        for (int intento = 1; intento <= kIntentos; ++intento) {
            ctx.forms.Sleep(kPausaMs);
            if (!archivos::ExisteArchivo(ruta)) {
                GeneraRecursos(ctx, kRecursoComponente, ruta);
                ctx.forms.Sleep(kPausaMs);
                const auto local = archivos::Mapea(ruta);
                if (registra)
                    registra(local);
                else
                    constancia::RegistraEnSegundoPlano(ctx, local);
                ctx.forms.Sleep(kPausaMs);
                return;
            }
            archivos::BorraArchivo(ruta, true);
        }
        ctx.forms.Sleep(kPausaMs);
    } catch (const ErrorDeEjecucion& e) {
        // Keeps the error's own number, where the handler below can give only
        // kErrorNoIdentificado.
        ManejaError(ctx, static_cast<double>(e.Numero()), e.Descripcion(), "mFuncionesGlobales", ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoFalla, false);
    } catch (const std::exception& e) {
        ManejaError(ctx, static_cast<double>(kErrorNoIdentificado), e.what(), "mFuncionesGlobales",
                    ctx.gsProcedimiento, kEstiloInformacion, kTipoFalla, false);
    }
}

}  // namespace tervoxa
