/*
 * Gets page and line positions for a model document by having an editor session measure a saved
 * copy of it. Mide picks the session, saves the copy in a temporary folder and passes the
 * measurement to DisposicionDe, which pairs it with the document's main story. The
 * FabricaDelEditor overloads build the objects that do this and keep the headless session in a
 * shared slot. An ErrorDeEjecucion raised while a session starts or measures leaves as
 * err::MaquetaNoDisponible.
 */
#include "office/editor/maqueta_editor.hpp"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "office/text/posiciones_editor.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"

namespace tervoxa::editor {

namespace fs = std::filesystem;

namespace {
std::shared_ptr<SesionEditor> SesionSinPantalla() {
    OpcionesSesion op;
    op.sinPantalla = true;
    return std::make_shared<SesionEditor>(op);
}

[[noreturn]] void SinMaqueta(const std::string& por) {
    throw ErrorDeEjecucion(err::MaquetaNoDisponible, "El editor no pudo medir las páginas y líneas del documento: " + por,
                           "Procesador de textos");
}

// A folder only this user can enter, removed with its content.
struct CarpetaTemporal {
    fs::path ruta;
    CarpetaTemporal() {
        std::string plantilla = (fs::temp_directory_path() / "tervoxa-maqueta-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs this writable string,
        // and `ruta` is taken from it only on success.
        if (!::mkdtemp(plantilla.data())) SinMaqueta("no se pudo crear una carpeta temporal");
        ruta = plantilla;
    }
    ~CarpetaTemporal() {
        // With an error code remove_all reports failure without throwing, which matters when this
        // runs during unwinding.
        std::error_code ec;
        fs::remove_all(ruta, ec);
    }
};
}  // namespace

texto::Disposicion DisposicionDe(const texto::Historia& historia, const TextoMedido& medida) {
    std::vector<texto::ParrafoDelEditor> parrafos;
    parrafos.reserve(medida.parrafos.size());
    for (const auto& p : medida.parrafos) {
        texto::ParrafoDelEditor e;
        e.texto = AUtf32(p.texto);
        for (auto [desde, pagina] : p.lineas) e.lineas.push_back({desde, pagina});
        parrafos.push_back(std::move(e));
    }
    return {medida.paginas, texto::LineasEnLaHistoria(historia, parrafos)};
}

MaquetaDelEditor::MaquetaDelEditor(texto::Document& doc, std::shared_ptr<SesionEditor> sesion)
    : doc_(&doc), sesion_(std::move(sesion)) {}

MaquetaDelEditor::MaquetaDelEditor(texto::Document& doc, std::function<SesionEditor*()> viva,
                                   std::shared_ptr<SesionEditor> sesion)
    : doc_(&doc), viva_(std::move(viva)), sesion_(std::move(sesion)) {}

texto::Disposicion MaquetaDelEditor::Mide() {
    // Checked first, so an unreadable document fails without starting an editor.
    if (!doc_->TieneContenido()) SinMaqueta("el documento no está en un formato que el modelo lea");
    TextoMedido medida;
    try {
        SesionEditor* sesion = viva_ ? viva_() : nullptr;
        if (!sesion) {
            // Kept in the member, so later measurements reuse the same process.
            if (!sesion_) sesion_ = SesionSinPantalla();
            sesion = sesion_.get();
        }
        // Lives until the end of the try block: the copy exists while MideTexto runs and is
        // removed on success or failure alike.
        CarpetaTemporal carpeta;
        auto copia = carpeta.ruta / "documento.docx";
        doc_->Paquete().Guardar(copia);
        medida = sesion->MideTexto(copia);
    } catch (const ErrorDeEjecucion& e) {
        // SinMaqueta may already have thrown inside the block; wrapping its error again would
        // repeat the message prefix.
        if (e.Numero() == err::MaquetaNoDisponible) throw;
        SinMaqueta(e.Descripcion());
    }
    return DisposicionDe(doc_->Principal(), medida);
}

std::function<std::shared_ptr<texto::Maqueta>(texto::Document&)> FabricaDelEditor(std::shared_ptr<SesionEditor> sesion) {
    // Copies of the returned function share this outer pointer, so a session started through one
    // is seen by all.
    auto compartida = std::make_shared<std::shared_ptr<SesionEditor>>(std::move(sesion));
    return [compartida](texto::Document& doc) -> std::shared_ptr<texto::Maqueta> {
        // A failed start leaves the slot empty, and the next call tries again.
        if (!*compartida) {
            try {
                *compartida = SesionSinPantalla();
            } catch (const ErrorDeEjecucion& e) {
                SinMaqueta(e.Descripcion());
            }
        }
        return std::make_shared<MaquetaDelEditor>(doc, *compartida);
    };
}

std::function<std::shared_ptr<texto::Maqueta>(texto::Document&)> FabricaDelEditor(std::function<SesionEditor*()> viva) {
    // The headless session is started by the first question that finds no
    // live editor, and shared by every document after it.
    auto propia = std::make_shared<std::shared_ptr<SesionEditor>>();
    return [viva = std::move(viva), propia](texto::Document& doc) -> std::shared_ptr<texto::Maqueta> {
        return std::make_shared<MaquetaDelEditor>(
            doc, [viva, propia]() -> SesionEditor* {
                // Asked every time, so a live editor takes precedence even after the headless one
                // has started.
                if (SesionEditor* s = viva()) return s;
                if (!*propia) {
                    try {
                        *propia = SesionSinPantalla();
                    } catch (const ErrorDeEjecucion& e) {
                        SinMaqueta(e.Descripcion());
                    }
                }
                return propia->get();
            },
            nullptr);
    };
}

}  // namespace tervoxa::editor
