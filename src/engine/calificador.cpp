#include "engine/calificador.hpp"

#include <algorithm>
#include <optional>

#include "core/bitacora.hpp"
#include "core/cortina.hpp"
#include "runtime/plazo.hpp"

namespace tervoxa::motor {

bool EsFaltaDelModelo(const ErrorDeEjecucion& e) {
    return e.Numero() == kErrNoAdmitePropiedad || e.Numero() == kErrNoAdmiteAccion ||
           e.Numero() == kErrSinMaqueta;
}

// ------------------------------------------------------------ CorridaBase
CorridaBase::CorridaBase(Contexto& c, MotorReactivos* m, std::int16_t id, std::int16_t numIn, std::int16_t cntPal,
                         std::string ne)
    : ctx(c), motor(m), IdQ(id), NumIn(numIn), CntPal(cntPal), sNE(std::move(ne)) {}

void CorridaBase::AbreOriginal(const std::string& nombre) {
    if (motor)
        motor->Host().AbreOriginal(IdQ, NumIn, nombre);
    else if (abreOriginalSinMotor)
        abreOriginalSinMotor(IdQ, NumIn, nombre);
    else
        throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "No hay quien abra el escenario original", "AbreOriginal");
}

std::string& CorridaBase::Mensaje(std::int16_t inciso) {
    if (inciso < 0 || static_cast<std::size_t>(inciso) >= sMensajes.size())
        throw ErrorDeEjecucion(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo", "sMensajes");
    return sMensajes[static_cast<std::size_t>(inciso)];
}

void CorridaBase::Acierto(std::int16_t inciso) {
    std::string& m = Mensaje(inciso);
    puntaje = inciso == 1 ? std::int16_t{1} : static_cast<std::int16_t>(puntaje + 1);
    m.clear();
}

void CorridaBase::Falla(std::int16_t inciso, std::string_view diagnostico) {
    std::string& m = Mensaje(inciso);
    if (inciso == 1) puntaje = 0;
    m = diagnostico;
}

void CorridaBase::AgregaFalla(std::int16_t inciso, std::string_view mas) {
    std::string& m = Mensaje(inciso);
    if (inciso == 1) puntaje = 0;
    m += mas;
}

// ------------------------------------------------------------ the frame
CalificadorBase::CalificadorBase(Contexto& ctx, std::string nombre, std::int16_t desde, std::int16_t hasta,
                                 const TextosCalificador& textos)
    : ctx_(ctx), nombre_(std::move(nombre)), desde_(desde), hasta_(hasta), textos_(textos) {}

namespace {
// The message list holds sub-items 1..10; a larger count fails at 11 the
// way the old fixed-size list did.
constexpr std::int16_t kMaxIncisos = 10;

void Registra(Contexto& ctx, const std::string& nombre, long numero, std::string_view descripcion) {
    ManejaError(ctx, static_cast<double>(numero), descripcion, kObjetoMotor, nombre, kEstiloInformacion, kTipoFalla,
                false);
}
}  // namespace

std::int16_t CalificadorBase::Corre(CorridaBase& c, const std::function<void()>& reactivo, const GuardaFila& guarda) {
    // The rows follow the values the run started with, whatever the item does.
    const std::int16_t IdQ = c.IdQ;
    const std::int16_t NumIn = c.NumIn;
    ctx_.gsProcedimiento = nombre_;
    c.sMensajes[1].clear();
    c.puntaje = 0;

    // Step 4 to 6: the item, under the grader's failure handler.
    std::optional<ErrorDeEjecucion> falla;
    bool nuestra = false;  // the failure is a gap of our model, not the document's
    try {
        if (quitaCortinaAlEntrar) QuitaCortina(ctx_);
        Plazo limite(plazo);
        reactivo();
    } catch (const ErrorDeEjecucion& e) {
        falla = e;
    } catch (const PlazoAgotado&) {
        falla = ErrorDeEjecucion(kErrorNoIdentificado,
                                 "La calificación pasó del tiempo límite de " +
                                     std::to_string(std::chrono::duration_cast<std::chrono::seconds>(plazo).count()) +
                                     " s",
                                 nombre_);
        nuestra = true;
    } catch (const std::exception& e) {
        falla = ErrorDeEjecucion(kErrorNoIdentificado, e.what(), nombre_);
    }

    auto guardaFila = [&](std::int16_t i, std::string_view diagnostico) {
        std::string s = LimpiaMensaje(diagnostico);
        guarda(IdQ, i, s);
    };

    if (falla) {
        // The failure is logged as the old handler did; a failure from a
        // member the model lacks says so, so it is not taken for the
        // candidate's doing.
        nuestra = nuestra || EsFaltaDelModelo(*falla);
        if (nuestra)
            Registra(ctx_, nombre_, falla->Numero(), std::string(textos_.faltaDelModelo) + falla->Descripcion());
        else
            Registra(ctx_, nombre_, falla->Numero(), falla->Descripcion());
        // Every sub-item is stored as wrong with a fixed diagnosis, so a
        // document the probes cannot read never drops the item from the
        // score.
        const std::string_view texto = nuestra ? textos_.noEvaluableModelo : textos_.noEvaluable;
        const std::int16_t n = std::min<std::int16_t>(NumIn, kMaxIncisos);
        for (std::int16_t i = 1; i <= n; ++i) guardaFila(i, texto);
        return c.puntaje;
    }

    if (diagnosticaCadaCero && c.puntaje == 0 && c.sMensajes[1].empty()) c.sMensajes[1] = textos_.noEvaluable;

    // Step 7 and 8: curtain again, one row per sub-item.
    MuestraCortina(ctx_);
    for (std::int16_t i = 1; i <= NumIn; ++i) {
        if (i > kMaxIncisos) {
            Registra(ctx_, nombre_, err::SubindiceFueraDeRango, "Subíndice fuera del intervalo");
            break;
        }
        guardaFila(i, c.sMensajes[static_cast<std::size_t>(i)]);
    }
    return c.puntaje;
}

}  // namespace tervoxa::motor
