// Item 49: the e-mail address of the document tagged with the XML element
// EMAIL (the document carries 13 elements; the candidate's is the 14th).
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo049(Corrida& c) {
    // The address the scenario's task names, in lower case.
    static constexpr std::string_view kCorreo = "ventas@bitsbytes.com.mx";
    c.App().ActiveWindow().View.ShowXMLMarkup = false;
    texto::XMLNodes nodos = c.ActiveDocument().XMLNodes();
    if (nodos.Count() <= 13) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const texto::XMLNode nodo = nodos.Item(14);
    const std::string texto = nodo.Text();
    const std::string nombre = nodo.BaseName();
    if (LCase(texto) != kCorreo)
        c.Falla(1, "El elemento (" + texto + ") al que agregó la etiqueta no corresponde a '" + std::string(kCorreo) +
                       "' ");
    else if (UCase(nombre) != "EMAIL")
        c.Falla(1, "La etiqueta que agregó al elemento '" + std::string(kCorreo) + "' (" + nombre +
                       ") no corresponde con una etiqueta de EMail. ");
    else
        c.Acierto(1);
}

}  // namespace tervoxa::textocal::items
