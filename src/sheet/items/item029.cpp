// Item 29: number formats of the inventory's columns D to J (rows 6 to 32)
// and the long date of H2, on the active sheet.
#include <array>

#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"
#include "sheet/soporte.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Judges each column by a predicate over its style and number format, paired in kColumnas.
// Reactivo029 starts from success, looks for an untouched sheet, and otherwise walks the table
// again, adding a sentence per rejected column and one for the date in H2. It collects the faults
// instead of stopping at the first, and one is enough to bring puntaje to 0. Properties are read
// through Selection, so each range must be selected first.
const std::string kContabilidad =
    "_(\"$\" * #,##0.00_);_(\"$\" * (#,##0.00);_(\"$\" * \"-\"??_);_(@_)";
const std::string kContabilidadSurtir = "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)";
// Shows a date in the form 5 de marzo de 2010.
const std::string kFechaLarga = "[$-80A]d\" de \"mmmm\" de \"yyyy;@";

// A format written otherwise but showing the same (MismoFormatoNumerico).
bool EsFormato(const Variant& formato, std::string_view esperado) {
    // Excel reports Null for a range whose cells differ, so that is ruled out before the text
    // conversion.
    return !formato.EsNulo() && MismoFormatoNumerico(CStr(formato), esperado);
}

bool EstiloEs(const Variant& estilo, std::string_view nombre) {
    return !estilo.EsNulo() && UCase(CStr(estilo)) == UCase(nombre);
}

// Currency columns (COSTO, PRECIO).
bool Moneda(const Variant& estilo, const Variant& formato) {
    if (EstiloEs(estilo, "Currency")) return true;
    // Each N is dropped before comparing, so "$N" between the quotes counts as "$".
    if (!formato.EsNulo() && Replace(UCase(CStr(formato)), "N", "") == kContabilidad) return true;
    return EsTexto(estilo, "Normal") && EsFormato(formato, "$#,##0.00");
}
// The style alone is not enough: Excel's built-in Percent style shows no decimals, and two are
// required here.
bool Porcentaje(const Variant& estilo, const Variant& formato) {
    return EsFormato(formato, "0.00%") && (EstiloEs(estilo, "Percent") || EstiloEs(estilo, "Normal"));
}
bool Millares(const Variant& estilo, const Variant& formato) {
    return EstiloEs(estilo, "Comma") || EsFormato(formato, "#,##0.00");
}
bool Surtir(const Variant& estilo, const Variant& formato) {
    return EstiloEs(estilo, "CURRENCY") || EsFormato(formato, kContabilidadSurtir);
}

// The predicate takes the style first and the format second; both are Variants, so the compiler
// would not notice a swap.
struct Columna {
    const char* rango;
    bool (*aceptada)(const Variant&, const Variant&);
    const char* frase;
};
// The order of the rows is the order of the sentences in the message.
const std::array<Columna, 7> kColumnas{{
    {"D6:D32", &Moneda, "Error en el formato de la columna COSTO. "},
    {"E6:E32", &Moneda, "Error en el formato de la columna PRECIO. "},
    {"F6:F32", &Porcentaje, "Error en el formato de la columna PORCENTAJE. "},
    {"G6:G32", &Millares, "Error en el formato de la columna MÁXIMO. "},
    {"H6:H32", &Millares, "Error en el formato de la columna EXISTENCIA. "},
    {"I6:I32", &Millares, "Error en el formato de la columna REORDEN. "},
    {"J6:J32", &Surtir, "Error en el formato de la columna SURTIR. "},
}};
}  // namespace

void Reactivo029(Corrida& c) {
    hoja::Application& app = c.App();
    c.Acierto(1);

    // Untouched: every column still Normal/General and H2 still centred.
    bool intacto = true;
    for (const auto& col : kColumnas) {
        app.Range(col.rango).Select();
        if (!(EsTexto(app.Selection().Style(), "Normal") && EsTexto(app.Selection().NumberFormat(), "General"))) {
            intacto = false;
            break;
        }
    }
    if (intacto) {
        app.Range("H2").Select();
        intacto = EsTexto(app.Selection().Style(), "Normal") &&
                  EsNumero(app.Selection().HorizontalAlignment(), hoja::xlCenter);
    }
    // Withdraws the success recorded at the start and replaces the message, so no column errors
    // are listed for an unsolved item.
    if (intacto) {
        c.sMensajes[1] = kNoResuelto;
        c.puntaje = 0;
        return;
    }

    for (const auto& col : kColumnas) {
        app.Range(col.rango).Select();
        if (!col.aceptada(app.Selection().Style(), app.Selection().NumberFormat())) {
            c.puntaje = 0;
            c.sMensajes[1] += col.frase;
        }
    }
    app.Range("H2").Select();
    // Spanish (Mexico) month names: the code's own, or the workbook's
    // language when the code names none.
    const Variant fecha = app.Selection().NumberFormat();
    // The second attempt puts the locale tag in front of a format that lacks it, so the same
    // pattern without [$-80A] is accepted too.
    const bool fechaLarga =
        EsFormato(fecha, kFechaLarga) || (!fecha.EsNulo() && MismoFormatoNumerico("[$-80A]" + CStr(fecha), kFechaLarga));
    if (!fechaLarga) {
        c.puntaje = 0;
        c.sMensajes[1] += "Error en el formato de la celda H2. ";
    }
}

}  // namespace tervoxa::hojacal::items
