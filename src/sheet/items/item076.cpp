// Item 76: the theme colours Metro applied to the workbook. The scheme the
// candidate applied is found by loading each built-in scheme into a
// pristine copy of the scenario and comparing the row-stripe colours of the
// table of both workbooks, cells A1 to A17.
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"
#include "sheet/soporte.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr std::int16_t kEsquemaInicial = 1;  // Office: the scenario's own colours
constexpr std::int16_t kEsquemaMetro = 11;
constexpr std::int16_t kEsquemas = 21;
constexpr int kFilas = 17;
}  // namespace

void Reactivo076(Corrida& c) {
    hoja::Application& app = c.App();
    c.AbreOriginal("Original");
    bool hallado = false;
    for (std::int16_t i = 1; i <= kEsquemas && !hallado; ++i) {
        app.Workbooks().Item("ORIGINAL.XLSX").Activate();
        const std::string nombre = Temas(app, i, "ORIGINAL.XLSX");
        hallado = true;
        for (int j = 1; j <= kFilas && hallado; ++j) {
            const std::string celda = "A" + std::to_string(j);
            const Variant original = GetTableRowStripeColour(app, "ORIGINAL.XLSX", celda);
            const Variant candidato = GetTableRowStripeColour(app, "TERVOXA.XLSX", celda);
            hallado = !Distinto(original, candidato);
        }
        if (!hallado) continue;
        if (i == kEsquemaInicial)
            c.Falla(1, kNoResuelto);
        else if (i == kEsquemaMetro)
            c.Acierto(1);
        else
            c.Falla(1, "Aplicó los colores del tema " + nombre +
                           " al rango de celdas B1:F17 en lugar de aplicar los colores del tema METRO.");
    }
    // Colours of no built-in scheme: the candidate's own colours, or a
    // scheme this comparison does not know. Whatever the last scheme tried
    // left is not a diagnosis of what was done.
    if (!hallado) {
        c.Falla(
            1,
            "Aplicó colores de tema que no corresponden a ninguno de los temas integrados al rango de celdas B1:F17 "
            "en lugar de aplicar los colores del tema METRO.");
    }
}

}  // namespace tervoxa::hojacal::items
