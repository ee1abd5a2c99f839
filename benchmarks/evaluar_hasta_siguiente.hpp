#pragma once
// What the benchmarks of "Evaluar" to the next item ready share, for any
// program's host adapter: a program folder of its own on the headless
// runtime (its waits on the virtual clock), the scenario resources, and the
// item flow's calls on the host between one item and the next.
//
//   Banco b(HostTextalen(), {{1001, bytes}, {1002, bytes}});
//   MiHost host(b.ctx, servicios);
//   MideEvaluaciones(st, b, host, "EC07Q01", responde, califica);
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/archivos_programa.hpp"
#include "core/contexto.hpp"
#include "engine/host_editor.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "platform/resources/resources.hpp"

namespace tervoxa::banco_evaluar {

namespace fs = std::filesystem;

// The editor and its Python bridge are installed.
inline bool HayEditor() {
    return std::system("command -v soffice >/dev/null 2>&1") == 0 &&
           std::system("/usr/bin/python3 -c 'import uno' >/dev/null 2>&1") == 0;
}

class Banco {
public:
    // ESCENARIOS resources (id, bytes) for the run, and a 1024 x 768 screen.
    Banco(Host host, std::vector<std::pair<int, std::string>> escenarios) : escenarios_(std::move(escenarios)) {
        std::string p = (fs::temp_directory_path() / "tervoxa-bench-XXXXXX").string();
        dir = ::mkdtemp(p.data());
        for (const auto& [id, bytes] : escenarios_)
            tabla_.push_back({"ESCENARIOS", id, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        recursos::Registra(tabla_.data(), tabla_.size());
        archivos::EstableceRutas(archivos::Rutas(dir / "unidades"));
        auto b = std::make_unique<forms::Headless>();
        h = b.get();
        formas = std::make_unique<forms::Forms>(std::move(b));
        Configuracion c;
        c.dirPrograma = dir / "programa";
        c.dirRegistro = dir / "registro";
        fs::create_directories(c.dirPrograma);
        ctx = std::make_unique<Contexto>(std::move(host), c, *formas);
        ctx->gsMisDocumentos = AppPath(*ctx) + "\\Personales\\Mis Documentos";
        ctx->giAnchoPantalla = 1024;
        ctx->giAltoPantalla = 768;
        fs::create_directories(archivos::Mapea(ctx->gsMisDocumentos));
    }
    ~Banco() {
        ctx.reset();
        formas.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    forms::Headless* h = nullptr;
    std::unique_ptr<forms::Forms> formas;
    std::unique_ptr<Contexto> ctx;

private:
    std::vector<std::pair<int, std::string>> escenarios_;
    std::vector<recursos::Recurso> tabla_;
};

// The editor of a benchmark run: a new headless one per host instance.
inline motor::ServiciosHost Servicios(bool conEditor) {
    motor::ServiciosHost s;
    if (conEditor) {
        editor::OpcionesSesion o;
        o.sinPantalla = true;
        s.AbreEditor = motor::FabricaEditor(o);
    }
    return s;
}

// Items 1 and `segundo` in turn: the first opened, then per iteration the
// candidate's answer (`responde`, may be empty) and what the item flow asks
// of the host from "Evaluar" on (`califica` stands for the grader, between
// the check and the close) until the next item's scenario is open. The
// flow's waits run on the virtual clock: the counter "esperas_ms" reports
// them per item.
inline void MideEvaluaciones(benchmark::State& st, Banco& b, motor::HostAplicacion& host,
                             const std::string& archivo, const std::function<void(std::int16_t id)>& responde,
                             const std::function<void(std::int16_t id)>& califica, std::int16_t segundo = 2) {
    host.AbreAplicacion();
    host.AbreEscenario(1, 1, archivo);
    std::int16_t id = 1;
    const long long esperasAntes = b.h->Milisegundos();
    long long items = 0;
    for (auto _ : st) {
        if (responde) responde(id);
        host.AjustaEspera();
        host.MuestraAplicacion();
        if (!host.ValidaEscenario(id, 1, archivo)) st.SkipWithError("scenario not valid");
        califica(id);
        host.CierraEscenario();
        host.LiberaAplicacion();
        b.ctx->gbCerrandoAplicacion = -1;
        if (auto* con = dynamic_cast<motor::HostConEditor*>(&host)) con->TerminaHost();
        b.formas->Sleep(500);
        host.AbreAplicacion();
        b.formas->Sleep(500);
        id = id == 1 ? segundo : std::int16_t{1};
        host.AbreEscenario(id, 1, archivo);
        ++items;
    }
    st.counters["esperas_ms"] = benchmark::Counter(static_cast<double>(b.h->Milisegundos() - esperasAntes) /
                                                   static_cast<double>(items > 0 ? items : 1));
}

}  // namespace tervoxa::banco_evaluar
