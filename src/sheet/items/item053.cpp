// Item 53: the month series Febrero to Junio filled into C3:G3 of the active
// sheet after the scenario's "Enero" in B3.
#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo053(Corrida& c) {
    hoja::Application& app = c.App();
    c.forma.Celdas[8] = "FEBRERO";
    c.forma.Celdas[9] = "MARZO";
    c.forma.Celdas[10] = "ABRIL";
    c.forma.Celdas[11] = "MAYO";
    c.forma.Celdas[12] = "JUNIO";
    // Untouched: none of the cells to be filled holds anything. (B3 is the
    // scenario's own start of the series and says nothing of the work.)
    bool enBlanco = true;
    for (char col = 'C'; col <= 'G'; ++col) {
        if (!Trim(UCase(CStr(app.Range(std::string(1, col) + "3").Value()))).empty()) {
            enBlanco = false;
            break;
        }
    }
    if (enBlanco) {
        c.Falla(1, kNoResuelto);
        return;
    }
    c.Acierto(1);
    for (char col = 'C'; col <= 'G'; ++col) {
        const Variant valor = app.Range(std::string(1, col) + "3").Value();
        const std::string& esperado = c.forma.Celdas[static_cast<std::size_t>(col - 59)];
        if (Trim(UCase(CStr(valor))) != esperado) {
            c.Falla(1, "El contenido de la celda ( '" + std::string(1, col) + "3" + " =" + CStr(valor) +
                           " no corresponde con '" + " " + esperado + " por lo tanto se suspende la revisión.");
            return;
        }
    }
}

}  // namespace tervoxa::hojacal::items
