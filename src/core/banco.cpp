/*
 * Writes the question bank to a file, opens it as the shared connection ctx.gcnBaseDatos, and
 * deletes the file on closing. The three openers differ only in the Abridor they hand to Abre,
 * which does the work and leaves the path in gsRutaBaseDatos for CierraBasedeDatos to delete.
 * TotalReactivos needs the open connection to compute the number of items. InstalaServiciosBanco
 * puts the closing routine into the context, where ManejaError calls it on a critical event.
 */
#include "core/banco.hpp"

#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "platform/db/db.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa {

namespace {

constexpr std::string_view kModulo = "mFuncionesGlobales";

// A data source that holds a ";" would end the value early: quote it then.
std::string Origen(std::string_view ruta) {
    const std::string local = archivos::Mapea(ruta).string();
    if (local.find(';') == std::string::npos) return local;
    return "\"" + local + "\"";
}

// What sets one bank format apart. `cadena` takes the path first and the password second; both
// have the same type, so the compiler would not notice a swap.
struct Abridor {
    std::string_view extension;
    std::int16_t recurso;
    std::string_view faltante;
    std::string (*cadena)(std::string_view, std::string_view);
};

bool Abre(Contexto& ctx, const Abridor& a) {
    try {
        ctx.gsRutaBaseDatos = RutaBaseDatos(ctx, a.extension);
        GeneraRecursos(ctx, a.recurso, ctx.gsRutaBaseDatos);
        // GeneraRecursos records its own failures and returns nothing, so the file itself is the
        // test of success.
        if (archivos::ExisteArchivo(ctx.gsRutaBaseDatos)) {
            // Assigned before Open: if that throws, gcnBaseDatos holds an unopened connection, so
            // being non-null does not prove it is open.
            ctx.gcnBaseDatos = std::make_shared<db::Connection>();
            ctx.gcnBaseDatos->Open(a.cadena(Origen(ctx.gsRutaBaseDatos), ClaveBaseDatos(ctx)));
            return true;
        }
        ctx.gsMensaje = std::string(a.faltante);
        ctx.gsFallaBaseDatos = ctx.gsMensaje;
        ManejaError(ctx, 0, ctx.gsMensaje, kModulo, ctx.gsProcedimiento, kEstiloInformacion, kTipoCondicion, false);
        return false;
    } catch (const ErrorDeEjecucion& e) {
        // An earlier non-blank gsMensaje is kept and is the text that gets logged;
        // gsFallaBaseDatos takes this failure's own description in either case.
        if (Trim(ctx.gsMensaje).empty()) ctx.gsMensaje = e.Descripcion();
        ctx.gsFallaBaseDatos = e.Descripcion();
        ManejaError(ctx, static_cast<double>(e.Numero()), ctx.gsMensaje, kModulo, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoCondicion, false);
    } catch (const std::exception& e) {
        if (Trim(ctx.gsMensaje).empty()) ctx.gsMensaje = e.what();
        ctx.gsFallaBaseDatos = e.what();
        ManejaError(ctx, static_cast<double>(kErrorNoIdentificado), ctx.gsMensaje, kModulo, ctx.gsProcedimiento,
                    kEstiloInformacion, kTipoCondicion, false);
    }
    return false;
}

}  // namespace

std::string ClaveBaseDatos(const Contexto& ctx) {
    if (!ctx.config.claveBaseDatos.empty()) return ctx.config.claveBaseDatos;
    return std::string(db::kContrasenaPredeterminada);
}

std::string RutaBaseDatos(const Contexto& ctx, std::string_view extension) {
    std::string r = AppPath(ctx) + "\\" + ctx.csBanco + std::string(extension);
    // A program folder that is a drive root already ends in a backslash: "C:\" plus "\" plus the
    // name would hold two, and one is left.
    return Replace(r, "\\\\", "\\");
}

// `ruta` is inserted as it stands, so it must come through Origen, which quotes a path holding a
// semicolon.
std::string CadenaConexionAce(std::string_view ruta, std::string_view clave) {
    return "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + std::string(ruta) +
           ";Jet OLEDB:Database Password=" + std::string(clave) + ";";
}

std::string CadenaConexionJet4(std::string_view ruta, std::string_view clave) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + std::string(ruta) +
           ";Persist Security Info=False;JET OLEDB:DATABASE PASSWORD=" + std::string(clave) + ";";
}

std::string CadenaConexionJet351(std::string_view ruta, std::string_view clave) {
    return "Provider=Microsoft.Jet.OLEDB.3.51;Data Source=" + std::string(ruta) +
           ";Persist Security Info=False;JET OLEDB:DATABASE PASSWORD=" + std::string(clave) + ";";
}

bool AbreBasedeDatos2007(Contexto& ctx) {
    return Abre(ctx, {".accdb", 101, "No se encontró la base de datos 2k7", &CadenaConexionAce});
}

bool AbreBasedeDatos2000(Contexto& ctx) {
    return Abre(ctx, {".mdb", 102, "No se encontró la base de datos 2YK", &CadenaConexionJet4});
}

// Shares its path with AbreBasedeDatos2000, so resource 103 is written only when no .mdb file is
// there yet.
bool AbreBasedeDatos97(Contexto& ctx) {
    return Abre(ctx, {".mdb", 103, "No se encontró la base de datos v97", &CadenaConexionJet351});
}

void CierraBasedeDatos(Contexto& ctx) {
    ctx.gsProcedimiento = "CierraBasedeDatos";
    Protege(ctx, kModulo, true, [&] {
        if (!ctx.gcnBaseDatos) return;
        // The connection goes first because the database engine holds the file while it is open.
        // Without a connection object the routine has already returned and no file is deleted.
        if (ctx.gcnBaseDatos->State() != db::adStateClosed) ctx.gcnBaseDatos->Close();
        archivos::BorraArchivo(ctx.gsRutaBaseDatos, true);
    });
}

void TotalReactivos(Contexto& ctx) {
    try {
        if (!ctx.gcnBaseDatos) return;
        db::Recordset rs;
        rs.Open("SELECT SUM(TDF.Apariciones) AS TOTAL FROM TDF;", *ctx.gcnBaseDatos, db::adOpenDynamic,
                db::adLockOptimistic);
        // Kept as a Variant because SUM over a table without rows gives Null, which has to be
        // tested before the conversion.
        const Variant total = rs.Fields("Total").Value();
        if (total.EsNulo()) return;  // invalid use of Null: leave, values kept
        std::int16_t n = CInt(total);
        // Doubled as a floating-point value because the product may not fit 16 bits: 60 gives 120,
        // but 20000 gives 40000, above the limit of 32767.
        if (ctx.gbEntrenamiento != 0) n = CInt(Variant(static_cast<double>(n) * 2));
        ctx.giTotalReactivos = n;
        if (rs.State() == db::adStateOpen) rs.Close();
        ctx.giNumReactivos = ctx.giTotalReactivos;
    } catch (const std::exception&) {
    }
}

void InstalaServiciosBanco(Contexto& ctx) {
    // The stored function refers to the very context that holds it, so ctx must stay in place for
    // as long as it can be called.
    ctx.CierraBasedeDatos = [&ctx] { CierraBasedeDatos(ctx); };
}

}  // namespace tervoxa
