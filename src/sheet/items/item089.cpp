// Item 89: a custom number format on A4:A24 that shows the initials XR
// before a whole number.
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// Upper-cased, without double quotes, blanks and backslashes.
std::string Normalizado(const std::string& codigo) {
    return Replace(Replace(Replace(UCase(codigo), "\"", ""), " ", ""), "\\", "");
}
}  // namespace

void Reactivo089(Corrida& c) {
    hoja::Application& app = c.App();
    c.ConManejador(
        [&] {
            // A range whose cells carry different formats reads as Null, which
            // is no text: the handler answers it.
            const std::string formato = Normalizado(CStr(app.Range("A4:A24").NumberFormat()));
            if (formato.find("XR") != std::string::npos) {
                if (formato == "XRGENERAL" || formato == "XR0") {
                    c.Acierto(1);
                } else {
                    c.Falla(1, formato.find("0.0") != std::string::npos
                                   ? "El formato personalizado (' " + formato +
                                         " ') que eligio contiene decimales y no corresponde con el solicitado."
                                   : "El formato personalizado (' " + formato +
                                         " ') que eligio no corresponde con el solicitado.");
                }
                return;
            }
            c.Falla(1, formato == "GENERAL" ? std::string("Reactivo NO resuelto.")
                                            : "El formato personalizado (' " + formato +
                                                  " ') que eligio no contiene los caracteres 'XR'.");
        },
        [&](const ErrorDeEjecucion&) { c.Falla(1, "No aplicó el formato solicitado al rango A4:A24 "); });
}

}  // namespace tervoxa::hojacal::items
