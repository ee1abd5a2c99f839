#pragma once
// Test bench of hojalen's host adapter: small scenario workbooks built
// through the sheet model and registered as the program's resources, a
// program folder of its own, a fake exercise window and a fake editor that
// keeps each open document's live content apart from its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/archivos_programa.hpp"
#include "core/contexto.hpp"
#include "engine/excel/excel.hpp"
#include "engine/programa.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/tablas.hpp"
#include "platform/desktop/escritorio_falso.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/conversion.hpp"
#include "support/editor_falso.hpp"
#include "support/programa.hpp"

namespace prueba_excel {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace ex = tervoxa::motor::excel;

using soporte::Lee;

// The bytes of a workbook the model builds (three sheets "Hoja1".."Hoja3").
template <class F>
std::string LibroConstruido(F&& llena) {
    const soporte::CarpetaTemporal dir("tervoxa-escenario");
    std::string bytes;
    {
        hoja::Application app;
        hoja::Workbook& l = app.Workbooks().Add();
        llena(app, l);
        if (!app.ActiveSheet().EsHojaDeGrafico() && l.Sheets().Item(1).Visible() == hoja::xlSheetVisible)
            l.Sheets().Item(1).Activate();  // scenarios open on their first sheet
        l.SaveAs(dir / "libro.xlsx", hoja::xlOpenXMLWorkbook);
        bytes = Lee(dir / "libro.xlsx");
    }
    return bytes;
}

inline std::string ConTabla(std::string_view hoja, std::string_view tabla) {
    return LibroConstruido([&](hoja::Application&, hoja::Workbook& l) {
        hoja::Worksheet& h = l.Sheets().Item(1);
        if (!hoja.empty()) h.Name(hoja);
        h.Range("A1").Value(Variant("Nombre"));
        h.Range("B1").Value(Variant("Edad"));
        h.Range("A2").Value(Variant("Ana"));
        h.Range("B2").Value(Variant(30));
        h.Range("A3").Value(Variant("Luis"));
        h.Range("B3").Value(Variant(41));
        hoja::ListObject t = h.ListObjects().Add(h.Range("A1:B3"), tabla);
        t.TableStyle("TableStyleLight1");
    });
}

// ESCENARIOS 1000 + item for the items the tests use, and AUXILIARES 302.
inline void RegistraEscenarios() {
    static std::once_flag una;
    std::call_once(una, [] {
        static std::map<int, std::string> libros;
        const auto simple = [](std::string texto) {
            return LibroConstruido([&](hoja::Application&, hoja::Workbook& l) {
                l.Sheets().Item(1).Range("A1").Value(Variant(texto));
            });
        };
        for (int id : {1, 2, 5, 6, 9, 17, 23, 33, 73, 82, 84, 85}) libros[1000 + id] = simple("escenario " + std::to_string(id));
        libros[1004] = LibroConstruido([](hoja::Application&, hoja::Workbook& l) {
            l.Sheets().Item(1).Range("K5").Value(Variant("Total"));
        });
        libros[1007] = LibroConstruido([](hoja::Application&, hoja::Workbook& l) {
            hoja::Worksheet& e = l.Sheets().Item(2);
            e.Name("Estadisticas de vehículos");
            for (long f = 5; f <= 14; ++f)
                for (long c = 2; c <= 6; ++c) e.Cells(f, c).Value(Variant(f * 10 + c));
        });
        libros[1018] = LibroConstruido([](hoja::Application&, hoja::Workbook& l) {
            l.Sheets().Item(2).Name("Nomina");
        });
        libros[1041] = simple("pestañas");
        libros[1067] = simple("escenario 67");
        libros[302] = simple("respaldo");
        libros[1071] = ConTabla("", "Tabla1");
        libros[1072] = ConTabla("", "Tabla1");
        libros[1073] = ConTabla("", "EMPLEADOS");
        libros[1076] = ConTabla("", "ALUMNOS");
        static std::vector<recursos::Recurso> tabla;
        for (auto& [id, bytes] : libros)
            tabla.push_back({id >= 1000 ? "ESCENARIOS" : "AUXILIARES", id,
                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        recursos::Registra(tabla.data(), tabla.size());
    });
}

// The exercise window as the adapter sees it.
using MotorFalso = motor::MotorSinVentana;

// The shared fake editor, where the candidate types into a cell.
class EditorFalso : public soporte::EditorFalso {
public:
    // The candidate types a value into a cell of an open document.
    void PonValor(std::string_view nombre, std::string_view celda, const Variant& v) {
        Cambia(nombre, [&](const fs::path& ruta, const std::string& vivo) {
            const soporte::CarpetaTemporal dir("tervoxa-editor-falso");
            {
                hoja::Application app;
                hoja::Workbook& l = app.Workbooks().Open(ruta, vivo);
                l.ActiveSheet().Range(celda).Value(v);
                l.SaveAs(dir / "vivo.xlsx", hoja::xlOpenXMLWorkbook);
            }
            return Lee(dir / "vivo.xlsx");
        });
    }
};

// A program folder with its drives, registry and documents folder.
inline soporte::OpcionesPrograma OpcionesExcel() {
    soporte::OpcionesPrograma o;
    o.prefijo = "tervoxa-excel";
    o.subcarpetaPrograma = "programa";
    o.unidades = true;
    return o;
}

class BancoExcel : public ::testing::Test, public soporte::ProgramaSinPantalla {
public:
    BancoExcel() : ProgramaSinPantalla((RegistraEscenarios(), OpcionesExcel())) { CreaMisDocumentos(); }
    ~BancoExcel() override {
        host.reset();
        ctx.reset();
        formas.reset();
    }

    // The adapter, with the fake window connected; `editor` when given is
    // what AbreEditor hands out (once).
    ex::HostExcel& Host(std::shared_ptr<EditorFalso> editor = nullptr) {
        motor::ServiciosHost s;
        s.MSOPolicies = [this] { ++politicas; };
        s.CondIni = [this] { ++condIni; };
        s.escritorio = escritorio;
        s.esperaVentanaMs = 0;
        if (editor)
            s.AbreEditor = [this, editor]() -> std::unique_ptr<motor::SesionDocumentos> {
                ++editoresAbiertos;
                return soporte::SesionDe(editor);
            };
        host = std::make_unique<ex::HostExcel>(*ctx, s);
        motor = std::make_unique<MotorFalso>(*host);
        host->Conecta(*motor);
        return *host;
    }

    fs::path MisDocumentos() const { return archivos::Mapea(ctx->gsMisDocumentos); }
    hoja::Application& App() { return host->Aplicacion(); }
    std::vector<std::string> Nombres() {
        std::vector<std::string> r;
        for (long i = 1; i <= App().Workbooks().Count(); ++i) r.push_back(App().Workbooks().Item(i).Name());
        return r;
    }
    // The value of a cell of the scenario file on disk.
    std::string ValorEnArchivo(const std::string& nombre, std::string_view celda) {
        hoja::Application a;
        return CStr(a.Workbooks().Open(MisDocumentos() / nombre).ActiveSheet().Range(celda).Value());
    }

    std::shared_ptr<escritorio::EscritorioFalso> escritorio = std::make_shared<escritorio::EscritorioFalso>();
    std::unique_ptr<ex::HostExcel> host;
    std::unique_ptr<MotorFalso> motor;
    int politicas = 0, condIni = 0, editoresAbiertos = 0;
};

}  // namespace prueba_excel
