/*
 * Checks style changes, taskbar hiding and class lookup on a fake desktop whose windows each test
 * adds itself, so no display is needed. Agrega puts a window on top and AgregaAlFondo at the
 * bottom, while VentanasSuperiores lists them from the top down, so a refresh shows up as a change
 * of order. The last test unsets DISPLAY and makes the calls on whatever AbreEscritorio then
 * returns.
 */
#include "platform/desktop/escritorio.hpp"
#include "platform/desktop/escritorio_falso.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tervoxa::escritorio {
namespace {

TEST(CambiaEstiloVentana, PoneYQuitaBitsYRefrescaSoloLaVisible) {
    struct Caso {
        const char* que;
        std::uint32_t antes, bits;
        bool poner, visible;
        // Expected style without the Visible bit, which the loop compares apart.
        std::uint32_t despues;
        int refrescos;
    };
    const std::uint32_t normal = estilo::VentanaNormal;
    const std::uint32_t sinCajas = normal & ~0x30000u;
    // A visible window is refreshed once even if its bits end up as they were, as in the second
    // and third rows. In the last row, clearing 0x78 from 0x12345678 leaves 0x12345600.
    const Caso casos[] = {
        {"clear both boxes of a visible window", normal, 0x30000, false, true, sinCajas, 1},
        {"clear boxes that are not there", sinCajas, 0x30000, false, true, sinCajas, 1},
        {"set boxes that are there", normal, 0x30000, true, true, normal, 1},
        {"set them back", sinCajas, 0x30000, true, true, normal, 1},
        {"a hidden window changes without a refresh", normal, estilo::Minimizar, false, false,
         normal & ~estilo::Minimizar, 0},
        {"other bits are kept as they are", 0x12345678u & ~estilo::Visible, 0x00000078, false, true,
         0x12345600u & ~estilo::Visible, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        EscritorioFalso e;
        VentanaFalsa vf;
        vf.estilo = c.antes;
        vf.visible = c.visible;
        // Starts on top with v below it, so v reaches the front only through a refresh.
        Ventana abajo = e.Agrega({});
        Ventana v = e.AgregaAlFondo(vf);
        CambiaEstiloVentana(e, v, c.bits, c.poner);
        EXPECT_EQ(e.Estilo(v) & ~estilo::Visible, c.despues);
        EXPECT_EQ((e.Estilo(v) & estilo::Visible) != 0, c.visible);
        EXPECT_EQ(e.Datos(v).refrescos, c.refrescos);
        // The refresh brings the window to the top.
        EXPECT_EQ(e.VentanasSuperiores().front(), c.refrescos ? v : abajo);
    }
}

TEST(CambiaEstiloVentana, VentanaInexistenteNoHaceNada) {
    EscritorioFalso e;
    CambiaEstiloVentana(e, 0x999, 0x30000, false);
    EXPECT_TRUE(e.VentanasSuperiores().empty());
}

TEST(Escritorio, BarrasSeOcultanYMuestran) {
    EscritorioFalso e;
    VentanaFalsa barra;
    barra.barra = true;
    Ventana b = e.Agrega(barra);
    Ventana n = e.Agrega({});
    MuestraBarraTareas(e, false);
    EXPECT_FALSE(e.Visible(b));
    EXPECT_TRUE(e.Visible(n));
    EXPECT_EQ(e.Barras(), std::vector<Ventana>{b});  // hidden docks are still found
    MuestraBarraTareas(e, true);
    EXPECT_TRUE(e.Visible(b));

    EscritorioFalso sinBarra;
    sinBarra.Agrega({});
    MuestraBarraTareas(sinBarra, false);  // nothing to do
    EXPECT_TRUE(sinBarra.Visible(sinBarra.VentanasSuperiores().front()));
}

TEST(Escritorio, BuscaPorClaseDaLaPrimeraEnOrden) {
    EscritorioFalso e;
    VentanaFalsa a;
    a.clase = "libreoffice-calc";
    // Hidden windows must be found as well.
    a.visible = false;
    Ventana abajo = e.Agrega(a);
    Ventana arriba = e.Agrega(a);
    EXPECT_EQ(e.BuscaPorClase("libreoffice-calc"), arriba);
    e.Quita(arriba);
    EXPECT_EQ(e.BuscaPorClase("libreoffice-calc"), abajo);
    // Case counts in the class name, and 0 means no match.
    EXPECT_EQ(e.BuscaPorClase("LibreOffice-Calc"), 0u);
}

TEST(Escritorio, SinPantallaElEscritorioNuloNoTieneVentanas) {
    const char* antes = std::getenv("DISPLAY");
    // Copied because unsetenv may invalidate the pointer getenv returned; after that, antes only
    // tells whether the variable was set.
    std::string guardado = antes ? antes : "";
    ::unsetenv("DISPLAY");
    auto e = AbreEscritorio();
    // Restored before the first ASSERT, which on failure returns at once and would leave DISPLAY
    // unset.
    if (antes) ::setenv("DISPLAY", guardado.c_str(), 1);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->VentanasSuperiores().empty());
    EXPECT_EQ(e->BuscaPorClase("XLMAIN"), 0u);
    MuestraBarraTareas(*e, false);
    CambiaEstiloVentana(*e, 42, 0x30000, false);
    EXPECT_EQ(e->Estilo(42), 0u);
    EXPECT_EQ(AbreEscritorioX11(":987654"), nullptr);  // no such display
}

}  // namespace
}  // namespace tervoxa::escritorio
