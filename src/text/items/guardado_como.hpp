#pragma once
// What the save-as items share: whether the active document is still the
// scenario document as the preparation opened it, the diagnoses of a wrong
// name and a wrong folder, and the step that ends them, the document closed
// and the file the candidate saved deleted.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/carpetas_candidato.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

// The active document is the scenario's: its file is msRutaEscenario
// (letter case aside) and its folder the one it was opened from.
inline bool EsElEscenario(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const std::string escenario = archivos::Mapea(c.forma.msRutaEscenario).lexically_normal().string();
    const std::string archivo = std::filesystem::path(d.FullName()).lexically_normal().string();
    return UCase(archivo) == UCase(escenario) && d.Path() == c.forma.gsRutaDocumentos;
}

// The diagnosis of a saved name that is not the one asked: a document never
// saved (the word processor names it "Documento...") leaves nothing to
// evaluate; any other name is told.
inline std::string NombreIncorrecto(const std::string& nombre) {
    if (UCase(Left(nombre, 9)) == "DOCUMENTO")
        return "No existe un documento válido para evaluar este inciso. Cerró o eliminó el documento original. ";
    return "El nombre con el cual guardó el archivo (" + nombre + ") no es correcto. ";
}

// The diagnosis of a folder that is not the one asked.
inline std::string UbicacionIncorrecta(const std::string& ruta) {
    return "La ubicación en la cual guardó el archivo (" + ruta + ") no es correcta. ";
}

// Closes the active document without saving, then deletes `guardado` (the
// full name it had): only a file inside the candidate's own folders, never
// one saved anywhere else. A document never saved has no file to delete.
inline void CierraYBorraGuardado(Corrida& c, const std::string& guardado) {
    c.ActiveDocument().Close(Variant(false));
    if (motor::DentroDeCarpetasDelCandidato(c.ctx, guardado) && archivos::ExisteArchivo(guardado))
        archivos::BorraArchivo(guardado);
}

// The diagnosis of a new document left where the saved one should be.
inline constexpr std::string_view kSinDocumentoValido =
    "No existe un documento válido para evaluar este inciso. Cerró o eliminó el documento original. ";

// The file the candidate saved, as the active document reports it.
struct Guardado {
    std::string archivo;  // FullName
    std::string nombre;   // Name
    std::string ruta;     // Path
};

// A save-as item of one sub-item: the untouched diagnosis while the active
// document is still the scenario's (nothing is closed); else the diagnosis
// of a new document never saved ("Documento..."), or what `califica` says
// of the saved file; then the document is closed and the file deleted.
template <class F>
void CalificaGuardadoComo(Corrida& c, F&& califica) {
    if (EsElEscenario(c)) {
        c.Falla(1, kNoResuelto);
        return;
    }
    texto::Document& d = c.ActiveDocument();
    const Guardado g{d.FullName(), d.Name(), d.Path()};
    if (UCase(Left(g.nombre, 9)) == "DOCUMENTO")
        c.Falla(1, kSinDocumentoValido);
    else
        std::forward<F>(califica)(g);
    CierraYBorraGuardado(c, g.archivo);
}

}  // namespace tervoxa::textocal::items
