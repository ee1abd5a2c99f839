// Item 82: the application's user name "Dirección General" and one sheet in
// a new workbook. The settings are put back to the values the scenario
// opening noted once the item is graded.
#include "runtime/conversion.hpp"
#include "sheet/ajustes_anotados.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr std::string_view kUsuarioPedido = "Dirección General";
}

void Reactivo082(Corrida& c) {
    hoja::Application& app = c.App();
    const motor::AjustesHost anotados = AjustesAnotados(c);
    if (UCase(app.UserName) == UCase(anotados.msUsuarioHost) &&
        CStr(Variant(app.SheetsInNewWorkbook)) == anotados.msHojasLibroNuevo) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const bool usuario = UCase(app.UserName) == UCase(kUsuarioPedido);
    if (usuario && app.SheetsInNewWorkbook == 1) {
        c.Acierto(1);
    } else {
        if (!usuario)
            c.Falla(1, "El nombre de usuario (" + app.UserName + ") no corresponde al solicitado. ");
        if (app.SheetsInNewWorkbook != 1)
            c.AgregaFalla(1, "El número predeterminado de hojas (" + CStr(Variant(app.SheetsInNewWorkbook)) +
                             ") no corresponde al número solicitado. ");
    }
    app.UserName = anotados.msUsuarioHost;
    app.SheetsInNewWorkbook = CLng(Variant(anotados.msHojasLibroNuevo));
}

}  // namespace tervoxa::hojacal::items
