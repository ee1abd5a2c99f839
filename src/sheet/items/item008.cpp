// Item 8: the folder CONTROL DE EMPLEADOS in the candidate's documents folder
// (sub-item 1) and the workbook saved there as EMPLEADOS.XLS in the Excel
// 5.0/95 format (sub-item 2). The item closes the workbook it graded, quits
// the host and deletes the saved file, but only a file inside the candidate's
// own folders: a workbook saved anywhere else is left where it is.
#include "sheet/items/carpetas_candidato.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr std::string_view kCarpeta = "CONTROL DE EMPLEADOS";
}  // namespace

void Reactivo008(Corrida& c) {
    hoja::Application& app = c.App();
    const std::string carpeta = c.ctx.gsMisDocumentos + "\\" + std::string(kCarpeta);

    // Sub-item 1: the folder.
    if (archivos::ExisteCarpeta(carpeta)) {
        c.Acierto(1);
    } else {
        if (ConNombreDelEscenario(c)) {
            c.Falla(1, kNoResuelto);
            c.Falla(2, kNoResuelto);
            return;
        }
        const std::string ruta = app.ActiveWorkbook().Path();
        const std::string ultimos =
            UCase(ruta.size() > kCarpeta.size() ? ruta.substr(ruta.size() - kCarpeta.size()) : ruta);
        if (ultimos != kCarpeta) {
            const std::string nombre = UltimoNombre(ruta);
            if (nombre == "Mis Documentos") {
                c.Falla(1, "No creó la carpeta CONTROL DE EMPLEADOS");
                c.Falla(2, "Al no haber creado la carpeta CONTROL DE EMPLEADOS, este inciso no se evalúa");
                return;
            }
            c.Falla(1, "La carpeta creada (" + nombre + ") no es la carpeta CONTROL DE EMPLEADOS");
        }
    }

    // Sub-item 2: format, name and folder of the saved file.
    hoja::Workbook& libro = app.ActiveWorkbook();
    bool bien = true;
    if (libro.FileFormat() != hoja::xlLibroBiff5) {
        bien = false;
        c.AgregaFalla(2, "No guardó el archivo con la versión LIBRO DE MICROSOFT EXCEL 5.0/95. ");
    }
    if (UCase(libro.Name()) != "EMPLEADOS.XLS") {
        bien = false;
        c.AgregaFalla(2, " No guardó el archivo con el nombre EMPLEADOS.XLS ");
    }
    if (!EsLaCarpeta(libro.Path(), carpeta)) {
        bien = false;
        c.AgregaFalla(2, " No guardó el archivo EMPLEADOS en la carpeta solicitada");
    }
    if (bien) c.Acierto(2);

    // Closing: the workbook without saving, the host, then the saved file.
    const std::string completo = libro.FullName();
    libro.Close(Variant(false));
    app.Quit();
    if (DentroDeCarpetasDelCandidato(c, completo)) archivos::BorraArchivo(completo);
}

}  // namespace tervoxa::hojacal::items
