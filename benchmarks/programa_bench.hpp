#pragma once
// A program folder of its own for a host benchmark: a private temporary
// folder with the Windows drives mapped under it, the headless runtime and a
// context for `host` whose candidate's documents folder exists. The folder
// goes with the object.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/archivos_programa.hpp"
#include "core/contexto.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"

namespace tervoxa::bench {

struct ProgramaBench {
    ProgramaBench(Host host, const std::string& prefijo) : dir(Temporal(prefijo)), formas(Backend()) {
        archivos::EstableceRutas(archivos::Rutas(dir / "unidades"));
        Configuracion c;
        c.dirPrograma = dir / "programa";
        c.dirRegistro = dir / "registro";
        std::filesystem::create_directories(c.dirPrograma);
        ctx = std::make_unique<Contexto>(std::move(host), c, formas);
        ctx->gsMisDocumentos = AppPath(*ctx) + "\\Personales\\Mis Documentos";
        ctx->giAnchoPantalla = 1024;
        ctx->giAltoPantalla = 768;
        std::filesystem::create_directories(archivos::Mapea(ctx->gsMisDocumentos));
    }
    ~ProgramaBench() {
        ctx.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    ProgramaBench(const ProgramaBench&) = delete;
    ProgramaBench& operator=(const ProgramaBench&) = delete;

    // What the item flow asks of `host` after the grader ran: the
    // documents closed, the host ended and started again, the next item's
    // scenario opened (with the flow's 500 ms waits on the virtual clock).
    template <class H>
    void Siguiente(H& host, std::int16_t id, const std::string& archivo) {
        host.CierraEscenario();
        host.LiberaAplicacion();
        ctx->gbCerrandoAplicacion = -1;
        host.TerminaHost();
        formas.Sleep(500);
        host.AbreAplicacion();
        formas.Sleep(500);
        host.AbreEscenario(id, 1, archivo);
    }

    std::filesystem::path dir;
    forms::Headless* h = nullptr;  // the runtime's clock
    forms::Forms formas;
    std::unique_ptr<Contexto> ctx;

private:
    static std::filesystem::path Temporal(const std::string& prefijo) {
        std::string p = (std::filesystem::temp_directory_path() / (prefijo + "-XXXXXX")).string();
        return ::mkdtemp(p.data());
    }
    std::unique_ptr<forms::Backend> Backend() {
        auto b = std::make_unique<forms::Headless>();
        h = b.get();
        return b;
    }
};

}  // namespace tervoxa::bench
