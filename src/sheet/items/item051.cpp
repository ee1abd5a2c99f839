// Item 51: the window split between rows 7 and 8, with row 51 the first row
// of the lower pane.
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

// Reads how the active window is split and compares the position with the one asked for. An
// unsplit window counts as not attempted; a split in the right place is judged further by the
// scroll position of its lower pane, and any other split is described in the message.
void Reactivo051(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Window ventana = app.ActiveWindow();
    if (!ventana.Split()) {
        c.sMensajes[1] = kNoResuelto;
        return;
    }
    const long fila = ventana.SplitRow();
    const long columna = ventana.SplitColumn();
    // SplitRow counts the rows above the split, so 7 lies between rows 7 and 8; column 0 means no
    // vertical split.
    if (fila == 7 && columna == 0) {
        app.Range("A52").Select();
        // With no vertical split there are just two panes, and the second is the lower one.
        const long primera = ventana.Panes(2).ScrollRow();
        if (primera == 51) {
            c.Acierto(1);
        } else {
            c.sMensajes[1] = "Dividió la ventana entre las filas '7 y 8' pero estableció la fila ('" +
                             CStr(Variant(primera)) +
                             "') como la primer fila del panel inferior en lugar de la fila '51'";
        }
        return;
    }
    if (fila != 7)
        c.sMensajes[1] = "Dividió la ventana entre las filas ('" + CStr(Variant(fila)) + " y " +
                         CStr(Variant(fila + 1)) + "') en lugar de las filas '7 y 8'";
    // Appended, so that a split wrong in both directions reports both; column 2 reads as 2 y 3.
    if (columna != 0)
        c.sMensajes[1] += " Dividió la ventana en forma vertical entre las columnas ('" + CStr(Variant(columna)) +
                          " y " + CStr(Variant(columna + 1)) + "') lo cual es incorrecto";
}

}  // namespace tervoxa::hojacal::items
