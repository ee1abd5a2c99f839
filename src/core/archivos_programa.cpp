/*
 * Writes embedded resources out as files, and creates, empties and removes the program's working
 * folders. A number turns into a resource type and id in EligeRecurso, which serves both the
 * writing in GeneraRecursos and the availability test in LlevaEscenario. Writing and creating run
 * under Protege, which records a failure under gsProcedimiento, so that name is set just before.
 * The clean-up routines pass over failures instead. Folder paths come from AppPath and from
 * gsMisDocumentos, which may be empty and is tested before use.
 */
#include "core/archivos_programa.hpp"

#include <filesystem>

#include "core/bitacora.hpp"
#include "platform/files/files.hpp"
#include "platform/resources/resources.hpp"

namespace tervoxa {

namespace {

constexpr std::string_view kModulo = "mFuncionesGlobales";

// Runs a clean-up step; its failure is passed over.
template <class F>
void Intenta(F&& paso) {
    try {
        paso();
    } catch (const std::exception&) {
    }
}

// Failures after which a walk over a folder's entries stops: invalid call,
// permission denied, and the path layer's access refusal.
bool DetieneRecorrido(long numero) {
    return numero == err::LlamadaNoValida || numero == err::PermisoDenegado || numero == err::AccesoARutaOArchivo;
}

// One walk of LimpiaCarpetasPersonales: every sub-folder of `carpeta` is
// emptied of its files and removed unless its name is one of `conservar`.
void RecorreYLimpia(const std::string& carpeta, std::initializer_list<std::string_view> conservar) {
    if (carpeta.empty() || !archivos::ExisteCarpeta(carpeta)) return;
    // The names are collected before anything is deleted, so removals cannot disturb the listing.
    std::vector<std::string> subcarpetas;
    try {
        subcarpetas = archivos::ListaCarpetas(carpeta);
    } catch (const std::exception&) {
        return;
    }
    for (const auto& nombre : subcarpetas) {
        if (nombre == "." || nombre == "..") continue;
        const std::string ruta = carpeta + "\\" + nombre;
        // Stays 0 when a step fails without a run-time error number, and the walk then goes on to
        // the next folder.
        long falla = 0;
        try {
            archivos::BorraArchivos(ruta, "*.*", true);
        } catch (const ErrorDeEjecucion& e) {
            falla = e.Numero();
        } catch (const std::exception&) {
        }
        // The files are already gone at this point: a name in `conservar` saves the folder itself,
        // not its contents.
        bool seConserva = false;
        for (auto c : conservar) seConserva = seConserva || nombre == c;  // letter case included
        if (!seConserva) {
            try {
                // A numbered failure here replaces the one from the emptying. If the removal
                // succeeds or is skipped, the earlier number still decides whether the walk stops.
                archivos::BorraCarpeta(ruta);
            } catch (const ErrorDeEjecucion& e) {
                falla = e.Numero();
            } catch (const std::exception&) {
            }
        }
        if (DetieneRecorrido(falla)) break;
    }
}

}  // namespace

std::string AppPath(const Contexto& ctx) { return ctx.DirPrograma().string(); }

// For example, 5 and 1005 both give ESCENARIOS 1005, and 102 gives CUSTOM 102. Zero, negative
// numbers and 401 to 1000 give nothing.
std::optional<RecursoElegido> EligeRecurso(int numero) {
    if (numero >= 1 && numero <= 100) return RecursoElegido{"ESCENARIOS", numero + 1000};
    if (numero >= 101 && numero <= 300) return RecursoElegido{"CUSTOM", numero};
    if (numero >= 301 && numero <= 400) return RecursoElegido{"AUXILIARES", numero};
    if (numero >= 1001) return RecursoElegido{"ESCENARIOS", numero};
    return std::nullopt;
}

std::optional<int> EscenarioDe(const ReglaEscenarios& regla, std::int16_t id, std::int16_t recurso,
                               std::string_view archivo) {
    // A rule that lists names decides by name alone; the numeric fields are not consulted, even
    // for an unlisted name.
    if (!regla.porArchivo.empty()) {
        for (const auto& [nombre, recursoNombrado] : regla.porArchivo)
            if (nombre == archivo) return recursoNombrado;
        return std::nullopt;
    }
    // A desdeRecurso of 0 turns the selector off. With desdeRecurso 50, baseRecurso 1100 and base
    // 0, item 52 with selector 3 gives 1103, while item 49 gives 49, which EligeRecurso turns into
    // ESCENARIOS 1049.
    if (regla.desdeRecurso > 0 && id >= regla.desdeRecurso) return regla.baseRecurso + recurso;
    return regla.base + id;
}

bool LlevaEscenario(const ReglaEscenarios& regla, std::int16_t id, std::int16_t recurso, std::string_view archivo) {
    const std::optional<int> numero = EscenarioDe(regla, id, recurso, archivo);
    if (!numero) return true;
    const auto elegido = EligeRecurso(*numero);
    // A number in a gap of EligeRecurso, such as 500, also counts as true; only a chosen resource
    // that is not found gives false.
    return !elegido || recursos::Busca(elegido->tipo, elegido->id).has_value();
}

void GeneraRecursos(Contexto& ctx, std::int16_t numero, std::string_view ruta) {
    // The name remains set after the return, so the events Abre records after calling this carry
    // it as well.
    ctx.gsProcedimiento = "GeneraRecursos";
    // The caller gets no result: Protege absorbs the failure, and whether the file exists
    // afterwards is the only sign, which is what Abre tests.
    Protege(ctx, kModulo, false, [&] {
        if (archivos::ExisteArchivo(ruta)) return;
        const auto elegido = EligeRecurso(numero);
        if (!elegido) return;  // no resource is chosen: nothing to write
        const auto datos = recursos::Busca(elegido->tipo, elegido->id);
        if (!datos)
            throw ErrorDeEjecucion(326, "No se encontró el recurso con identificador '" + std::to_string(elegido->id) +
                                            "' (" + elegido->tipo + ")");
        archivos::ReemplazaArchivo(ruta, *datos);
    });
}

void GetOSDirs(Contexto& ctx) {
    ctx.gsProcedimiento = "GetOSDirs";
    Protege(ctx, kModulo, true, [&] {
        ctx.gsDirWindows = archivos::Rutas::CarpetaWindows();
        ctx.gsDirSistema = archivos::Rutas::CarpetaSistema();
        // The folders of the path layer exist as on any Windows machine.
        archivos::CreaCarpeta(ctx.gsDirSistema);
    });
}

void Charge(Contexto& ctx) {
    ctx.gsProcedimiento = "Charge";
    // One handler covers all the steps, so the first folder that cannot be created ends the
    // routine and the later ones are not tried.
    Protege(ctx, kModulo, true, [&] {
        const std::string app = AppPath(ctx);
        for (const char* c : {"\\Personales", "\\Resultados", "\\Constancias", "\\Historial"}) {
            if (!archivos::ExisteCarpeta(app + c)) archivos::CreaCarpeta(app + c);
        }
        // With an empty name the path below would become "\Mis imágenes", outside the program's
        // folders.
        if (ctx.gsMisDocumentos.empty()) return;
        if (!archivos::ExisteCarpeta(ctx.gsMisDocumentos)) archivos::CreaCarpeta(ctx.gsMisDocumentos);
        const std::string imagenes = ctx.gsMisDocumentos + "\\Mis imágenes";
        if (!archivos::ExisteCarpeta(imagenes)) archivos::CreaCarpeta(imagenes);
    });
}

void LimpiaSesionAnterior(Contexto& ctx) {
    const std::string app = AppPath(ctx);
    const std::string personales = app + "\\Personales";
    // An empty documents folder name would stand for the working folder.
    const std::string& docs = ctx.gsMisDocumentos;
    const std::string imagenes = docs.empty() ? std::string() : docs + "\\Mis imágenes";
    // Called inside each step, not once beforehand, so every test sees what the earlier steps have
    // already removed.
    auto existe = [](const std::string& c) { return !c.empty() && archivos::ExisteCarpeta(c); };

    Intenta([&] { if (existe(personales)) archivos::BorraArchivos(personales, "*.*", true); });
    Intenta([&] { if (existe(docs)) archivos::BorraArchivos(docs, "*.*", true); });
    Intenta([&] { if (existe(imagenes)) archivos::BorraArchivos(imagenes, "*.*", false); });
    // Folders go from the inside out: Mis imágenes lies in the documents folder and must be gone
    // before that one is removed.
    Intenta([&] { if (existe(imagenes)) archivos::BorraCarpeta(imagenes); });
    Intenta([&] { if (existe(docs)) archivos::BorraCarpeta(docs); });
    Intenta([&] { if (existe(personales)) archivos::BorraCarpeta(personales); });
    // GeneraRecursos leaves an existing file alone, so a bank left from an earlier run would be
    // opened in place of a newly written one.
    Intenta([&] { archivos::BorraArchivo(app + "\\" + ctx.csBanco + ".MDB", true); });
    Intenta([&] { archivos::BorraArchivo(app + "\\" + ctx.csBanco + ".accdb", true); });
    // Documents the programs write into their own folder; the masks apply
    // to that folder only, never below or elsewhere.
    Intenta([&] { archivos::BorraArchivos(app, "*.rtf", true); });
    Intenta([&] { archivos::BorraArchivos(app, "*.jpg", true); });
}

void LimpiaCarpetasPersonales(Contexto& ctx) {
    // Mis Documentos is kept here because the second walk works on the sub-folders inside it.
    RecorreYLimpia(AppPath(ctx) + "\\Personales", {"Escritorio", "Mis Documentos"});
    RecorreYLimpia(ctx.gsMisDocumentos, {"Mis imágenes"});
}

}  // namespace tervoxa
