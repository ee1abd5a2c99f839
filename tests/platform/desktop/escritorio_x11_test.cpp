// The X11 desktop against a real display: Xvfb with openbox.
#include "platform/desktop/escritorio.hpp"

#include <gtest/gtest.h>

#include <xcb/xcb_icccm.h>

#include <algorithm>

#include "support/pantalla_virtual.hpp"

namespace tervoxa::escritorio {
namespace {

using soporte::EsperaQue;
using soporte::PantallaVirtual;

// Motif function bits as the window manager reads them.
constexpr std::uint32_t kTamano = 1u << 1, kMover = 1u << 2, kCerrar = 1u << 5;

class EscritorioX11Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pantalla = new PantallaVirtual(); }
    static void TearDownTestSuite() {
        delete pantalla;
        pantalla = nullptr;
    }
    void SetUp() override {
        if (!pantalla->Disponible()) GTEST_SKIP() << "Xvfb or openbox is not available";
        escritorio = AbreEscritorioX11(pantalla->Nombre().c_str());
        ASSERT_NE(escritorio, nullptr);
    }
    bool Tiene(const std::vector<xcb_atom_t>& lista, xcb_atom_t a) {
        return std::find(lista.begin(), lista.end(), a) != lista.end();
    }

    static PantallaVirtual* pantalla;
    std::unique_ptr<Escritorio> escritorio;
};
PantallaVirtual* EscritorioX11Test::pantalla = nullptr;

TEST_F(EscritorioX11Test, EncuentraColocaYCambiaElEstiloDeUnaVentana) {
    auto& p = *pantalla;
    const xcb_window_t w = p.CreaVentana("libreoffice-calc", "Libro1 - Hoja de cálculo", 4242);
    ASSERT_TRUE(EsperaQue([&] { return p.Gestionada(w); }));

    auto lista = escritorio->VentanasSuperiores();
    EXPECT_NE(std::find(lista.begin(), lista.end(), w), lista.end());
    EXPECT_EQ(escritorio->BuscaPorClase("libreoffice-calc"), w);
    EXPECT_EQ(escritorio->Titulo(w), "Libro1 - Hoja de cálculo");
    EXPECT_EQ(escritorio->Clase(w), "libreoffice-calc");
    EXPECT_EQ(escritorio->Proceso(w), 4242);
    EXPECT_TRUE(escritorio->Visible(w));
    EXPECT_TRUE(escritorio->Habilitada(w));
    EXPECT_FALSE(escritorio->EsBarra(w));

    const Rectangulo r{100, 80, 500, 400};
    escritorio->Coloca(w, r);
    EXPECT_TRUE(EsperaQue([&] { return escritorio->Posicion(w) == r; }))
        << escritorio->Posicion(w)->x << "," << escritorio->Posicion(w)->y << " " << escritorio->Posicion(w)->ancho
        << "x" << escritorio->Posicion(w)->alto;

    // Minimize and maximize boxes off: the window manager no longer offers them.
    const std::uint32_t antes = escritorio->Estilo(w);
    EXPECT_EQ(antes & 0x30000u, 0x30000u);
    EXPECT_TRUE(antes & estilo::Visible);
    auto& ew = p.Ewmh();
    EXPECT_TRUE(Tiene(p.Acciones(w), ew._NET_WM_ACTION_MINIMIZE));
    CambiaEstiloVentana(*escritorio, w, 0x30000, false);
    EXPECT_EQ(escritorio->Estilo(w), antes & ~0x30000u);
    EXPECT_EQ(p.FuncionesMotif(w), kMover | kTamano | kCerrar);
    EXPECT_TRUE(Tiene(p.Acciones(w), ew._NET_WM_ACTION_MOVE));
    EXPECT_EQ(escritorio->Posicion(w), r);  // not moved or sized

    // Other bits read back as they were set.
    escritorio->EstableceEstilo(w, 0x00C00000u | 0x00001234u);
    EXPECT_EQ(escritorio->Estilo(w), 0x00C00000u | 0x00001234u | estilo::Visible);

    // The system menu down to its first item: no move, size or close either.
    escritorio->EstableceEstilo(w, antes & ~0x30000u);
    for (int pos : {6, 5, 4, 3, 2, 1}) EXPECT_TRUE(escritorio->BorraElementoMenu(w, pos));
    EXPECT_FALSE(escritorio->BorraElementoMenu(w, 1));
    EXPECT_EQ(escritorio->MenuSistema(w), std::vector<ElementoMenu>{ElementoMenu::Restaurar});
    EXPECT_EQ(p.FuncionesMotif(w), 0u);
    // The window manager reads the hints at once (openbox honours move and
    // resize from them; it keeps its own minimize, maximize and close buttons).
    EXPECT_TRUE(EsperaQue([&] {
        auto a = p.Acciones(w);
        return !Tiene(a, ew._NET_WM_ACTION_MOVE) && !Tiene(a, ew._NET_WM_ACTION_RESIZE);
    }));

    // Setting the boxes again gives them back only where the menu still has them.
    CambiaEstiloVentana(*escritorio, w, 0x30000, true);
    EXPECT_EQ(escritorio->Estilo(w) & 0x30000u, 0x30000u);
    EXPECT_EQ(p.FuncionesMotif(w), 0u);

    xcb_destroy_window(p.Conexion(), w);
    xcb_flush(p.Conexion());
    EXPECT_TRUE(EsperaQue([&] { return !escritorio->Existe(w); }));
    // Queries on a window that is gone answer empty and do not end the program.
    EXPECT_EQ(escritorio->Titulo(w), "");
    EXPECT_EQ(escritorio->Proceso(w), std::nullopt);
    EXPECT_EQ(escritorio->Estilo(w), 0u);
    EXPECT_EQ(escritorio->Posicion(w), std::nullopt);
    CambiaEstiloVentana(*escritorio, w, 0x30000, false);
    escritorio->Coloca(w, r);
    EXPECT_EQ(escritorio->BuscaPorClase("libreoffice-calc"), 0u);
}

// Placing a window puts its whole frame (title bar and close box included)
// where asked, whatever gravity the window asks for: the editor's asks for
// static gravity, under which a plain request would put its own corner
// there and leave the title bar above the screen.
TEST_F(EscritorioX11Test, ElMarcoQuedaDondeSePideConCualquierGravedad) {
    auto& p = *pantalla;
    for (const bool estatica : {false, true}) {
        SCOPED_TRACE(estatica ? "static" : "north-west");
        const xcb_window_t w = p.CreaVentana("libreoffice-calc", "Libro1", 4243);
        if (estatica) {
            xcb_size_hints_t h{};
            xcb_icccm_size_hints_set_win_gravity(&h, XCB_GRAVITY_STATIC);
            xcb_icccm_set_wm_normal_hints(p.Conexion(), w, &h);
            xcb_flush(p.Conexion());
        }
        ASSERT_TRUE(EsperaQue([&] { return p.Gestionada(w); }));
        const Rectangulo r{0, 0, 784, 648};
        escritorio->Coloca(w, r);
        EXPECT_TRUE(EsperaQue([&] { return escritorio->Posicion(w) == r; }))
            << escritorio->Posicion(w)->x << "," << escritorio->Posicion(w)->y << " "
            << escritorio->Posicion(w)->ancho << "x" << escritorio->Posicion(w)->alto;
        const auto m = p.Marco(w);
        EXPECT_EQ(m[0], 0);
        EXPECT_EQ(m[1], 0);
        xcb_destroy_window(p.Conexion(), w);
        xcb_flush(p.Conexion());
    }
}

// A maximized window (the editor may open its window so) is restored and
// placed where asked: the window manager would keep it on the whole screen.
TEST_F(EscritorioX11Test, UnaVentanaMaximizadaTambienSeColoca) {
    auto& p = *pantalla;
    auto& ew = p.Ewmh();
    const xcb_window_t w = p.CreaVentana("libreoffice-impress", "Presentación1", 4244);
    ASSERT_TRUE(EsperaQue([&] { return p.Gestionada(w); }));
    const auto maximizada = [&] {
        xcb_ewmh_get_atoms_reply_t est;
        if (!xcb_ewmh_get_wm_state_reply(&ew, xcb_ewmh_get_wm_state(&ew, w), &est, nullptr)) return false;
        const bool m = Tiene(std::vector<xcb_atom_t>(est.atoms, est.atoms + est.atoms_len),
                             ew._NET_WM_STATE_MAXIMIZED_HORZ);
        xcb_ewmh_get_atoms_reply_wipe(&est);
        return m;
    };
    xcb_ewmh_request_change_wm_state(&ew, 0, w, XCB_EWMH_WM_STATE_ADD, ew._NET_WM_STATE_MAXIMIZED_VERT,
                                     ew._NET_WM_STATE_MAXIMIZED_HORZ, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
    xcb_flush(p.Conexion());
    ASSERT_TRUE(EsperaQue(maximizada));

    const Rectangulo r{0, 0, 784, 648};
    escritorio->Coloca(w, r);
    EXPECT_TRUE(EsperaQue([&] { return escritorio->Posicion(w) == r; }))
        << escritorio->Posicion(w)->x << "," << escritorio->Posicion(w)->y << " " << escritorio->Posicion(w)->ancho
        << "x" << escritorio->Posicion(w)->alto;
    EXPECT_FALSE(maximizada());
    xcb_destroy_window(p.Conexion(), w);
    xcb_flush(p.Conexion());
}

TEST_F(EscritorioX11Test, LaBarraSeOcultaYSeMuestra) {
    auto& p = *pantalla;
    const xcb_window_t b = p.CreaVentana("panel", "Barra", 0, /*barra=*/true);
    const xcb_window_t n = p.CreaVentana("libreoffice-writer", "Documento1", 0);
    ASSERT_TRUE(EsperaQue([&] { return p.Gestionada(b) && p.Gestionada(n); }));
    EXPECT_EQ(escritorio->Barras(), std::vector<Ventana>{b});

    MuestraBarraTareas(*escritorio, false);
    EXPECT_TRUE(EsperaQue([&] { return !escritorio->Visible(b); }));
    EXPECT_TRUE(escritorio->Visible(n));
    // A hidden dock is still found (once the window manager has let it go).
    EXPECT_TRUE(EsperaQue([&] { return escritorio->Barras() == std::vector<Ventana>{b}; }));

    MuestraBarraTareas(*escritorio, true);
    EXPECT_TRUE(EsperaQue([&] { return escritorio->Visible(b) && p.Gestionada(b); }));

    xcb_destroy_window(p.Conexion(), b);
    xcb_destroy_window(p.Conexion(), n);
    xcb_flush(p.Conexion());
}

// A window kept on top goes behind a normal one and gives up that state,
// then comes back on top with it.
TEST_F(EscritorioX11Test, UnaVentanaEncimaVaAlFondoYVuelve) {
    auto& p = *pantalla;
    auto& ew = p.Ewmh();
    const auto encima = [&](xcb_window_t w) {
        xcb_ewmh_get_atoms_reply_t est;
        if (!xcb_ewmh_get_wm_state_reply(&ew, xcb_ewmh_get_wm_state(&ew, w), &est, nullptr)) return false;
        const bool r = std::find(est.atoms, est.atoms + est.atoms_len, ew._NET_WM_STATE_ABOVE) != est.atoms + est.atoms_len;
        xcb_ewmh_get_atoms_reply_wipe(&est);
        return r;
    };
    const auto antes = [&](Ventana a, Ventana b) {
        const auto l = escritorio->VentanasSuperiores();
        const auto ia = std::find(l.begin(), l.end(), a), ib = std::find(l.begin(), l.end(), b);
        return ia != l.end() && ib != l.end() && ia < ib;
    };
    const xcb_window_t barra = p.CreaVentana("tervoxa", "Ejercicio", 55);
    const xcb_window_t editor = p.CreaVentana("libreoffice-impress", "PC03Q22.ppt", 66);
    ASSERT_TRUE(EsperaQue([&] { return p.Gestionada(barra) && p.Gestionada(editor); }));
    escritorio->AlFondo(barra, false);
    ASSERT_TRUE(EsperaQue([&] { return encima(barra) && antes(barra, editor); }));
    escritorio->RefrescaMarco(editor);
    EXPECT_FALSE(EsperaQue([&] { return antes(editor, barra); }, std::chrono::milliseconds(300)));

    escritorio->AlFondo(barra, true);
    EXPECT_TRUE(EsperaQue([&] { return !encima(barra) && antes(editor, barra); }));
    escritorio->AlFondo(barra, false);
    EXPECT_TRUE(EsperaQue([&] { return encima(barra) && antes(barra, editor); }));
    escritorio->AlFondo(0x7ffffff0, true);  // gone: nothing

    xcb_destroy_window(p.Conexion(), barra);
    xcb_destroy_window(p.Conexion(), editor);
    xcb_flush(p.Conexion());
}

TEST_F(EscritorioX11Test, UnaVentanaOcultaTambienCuenta) {
    auto& p = *pantalla;
    const xcb_window_t w = p.CreaVentana("libreoffice-impress", "Presentación1", 77);
    ASSERT_TRUE(EsperaQue([&] { return p.Gestionada(w); }));
    escritorio->Muestra(w, false);
    EXPECT_TRUE(EsperaQue([&] { return !escritorio->Visible(w); }));
    // The window manager gives the withdrawn window back to the root a moment
    // after it is unmapped; in between it sits in a frame being torn down.
    EXPECT_TRUE(EsperaQue([&] { return escritorio->BuscaPorClase("libreoffice-impress") == w; }));
    EXPECT_EQ(escritorio->Titulo(w), "Presentación1");
    xcb_destroy_window(p.Conexion(), w);
    xcb_flush(p.Conexion());
}

}  // namespace
}  // namespace tervoxa::escritorio
