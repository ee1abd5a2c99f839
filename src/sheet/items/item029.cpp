// Item 29: number formats of the inventory's columns D to J (rows 6 to 32)
// and the long date of H2, on the active sheet.
#include <array>

#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

namespace {
const std::string kContabilidad =
    "_(\"$\" * #,##0.00_);_(\"$\" * (#,##0.00);_(\"$\" * \"-\"??_);_(@_)";
const std::string kContabilidadSurtir = "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)";
// The same code with its dash unquoted (the spelling an editor that escapes
// the dash instead of quoting it is read in): one character shows alike
// either way.
const std::string kContabilidadSurtirGuionSolo = "_($* #,##0.00_);_($* (#,##0.00);_($* -??_);_(@_)";
const std::string kFechaLarga = "[$-80A]d\" de \"mmmm\" de \"yyyy;@";

bool EstiloEs(const Variant& estilo, std::string_view nombre) {
    return !estilo.EsNulo() && UCase(CStr(estilo)) == UCase(nombre);
}

// Currency columns (COSTO, PRECIO).
bool Moneda(const Variant& estilo, const Variant& formato) {
    if (EstiloEs(estilo, "Currency")) return true;
    if (!formato.EsNulo() && Replace(UCase(CStr(formato)), "N", "") == kContabilidad) return true;
    return EsTexto(estilo, "Normal") && EsTexto(formato, "$#,##0.00");
}
bool Porcentaje(const Variant& estilo, const Variant& formato) {
    return EsTexto(formato, "0.00%") && (EstiloEs(estilo, "Percent") || EstiloEs(estilo, "Normal"));
}
bool Millares(const Variant& estilo, const Variant& formato) {
    return EstiloEs(estilo, "Comma") || EsTexto(formato, "#,##0.00");
}
bool Surtir(const Variant& estilo, const Variant& formato) {
    return EstiloEs(estilo, "CURRENCY") || EsTexto(formato, kContabilidadSurtir) ||
           EsTexto(formato, kContabilidadSurtirGuionSolo);
}

struct Columna {
    const char* rango;
    bool (*aceptada)(const Variant&, const Variant&);
    const char* frase;
};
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
    if (!EsTexto(app.Selection().NumberFormat(), kFechaLarga)) {
        c.puntaje = 0;
        c.sMensajes[1] += "Error en el formato de la celda H2. ";
    }
}

}  // namespace tervoxa::hojacal::items
