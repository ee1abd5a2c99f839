#include "core/bitacora.hpp"

#include <cmath>

#include "core/historial.hpp"
#include "platform/files/files.hpp"
#include "core/sistema.hpp"
#include "runtime/ansi.hpp"
#include "runtime/numeros.hpp"

namespace tervoxa {

namespace {

// Event numbers are whole; one that is not is written in full.
std::string Numero(double n) {
    if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 9.0e15) return std::to_string(static_cast<long long>(n));
    return NumeroATexto(n);
}

// A field as it goes on its log line: each line break (CR LF, CR or LF) is
// one space, so that an entry is always one line.
std::string EnUnaLinea(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
            r += ' ';
        } else {
            r += c;
        }
    }
    return r;
}

}  // namespace

std::filesystem::path RutaBitacora(const Contexto& ctx) {
    return ctx.config.dirPrograma / ("Bitacora de " + ctx.sEjecutable + ".TXT");
}

std::string LineaBitacora(const forms::FechaHora& cuando, double numero, std::string_view texto,
                          std::string_view objeto, std::string_view procedimiento, std::int16_t estilo,
                          std::int16_t tipo) {
    std::string l = cuando.Iso();
    l += "; ";
    l += Numero(numero);
    l += "; ";
    l += EnUnaLinea(texto);
    l += "; ";
    l += EnUnaLinea(objeto);
    l += "; ";
    l += EnUnaLinea(procedimiento);
    l += "; ";
    l += std::to_string(estilo);
    l += "; ";
    l += std::to_string(tipo);
    return l;
}

void AnotaEnBitacora(Contexto& ctx, double numero, std::string_view texto, std::string_view objeto,
                     std::string_view procedimiento, std::int16_t estilo, std::int16_t tipo) {
    // Appended with the file opened for this event only.
    try {
        archivos::AgregaLinea(RutaBitacora(ctx).string(),
                              LineaBitacora(ctx.forms.Now(), numero, texto, objeto, procedimiento, estilo, tipo));
    } catch (const std::exception&) {
    }
}

void ManejaError(Contexto& ctx, double numero, std::string_view texto, std::string_view objeto,
                 std::string_view procedimiento, std::int16_t estilo, std::int16_t tipo, bool mostrar) {
    // A write the disk had no room for ends the run, whatever the routine
    // that met it would have done: one box naming the file, the rows written
    // so far kept in the backup, then the critical path. The failures that
    // follow while it ends are only logged.
    const bool discoLleno = numero == static_cast<double>(err::DiscoLleno);
    if (discoLleno && ctx.discoLleno) {
        mostrar = false;
        estilo = kEstiloInformacion;
    } else if (discoLleno) {
        ctx.discoLleno = true;
        mostrar = true;
        estilo = kEstiloCritico;
    }

    // 1. The wait curtain must not hide the box.
    try {
        ctx.forms.Unload("FrmSponsorScreen", forms::vbFormCode);
    } catch (const std::exception&) {
    }

    // 2. The log line.
    AnotaEnBitacora(ctx, numero, texto, objeto, procedimiento, estilo, tipo);

    // 3. The box.
    if (mostrar) {
        try {
            std::string caja = Numero(numero);
            caja += ' ';
            caja += TextoEnPantalla(texto);
            caja += "\r\n\r\n";
            caja += objeto;
            caja += ": ";
            caja += procedimiento;
            ctx.forms.MsgBox(caja, forms::vbOKOnly | estilo, kTituloProducto);
        } catch (const std::exception&) {
        }
    }

    // 4. A critical event ends the program.
    if (estilo == kEstiloCritico) {
        try {
            if (discoLleno) RespaldaLoEscrito(ctx);
        } catch (const std::exception&) {
        }
        try {
            ctx.CierraBasedeDatos();
        } catch (const std::exception&) {
        }
        try {
            ctx.EliminaPoliticas();
        } catch (const std::exception&) {
        }
        ctx.forms.End();
    }
}

void IniciaBitacora(Contexto& ctx) {
    try {
        archivos::EscribeTexto(RutaBitacora(ctx).string(), "");
    } catch (const std::exception&) {
    }
}

std::string_view MensajeDeSalida(int razon) {
    switch (razon) {
        case 0: return "El usuario Cerró el formulario.";
        case 1: return "La descarga se invocó desde el código.";
        case 2: return "Finalizó la sesion actual del S.O. Microsoft Windows.";
        case 3: return "El Administrador de tareas finalizó la aplicación.";
        case 4: return "El formulario MDI secundario se está cerrando porque el formulario MDI padre se está cerrando.";
        case 5: return "El formulario se está cerrando debido a que su propietario se está cerrando.";
        default: return {};
    }
}

void RegistraSalida(Contexto& ctx, std::string_view ventana, std::int16_t razon) {
    ctx.gsProcedimiento = "RegistraSalida";
    try {
        if (razon >= 0 && razon <= 5) {
            ctx.gsMensaje = std::string(MensajeDeSalida(razon));
            if (razon != forms::vbFormCode) ctx.CierraBasedeDatos();
        }
        ctx.MuestraBarraDeTareas();
        ManejaError(ctx, 10200.0 + razon, ctx.gsMensaje, ventana, ctx.gsProcedimiento, kEstiloInformacion,
                    kTipoCondicion, false);
    } catch (const ErrorDeEjecucion& e) {
        ManejaError(ctx, static_cast<double>(e.Numero()), e.Descripcion(), ventana, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoCondicion, false);
    } catch (const std::exception& e) {
        ManejaError(ctx, static_cast<double>(kErrorNoIdentificado), e.what(), ventana, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoCondicion, false);
    }
}

}  // namespace tervoxa
