#pragma once
// Shared helpers of the tests of tables, notes, drawings and charts: a
// scratch folder, error numbers, and a fixture holding a new workbook that
// can be saved and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/modelo.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"

namespace tervoxa::prueba {

using Carpeta = soporte::CarpetaTemporal;

using soporte::NumeroDeError;

inline double Num(const Variant& v) {
    return v.Tipo() == TipoVariant::Double || v.EsFecha() ? v.Real() : static_cast<double>(v.Entero());
}

// A new workbook whose first sheet is `hoja`; Reabrir saves it and reads it back.
class LibroNuevo : public ::testing::Test {
protected:
    void SetUp() override {
        app.SheetsInNewWorkbook = 1;
        libro = &app.Workbooks().Add();
        hoja = &libro->Worksheets().Item(1L);
    }
    void Reabrir() {
        auto ruta = carpeta / "libro.xlsx";
        std::string nombre = hoja->Name();
        libro->SaveAs(ruta);
        libro->Close(Variant(false));
        libro = &app.Workbooks().Open(ruta);
        hoja = &libro->Worksheets().Item(std::string_view(nombre));
    }
    // Column A to C of rows from `filas`, written as values.
    void Llenar(long fila, long col, const std::vector<std::vector<Variant>>& filas) {
        for (std::size_t i = 0; i < filas.size(); ++i) {
            for (std::size_t j = 0; j < filas[i].size(); ++j) {
                hoja->Cells(fila + static_cast<long>(i), col + static_cast<long>(j)).Value(filas[i][j]);
            }
        }
    }
    Carpeta carpeta;
    hoja::Application app;
    hoja::Workbook* libro = nullptr;
    hoja::Worksheet* hoja = nullptr;
};

// Replace the content of a part with XML text. Written behind the views'
// back, so what they kept of the old content is dropped.
inline void PonerXml(hoja::Workbook& libro, const std::string& parte, const std::string& texto) {
    auto& doc = libro.Paquete().Xml(parte);
    doc.reset();
    opc::ParsearXmlSeguro(doc, texto, parte);
    hoja::TocarObjetos();
}

}  // namespace tervoxa::prueba
