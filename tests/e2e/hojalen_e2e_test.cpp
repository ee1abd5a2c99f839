// hojalen as a candidate uses it: the real program (its end-to-end copy,
// hojalen_e2e) on a virtual X display with a window manager, driven with
// clicks and keys through the X server (xdotool), the candidate's work typed
// into the real editor. One test runs a training test to its cancel, one a
// simulation to its time-out; both end at the results window, write the
// certificate where asked and leave nothing of the run behind.
//
// The desktop, the candidate's pages, the bar, the results and the clean-up
// checks are the shared end-to-end harness (support/prueba_e2e.hpp); this
// file holds the spreadsheet candidate's moves in the editor.
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/prueba_e2e.hpp"

namespace tervoxa::prueba_e2e {
namespace {

using namespace std::chrono_literals;
using soporte::Geometria;

// The cell work that solves each item of the test's bank: the cell to go to
// and what to type there, one entry per line (Enter after each).
const std::map<int, std::pair<std::string, std::vector<std::string>>>& Soluciones() {
    static const std::map<int, std::pair<std::string, std::vector<std::string>>> s = {
        {13, {"E2", {"=D2*100/B2"}}},
        {20, {"E8", {"=D8/B8"}}},
        {24, {"E2", {"=(C2-B2)/B2"}}},
        {37, {"E2",
              {"=D2/B2", "=D3/B3", "=D4/B4", "=D5/B5", "=D6/B6", "=D7/B7", "=D8/B8", "=D9/B9", "=D10/B10",
               "=D11/B11", "=D12/B12", "=D13/B13"}}},
    };
    return s;
}

class HojalenE2E : public soporte::PruebaE2E {
protected:
    HojalenE2E() : PruebaE2E(soporte::ProgramaE2E::De("hojalen", HOJALEN_E2E)) {}

    // Types the item's solution through the editor's own interface: Ctrl+Home
    // and the arrow keys to the cell (the scenarios freeze no panes), then
    // each formula and Enter.
    void Resuelve(int item) {
        soporte::EscritorioVirtual& e = *escritorio_;
        const auto it = Soluciones().find(item);
        ASSERT_NE(it, Soluciones().end()) << "sin solución para el reactivo " << item;
        // The keys go to the focused window: the editor must hold the focus
        // (the bar may take it back a moment after one of our boxes closes).
        ASSERT_TRUE(EnfocaEditor()) << "el editor no toma el foco para el reactivo " << item;
        const std::string& celda = it->second.first;
        const int columna = celda[0] - 'A';
        const int fila = std::atoi(celda.c_str() + 1) - 1;
        // The editor may still be finishing the jump to A1 when the arrows
        // arrive (they would then move from where the cursor was): the jump
        // goes first, on its own.
        e.Teclas("ctrl+Home");
        std::this_thread::sleep_for(700ms);
        std::string teclas;
        for (int i = 0; i < columna; ++i) teclas += " Right";
        for (int i = 0; i < fila; ++i) teclas += " Down";
        if (!teclas.empty()) e.Teclas(teclas);
        std::this_thread::sleep_for(300ms);
        for (const std::string& f : it->second.second) {
            e.Escribe(f);
            e.Teclas("Return");
        }
        std::this_thread::sleep_for(500ms);
        e.Foto("resuelto-" + std::to_string(item));
    }

    // A number of the item's scenario the candidate reads in full, not as
    // "###": the editor shows "###" for a number wider than its column, a
    // thing of the screen only (the cell's text and the saved file are the
    // same either way). The live editor measures the number's text in the
    // cell's font on its screen device; the column, less the cell's margins,
    // must be at least as wide.
    void NumeroCabeEnSuColumna(int item) {
        // A number each scenario's formulas divide by.
        static const std::map<int, std::string> celdas = {{13, "B2"}, {20, "B8"}, {24, "B2"}, {37, "B2"}};
        const auto it = celdas.find(item);
        ASSERT_NE(it, celdas.end()) << "sin celda numérica para el reactivo " << item;
        const std::string r = ScriptEnElEditor(std::filesystem::path(TERVOXA_SOURCE_DIR) / "tests" / "e2e" /
                                                   "ancho_de_celda.py",
                                               it->second);
        const auto numero = [&](const std::string& clave) {
            const std::size_t i = r.find("\"" + clave + "\": ");
            return i == std::string::npos ? -1.0 : std::atof(r.c_str() + i + clave.size() + 4);
        };
        EXPECT_NE(r.find(R"("tipo": "VALUE")"), std::string::npos) << it->second << ": " << r;
        EXPECT_GT(numero("ancho_texto"), 0) << r;
        EXPECT_GE(numero("ancho_columna"), numero("ancho_texto")) << "se vería ### en " << it->second << ": " << r;
    }
};

// Training, four items: the first solved; the second and third sent to the
// end; the fourth solved; in the end pass the second solved and the third
// restarted and left undone when the candidate cancels. Three of four rows
// right: 750.
TEST_F(HojalenE2E, EntrenamientoResueltoEnviadoAlFinalReiniciadoYCancelado) {
    HastaLaPrueba("Entrenamiento");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(orden_.size(), 4u);
    // The bar lies along the bottom, the editor above it.
    {
        const Geometria b = Geo(Barra());
        EXPECT_EQ(b.y + b.alto, 1024);
        EXPECT_EQ(b.ancho, 1280);
        // The editor's whole frame: xdotool reports a framed window's
        // place shifted by the frame's height.
        const Geometria e = escritorio_->Marco(ventanaEditor_);
        EXPECT_LE(e.y + e.alto, b.y + 2);
    }
    // The editor the candidate works in speaks Spanish: its menu bar on
    // screen, and a menu's title asked of the live editor itself.
    ASSERT_TRUE(EnfocaEditor());
    escritorio_->Foto("menus");
    EXPECT_EQ(PideAlEditor(R"({"op": "etiqueta", "modulo": "com.sun.star.sheet.SpreadsheetDocument",)"
                           R"( "comando": ".uno:EditMenu"})"),
              R"({"ok": true, "r": "~Editar"})");
    NumeroCabeEnSuColumna(orden_[0]);

    EntrenamientoCancelado([this](int item) { Resuelve(item); });
}

// Simulation, two items: the first solved, then the clock runs out on the
// second. One of two rows right: 500.
TEST_F(HojalenE2E, SimulacionSeAgotaElTiempo) {
    HastaLaPrueba("Simulador");
    ASSERT_FALSE(HasFatalFailure());
    SimulacionAgotada([this](int item) { Resuelve(item); }, std::chrono::seconds(TERVOXA_PRUEBAS_E2E_SEGUNDOS));
}

}  // namespace
}  // namespace tervoxa::prueba_e2e
