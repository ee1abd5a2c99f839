#pragma once
// The desktop's top-level windows, as the programs need them: walk them in
// stacking order, read title, class and owner process, find one by class,
// place it, show or hide it, and read or change its style bits and the items
// of its system menu. Backends: X11 (xcb + EWMH), a null desktop where no
// display is, and an in-memory desktop for tests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::escritorio {

using Ventana = std::uint32_t;  // 0 names no window

// Style bits, numbered as the programs use them.
namespace estilo {
inline constexpr std::uint32_t Maximizar = 0x00010000;   // maximize box
inline constexpr std::uint32_t Minimizar = 0x00020000;   // minimize box
inline constexpr std::uint32_t Redimensionable = 0x00040000;
inline constexpr std::uint32_t MenuSistema = 0x00080000;
inline constexpr std::uint32_t Titulo = 0x00C00000;
inline constexpr std::uint32_t Deshabilitada = 0x08000000;
inline constexpr std::uint32_t Visible = 0x10000000;
// What a normal application window starts with.
inline constexpr std::uint32_t VentanaNormal = Titulo | MenuSistema | Redimensionable | Minimizar | Maximizar;
}  // namespace estilo

// Items of a system menu, standard order: Restaurar, Mover, Tamaño,
// Minimizar, Maximizar, separator, Cerrar.
enum class ElementoMenu : std::uint8_t { Restaurar = 1, Mover, Tamano, Minimizar, Maximizar, Separador, Cerrar };
std::vector<ElementoMenu> MenuSistemaEstandar();

struct Rectangulo {
    int x = 0, y = 0, ancho = 0, alto = 0;
    bool operator==(const Rectangulo&) const = default;
};

class Escritorio {
public:
    virtual ~Escritorio() = default;

    // Top-level windows, top of the stacking order first; hidden ones too.
    virtual std::vector<Ventana> VentanasSuperiores() = 0;

    // Queries on a window that no longer exists give empty answers.
    virtual std::string Titulo(Ventana v) = 0;
    virtual std::string Clase(Ventana v) = 0;               // WM_CLASS class part
    virtual std::optional<int> Proceso(Ventana v) = 0;      // owner process id, when known
    virtual bool Existe(Ventana v) = 0;
    virtual bool Visible(Ventana v) = 0;
    virtual bool Habilitada(Ventana v) = 0;                 // false while a modal dialog holds it
    virtual bool EsBarra(Ventana v) = 0;                    // a dock / panel window

    // First top-level window of the class, visible or not; 0 when none.
    virtual Ventana BuscaPorClase(std::string_view clase);

    virtual void Muestra(Ventana v, bool mostrar) = 0;
    virtual std::optional<Rectangulo> Posicion(Ventana v) = 0;   // outer frame, screen pixels
    virtual void Coloca(Ventana v, const Rectangulo& r) = 0;     // outer frame, screen pixels
    // Puts the window on top of the stacking order without activating it and
    // has its frame rebuilt for its current style.
    virtual void RefrescaMarco(Ventana v) = 0;
    // Sends the window to the bottom of the stacking order, behind every
    // other window, its "always on top" state given up (alFondo true); or
    // brings it back on top with that state. Nothing for a missing window.
    virtual void AlFondo(Ventana v, bool alFondo) = 0;

    virtual std::uint32_t Estilo(Ventana v) = 0;
    virtual void EstableceEstilo(Ventana v, std::uint32_t estilo) = 0;
    virtual std::vector<ElementoMenu> MenuSistema(Ventana v) = 0;
    // Removes the item at a 0-based position; false when there is none.
    virtual bool BorraElementoMenu(Ventana v, int posicion) = 0;

    // Dock / panel windows (the taskbar of other desktops), hidden ones too.
    std::vector<Ventana> Barras();
};

// Shows or hides every dock window; nothing where there is none.
void MuestraBarraTareas(Escritorio& e, bool mostrar);

// Sets (poner true) or clears the given style bits; a visible window gets its
// frame rebuilt at once without being moved, sized or activated.
void CambiaEstiloVentana(Escritorio& e, Ventana v, std::uint32_t bits, bool poner);

// The X11 desktop of $DISPLAY, or the null desktop when no display opens.
std::unique_ptr<Escritorio> AbreEscritorio();
// The X11 desktop of a given display name; nullptr when it cannot be opened.
std::unique_ptr<Escritorio> AbreEscritorioX11(const char* pantalla);
std::unique_ptr<Escritorio> EscritorioNulo();

}  // namespace tervoxa::escritorio
