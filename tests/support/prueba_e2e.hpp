#pragma once
// The end-to-end test of a program as a candidate uses it: the program's
// end-to-end build (fixed draw, short simulation) started on a virtual
// desktop (EscritorioVirtual) in folders of its own, the candidate's pages
// walked, the exercise bar clicked, each item awaited in the real editor, and
// at the end the results window, the certificate and the check that nothing
// of the run is left behind. Each program's test adds only its candidate's
// moves in the editor:
//
//   class TextalenE2E : public soporte::PruebaE2E {
//   protected:
//       TextalenE2E() : PruebaE2E(ProgramaE2E::De("textalen", TEXTALEN_E2E)) {}
//       void Resuelve(int item) { ASSERT_TRUE(EnfocaEditor()); escritorio_->Teclas(...); }
//   };
//   TEST_F(TextalenE2E, ...) { HastaLaPrueba("Entrenamiento"); Resuelve(orden_[0]); Evalua("reactivo-2"); ... }
//
// Skipped without Xvfb, openbox, xdotool, soffice or python3-uno. Screenshots
// of each stage go to <build>/e2e-shots/<test>/ when ImageMagick's import is
// there. The program runs in a process namespace of its own where that can be
// had (root), so an editor someone else runs on this machine does not make
// it refuse to start; otherwise the test waits for such an editor to end.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/archivos.hpp"
#include "support/escritorio_virtual.hpp"

namespace tervoxa::soporte {

// What tells one program's end-to-end run from another's.
struct ProgramaE2E {
    std::filesystem::path ejecutable;  // the program's end-to-end build
    std::string editor;                // in the title of the editor's windows: "LibreOffice Calc"
    std::string documento;             // in the title of the editor's window with the item: "TERVOXA"
    std::string banco;                 // the bank's file in the program folder: "MSODBExcel.accdb"
    std::string modulo;                // the editor's module: "com.sun.star.sheet.SpreadsheetDocument"
    // The wait curtain covers the screen while "Evaluar" grades (diapolen's
    // flow shows none: its item's editor just goes, the next one comes).
    bool cortinaAlEvaluar = true;

    // One of the three programs ("hojalen", "textalen", "diapolen") by name,
    // run from `ejecutable` (its end-to-end build, which the build names to
    // its tests as HOJALEN_E2E, TEXTALEN_E2E, DIAPOLEN_E2E). Throws
    // std::invalid_argument for another name.
    static ProgramaE2E De(std::string_view programa, std::filesystem::path ejecutable);
};

class PruebaE2E : public ::testing::Test {
protected:
    explicit PruebaE2E(ProgramaE2E programa);
    ~PruebaE2E() override;

    void SetUp() override;
    void TearDown() override;

    // ------------------------------------------------------------ the program
    // Starts it (isolated when it can be) with its folders and the desktop.
    void Lanza();
    // The program's file: TERVOXA_E2E_PROGRAMA when set (scripts/bench-e2e
    // times another build of it that way), else the end-to-end build.
    std::string Ejecutable() const;
    // It ended within `max` (reaped).
    bool Termino(std::chrono::seconds max);
    // The items of the test in their order, read from the program's bank.
    std::vector<int> OrdenDelSorteo();
    // The items of the test graded so far, read from the program's bank.
    std::vector<int> Evaluados();

    // --------------------------------------------------------- candidate pages
    // Start window, registration with the accented name, the chosen test
    // type's welcome page, the four information pages and the start
    // confirmation; returns once the bar is up with the first item open
    // (orden_ then holds the draw).
    void HastaLaPrueba(const std::string& tipo);

    // ---------------------------------------------------------------- the bar
    // The bar's window ("" while it is not shown).
    std::string Barra();
    // Clicks one of the bar's buttons (CmdNext, CmdSkip, CmdReset, CmdEnd).
    // `despues`: the time left to the program after the click (Clic).
    void ClicBarra(std::string_view control, std::chrono::milliseconds despues = std::chrono::milliseconds(300));
    // The wait curtain as the X server shows it: a viewable window with the
    // program's title over the whole screen, or the curtain form's window
    // while it is mapped, whatever the form last published about itself.
    bool CortinaVisible();
    // The editor's window with the item's document ("" none).
    std::string VentanaEditor();
    // The editor's window and process: a new editor may get the window id an
    // ended one had.
    std::string Editor(const std::string& id);
    // Waits for a new editor window with the scenario, the curtain gone;
    // `listo` runs as soon as it is there. The moments the curtain was first
    // seen gone and the document first seen shown (for good, within the wait)
    // are left in sinCortina_ and documento_.
    // An item that opens no document (`sinDocumento` given) is there once the
    // curtain is gone, the bar is up and `sinDocumento` holds.
    void EsperaItem(const std::string& foto, const std::function<void()>& listo = {},
                    const std::function<bool()>& sinDocumento = {});
    // Evaluar, timed from the click to the next item open in the editor with
    // the curtain gone, in phases: click -> curtain shown -> curtain gone ->
    // document shown, each as seen on the screen. `sinDocumento`: the next
    // item opens no document (EsperaItem), and the step is not timed.
    void Evalua(const std::string& foto, const std::function<bool()>& sinDocumento = {});
    // Gives the editor's window the focus for typing into it: the bar may
    // take it back a moment after one of our boxes closes.
    bool EnfocaEditor();
    // The pipe the item's editor takes its bridge on (read from its command
    // line: the program names it at random); "" when it cannot be found.
    std::string TuberiaDelEditor();
    // One request (a JSON line) to the item's live editor through the
    // program's own bridge script; its answer line ("" when it does not
    // connect).
    std::string PideAlEditor(const std::string& pedido);
    // Opens the editor's menus one inside the other and picks the last
    // command, as a person does with the keyboard: Alt with the first menu's
    // access key, then each entry's; the keys read from the labels the live
    // editor gives the commands in its own language (".uno:TableMenu" ->
    // "~Tabla" -> t). A failure when a label has no access key.
    void MenuDelEditor(const std::vector<std::string>& comandos);
    // Runs a python3 script on the item's live editor, its arguments the
    // editor's pipe and `argumento`; what it wrote ("" no editor found).
    std::string ScriptEnElEditor(const std::filesystem::path& script, const std::string& argumento);

    // ------------------------------------------------------- on the screen
    // The window and control lie whole on the screen.
    bool DentroDeLaPantalla(const Geometria& g) const {
        return g.x >= 0 && g.y >= 0 && g.x + g.ancho <= anchoPantalla_ && g.y + g.alto <= altoPantalla_;
    }
    // The form is on the screen, whole, and so is each control it shows.
    void CompruebaEnPantalla(std::string_view forma);
    // The editor's frame lies on the screen beside the clock's column and
    // reaches down to the bar (at `arribaBarra`) with no band between.
    bool EditorEnSuArea(int arribaBarra);
    std::string DescribeEditor();
    // The bar along the bottom, clock and counters beside the editor, and
    // the editor above the bar with the item open; a screenshot of it.
    void CompruebaLaPrueba();

    // The desktop's, for the tests' moves.
    Geometria Geo(const std::string& id) { return escritorio_->Geo(id); }
    void ContestaCaja(const std::string& titulo, const std::string& foto = "",
                      const std::function<void()>& reintento = {}) {
        escritorio_->ContestaCaja(titulo, foto, reintento);
    }

    // ---------------------------------------------------------------- the flows
    // `resuelve(item)` does the candidate's work on the open item.
    // Training, four items, once HastaLaPrueba("Entrenamiento") is done: the
    // first solved; the second and third sent to the end; the fourth solved;
    // in the end pass the second solved and the third restarted and left
    // undone when the candidate cancels. Three of four rows right: 750 on
    // the results window, then the certificate and the checks afterwards.
    void EntrenamientoCancelado(const std::function<void(int)>& resuelve);
    // Simulation, two items, once HastaLaPrueba("Simulador") is done: the
    // first solved and evaluated within `plazo` (the copy's countdown), then
    // the clock runs out on the second. One of two rows right: 500.
    // `sinDocumento`: the second item opens no document (EsperaItem).
    void SimulacionAgotada(const std::function<void(int)>& resuelve, std::chrono::seconds plazo,
                           const std::function<bool()>& sinDocumento = {});

    // -------------------------------------------------------------- afterwards
    // The results window: its score, the certificate asked for and opened,
    // then closed; the program ends and leaves nothing of the run behind.
    void ResultadosYCierre(int puntaje);
    // Nothing of the run is left: no bank, no scenario, no process, no
    // editor profile, no lockdown, the documents folder given back.
    void CompruebaQueNoQuedaNada();

    // Times for the benchmark script (scripts/bench-e2e): appended to the file
    // TERVOXA_E2E_TIEMPOS names, when it is set. Nothing here judges them.
    static void Anota(const std::string& clave, std::chrono::steady_clock::duration d);
    static void AnotaValor(const std::string& clave, long long valor);
    // Resident memory (kB) of the run's editor processes other than the
    // item's own editor: the spare kept ready for the next item.
    long long MemoriaDeOtrosEditores();
    // A process's id (/proc/<id>) as the program's own namespace numbers it,
    // which is the id its windows carry.
    static std::string PidPropio(const std::filesystem::path& proceso);

    // The ID field of the rows a query on the program's bank gives.
    std::vector<int> Reactivos(const std::string& sql);

    ProgramaE2E programa_;
    // The virtual screen's size; a test may set another in its constructor.
    int anchoPantalla_ = 1280, altoPantalla_ = 1024;
    // Everything of the run (kept when the test fails, for a look).
    std::unique_ptr<CarpetaTemporal> carpeta_;
    std::unique_ptr<EscritorioVirtual> escritorio_;
    std::filesystem::path raiz_, dirPrograma_, registro_, visto_;
    bool aislado_ = false;
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point t0_;
    std::string editor_, ventanaEditor_;
    std::chrono::steady_clock::time_point sinCortina_{}, documento_{};
    std::vector<int> orden_;
};

// The text of a REG_EXPAND_SZ value ("name"=hex(2):..., UTF-16 little
// endian, continued over lines ending in a backslash) of a .reg file; ASCII
// only, which is what the folder values hold.
std::string ValorExpandible(const std::string& reg, const std::string& nombre);

}  // namespace tervoxa::soporte
