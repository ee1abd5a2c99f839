#include "sheet/calificador.hpp"

#include <algorithm>

#include "core/bitacora.hpp"
#include "core/cortina.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa::hojacal {

bool EsFaltaDelModelo(const ErrorDeEjecucion& e) {
    return e.Numero() == kErrNoAdmitePropiedad || e.Numero() == kErrNoAdmiteAccion;
}

// ------------------------------------------------------------ Corrida
Corrida::Corrida(Contexto& c, motor::MotorReactivos* m, TablasForma& f, ProveedorAplicacion p, std::int16_t id,
                 std::int16_t numIn, std::int16_t cntPal, std::string ne)
    : ctx(c), motor(m), forma(f), IdQ(id), NumIn(numIn), CntPal(cntPal), sNE(std::move(ne)),
      proveedor_(std::move(p)) {}

hoja::Application& Corrida::App() {
    hoja::Application* a = proveedor_ ? proveedor_() : nullptr;
    if (!a) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto no establecida", "goAplicacion");
    return *a;
}

void Corrida::AbreOriginal(const std::string& nombre) {
    if (motor)
        motor->Host().AbreOriginal(IdQ, NumIn, nombre);
    else if (abreOriginalSinMotor)
        abreOriginalSinMotor(IdQ, NumIn, nombre);
    else
        throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "No hay quien abra el escenario original", "AbreOriginal");
}

FuncionReactivo BuscaReactivo(std::int16_t id) {
    for (const auto& e : Reactivos())
        if (e.id == id) return e.funcion;
    return nullptr;
}

// ------------------------------------------------------------ the frame
CalificadorHoja::CalificadorHoja(Contexto& ctx, std::string nombre, std::int16_t desde, std::int16_t hasta,
                                 std::shared_ptr<TablasForma> tablas, ProveedorAplicacion proveedor)
    : ctx_(ctx), nombre_(std::move(nombre)), desde_(desde), hasta_(hasta), tablas_(std::move(tablas)),
      proveedor_(std::move(proveedor)) {
    if (!tablas_) tablas_ = std::make_shared<TablasForma>();
}

std::int16_t CalificadorHoja::CalificaReactivo(motor::MotorReactivos& motor, std::int16_t& IdQ, std::int16_t& NumIn,
                                               std::int16_t& CntPal, std::string& sNE) {
    return Califica(&motor, IdQ, NumIn, CntPal, sNE,
                    [&motor](std::int16_t id, std::int16_t inciso, std::string& s) {
                        motor.GuardarResultados(id, inciso, s);
                    });
}

namespace {
// The message list holds sub-items 1..10; a larger count fails at 11 the
// way the old fixed-size list did.
constexpr std::int16_t kMaxIncisos = 10;

void Registra(Contexto& ctx, const std::string& nombre, long numero, std::string_view descripcion) {
    ManejaError(ctx, static_cast<double>(numero), descripcion, kObjetoMotor, nombre, kEstiloInformacion, kTipoFalla,
                false);
}
}  // namespace

std::int16_t CalificadorHoja::Califica(motor::MotorReactivos* motor, std::int16_t IdQ, std::int16_t NumIn,
                                       std::int16_t CntPal, const std::string& sNE,
                                       const std::function<void(std::int16_t, std::int16_t, std::string&)>& guarda) {
    Corrida c(ctx_, motor, *tablas_, proveedor_, IdQ, NumIn, CntPal, sNE);
    c.abreOriginalSinMotor = abreOriginal;
    ctx_.gsProcedimiento = nombre_;
    c.sMensajes[1].clear();
    c.puntaje = 0;

    // Step 4 to 6: the item, under the grader's failure handler.
    std::optional<ErrorDeEjecucion> falla;
    try {
        QuitaCortina(ctx_);
        if (IdQ >= desde_ && IdQ <= hasta_) {
            if (FuncionReactivo f = BuscaReactivo(IdQ)) f(c);
        }
    } catch (const ErrorDeEjecucion& e) {
        falla = e;
    } catch (const std::exception& e) {
        falla = ErrorDeEjecucion(kErrorNoIdentificado, e.what(), nombre_);
    }

    auto guardaFila = [&](std::int16_t i, std::string_view diagnostico) {
        std::string s = motor::LimpiaMensaje(diagnostico);
        guarda(IdQ, i, s);
    };

    if (falla) {
        // The failure is logged as the old handler did; a failure from a
        // member the model lacks says so, so it is not taken for the
        // candidate's doing.
        if (EsFaltaDelModelo(*falla))
            Registra(ctx_, nombre_, falla->Numero(),
                     "Miembro no disponible en el modelo de hoja de cálculo: " + falla->Descripcion());
        else
            Registra(ctx_, nombre_, falla->Numero(), falla->Descripcion());
        // Every sub-item is stored as wrong with a fixed diagnosis, so a
        // workbook the probes cannot read never drops the item from the
        // score.
        const std::string_view texto = EsFaltaDelModelo(*falla) ? kNoEvaluableModelo : kNoEvaluable;
        const std::int16_t n = std::min<std::int16_t>(NumIn, kMaxIncisos);
        for (std::int16_t i = 1; i <= n; ++i) guardaFila(i, texto);
        return c.puntaje;
    }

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

std::shared_ptr<CalificadorHoja> CreaCalificaReactivo(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                      ProveedorAplicacion proveedor) {
    return std::make_shared<CalificadorHoja>(ctx, std::string(kNombreCalificador1), 1, 50, std::move(tablas),
                                             std::move(proveedor));
}

std::shared_ptr<CalificadorHoja> CreaCalificaReactivo2(Contexto& ctx, std::shared_ptr<TablasForma> tablas,
                                                       ProveedorAplicacion proveedor) {
    return std::make_shared<CalificadorHoja>(ctx, std::string(kNombreCalificador2), 51, 90, std::move(tablas),
                                             std::move(proveedor));
}

// ------------------------------------------------------------ helpers
std::string Normaliza(std::string_view formula) { return Replace(formula, "=+", "="); }
std::string Mayusculas(std::string_view s) { return UCase(s); }
std::string Reemplaza(std::string_view s, std::string_view de, std::string_view a) { return Replace(s, de, a); }
std::string Recorta(std::string_view s) { return Trim(s); }
std::string Texto(const Variant& v) { return CStr(v); }
std::string TextoDe(const Variant& v) { return v.EsVacio() ? std::string() : CStr(v); }
bool EsVacio(const Variant& v) { return v.EsVacio() || (v.EsTexto() && CStr(v).empty()); }

}  // namespace tervoxa::hojacal
