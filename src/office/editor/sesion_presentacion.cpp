// The session's requests about the window of a presentation and the user's
// templates (puente_editor.py: "vista_presentacion", "orden_presentacion",
// "carpeta_plantillas", "carpetas_de_plantillas").
#include "office/editor/json.hpp"
#include "office/editor/sesion.hpp"
#include "runtime/error.hpp"

namespace tervoxa::editor {

namespace {
// A key that is absent and a key set to null both count as missing, so a caller needs one test
// before reading a value.
bool Tiene(const Json& objeto, std::string_view clave) {
    for (const auto& [nombre, valor] : objeto.Miembros())
        if (nombre == clave) return !valor.EsNulo();
    return false;
}
}  // namespace

// Gives nullopt when LlamaSiDisponible has no reply. A field missing from the reply keeps the
// value a new VistaDePresentacion starts with.
std::optional<VistaDePresentacion> SesionEditor::VistaPresentacion() {
    Json p = Json::Objeto();
    p.Pon("op", "vista_presentacion");
    const std::optional<Json> respuesta = LlamaSiDisponible(p);
    if (!respuesta) return std::nullopt;
    const Json& r = *respuesta;
    VistaDePresentacion v;
    if (Tiene(r, "ViewType")) v.vista = static_cast<long>(r["ViewType"].Numero());
    if (Tiene(r, "ActivePaneViewType")) v.panel = static_cast<long>(r["ActivePaneViewType"].Numero());
    if (Tiene(r, "DisplayComments")) v.comentarios = r["DisplayComments"].Logico();
    return v;
}

// The content of the reply is not looked at: getting one counts as success, and getting none
// becomes the out-of-range error.
void SesionEditor::OrdenPresentacion(std::string_view comando) {
    Json p = Json::Objeto();
    p.Pon("op", "orden_presentacion");
    p.Pon("comando", std::string(comando));
    if (!LlamaSiDisponible(p))
        throw ErrorDeEjecucion(err::SubindiceFueraDeRango, "No hay una presentación a la vista");
}

std::filesystem::path SesionEditor::CarpetaPlantillas() {
    Json p = Json::Objeto();
    p.Pon("op", "carpeta_plantillas");
    return Llama(p, op_.esperaLlamada).Texto();
}

void SesionEditor::CarpetaPlantillas(const std::filesystem::path& carpeta) {
    Json p = Json::Objeto();
    p.Pon("op", "carpeta_plantillas");
    // The getter sends the same op without "ruta", so this key is what makes the request a change.
    // A relative path is resolved against this process's current directory, and "a/../b" shrinks
    // to "b" by its text alone, without following links.
    p.Pon("ruta", std::filesystem::absolute(carpeta).lexically_normal().string());
    Llama(p, op_.esperaLlamada);
}

std::vector<std::filesystem::path> SesionEditor::CarpetasDePlantillas() {
    Json p = Json::Objeto();
    p.Pon("op", "carpetas_de_plantillas");
    std::vector<std::filesystem::path> r;
    // The local keeps the reply alive while the loop walks its elements.
    const Json carpetas = Llama(p, op_.esperaLlamada);
    for (const Json& c : carpetas.Elementos()) r.emplace_back(c.Texto());
    return r;
}

}  // namespace tervoxa::editor
