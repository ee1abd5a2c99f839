#pragma once
// A run of the candidate windows on the headless forms backend: a program
// folder of its own, a question bank built from the programs' schema with
// the rows a test gives, the event log read back line by line.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/archivos_programa.hpp"
#include "core/banco.hpp"
#include "core/bitacora.hpp"
#include "core/contexto.hpp"
#include "platform/db/db.hpp"
#include "platform/forms/headless.hpp"
#include "runtime/ansi.hpp"
#include "runtime/cadenas.hpp"

namespace prueba {

namespace fs = std::filesystem;

inline std::string LeeArchivo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A folder under the build folder, removed at the end.
class Carpeta {
public:
    Carpeta() {
        const fs::path base = fs::path(TERVOXA_BUILD_DIR) / "tmp";
        fs::create_directories(base);
        std::string plantilla = (base / "candidato-XXXXXX").string();
        ruta_ = ::mkdtemp(plantilla.data());
    }
    ~Carpeta() {
        std::error_code ec;
        fs::remove_all(ruta_, ec);
    }
    const fs::path& Ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

// One line of the event log, split at "; ".
struct LineaLog {
    std::string fecha, numero, texto, objeto, rutina, estilo, tipo;
};

class Escenario {
public:
    // filasSql: statements run into the bank after the schema (TDF, Preg,
    // Res rows).
    // pantalla: a backend of its own (the Qt one); none: the headless one (h).
    explicit Escenario(const std::string& filasSql = "", tervoxa::Host host = tervoxa::HostHojalen(),
                       std::unique_ptr<tervoxa::forms::Backend> pantalla = nullptr) {
        if (!pantalla) {
            auto b = std::make_unique<tervoxa::forms::Headless>();
            h = b.get();
            pantalla = std::move(b);
        }
        formas = std::make_unique<tervoxa::forms::Forms>(std::move(pantalla));
        tervoxa::Configuracion c;
        c.dirPrograma = dir.Ruta();
        c.dirRegistro = dir.Ruta() / "registro";
        ctx = std::make_unique<tervoxa::Contexto>(std::move(host), c, *formas);
        ctx->gsVoucher = "1234-5678-9012-3456";
        ctx->giAnchoPantalla = 1024;
        ctx->giAltoPantalla = 768;

        banco = dir.Ruta() / "MSODBExcel.accdb";
        const std::string esquema = LeeArchivo(fs::path(TERVOXA_SOURCE_DIR) / "resources/banks/esquema.sql");
        tervoxa::db::CreaBaseDatos(banco, "", esquema + "\n" + filasSql);
        ctx->gcnBaseDatos = std::make_shared<tervoxa::db::Connection>();
        ctx->gcnBaseDatos->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + banco.string() + ";");
        ctx->gsRutaBaseDatos = banco.string();
        tervoxa::InstalaServiciosBanco(*ctx);
        ctx->MuestraMotor = [this] { ++motorMostrado; };
        // The working folders as the start-up leaves them.
        ctx->gsMisDocumentos = tervoxa::AppPath(*ctx) + "\\Personales\\Mis Documentos";
        tervoxa::Charge(*ctx);
    }

    std::vector<LineaLog> Log() const {
        std::vector<LineaLog> r;
        const std::string todo = tervoxa::DesdeAnsi(LeeArchivo(tervoxa::RutaBitacora(*ctx)));
        for (const std::string& l : tervoxa::Split(todo, "\r\n")) {
            if (l.empty()) continue;
            const auto p = tervoxa::Split(l, "; ");
            LineaLog x;
            std::string* campos[] = {&x.fecha, &x.numero, &x.texto, &x.objeto, &x.rutina, &x.estilo, &x.tipo};
            for (std::size_t i = 0; i < p.size() && i < 7; ++i) *campos[i] = p[i];
            r.push_back(x);
        }
        return r;
    }
    // The log lines with that event number.
    std::vector<LineaLog> Lineas(const std::string& numero) const {
        std::vector<LineaLog> r;
        for (const auto& l : Log())
            if (l.numero == numero) r.push_back(l);
        return r;
    }
    bool Cargada(std::string_view ventana) const { return formas->IsLoaded(ventana); }
    bool Visible(std::string_view ventana) const {
        const tervoxa::forms::Form* f = formas->Find(ventana);
        return f != nullptr && f->Visible();
    }
    // The windows on screen, in load order.
    std::vector<std::string> EnPantalla() const {
        std::vector<std::string> r;
        for (auto* f : formas->Loaded())
            if (f->Visible()) r.push_back(f->Name());
        return r;
    }

    ~Escenario() {
        ctx.reset();
        formas.reset();
    }

    Carpeta dir;
    fs::path banco;
    tervoxa::forms::Headless* h = nullptr;
    std::unique_ptr<tervoxa::forms::Forms> formas;
    std::unique_ptr<tervoxa::Contexto> ctx;
    int motorMostrado = 0;
};

}  // namespace prueba
