/*
 * Turns a scenario's builder function into workbook bytes by filling a fresh workbook, saving it
 * to a temporary folder and reading the file back. Opening a scenario in an application and
 * registering the scenarios as resources both go through that same path. The row writer at the end
 * is what the builders use to fill their sheets.
 */
#include "scenarios/escenarios.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <mutex>
#include <optional>
#include <vector>

#include "platform/files/temporales.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/cadenas.hpp"
#include "scenarios/comun.hpp"

namespace tervoxa::escenarios {

namespace fs = std::filesystem;

const Escenario* Busca(std::string_view tipo, int id) { return escenarios_comun::Busca(Todos(), tipo, id); }

std::string Construye(const Escenario& e, std::string_view nombre) {
    hoja::Application app;
    // Must precede Add, since the builders take sheet 1 of the new workbook.
    app.SheetsInNewWorkbook = 1;
    hoja::Workbook& libro = app.Workbooks().Add();
    e.construye(libro);
    const archivos::CarpetaPrivada dir("tervoxa-escenario");
    const fs::path ruta = dir.Ruta() / std::string(nombre);
    libro.SaveAs(ruta, hoja::xlOpenXMLWorkbook);
    std::string bytes;
    {
        std::ifstream f(ruta, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    return bytes;
}

hoja::Workbook& Abre(hoja::Application& app, const Escenario& e, const std::string& ruta) {
    const std::string bytes = Construye(e, fs::path(ruta).filename().string());
    // The workbook comes from the bytes just built; `ruta` supplies its name and path.
    hoja::Workbook& libro = app.Workbooks().Open(ruta, bytes);
    libro.Activate();
    return libro;
}

void RegistraComoRecursos() {
    static std::once_flag una;
    // If registration throws, call_once leaves the flag unset and a later call tries again.
    std::call_once(una, [] {
        escenarios_comun::RegistraComoRecursos(Todos(), [](const Escenario& e) { return Construye(e); });
    });
}

void Fila(hoja::Worksheet& h, long fila, long columna, std::initializer_list<Variant> valores) {
    long c = columna;
    for (const auto& v : valores) {
        if (v.EsTexto() && !v.Texto().empty() && v.Texto()[0] == '=')
            h.Cells(fila, c).Formula(v.Texto());
        else if (!v.EsVacio())
            h.Cells(fila, c).Value(v);
        // The column advances even for an empty value, so Variant() leaves a gap: two of them
        // after column 7 put the next text in column 10.
        ++c;
    }
}

}  // namespace tervoxa::escenarios
