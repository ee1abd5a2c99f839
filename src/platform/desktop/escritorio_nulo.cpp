/*
 * Chooses the desktop the program gets: X11 when it opens, otherwise one whose lists are empty and
 * whose changes do nothing. Callers can therefore use the result without testing for null.
 */
#include "platform/desktop/escritorio.hpp"

namespace tervoxa::escritorio {

namespace {

// Where no display is: no windows, and every change does nothing.
class Nulo final : public Escritorio {
public:
    std::vector<Ventana> VentanasSuperiores() override { return {}; }
    std::string Titulo(Ventana) override { return {}; }
    std::string Clase(Ventana) override { return {}; }
    std::optional<int> Proceso(Ventana) override { return std::nullopt; }
    bool Existe(Ventana) override { return false; }
    bool Visible(Ventana) override { return false; }
    bool Habilitada(Ventana) override { return false; }
    bool EsBarra(Ventana) override { return false; }
    void Muestra(Ventana, bool) override {}
    std::optional<Rectangulo> Posicion(Ventana) override { return std::nullopt; }
    void Coloca(Ventana, const Rectangulo&) override {}
    void RefrescaMarco(Ventana) override {}
    void AlFondo(Ventana, bool) override {}
    // Zero, not VentanaNormal, matches what the other backends answer for a window that does not
    // exist.
    std::uint32_t Estilo(Ventana) override { return 0; }
    void EstableceEstilo(Ventana, std::uint32_t) override {}
    std::vector<ElementoMenu> MenuSistema(Ventana) override { return {}; }
    bool BorraElementoMenu(Ventana, int) override { return false; }
};

}  // namespace

std::unique_ptr<Escritorio> EscritorioNulo() { return std::make_unique<Nulo>(); }

std::unique_ptr<Escritorio> AbreEscritorio() {
    // A null name makes the X11 opener require a non-empty DISPLAY. It also returns null when the
    // connection fails or the EWMH setup does not succeed, and each of these cases falls through
    // to the null desktop.
    if (auto x = AbreEscritorioX11(nullptr)) return x;
    return EscritorioNulo();
}

}  // namespace tervoxa::escritorio
