/*
 * Forwards each call of the spreadsheet session interface to the one editor session the object
 * holds, and supplies the factory that builds such objects.
 */
#include "engine/excel/excel_editor.hpp"

namespace tervoxa::motor::excel {

SesionLibreOffice::SesionLibreOffice(editor::OpcionesSesion opciones) : s_(std::move(opciones)) {}

void SesionLibreOffice::Abre(const std::filesystem::path& ruta) { s_.Abre(ruta); }

std::vector<editor::DocumentoEditor> SesionLibreOffice::Documentos() { return s_.Documentos(); }

void SesionLibreOffice::GuardaCopia(const editor::DocumentoEditor& doc, const std::filesystem::path& copia) {
    s_.GuardaCopia(doc, copia);
}

void SesionLibreOffice::Guarda(const editor::DocumentoEditor& doc) { s_.Guarda(doc); }

void SesionLibreOffice::Cierra(const editor::DocumentoEditor& doc, bool guardar) { s_.Cierra(doc, guardar); }

void SesionLibreOffice::Termina() { s_.Termina(); }

bool SesionLibreOffice::Activo() { return s_.Activo(); }

std::optional<int> SesionLibreOffice::Pid() {
    const pid_t p = s_.Pid();
    // A process id of zero or below becomes an empty optional, so callers never receive it as a
    // number.
    if (p <= 0) return std::nullopt;
    return static_cast<int>(p);
}

std::function<std::unique_ptr<SesionHojas>()> FabricaEditor(editor::OpcionesSesion opciones) {
    // The options are captured by value, so the factory can outlive its argument and be called
    // repeatedly, each session getting its own copy.
    return [opciones]() -> std::unique_ptr<SesionHojas> { return std::make_unique<SesionLibreOffice>(opciones); };
}

}  // namespace tervoxa::motor::excel
