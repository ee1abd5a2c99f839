#pragma once
// A run of the candidate windows on the headless forms backend: a program
// folder of its own (under the build folder), a question bank built from the
// programs' schema with the rows a test gives, the event log read back line
// by line.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/archivos_programa.hpp"
#include "core/banco.hpp"
#include "core/contexto.hpp"
#include "runtime/cadenas.hpp"
#include "support/programa.hpp"

namespace prueba {

namespace fs = std::filesystem;

using tervoxa::soporte::Lee;

// One line of the event log, split at "; ".
struct LineaLog {
    std::string fecha, numero, texto, objeto, rutina, estilo, tipo;
};

// The program folder under the build folder, with the given host and backend.
inline tervoxa::soporte::OpcionesPrograma OpcionesEscenario(tervoxa::Host host,
                                                            std::unique_ptr<tervoxa::forms::Backend> pantalla) {
    tervoxa::soporte::OpcionesPrograma o;
    o.host = std::move(host);
    o.prefijo = "candidato";
    o.base = fs::path(TERVOXA_BUILD_DIR) / "tmp";
    o.backend = std::move(pantalla);
    return o;
}

class Escenario : public tervoxa::soporte::ProgramaSinPantalla {
public:
    // filasSql: statements run into the bank after the schema (TDF, Preg,
    // Res rows).
    // pantalla: a backend of its own (the Qt one); none: the headless one (h).
    explicit Escenario(const std::string& filasSql = "", tervoxa::Host host = tervoxa::HostHojalen(),
                       std::unique_ptr<tervoxa::forms::Backend> pantalla = nullptr)
        : ProgramaSinPantalla(OpcionesEscenario(std::move(host), std::move(pantalla))) {
        ctx->gsVoucher = "1234-5678-9012-3456";
        banco = CreaBanco(filasSql);
        tervoxa::InstalaServiciosBanco(*ctx);
        ctx->MuestraMotor = [this] { ++motorMostrado; };
        // The working folders as the start-up leaves them.
        ctx->gsMisDocumentos = tervoxa::AppPath(*ctx) + "\\Personales\\Mis Documentos";
        tervoxa::Charge(*ctx);
    }

    std::vector<LineaLog> Log() const {
        std::vector<LineaLog> r;
        for (const std::string& l : tervoxa::Split(Bitacora(), "\r\n")) {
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

    fs::path banco;
    int motorMostrado = 0;
};

}  // namespace prueba
