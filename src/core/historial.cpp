#include "core/historial.hpp"

#include <span>

#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "platform/db/db.hpp"
#include "platform/files/files.hpp"
#include "runtime/ansi.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa {

void RegistraHistorial(Contexto& ctx, std::string_view identificador, std::string_view nombre,
                       std::int16_t programa, std::int16_t puntaje, std::string_view tiempo) {
    try {
        std::string linea(identificador);
        linea += "; ";
        linea += nombre;
        linea += "; " + std::to_string(programa) + "; " + std::to_string(puntaje) + "; ";
        linea += tiempo;
        linea += "; " + ctx.forms.Now().Iso();
        archivos::AgregaLinea(AppPath(ctx) + "\\Historial\\Historial.txt", linea);
    } catch (const std::exception&) {
    }
}

std::string RutaRespaldo(Contexto& ctx) {
    if (!ctx.gsRutaRespaldo.empty()) return ctx.gsRutaRespaldo;
    const std::string base = AppPath(ctx) + "\\Resultados\\" + ctx.gsVoucher;
    std::string ruta = base + ".TXT";
    // Runs twelve hours apart share an identifier: the later one keeps the
    // earlier run's file and writes beside it.
    for (int n = 2; archivos::ExisteArchivo(ruta); ++n) ruta = base + "-" + std::to_string(n) + ".TXT";
    ctx.gsRutaRespaldo = ruta;
    return ruta;
}

namespace {

// The run's backup written from the Res rows; with `aunVacio` false nothing
// is written when there are none. A failure while the rows are read still
// writes the lines read before it; the file is replaced whole or not at all.
void Respalda(Contexto& ctx, bool aunVacio) {
    if (!aunVacio && !ctx.gcnBaseDatos) return;
    ctx.gsProcedimiento = "GeneraRespaldo";
    // Kept rows go quietly: the failure that asked for them has its own box.
    Protege(ctx, "mFuncionesGlobales", aunVacio, [&] {
        const std::string ruta = RutaRespaldo(ctx);
        ctx.forms.Sleep(500);
        if (!ctx.gcnBaseDatos)
            throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto o bloque With no establecido");
        std::string bytes;
        bool filas = false;
        auto escribe = [&] {
            if (filas || aunVacio)
                archivos::ReemplazaArchivo(
                    ruta, std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
        };
        try {
            db::Recordset rs;
            rs.Open("SELECT * FROM Res;", *ctx.gcnBaseDatos, db::adOpenDynamic, db::adLockOptimistic);
            while (!rs.Eof()) {
                std::string linea;
                for (int i = 0; i < rs.FieldsCount(); ++i) {
                    if (i > 0) linea += ';';
                    const Variant v = rs.Fields(i).Value();
                    if (!v.EsNulo()) linea += CStr(v);
                }
                bytes += sEncriptador(ctx, StrReverse(linea)) + "\r\n";
                filas = true;
                rs.MoveNext();
            }
            if (rs.State() == db::adStateOpen) rs.Close();
        } catch (const std::exception&) {
            if (filas) escribe();
            throw;
        }
        escribe();
    });
}

}  // namespace

void GeneraRespaldo(Contexto& ctx) { Respalda(ctx, true); }

void RespaldaLoEscrito(Contexto& ctx) { Respalda(ctx, false); }

std::string sEncriptador(Contexto& ctx, std::string_view texto) {
    const std::string ansi = AAnsi(texto);  // unmappable characters come as '?'
    std::string r;
    r.reserve(ansi.size());
    for (unsigned char c : ansi) {
        const int codigo = static_cast<int>(c) + ctx.config.desplazamientoRespaldo;
        if (codigo < 0 || codigo > 255) {
            ManejaError(ctx, static_cast<double>(err::LlamadaNoValida), "Llamada a procedimiento o argumento no válidos",
                        "frmresultados", "sEncriptador", kEstiloInformacion, kTipoFalla, true);
            break;
        }
        r += static_cast<char>(codigo);
    }
    return r;
}

}  // namespace tervoxa
