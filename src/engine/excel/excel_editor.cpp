#include "engine/excel/excel_editor.hpp"

namespace tervoxa::motor::excel {

namespace {

editor::DocumentoEditor Suyo(const DocumentoEditor& d) {
    editor::DocumentoEditor r;
    r.titulo = d.titulo;
    r.url = d.url;
    r.ruta = d.ruta;
    r.modificado = d.modificado;
    r.activo = d.activo;
    return r;
}

DocumentoEditor Nuestro(const editor::DocumentoEditor& d) {
    return {d.titulo, d.ruta, d.modificado, d.activo, d.url};
}

}  // namespace

SesionLibreOffice::SesionLibreOffice(editor::OpcionesSesion opciones) : s_(std::move(opciones)) {}

void SesionLibreOffice::Abre(const std::filesystem::path& ruta) { s_.Abre(ruta); }

std::vector<DocumentoEditor> SesionLibreOffice::Documentos() {
    std::vector<DocumentoEditor> r;
    for (const auto& d : s_.Documentos()) r.push_back(Nuestro(d));
    return r;
}

void SesionLibreOffice::GuardaCopia(const DocumentoEditor& doc, const std::filesystem::path& copia) {
    s_.GuardaCopia(Suyo(doc), copia);
}

void SesionLibreOffice::Guarda(const DocumentoEditor& doc) { s_.Guarda(Suyo(doc)); }

void SesionLibreOffice::Cierra(const DocumentoEditor& doc, bool guardar) { s_.Cierra(Suyo(doc), guardar); }

void SesionLibreOffice::Termina() { s_.Termina(); }

bool SesionLibreOffice::Activo() { return s_.Activo(); }

std::optional<int> SesionLibreOffice::Pid() {
    const pid_t p = s_.Pid();
    if (p <= 0) return std::nullopt;
    return static_cast<int>(p);
}

std::function<std::unique_ptr<SesionHojas>()> FabricaEditor(editor::OpcionesSesion opciones) {
    return [opciones]() -> std::unique_ptr<SesionHojas> { return std::make_unique<SesionLibreOffice>(opciones); };
}

}  // namespace tervoxa::motor::excel
