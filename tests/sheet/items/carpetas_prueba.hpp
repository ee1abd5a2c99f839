#pragma once
// A candidate's folders on disk for the folder and save items: a program
// folder of its own with Personales\Mis Documentos (gsMisDocumentos points
// there), the item's scenario written into it as TERVOXA.XLSX and opened, and
// a folder outside the candidate's folders.
#include <fstream>

#include "sheet/prueba_hoja.hpp"

namespace prueba_carpetas {

using namespace prueba_hoja;

class Carpetas {
public:
    explicit Carpetas(int id) {
        fs::create_directories(MisDocumentos());
        fs::create_directories(Fuera());
        b.Ctx().gsMisDocumentos = MisDocumentos().string();
        soporte::Escribe(MisDocumentos() / "TERVOXA.XLSX",
                         escenarios::Construye(*escenarios::DeReactivo(id), "TERVOXA.XLSX"));
        b.Abre(MisDocumentos() / "TERVOXA.XLSX");
    }
    fs::path MisDocumentos() const { return raiz_ / "Personales" / "Mis Documentos"; }
    fs::path Fuera() const { return raiz_ / "Otra unidad"; }

    // The candidate's Save As: the workbook under a new path, in the current
    // format (.xlsx) or macro-enabled (.xlsm), its folder made first.
    void GuardaComo(const fs::path& ruta, long formato = hoja::xlOpenXMLWorkbook) {
        fs::create_directories(ruta.parent_path());
        b.App().ActiveWorkbook().SaveAs(ruta, formato);
    }
    // Save As in the 5.0/95 format, which the model cannot write: the
    // scenario is closed and a file of that format (an OLE2 container with a
    // "Book" stream) is opened in its place.
    void GuardaComo95(const fs::path& ruta) {
        fs::create_directories(ruta.parent_path());
        std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        bytes.append(504, '\0');
        bytes.append(std::string("B\0o\0o\0k\0", 8));
        bytes.append(64, '\0');
        std::ofstream(ruta, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        b.App().ActiveWorkbook().Close(Variant(false));
        b.Abre(ruta);
    }

    // Save As a web page: the page is written and opened in place of the
    // scenario, as the host leaves it after such a save.
    void GuardaComoWeb(const fs::path& ruta) {
        fs::create_directories(ruta.parent_path());
        std::ofstream(ruta, std::ios::binary) << PaginaWeb();
        b.App().ActiveWorkbook().Close(Variant(false));
        b.Abre(ruta);
    }
    static std::string PaginaWeb() {
        return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Agentes</title></head>"
               "<body><table><tr><td>Agente</td><td>Ruta</td></tr></table></body></html>\n";
    }

    BancoHoja b;

private:
    soporte::CarpetaTemporal raiz_{"tervoxa_carpetas"};
};

}  // namespace prueba_carpetas
