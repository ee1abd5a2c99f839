// Item 52: the custom number format "TQ"0 on A4:A24 of the active sheet.
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo052(Corrida& c) {
    c.ConManejador(
        [&] {
            hoja::Application& app = c.App();
            // A range whose cells carry different formats has no single one
            // (Null): upper-casing it is an invalid use of Null.
            const std::string formato =
                Replace(Replace(Replace(UCase(CStr(app.Range("A4:A24").NumberFormat())), "\"", ""), " ", ""), "\\", "");
            if (InStr(formato, "TQ") > 0) {
                if (formato == "TQGENERAL" || formato == "TQ0") {
                    c.Acierto(1);
                } else {
                    c.Falla(1, InStr(formato, "0.0") > 0
                                   ? "El formato personalizado (' " + formato +
                                         " ') que eligio contiene decimales y no corresponde con el solicitado."
                                   : "El formato personalizado (' " + formato +
                                         " ') que eligio no corresponde con el solicitado.");
                }
            } else {
                c.Falla(1, formato == "GENERAL" ? std::string(kNoResuelto) + "."
                                                : "El formato personalizado (' " + formato +
                                                      " ') que eligio no contiene los caracteres 'TQ'.");
            }
        },
        [&](const ErrorDeEjecucion& e) {
            if (e.Numero() > 0) c.Falla(1, "No aplicó el formato solicitado al rango A4:A24 ");
        });
}

}  // namespace tervoxa::hojacal::items
