// Item 32: the comments of the first sheet: H4 and B5 kept, H5 deleted, one
// added on B6, and every comment shown.
#include <optional>

#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Grades cell comments by whether they exist, how their text ends, whether they are shown and how
// many there are. Reactivo032 reads the four cells through ComentarioDe, which moves the
// selection, and sets aside the untouched sheet first. After that a chain of checks stores the
// message of the first one that fails, and the count comes last, once the individual cells are
// known to be right.
constexpr std::string_view kH4 = "ACTUALIZAR USANDO LA PÁGINA DEL DIARIO OFICIAL DE LA FEDERACIÓN";
constexpr std::string_view kB5 = "HACER DESCUENTO POR FECHA DE VENCIMIENTO";
constexpr std::string_view kH5 = "ACTUALIZAR USANDO COMO REFERENCIA EL BANCO BANAMEX";

// The comment of a cell, read select-then-read.
std::optional<hoja::Comment> ComentarioDe(hoja::Application& app, const char* celda) {
    // The comment is taken from the active cell, so the selection must come first; the optional is
    // empty when the cell has none.
    app.Range(celda).Select();
    return app.ActiveCell().Comment();
}
// Only the ending is compared, in upper case, so text in front of the expected words is accepted.
// The constants must therefore stay in upper case.
bool TerminaCon(const hoja::Comment& k, std::string_view esperado) {
    return Right(UCase(k.Text()), Len(esperado)) == esperado;
}
}  // namespace

void Reactivo032(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item(1).Select();
    c.puntaje = 0;
    const auto h4 = ComentarioDe(app, "H4");
    const auto b5 = ComentarioDe(app, "B5");
    const auto h5 = ComentarioDe(app, "H5");
    const auto b6 = ComentarioDe(app, "B6");
    auto cuenta = [&] { return app.Worksheets().Item(1).Comments().Count(); };

    // Each optional is tested before TerminaCon dereferences it; changing the order of these
    // operands would read an empty one.
    const bool intacto = h4 && TerminaCon(*h4, kH4) && b5 && TerminaCon(*b5, kB5) && h5 && TerminaCon(*h5, kH5) &&
                         !b6 && app.DisplayCommentIndicator == hoja::xlCommentIndicatorOnly;
    if (intacto) {
        // H4, B5 and H5 make three. With five comments the message speaks of 2 added ones, none of
        // them on B6.
        const long n = cuenta();
        if (n == 3)
            c.sMensajes[1] = kNoResuelto;
        else
            c.sMensajes[1] = "Agregó " + std::to_string(n - 3) + " comentarios a la hoja de calculo, pero no en la celda B6.";
        return;
    }

    if (!h4) c.sMensajes[1] = "Eliminó el comentario de la celda H4.";
    else if (!TerminaCon(*h4, kH4)) c.sMensajes[1] = "Modificó el comentario de la celda H4.";
    else if (!b5) c.sMensajes[1] = "Eliminó el comentario de la celda B5.";
    else if (!TerminaCon(*b5, kB5)) c.sMensajes[1] = "Modificó el comentario de la celda B5.";
    else if (h5) c.sMensajes[1] = "No eliminó el comentario de la celda H5.";
    else if (!b6) c.sMensajes[1] = "No agregó un comentario de la celda B6.";
    else if (app.DisplayCommentIndicator != hoja::xlCommentAndIndicator)
        // Every comment is right but they are not all shown.
        c.sMensajes[1] = "No activó la opción para mostrar todos los comentarios.";
    else if (const long n = cuenta(); n == 3) {
        // Three is right here too: H5 has gone and B6 has taken its place beside H4 and B5.
        c.Acierto(1);
    } else {
        c.sMensajes[1] = "Agregó " + std::to_string(n - 3) + " comentarios a la hoja de calculo, además de la celda B6.";
    }
}

}  // namespace tervoxa::hojacal::items
