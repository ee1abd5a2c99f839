// Item 5: a comment "Actualizar el precio de lista" on E6 of the active sheet.
#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo005(Corrida& c) {
    hoja::Application& app = c.App();
    app.DisplayCommentIndicator = hoja::xlCommentIndicatorOnly;
    app.Range("E6").Select();
    const auto comentario = app.ActiveCell().Comment();
    if (!comentario) {
        c.Falla(1, kNoResuelto);
        return;
    }
    static constexpr std::string_view kEsperado = "ACTUALIZAR EL PRECIO DE LISTA";
    const std::string texto = comentario->Text();
    if (Right(UCase(texto), Len(kEsperado)) == kEsperado) {
        c.Acierto(1);
        return;
    }
    // The editor puts the author's name and a colon before what was typed.
    const long dosPuntos = InStr(texto, ":");
    const std::string escrito = dosPuntos > 0 ? Mid(texto, dosPuntos + 1) : texto;
    c.Falla(1, "El comentario agregado (" + Replace(escrito, "\n", "") + ") es diferente al solicitado.");
}

}  // namespace tervoxa::hojacal::items
