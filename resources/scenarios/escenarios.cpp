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

namespace tervoxa::escenarios {

namespace fs = std::filesystem;

const Escenario* Busca(std::string_view tipo, int id) {
    for (const auto& e : Todos())
        if (e.id == id && UCase(e.tipo) == UCase(tipo)) return &e;
    return nullptr;
}

std::string Construye(const Escenario& e, std::string_view nombre) {
    hoja::Application app;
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
    hoja::Workbook& libro = app.Workbooks().Open(ruta, bytes);
    libro.Activate();
    return libro;
}

void RegistraComoRecursos() {
    static std::once_flag una;
    std::call_once(una, [] {
        // Built when first asked for: a tool grades one item and needs one or two workbooks.
        recursos::RegistraFuente([](std::string_view tipo, int id) -> std::optional<std::string> {
            if (const Escenario* e = Busca(tipo, id)) return Construye(*e);
            return std::nullopt;
        });
    });
}

void Fila(hoja::Worksheet& h, long fila, long columna, std::initializer_list<Variant> valores) {
    long c = columna;
    for (const auto& v : valores) {
        if (v.EsTexto() && !v.Texto().empty() && v.Texto()[0] == '=')
            h.Cells(fila, c).Formula(v.Texto());
        else if (!v.EsVacio())
            h.Cells(fila, c).Value(v);
        ++c;
    }
}

}  // namespace tervoxa::escenarios
