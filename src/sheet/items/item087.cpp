// Item 87: a list validation on G3:G18 that offers "ALCANZADO" and
// "NO ALCANZADO", typed in or taken from cells.
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr long kLista = 3;  // xlValidateList

bool EsOpcion(const Variant& v) { return EsTexto(v, "ALCANZADO") || EsTexto(v, "NO ALCANZADO"); }

bool EsListaPedida(const std::string& origen) {
    const std::string o = UCase(Trim(origen));
    return o == "ALCANZADO,NO ALCANZADO" || o == "NO ALCANZADO,ALCANZADO" || o == "ALCANZADO, NO ALCANZADO" ||
           o == "NO ALCANZADO, ALCANZADO";
}

// The failure the item's handler passes over.
bool SinRegla(const ErrorDeEjecucion& e) { return e.Numero() == err::DefinidoPorAplicacion; }
}  // namespace

void Reactivo087(Corrida& c) {
    hoja::Application& app = c.App();
    bool hallada = true;  // a rule was found
    c.ConManejador(
        [&] {
            long tipo = 0;
            bool unaRegla = true;
            try {
                tipo = app.Range("G3:G18").Validation().Type();
            } catch (const ErrorDeEjecucion& e) {
                if (!SinRegla(e)) throw;
                hallada = false;
                unaRegla = false;
            }
            if (unaRegla) {
                if (tipo != kLista) {
                    c.Falla(1, "El valor 'Permitir' para la regla de validación del rango no es 'Lista' ");
                    return;
                }
                const std::string origen = app.Range("G3:G18").Validation().Formula1();
                if (origen.find(':') != std::string::npos) {
                    const std::string celdas = Replace(Replace(origen, "=", ""), "$", "");
                    const std::size_t p = celdas.find(':');
                    // A cell that cannot be read (1004) is passed over and
                    // its value stays empty.
                    const auto valor = [&](const std::string& celda) {
                        try {
                            return app.Range(celda).Value();
                        } catch (const ErrorDeEjecucion& e) {
                            if (!SinRegla(e)) throw;
                            hallada = false;
                            return Variant();
                        }
                    };
                    const Variant primera = valor(celdas.substr(0, p));
                    const Variant ultima = valor(celdas.substr(p + 1));
                    if (EsOpcion(primera) && EsOpcion(ultima)) {
                        c.Acierto(1);
                    } else {
                        c.Falla(1, "El rango de celdas definidas como origen de la lista no contiene los valores solicitados. ");
                    }
                    return;
                }
                if (EsListaPedida(origen)) {
                    c.Acierto(1);
                } else {
                    c.Falla(1, "La validación del rango 'A1:N29' " + Replace(origen, ",", " o ") +
                               " no corresponde con los valores 'ALCANZADO o NO ALCANZADO'. ");
                }
                return;
            }
            // No single rule on G3:G18: does any cell of G2:G29 carry one?
            for (long fila = 2; fila <= 29; ++fila) {
                if (hallada) break;
                hallada = true;
                try {
                    (void)app.ActiveSheet().Cells(fila, 7).Validation().Type();
                } catch (const ErrorDeEjecucion& e) {
                    if (!SinRegla(e)) throw;
                    hallada = false;
                }
            }
            c.Falla(1, hallada ? "No aplicó una regla de validación a todo el rango solicitado. " : std::string(kNoResuelto));
        },
        [&](const ErrorDeEjecucion& e) {
            // Any other failure ends the item before its verdict (each
            // verdict is the last step of its branch): it is not stored as
            // right.
            c.Falla(1, EsFaltaDelModelo(e) ? kNoEvaluableModelo : kNoEvaluable);
        });
}

}  // namespace tervoxa::hojacal::items
