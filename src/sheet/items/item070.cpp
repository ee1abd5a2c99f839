// Item 70: the repeated rows removed from the employee list of EMPLEADOS,
// compared cell by cell with the reference sheets SR (as delivered, A1:E27)
// and CORR (as solved, A1:E23) of the scenario.
#include <array>

#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Compares rows 1..ultima, columns A..E, of EMPLEADOS with `referencia`:
// equal cells make sub-item 1 right when the reference is the solved sheet
// (`resuelta`), not solved when it is the delivered one; the first
// difference gives the message with `adjetivo` ("original" / "esperado").
void Compara(Corrida& c, hoja::Worksheet& empleados, hoja::Worksheet& referencia, long ultima, bool resuelta,
             const char* adjetivo) {
    for (long fila = 1; fila <= ultima; ++fila) {
        for (char col = 'A'; col <= 'E'; ++col) {
            const std::string celda = std::string(1, col) + std::to_string(fila);
            const Variant tiene = empleados.Range(celda).Value();
            const Variant ref = referencia.Range(celda).Value();
            if (!MismoValor(tiene, ref)) {
                c.Falla(1, "El contenido de la celda (" + celda + "=" + Pegado(tiene) +
                               ") de la hoja de cálculo EMPLEADOS no corresponde con el " + adjetivo + " (" +
                               Pegado(ref) + "). Se suspende la revisión");
                return;
            }
            if (resuelta)
                c.Acierto(1);
            else
                c.Falla(1, kNoResuelto);
        }
    }
}

std::string Region(hoja::Application& app) {
    app.Range("A1").Select();
    app.ActiveCell().CurrentRegion().Select();
    return Replace(app.Selection().AddressLocal(), "$", "");
}
}  // namespace

void Reactivo070(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Worksheet& empleados = app.Sheets().Item("EMPLEADOS");
    hoja::Worksheet& sr = app.Sheets().Item("SR");
    hoja::Worksheet& corr = app.Sheets().Item("CORR");
    const std::string region = Region(app);
    if (region == "A1:E27") {
        Compara(c, empleados, sr, 27, false, "original");
        return;
    }
    if (region == "A1:E23") {
        Compara(c, empleados, corr, 23, true, "esperado");
        return;
    }
    c.forma.Celdas[1] = "Goñel";
    c.forma.Celdas[2] = "Zurbeta";
    c.forma.Celdas[3] = "Tárvez";
    c.forma.Celdas[4] = "Gorfón";
    // Every region that is neither gets a diagnosis, also one too short for
    // the search below.
    c.Falla(1, "El rango (" + region + ") no corresponde con el esperado A1:E27.");
    const auto dosPuntos = region.find(':');
    const std::string ultimaCelda = dosPuntos == std::string::npos ? region : region.substr(dosPuntos + 1);
    const long ultima = empleados.Range(ultimaCelda).Row();
    for (long fila = 3; fila <= ultima; ++fila) {
        const std::string f = std::to_string(fila);
        for (std::size_t k = 1; k <= 4; ++k) {
            const Variant apellido = empleados.Range("A" + f).Value();
            if (apellido.EsTexto() && apellido.Texto() == c.forma.Celdas[k]) {
                c.Falla(1, "No eliminó el contenido del Empleado (" + Pegado(apellido) + " " +
                           Pegado(empleados.Range("B" + f).Value()) + ") de la hoja de cálculo EMPLEADOS.");
                return;
            }
            c.Falla(1, "El rango (" + Region(app) + ") no corresponde con el esperado A1:E27.");
        }
    }
}

}  // namespace tervoxa::hojacal::items
