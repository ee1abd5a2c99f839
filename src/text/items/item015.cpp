// Item 15: the first of the document's four hyperlinks points at its
// bookmark "Alcohol" instead of the web page it had.
#include <string>
#include <string_view>

#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
// The first link's web address in the scenario document.
constexpr std::string_view kDireccionOriginal = "http://www.salud.gob.mx/";
constexpr long kVinculos = 4;
}  // namespace

void Reactivo015(Corrida& c) {
    const texto::Hyperlinks vinculos = c.ActiveDocument().Hyperlinks();
    const long n = vinculos.Count();
    if (n < kVinculos) {
        c.Falla(1, "Eliminó (" + std::to_string(kVinculos - n) + ") vínculos del documentos. ");
        return;
    }
    if (n > kVinculos) {
        c.Falla(1, "Agregó (" + std::to_string(n - kVinculos) + ") vínculos al documentos. ");
        return;
    }
    const texto::Hyperlink primero = vinculos.Item(1);
    const std::string direccion = primero.Address();
    const std::string subdireccion = primero.SubAddress();
    if (direccion == kDireccionOriginal) {
        c.Falla(1, kNoResuelto);
    } else if (direccion.empty() && subdireccion == "Alcohol") {
        c.Acierto(1);
    } else {
        // A link to another web page has no sub-address: its address is what it points at.
        c.Falla(1, "La dirección del hipervínculo (" + (subdireccion.empty() ? direccion : subdireccion) +
                       ") no es la solicitada. ");
    }
}

}  // namespace tervoxa::textocal::items
