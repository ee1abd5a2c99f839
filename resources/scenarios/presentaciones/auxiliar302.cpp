// Auxiliary 302 "Datos sísmicos.xls": the workbook item 10 inserts as an
// object (OOXML under its ".xls" name), built through the spreadsheet model.
#include <filesystem>

#include "office/sheet/modelo.hpp"
#include "platform/files/files.hpp"
#include "platform/files/temporales.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

// Builds the workbook in a local application, saves it to a temporary folder and hands the file's
// contents back through `bytes`, replacing what it held.
void Auxiliar302(std::string& bytes) {
    hoja::Application app;
    app.SheetsInNewWorkbook = 1;
    hoja::Workbook& libro = app.Workbooks().Add();
    hoja::Worksheet& h = libro.Sheets().Item(1L);
    h.Name("Sismos");
    const char* encabezados[] = {"Fecha", "Región", "Magnitud", "Profundidad (km)"};
    // Cells counts from 1 while the array counts from 0, hence c + 1.
    for (long c = 0; c < 4; ++c) h.Cells(1, c + 1).Value(Variant(encabezados[c]));
    // Dates are kept as day/month/year strings and passed on as text, while magnitude and depth
    // are passed as numbers.
    struct Fila {
        const char* fecha;
        const char* region;
        double magnitud;
        double profundidad;
    } filas[] = {{"12/01/2013", "Costa del Pacífico", 6.1, 35},
                 {"03/03/2013", "Golfo", 4.8, 12},
                 {"21/06/2013", "Sierra Sur", 5.5, 60},
                 {"09/09/2013", "Altiplano", 4.2, 8}};
    // Row 1 holds the headings, so the four records land in rows 2 to 5.
    long r = 2;
    for (const Fila& f : filas) {
        h.Cells(r, 1).Value(Variant(f.fecha));
        h.Cells(r, 2).Value(Variant(f.region));
        h.Cells(r, 3).Value(Variant(f.magnitud));
        h.Cells(r, 4).Value(Variant(f.profundidad));
        ++r;
    }
    const archivos::CarpetaPrivada dir("tervoxa-auxiliar-diapo");
    const std::filesystem::path ruta = dir.Ruta() / "libro.xlsx";
    libro.SaveAs(ruta, hoja::xlOpenXMLWorkbook);
    // The read takes kMaxDocumento as its size limit, and it has to follow SaveAs, which creates
    // the file.
    bytes = archivos::LeeDocumento(ruta, archivos::kMaxDocumento);
}

}  // namespace tervoxa::escenarios_diapo
