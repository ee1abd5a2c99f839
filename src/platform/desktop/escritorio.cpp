/*
 * Builds the class search, the dock list and style changes from the virtual calls of a backend, so
 * these steps are written once for all of them.
 */
#include "platform/desktop/escritorio.hpp"

namespace tervoxa::escritorio {

std::vector<ElementoMenu> MenuSistemaEstandar() {
    return {ElementoMenu::Restaurar, ElementoMenu::Mover,     ElementoMenu::Tamano, ElementoMenu::Minimizar,
            ElementoMenu::Maximizar, ElementoMenu::Separador, ElementoMenu::Cerrar};
}

Ventana Escritorio::BuscaPorClase(std::string_view clase) {
    for (Ventana v : VentanasSuperiores())
        if (Clase(v) == clase) return v;
    return 0;
}

std::vector<Ventana> Escritorio::Barras() {
    std::vector<Ventana> r;
    for (Ventana v : VentanasSuperiores())
        if (EsBarra(v)) r.push_back(v);
    return r;
}

void MuestraBarraTareas(Escritorio& e, bool mostrar) {
    for (Ventana v : e.Barras()) e.Muestra(v, mostrar);
}

void CambiaEstiloVentana(Escritorio& e, Ventana v, std::uint32_t bits, bool poner) {
    std::uint32_t actual = e.Estilo(v);
    // Other bits stay as read: clearing Minimizar from 0x00CF0000 writes 0x00CD0000. The write
    // precedes RefrescaMarco, which rebuilds the frame for the stored style.
    e.EstableceEstilo(v, poner ? (actual | bits) : (actual & ~bits));
    if (e.Visible(v)) e.RefrescaMarco(v);
}

}  // namespace tervoxa::escritorio
