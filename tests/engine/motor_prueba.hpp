#pragma once
// Test bench of the exercise window: a real question bank built from the
// shared schema, the headless forms runtime on virtual time (the shared
// program set-up, in a folder of its own under the build folder), the
// candidate's clock and counters windows, a fake host that records its calls
// and fake graders that write one result row per sub-item.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "candidate/reloj.hpp"
#include "core/banco.hpp"
#include "core/contexto.hpp"
#include "engine/motor.hpp"
#include "platform/db/db.hpp"
#include "platform/forms/headless.hpp"
#include "runtime/conversion.hpp"
#include "support/programa.hpp"

namespace prueba {

using namespace tervoxa;
namespace fs = std::filesystem;

using soporte::Lee;

// One item of a bank.
struct Item {
    int id;
    std::string categoria;  // "\x01" for Null
    int incisos = 1;
    std::string archivo = "EC07Q01";
    int recurso = 0;  // Preg.Recurso; 0 for Null
};

struct Cuota {
    std::string categoria;
    int apariciones;
};

inline std::string Comillas(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'') r += '\'';
        r += c;
    }
    return r + "'";
}

// The SQL that fills a bank: test definition, items, and a DET row for every
// sub-item ("Cat<id>" / "Tema<id>.<inciso>").
inline std::string DatosBanco(const std::vector<Cuota>& tdf, const std::vector<Item>& items) {
    std::ostringstream s;
    for (const auto& c : tdf)
        s << "INSERT INTO TDF (Categoria, Apariciones) VALUES (" << Comillas(c.categoria) << ", " << c.apariciones
          << ");\n";
    for (const auto& i : items) {
        s << "INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES ("
          << i.id << ", 0, " << i.incisos << ", " << Comillas(i.archivo) << ", "
          << Comillas("Tarea " + std::to_string(i.id)) << ", 7, 0, 0, "
          << (i.categoria == "\x01" ? std::string("NULL") : Comillas(i.categoria)) << ", "
          << (i.recurso == 0 ? std::string("NULL") : std::to_string(i.recurso)) << ");\n";
        for (int n = 1; n <= i.incisos; ++n)
            s << "INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES (" << i.id << ", " << n << ", "
              << Comillas("Cat" + std::to_string(i.id)) << ", "
              << Comillas("Tema" + std::to_string(i.id) + "." + std::to_string(n)) << ");\n";
    }
    return s.str();
}

// Records every call in order into a shared journal.
class HostFalso : public motor::HostAplicacion {
public:
    explicit HostFalso(std::vector<std::string>& diario, forms::Forms& formas) : diario_(diario), formas_(formas) {}

    void AbreAplicacion() override {
        diario_.push_back("AbreAplicacion");
        abierta_ = true;
    }
    void AjustaEspera() override {}
    bool HayAplicacion() const override { return abierta_; }
    void MuestraAplicacion() override { diario_.push_back("Muestra"); }
    void SalAplicacion() override {
        diario_.push_back("Quit");
        abierta_ = false;
    }
    void LiberaAplicacion() override {
        diario_.push_back("Libera");
        abierta_ = false;
    }
    void AbreEscenario(std::int16_t id, std::int16_t, const std::string&) override {
        diario_.push_back("AbreEscenario " + std::to_string(id));
        formas_.DoEvents();  // the adapter lets pending messages run first
        if (alAbrir) alAbrir(id);
    }
    bool ValidaEscenario(std::int16_t id, std::int16_t, const std::string&) override {
        diario_.push_back("ValidaEscenario " + std::to_string(id));
        if (valida.empty()) return true;
        const bool r = valida.front();
        valida.pop_front();
        return r;
    }
    void CierraEscenario() override {
        diario_.push_back("CierraEscenario");
        if (fallaCierra) throw ErrorDeEjecucion(462, "El equipo servidor remoto no existe o no está disponible");
    }
    void AbreOriginal(std::int16_t, std::int16_t, const std::string&) override {}
    void ColocaVentana(int x, int y, int w, int h) override {
        diario_.push_back("ColocaVentana " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) +
                          "," + std::to_string(h));
    }

    std::deque<bool> valida;                      // answers of ValidaEscenario; true when empty
    std::function<void(int)> alAbrir;             // runs inside AbreEscenario
    bool fallaCierra = false;                     // CierraEscenario fails

private:
    std::vector<std::string>& diario_;
    forms::Forms& formas_;
    bool abierta_ = false;
};

// Writes every sub-item right (or with `mensaje`) and returns NumIn.
class CalificadorFalso : public motor::Calificador {
public:
    CalificadorFalso(std::vector<std::string>& diario, std::string nombre) : diario_(diario), nombre_(std::move(nombre)) {}
    std::int16_t CalificaReactivo(motor::MotorReactivos& m, std::int16_t& IdQ, std::int16_t& NumIn,
                                  std::int16_t& CntPal, std::string& sNE) override {
        diario_.push_back(nombre_ + " " + std::to_string(IdQ));
        cntPal = CntPal;
        archivo = sNE;
        for (std::int16_t i = 1; i <= NumIn; ++i) {
            std::string t = mensaje;
            m.GuardarResultados(IdQ, i, t);
        }
        return NumIn;
    }
    bool TieneReactivo(std::int16_t IdQ) const override {
        return std::find(sinReactivo.begin(), sinReactivo.end(), IdQ) == sinReactivo.end();
    }
    std::string mensaje;
    int cntPal = 0;
    std::string archivo;
    std::vector<std::int16_t> sinReactivo;  // items whose grader is not written

private:
    std::vector<std::string>& diario_;
    std::string nombre_;
};

struct Opciones {
    bool entrenamiento = false;
    int ancho = 1024, alto = 768;
    std::uint64_t semilla = 12345;
};

// The program folder, named after the test, holds the bank, the event log
// and the result backups.
inline soporte::OpcionesPrograma OpcionesBanco() {
    soporte::OpcionesPrograma o;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    o.prefijo = std::string(info->test_suite_name()) + "_" + info->name();
    o.base = fs::path(TERVOXA_BUILD_DIR) / "pruebas_motor";
    o.unidades = true;
    return o;
}

class Banco : public ::testing::Test, public soporte::ProgramaSinPantalla {
protected:
    explicit Banco(soporte::OpcionesPrograma o = OpcionesBanco()) : ProgramaSinPantalla(std::move(o)), dir(programa) {}
    // A test may run several cases: TearDown(); SetUp(); starts afresh.
    void SetUp() override {
        if (!ctx) Reinicia();
        fs::create_directories(dir / "Resultados");
    }
    void TearDown() override {
        ctx.reset();
        formas.reset();
    }

    // Builds the bank and the context (not the window).
    void Prepara(const std::vector<Cuota>& tdf, const std::vector<Item>& items, Opciones o = {}) {
        rutaBanco = CreaBanco(DatosBanco(tdf, items));
        h->FijaPantalla(forms::Tamano{o.ancho, o.alto});
        ctx->gsVoucher = "0611-2013-1015-3301";
        ctx->gbEntrenamiento = o.entrenamiento ? -1 : 0;
        ctx->giAnchoPantalla = static_cast<std::int16_t>(o.ancho);
        ctx->giAltoPantalla = static_cast<std::int16_t>(o.alto);
        InstalaServiciosBanco(*ctx);
        TotalReactivos(*ctx);

        host = std::make_shared<HostFalso>(diario, *formas);
        c1 = std::make_shared<CalificadorFalso>(diario, "C1");
        c2 = std::make_shared<CalificadorFalso>(diario, "C2");
        servicios = std::make_shared<motor::ServiciosMotor>();
        servicios->host = host;
        servicios->semilla = o.semilla;
        motor::AsignaCalificadores(*servicios, c1, c2, nullptr);
        const auto anota = [this](const char* n) { return [this, n] { diario.push_back(n); }; };
        servicios->CambiaLlaves = anota("CambiaLlaves");
        servicios->RegresaLlaves = anota("RegresaLlaves");
        servicios->EliminaPoliticas = anota("EliminaPoliticas");
        servicios->MSOPolicies = anota("MSOPolicies");
        servicios->InstalaLibrerias = anota("InstalaLibrerias");
        servicios->MostrarWindows = anota("MostrarWindows");
        servicios->IsAppLoad = [this] { return hostPresente; };
        servicios->BarraDeTareas = [this](bool m) { diario.push_back(m ? "MuestraBarra" : "OcultaBarra"); };
        servicios->CargaReloj = [this]() -> forms::Form& {
            return ctx->forms.Get<candidato::FrmReloj>(candidato::kFrmReloj, *ctx);
        };
        servicios->CargaEjercicios = [this]() -> forms::Form& {
            return ctx->forms.Get<candidato::FrmEjercicios>(candidato::kFrmEjercicios, *ctx);
        };
        servicios->MuestraRevision = anota("MuestraRevision");
        servicios->MuestraResultados = [this] {
            diario.push_back("MuestraResultados");
            filasAlEntregar = Cuenta("SELECT count(*) AS n FROM Res;");
        };
        motor::InstalaMotor(*ctx, servicios);
    }

    // Prepares and shows the window, as the last information page does.
    motor::FrmMotordeReactivos& Abre(const std::vector<Cuota>& tdf, const std::vector<Item>& items, Opciones o = {}) {
        Prepara(tdf, items, o);
        formas->Despacha([&] { ctx->MuestraMotor(); });
        return Motor();
    }

    motor::FrmMotordeReactivos& Motor() {
        auto* f = dynamic_cast<motor::FrmMotordeReactivos*>(formas->Find(motor::kFrmMotor));
        if (f == nullptr) throw std::runtime_error("exercise window not loaded");
        return *f;
    }
    bool MotorCargado() const { return formas->Find(motor::kFrmMotor) != nullptr; }

    // IDs of the test in position order.
    std::vector<int> Orden() {
        std::vector<int> r;
        db::Recordset rs;
        rs.Open("SELECT ID FROM Preg WHERE Ini=1 ORDER BY No;", *ctx->gcnBaseDatos);
        while (!rs.Eof()) {
            r.push_back(CLng(rs.Fields(0).Value()));
            rs.MoveNext();
        }
        return r;
    }
    int Cont(int id) { return static_cast<int>(Cuenta("SELECT Cont FROM Preg WHERE ID=" + std::to_string(id) + ";")); }
    // Result rows as "id/inciso/status/resultado".
    std::vector<std::string> Filas() {
        std::vector<std::string> r;
        db::Recordset rs;
        rs.Open("SELECT IdPregunta, Inciso, Status, Resultado FROM Res ORDER BY rowid;", *ctx->gcnBaseDatos);
        while (!rs.Eof()) {
            r.push_back(CStr(rs.Fields(0).Value()) + "/" + CStr(rs.Fields(1).Value()) + "/" +
                        CStr(rs.Fields(2).Value()) + "/" + CStr(rs.Fields(3).Value()));
            rs.MoveNext();
        }
        return r;
    }
    long VecesEnDiario(const std::string& s) const { return std::count(diario.begin(), diario.end(), s); }
    // Position of the first entry s in the journal (-1 none).
    long PosicionEnDiario(const std::string& s) const {
        auto it = std::find(diario.begin(), diario.end(), s);
        return it == diario.end() ? -1 : static_cast<long>(it - diario.begin());
    }

    bool Clic(std::string_view control) { return h->Clic(motor::kFrmMotor, control); }

    fs::path dir;  // the program folder
    fs::path rutaBanco;
    std::vector<std::string> diario;
    std::shared_ptr<HostFalso> host;
    std::shared_ptr<CalificadorFalso> c1, c2;
    std::shared_ptr<motor::ServiciosMotor> servicios;
    bool hostPresente = true;
    long filasAlEntregar = -1;
};

// Five categories, one item each: a simulation of five items whose order the
// draw decides.
inline std::vector<Cuota> CincoCategorias() {
    return {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}};
}
inline std::vector<Item> CincoItems() {
    return {{3, "A", 2}, {7, "B", 1}, {52, "C", 1}, {60, "D", 3}, {12, "E", 1}};
}

}  // namespace prueba
