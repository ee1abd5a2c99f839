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
        if (!::mkdtemp(plantilla.data())) SinMaqueta("no se pudo crear una carpeta temporal");
        ruta = plantilla;
    }
    ~CarpetaTemporal() {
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

texto::Disposicion MaquetaDelEditor::Mide() {
    if (!doc_->TieneContenido()) SinMaqueta("el documento no está en un formato que el modelo lea");
    TextoMedido medida;
    try {
        if (!sesion_) sesion_ = SesionSinPantalla();
        CarpetaTemporal carpeta;
        auto copia = carpeta.ruta / "documento.docx";
        doc_->Paquete().Guardar(copia);
        medida = sesion_->MideTexto(copia);
    } catch (const ErrorDeEjecucion& e) {
        if (e.Numero() == err::MaquetaNoDisponible) throw;
        SinMaqueta(e.Descripcion());
    }
    return DisposicionDe(doc_->Principal(), medida);
}

std::function<std::shared_ptr<texto::Maqueta>(texto::Document&)> FabricaDelEditor(std::shared_ptr<SesionEditor> sesion) {
    auto compartida = std::make_shared<std::shared_ptr<SesionEditor>>(std::move(sesion));
    return [compartida](texto::Document& doc) -> std::shared_ptr<texto::Maqueta> {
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

}  // namespace tervoxa::editor
