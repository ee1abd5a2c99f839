#include "core/historial.hpp"

#include <fstream>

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

void GeneraRespaldo(Contexto& ctx) {
    ctx.gsProcedimiento = "GeneraRespaldo";
    Protege(ctx, "mFuncionesGlobales", true, [&] {
        const std::string ruta = RutaRespaldo(ctx);
        if (archivos::ExisteArchivo(ruta)) archivos::BorraArchivo(ruta, true);
        ctx.forms.Sleep(500);
        if (!ctx.gcnBaseDatos)
            throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto o bloque With no establecido");
        db::Recordset rs;
        rs.Open("SELECT * FROM Res;", *ctx.gcnBaseDatos, db::adOpenDynamic, db::adLockOptimistic);
        std::ofstream f(archivos::Mapea(ruta), std::ios::binary | std::ios::app);
        if (!f) throw ErrorDeEjecucion(err::RutaNoEncontrada, "No se encontró la ruta de acceso", ruta);
        while (!rs.Eof()) {
            std::string linea;
            for (int i = 0; i < rs.FieldsCount(); ++i) {
                if (i > 0) linea += ';';
                const Variant v = rs.Fields(i).Value();
                if (!v.EsNulo()) linea += CStr(v);
            }
            const std::string bytes = sEncriptador(ctx, StrReverse(linea)) + "\r\n";
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            f.flush();
            rs.MoveNext();
        }
        f.close();
        if (rs.State() == db::adStateOpen) rs.Close();
    });
}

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
