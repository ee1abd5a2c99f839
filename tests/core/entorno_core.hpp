#pragma once
// What the core's tests share: a temporary program folder with its own
// registry and drive folders, the headless forms runtime, a context for one
// program, a process table the test fills, and the question bank and a few
// small resources registered as the programs carry them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/contexto.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "platform/processes/procesos.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/ansi.hpp"
#include "support/programa.hpp"

namespace tervoxa::prueba {

namespace fs = std::filesystem;

using soporte::Escribe;
inline std::string LeeBytes(const fs::path& p) { return soporte::Lee(p); }

// The bank every program carries, as CUSTOM 101-103, and small documents as
// ESCENARIOS 1005 and AUXILIARES 301.
inline void RegistraRecursos() {
    static std::once_flag una;
    std::call_once(una, [] {
        static std::string banco = LeeBytes(fs::path(TERVOXA_BUILD_DIR) / "resources" / "banks" / "MSODBExcel.bank");
        static const std::string escenario = "escenario 1005";
        static const std::string auxiliar = "auxiliar 301";
        auto u = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };
        static const recursos::Recurso tabla[] = {
            {"CUSTOM", 101, u(banco), banco.size()},
            {"CUSTOM", 102, u(banco), banco.size()},
            {"CUSTOM", 103, u(banco), banco.size()},
            {"ESCENARIOS", 1005, u(escenario), escenario.size()},
            {"AUXILIARES", 301, u(auxiliar), auxiliar.size()},
        };
        recursos::Registra(tabla, std::size(tabla));
    });
}

// A process table the test fills; Lista throws when `falla` is set.
class ProcesosFalsos : public procesos::TablaProcesos {
public:
    std::vector<procesos::Proceso> lista;
    bool falla = false;

    void Pon(const std::vector<std::string>& nombres) {
        lista.clear();
        int id = 100;
        for (const auto& n : nombres) lista.push_back({id++, n, "/usr/bin/" + n});
    }
    std::vector<procesos::Proceso> Lista() override {
        if (falla) throw ErrorDeEjecucion(-2147217392, "No se pudo leer la lista de procesos");
        return lista;
    }
    std::optional<procesos::Proceso> Busca(int) override { return std::nullopt; }
    bool Termina(int, std::string_view = {}) override { return false; }
    bool EsperaFin(int, std::chrono::milliseconds) override { return true; }
};

// One program's run in a temporary folder (the program folder, the registry
// and the drives under it); a test may start the program again on a runtime
// of its own (Nuevo).
class EntornoCore : public ::testing::Test {
protected:
    explicit EntornoCore(Host host = HostHojalen()) {
        RegistraRecursos();
        ::unsetenv("TERVOXA_DB_PROVIDERS");
        programa = dir / "programa";
        fs::create_directories(programa);
        // The editor: an executable file in a folder of its own.
        editor = dir / "editor" / "soffice";
        Escribe(editor, "#!/bin/sh\nexit 0\n");
        fs::permissions(editor, fs::perms::owner_all);
        ctx = Nuevo(host);
    }
    ~EntornoCore() override {
        ctx.reset();
        formas.clear();
        ::unsetenv("TERVOXA_DB_PROVIDERS");
    }

    // A further context (another start of a program) on its own runtime.
    std::unique_ptr<Contexto> Nuevo(Host host, forms::Headless** backend = nullptr) {
        auto b = std::make_unique<forms::Headless>();
        forms::Headless* hb = b.get();
        formas.push_back(std::make_unique<forms::Forms>(std::move(b)));
        Configuracion c;
        c.dirPrograma = programa;
        c.dirRegistro = dir / "registro";
        c.editor = editor.string();
        c.claveBaseDatos = "";
        auto nuevo = std::make_unique<Contexto>(std::move(host), c, *formas.back());
        auto p = std::make_shared<ProcesosFalsos>();
        p->Pon({"systemd", "bash", "Xorg"});
        nuevo->procesos = p;
        if (backend != nullptr) *backend = hb;
        else h = hb;
        return nuevo;
    }

    ProcesosFalsos& Procesos() { return static_cast<ProcesosFalsos&>(ctx->Procesos()); }
    forms::Forms& Formas() { return ctx->forms; }

    std::string Bitacora() const {
        return DesdeAnsi(LeeBytes(programa / ("Bitacora de " + ctx->sEjecutable + ".TXT")));
    }
    // The log lines without their time stamp.
    std::vector<std::string> Eventos() const {
        std::vector<std::string> r;
        const std::string t = Bitacora();
        std::size_t i = 0;
        while (i < t.size()) {
            auto fin = t.find("\r\n", i);
            if (fin == std::string::npos) fin = t.size();
            const std::string l = t.substr(i, fin - i);
            // A line of its own starts with the date "YYYY-MM-DD HH:MM:SS; ".
            if (l.size() > 21 && l[4] == '-' && l[19] == ';') r.push_back(l.substr(21));
            else if (!r.empty()) r.back() += "\r\n" + l;
            i = fin + 2;
        }
        return r;
    }

    const soporte::CarpetaTemporal carpeta{"tervoxa-core"};
    const fs::path dir = carpeta.Ruta();
    const soporte::UnidadesMapeadas unidades{dir / "unidades"};
    fs::path programa;
    fs::path editor;
    std::vector<std::unique_ptr<forms::Forms>> formas;
    forms::Headless* h = nullptr;
    std::unique_ptr<Contexto> ctx;
};

}  // namespace tervoxa::prueba
