/*
 * Copies the cell texts of a table into a fixed matrix and later checks a table against such a
 * copy. One comparison serves both the original and the ordered table kept in the run's `forma`;
 * only the matrix passed differs. Separately, a count of tables becomes a message, and an empty
 * message means the count is right.
 */
#include "text/rutinas_tablas.hpp"

#include "engine/calificador.hpp"
#include "office/text/tablas.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"

namespace tervoxa::textocal {

namespace {
constexpr long kLimite = static_cast<long>(std::tuple_size_v<MatrizTabla>) - 1;  // 10
}  // namespace

void CapturaTabla(texto::Document& doc, long n, MatrizTabla& m) {
    const texto::Table t = doc.Tables().Item(n);
    const long filas = t.Rows().Count();
    for (long r = 1; r <= filas; ++r) {
        const long columnas = t.Columns().Count();
        for (long c = 1; c <= columnas; ++c) {
            if (r > kLimite || c > kLimite)
                throw ErrorDeEjecucion(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo");
            m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                t.Rows().Item(r).Cells().Item(c).Range().Text();
        }
    }
}

bool TablaComoLaFoto(texto::Document& doc, long n, const MatrizTabla& foto) {
    try {
        const texto::Table t = doc.Tables().Item(n);
        const long filas = t.Rows().Count();
        // Turns true only once a cell has matched, so the loops running zero times cannot pass as
        // equality.
        bool igual = false;
        for (long r = 1; r <= filas; ++r) {
            const long columnas = t.Columns().Count();
            for (long c = 1; c <= columnas; ++c) {
                if (r > kLimite || c > kLimite) return false;
                const std::string& esperado = foto[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (UCase(esperado) != UCase(t.Rows().Item(r).Cells().Item(c).Range().Text())) return false;
                igual = true;
            }
        }
        return igual;
    } catch (const ErrorDeEjecucion& e) {
        // Only run-time errors are caught here; one the model itself is to blame for must not
        // count as the candidate's mistake, so it goes on up.
        if (motor::EsFaltaDelModelo(e)) throw;
        return false;
    }
}

// For example, 10 tables report 2 added and 5 report 3 removed. Zero is tested before the last
// branch, which would otherwise report 8 removed.
std::string DiagnosticoDeOchoTablas(long n) {
    if (n == 8) return {};
    if (n == 0) return "No hay ninguna tabla en el documento. ";
    if (n > 8) return "Agregó" + std::to_string(n - 8) + " tabla(s) en el documento. ";
    return "Eliminó (" + std::to_string(8 - n) + " tabla(s) del documento. ";
}

bool HayOchoTablas(Corrida& c) {
    const std::string diagnostico = DiagnosticoDeOchoTablas(c.ActiveDocument().Tables().Count());
    if (diagnostico.empty()) return true;
    c.Falla(1, diagnostico);
    return false;
}

bool EsLaTablaOriginal(Corrida& c, long n) { return TablaComoLaFoto(c.ActiveDocument(), n, c.forma.TablaOriginal); }

bool EstaOrdenada(Corrida& c, long n) { return TablaComoLaFoto(c.ActiveDocument(), n, c.forma.TablaOrdenada); }

}  // namespace tervoxa::textocal
