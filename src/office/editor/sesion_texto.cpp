// The session's requests about text documents' layout (puente_editor.py,
// "mide_texto").
#include "office/editor/json.hpp"
#include "office/editor/sesion.hpp"
#include "runtime/error.hpp"

namespace tervoxa::editor {

namespace {
// Both overloads of MideTexto end here, so a reply for a path and one for an open document must
// have the same shape.
TextoMedido MedidaDeJson(const Json& r) {
    TextoMedido t;
    t.paginas = static_cast<long>(r["paginas"].Numero());
    for (const auto& p : r["parrafos"].Elementos()) {
        ParrafoMedido m;
        m.texto = p["texto"].Texto();
        for (const auto& l : p["lineas"].Elementos()) {
            // A line is a pair of numbers. An element of another length is dropped, so m.lineas
            // can be shorter than the list in the reply.
            if (l.Elementos().size() != 2) continue;
            m.lineas.emplace_back(static_cast<long>(l.Elementos()[0].Numero()), static_cast<long>(l.Elementos()[1].Numero()));
        }
        t.parrafos.push_back(std::move(m));
    }
    return t;
}
// An array that does not hold exactly two elements gives nullopt; [3, 7] gives the pair (3, 7).
std::optional<std::pair<long, long>> PuntoDeJson(const Json& j) {
    if (j.Elementos().size() != 2) return std::nullopt;
    return std::pair{static_cast<long>(j.Elementos()[0].Numero()), static_cast<long>(j.Elementos()[1].Numero())};
}
}  // namespace

TextoMedido SesionEditor::MideTexto(const std::filesystem::path& ruta) {
    std::error_code ec;
    // With an error_code a failed lookup gives false instead of a filesystem exception, so a
    // missing path ends in this run-time error before a request is sent.
    if (!std::filesystem::is_regular_file(ruta, ec))
        throw ErrorDeEjecucion(err::DefinidoPorAplicacion, "No se encuentra el archivo '" + ruta.string() + "'");
    Json p = Json::Objeto();
    p.Pon("op", "mide_texto");
    p.Pon("ruta", std::filesystem::absolute(ruta).lexically_normal().string());
    return MedidaDeJson(Llama(p, op_.esperaLlamada));
}

TextoMedido SesionEditor::MideTexto(const DocumentoEditor& doc) {
    return MedidaDeJson(LlamaDoc("mide_texto", doc, Json::Objeto()));
}

CursorMedido SesionEditor::CursorTexto(const DocumentoEditor& doc) {
    const Json r = LlamaDoc("cursor_texto", doc, Json::Objeto());
    CursorMedido c;
    for (const auto& p : r["parrafos"].Elementos()) c.parrafos.push_back(p.Texto());
    // The two ends are converted apart, so one can be unset while the other has a value.
    c.inicio = PuntoDeJson(r["inicio"]);
    c.fin = PuntoDeJson(r["fin"]);
    return c;
}

}  // namespace tervoxa::editor
