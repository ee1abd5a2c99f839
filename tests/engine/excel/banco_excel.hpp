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

// An editor over files: each open document has its live content (what the
// candidate typed), stored to the file only by Guarda / Cierra(guardar).
class EditorFalso : public motor::SesionDocumentos {
public:
    struct Doc {
        fs::path ruta;
        std::string vivo;
        bool modificado = false;
        std::string titulo;  // of a document never stored
    };
    void Abre(const fs::path& ruta) override {
        abiertos.push_back(ruta.string());
        vigentes.push_back(ruta);
        docs.push_back({ruta, Lee(ruta), false, ""});
    }
    std::vector<editor::DocumentoEditor> Documentos() override {
        if (!activo) throw ErrorDeEjecucion(462, "El equipo servidor remoto no existe o no está disponible");
        std::vector<editor::DocumentoEditor> r;
        for (auto& d : docs)
            r.push_back({.titulo = d.ruta.empty() ? d.titulo : d.ruta.filename().string(),
                         .url = "",
                         .ruta = d.ruta,
                         .modificado = d.modificado,
                         .activo = &d == &docs.back()});
        return r;
    }
    void GuardaCopia(const editor::DocumentoEditor& doc, const fs::path& copia) override {
        std::ofstream(copia, std::ios::binary) << Busca(doc).vivo;
        ++copias;
    }
    void Guarda(const editor::DocumentoEditor& doc) override {
        Doc& d = Busca(doc);
        if (d.ruta.empty()) throw ErrorDeEjecucion(1004, "El documento no tiene archivo");
        std::ofstream(d.ruta, std::ios::binary) << d.vivo;
        d.modificado = false;
        ++guardados;
    }
    void Cierra(const editor::DocumentoEditor& doc, bool guardar) override {
        if (guardar) Guarda(doc);
        Doc& d = Busca(doc);
        std::erase(vigentes, d.ruta);
        docs.erase(docs.begin() + (&d - docs.data()));
    }
    // Of what the session opened and did not close, something is still open.
    bool SigueAbierto() override {
        for (const auto& d : docs)
            if (std::find(vigentes.begin(), vigentes.end(), d.ruta) != vigentes.end()) return true;
        return vigentes.empty();
    }
    void Termina() override {
        activo = false;
        ++terminado;
    }
    bool Activo() override { return activo; }
    std::optional<int> Pid() override { return pid; }
    std::optional<Variant> LeeAjuste(std::string_view nombre) override {
        auto it = ajustes.find(std::string(nombre));
        if (it == ajustes.end()) return std::nullopt;
        return it->second;
    }
    bool PonAjuste(std::string_view nombre, const Variant& valor) override {
        ajustes[std::string(nombre)] = valor;
        return true;
    }

    // The candidate makes a new document and does not store it.
    void Nuevo(const std::string& titulo, std::string bytes) { docs.push_back({{}, std::move(bytes), true, titulo}); }

    // The candidate types a value into a cell of an open document.
    void PonValor(std::string_view nombre, std::string_view celda, const Variant& v) {
        for (auto& d : docs) {
            if (d.ruta.filename().string() != nombre) continue;
            const soporte::CarpetaTemporal dir("tervoxa-editor-falso");
            {
                hoja::Application app;
                hoja::Workbook& l = app.Workbooks().Open(d.ruta, d.vivo);
                l.ActiveSheet().Range(celda).Value(v);
                l.SaveAs(dir / "vivo.xlsx", hoja::xlOpenXMLWorkbook);
            }
            d.vivo = Lee(dir / "vivo.xlsx");
            d.modificado = true;
            return;
        }
        throw std::runtime_error("document not open");
    }

    std::vector<Doc> docs;
    std::map<std::string, Variant> ajustes;
    std::vector<std::string> abiertos;
    std::vector<fs::path> vigentes;  // opened through the session and not closed by it
    bool activo = true;
    int pid = 4321;
    int copias = 0, guardados = 0, terminado = 0;

private:
    Doc& Busca(const editor::DocumentoEditor& doc) {
        for (auto& d : docs)
            if (doc.ruta.empty() ? d.ruta.empty() && d.titulo == doc.titulo : d.ruta == doc.ruta) return d;
        throw ErrorDeEjecucion(9, "Subíndice fuera del intervalo");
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
                // The session object is the adapter's; the test keeps a view on it.
                struct Vista : motor::SesionDocumentos {
                    std::shared_ptr<EditorFalso> e;
                    void Abre(const fs::path& r) override { e->Abre(r); }
                    std::vector<editor::DocumentoEditor> Documentos() override { return e->Documentos(); }
                    void GuardaCopia(const editor::DocumentoEditor& d, const fs::path& c) override {
                        e->GuardaCopia(d, c);
                    }
                    void Guarda(const editor::DocumentoEditor& d) override { e->Guarda(d); }
                    void Cierra(const editor::DocumentoEditor& d, bool g) override { e->Cierra(d, g); }
                    void Termina() override { e->Termina(); }
                    bool Activo() override { return e->Activo(); }
                    bool SigueAbierto() override { return e->SigueAbierto(); }
                    std::optional<int> Pid() override { return e->Pid(); }
                    std::optional<Variant> LeeAjuste(std::string_view n) override { return e->LeeAjuste(n); }
                    bool PonAjuste(std::string_view n, const Variant& v) override { return e->PonAjuste(n, v); }
                };
                auto v = std::make_unique<Vista>();
                v->e = editor;
                editor->activo = true;
                return v;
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
