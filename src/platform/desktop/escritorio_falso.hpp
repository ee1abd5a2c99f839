#pragma once
// An in-memory desktop for tests: windows are plain records that the test adds,
// changes and removes; every change the code under test makes can be read back.
#include "platform/desktop/escritorio.hpp"

#include <map>

namespace tervoxa::escritorio {

struct VentanaFalsa {
    std::string titulo;
    std::string clase;
    std::optional<int> proceso;
    bool visible = true;
    bool habilitada = true;
    bool barra = false;
    std::uint32_t estilo = estilo::VentanaNormal;
    std::vector<ElementoMenu> menu = MenuSistemaEstandar();
    Rectangulo posicion{};
    int refrescos = 0;  // RefrescaMarco calls received
    // "always on top" (a window manager keeps it over the others), as AlFondo
    // leaves it.
    bool encima = false;
};

class EscritorioFalso final : public Escritorio {
public:
    // Adds a window on top of the stacking order; returns its handle.
    Ventana Agrega(VentanaFalsa v);
    // Adds a window at the bottom of the stacking order.
    Ventana AgregaAlFondo(VentanaFalsa v);
    void Quita(Ventana v);
    VentanaFalsa& Datos(Ventana v) { return ventanas_.at(v); }

    std::vector<Ventana> VentanasSuperiores() override { return orden_; }
    std::string Titulo(Ventana v) override;
    std::string Clase(Ventana v) override;
    std::optional<int> Proceso(Ventana v) override;
    bool Existe(Ventana v) override { return ventanas_.count(v) != 0; }
    bool Visible(Ventana v) override;
    bool Habilitada(Ventana v) override;
    bool EsBarra(Ventana v) override;
    void Muestra(Ventana v, bool mostrar) override;
    std::optional<Rectangulo> Posicion(Ventana v) override;
    void Coloca(Ventana v, const Rectangulo& r) override;
    void RefrescaMarco(Ventana v) override;
    void AlFondo(Ventana v, bool alFondo) override;
    std::uint32_t Estilo(Ventana v) override;
    void EstableceEstilo(Ventana v, std::uint32_t e) override;
    std::vector<ElementoMenu> MenuSistema(Ventana v) override;
    bool BorraElementoMenu(Ventana v, int posicion) override;

private:
    VentanaFalsa* Busca(Ventana v);
    std::map<Ventana, VentanaFalsa> ventanas_;
    std::vector<Ventana> orden_;  // top first
    Ventana siguiente_ = 0x100;
};

}  // namespace tervoxa::escritorio
