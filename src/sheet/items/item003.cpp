// Item 3: the list of the sheet "Empleados" given the table style
// "TableStyleDark4" over A2:E27.
#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Equal red, green and blue parts: 255 each gives 16777215, and 192 each gives 12632256.
constexpr long kBlanco = 16777215;
constexpr long kGris = 12632256;
}  // namespace

// Judges the sheet by its number of tables. Exactly one is checked for style and range, several
// are reported by their count, and with none the cell formatting decides which message is given.
void Reactivo003(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item("Empleados").Select();
    const long tablas = app.ActiveSheet().ListObjects().Count();
    if (tablas == 1) {
        hoja::ListObject t = app.ActiveSheet().ListObjects().Item(1);
        const std::string direccion = t.Range().Address();
        // The style is tested before the range, so a table wrong in both gets only the style
        // sentence.
        if (t.TableStyle() != "TableStyleDark4") {
            c.Falla(1, "No aplicó el estilo de tabla oscuro 4");
        } else if (direccion == "$A$2:$E$27") {
            c.Acierto(1);
        } else {
            c.Falla(1, "Aplicó el estilo al rango '" + Replace(direccion, "$", "") + "' en lugar del rango 'A2:E27'");
        }
    } else if (tablas > 1) {
        c.Falla(1, "Existen " + std::to_string(tablas) + " listas definidas en la hoja activa");
    } else {
        app.Range("A2:E2").Select();
        const Variant estiloEncabezado = app.Selection().Font().FontStyle();
        const Variant rellenoEncabezado = app.Selection().Interior().Color();
        // A header in normal type on white sends the check on to the body rows; another header is
        // reported in the last branch without reading the body.
        if (EsTexto(estiloEncabezado, "Normal") && EsNumero(rellenoEncabezado, kBlanco)) {
            app.Range("A3:E27").Select();
            const Variant rellenoCuerpo = app.Selection().Interior().Color();
            const Variant fuenteCuerpo = app.Selection().Font().Name();
            if (EsNumero(rellenoCuerpo, kBlanco) && EsTexto(fuenteCuerpo, "Calibri")) {
                c.Falla(1, kNoResuelto);
            } else {
                c.Falla(1, "No aplicó nigún estilo a la tabla.");
                // Mixed fills read as Null, which fails the test for white above and this one too,
                // so the base sentence stands without this addition.
                if (NoEsNumero(rellenoCuerpo, kBlanco)) c.AgregaFalla(1, " Modificó el color de relleno.");
                if (NoEsTexto(fuenteCuerpo, "Calibri"))
                    c.AgregaFalla(1, " Modificó el formato de fuente a '" + Pegado(fuenteCuerpo) + "'");
            }
        } else {
            c.Falla(1, "No aplicó nigún estilo a la tabla.");
            // Bold on grey adds nothing to the base sentence, while a header in normal type on
            // grey adds only the font sentence, naming 'Normal'.
            if (NoEsTexto(estiloEncabezado, "Negrita"))
                c.AgregaFalla(1, " Modificó el estilo de la fuente a '" + Pegado(estiloEncabezado) + "'.");
            if (NoEsNumero(rellenoEncabezado, kGris)) c.AgregaFalla(1, " Modificó el color de relleno.");
        }
    }
}

}  // namespace tervoxa::hojacal::items
