// Item 67: the sheet Septiembre of the candidate's workbook copied to the end
// of the second open workbook RESPALDO.XLSX (which holds Julio and Agosto).
#include <array>

#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr std::string_view kLibro = "TERVOXA.XLSX";
constexpr std::string_view kRespaldo = "RESPALDO.XLSX";

bool TieneHoja(hoja::Workbook& libro, std::string_view nombre) {
    hoja::Sheets hojas = libro.Sheets();
    for (long i = 1; i <= hojas.Count(); ++i)
        if (UCase(hojas.Item(i).Name()) == nombre) return true;
    return false;
}
}  // namespace

void Reactivo067(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Workbook& libro = app.Workbooks().Item(kLibro);
    hoja::Workbook& respaldo = app.Workbooks().Item(kRespaldo);
    hoja::Sheets hojas = libro.Sheets();

    if (hojas.Count() == 2) {
        bool encontradas = false;
        for (long i = 1; i <= 2; ++i) {
            const std::string nombre = UCase(hojas.Item(i).Name());
            if (nombre != "BAILE" && nombre != "SEPTIEMBRE") {
                c.Falla(1, "Falta la hoja de cálculo (" + nombre + ") en el libro de trabajo TERVOXA.XLSX");
                return;
            }
            c.Falla(1, kNoResuelto);
            encontradas = true;
        }
        if (!encontradas) return;
        hoja::Sheets otras = respaldo.Sheets();
        for (long i = 1; i <= otras.Count(); ++i) {
            const std::string nombre = UCase(otras.Item(i).Name());
            if (nombre != "SEPTIEMBRE") continue;
            if (UCase(otras.Item(otras.Count()).Name()) == "SEPTIEMBRE") {
                c.Acierto(1);
            } else {
                c.Falla(1, "No copió la hoja de cálculo (" + nombre +
                           ") al final del libro de trabajo (RESPALDO.XLSX).");
            }
            return;
        }
        return;
    }

    // Any other number of sheets in the candidate's workbook.
    if (!TieneHoja(libro, "GEVALDA")) {
        hoja::Sheets otras = respaldo.Sheets();
        for (long i = 1; i <= otras.Count(); ++i) {
            const std::string nombre = UCase(otras.Item(i).Name());
            if (nombre == "GEVALDA") {
                c.Falla(1, "Movió la hoja de cálculo (" + nombre +
                           ") al libro de trabajo (RESPALDO.XLSX) en lugar de copiarla.");
                return;
            }
        }
    } else {
        static constexpr std::array<std::string_view, 4> kHojas = {"BRISÉN", "BIMO", "OTA FENÍA", "GEVALDA"};
        for (std::size_t i = 0; i < kHojas.size(); ++i) c.forma.Celdas[i + 1] = std::string(kHojas[i]);
        for (std::size_t i = 1; i <= kHojas.size(); ++i) {
            if (!TieneHoja(libro, c.forma.Celdas[i])) {
                c.Falla(1, "Falta la hoja de cálculo (" + c.forma.Celdas[i] +
                           ") en el libro de trabajo (TERVOXA.XLSX). Se suspendió la revisión.");
                return;
            }
        }
    }
    // The checks above look for sheets the workbooks of this exercise never
    // hold, so they end without a verdict; the sub-item is not left counted
    // as right. A Septiembre that left the candidate's workbook for
    // RESPALDO.XLSX was moved; any other change of the sheets is named as such.
    if (!TieneHoja(libro, "SEPTIEMBRE") && TieneHoja(respaldo, "SEPTIEMBRE"))
        c.Falla(1, "Movió la hoja de cálculo (SEPTIEMBRE) al libro de trabajo (RESPALDO.XLSX) en lugar de copiarla.");
    else
        c.Falla(1, "El libro de trabajo (TERVOXA.XLSX) no conserva solo las hojas de cálculo Baile y Septiembre. "
                   "Se suspendió la revisión.");
}

}  // namespace tervoxa::hojacal::items
