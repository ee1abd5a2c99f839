// textalen as a candidate uses it: the real program (its end-to-end copy,
// textalen_e2e) on a virtual X display with a window manager, driven with
// clicks and keys through the X server (xdotool), the candidate's work done
// in the real Writer with its find bar and its menus. One test runs a
// training test to its cancel, one a simulation to its time-out; both end at
// the results window, write the certificate where asked and leave nothing of
// the run behind.
//
// The test's bank (tests/e2e/CMakeLists.txt): items 3 and 9 (a heading's
// paragraph style, from the Styles menu), 33 (a bulleted list numbered with
// F12) and 47 (a table converted to text from the Table menu; its
// grading asks Writer how many pages the document now has).
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/archivos.hpp"
#include "support/prueba_e2e.hpp"
#include "support/sistema.hpp"

namespace tervoxa::prueba_e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using soporte::Comillas;
using soporte::EsperaQue;

class TextalenE2E : public soporte::PruebaE2E {
protected:
    TextalenE2E() : PruebaE2E(soporte::ProgramaE2E::De("textalen", TEXTALEN_E2E)) {}

    // Selects the first `texto` of the document with Writer's find bar
    // (Ctrl+F, the text, Enter), closed again with Escape.
    void Busca(const std::string& texto) {
        soporte::EscritorioVirtual& e = *escritorio_;
        e.Teclas("ctrl+Home");
        std::this_thread::sleep_for(300ms);
        e.Teclas("ctrl+f");
        std::this_thread::sleep_for(800ms);
        e.Teclas("ctrl+a");
        e.Escribe(texto);
        e.Teclas("Return");
        std::this_thread::sleep_for(500ms);
        e.Teclas("Escape");
        std::this_thread::sleep_for(500ms);
    }

    // What solves each item of the test's bank, with the keys and menus a
    // person would use, once its scenario is seen in its own fonts.
    void Resuelve(int item) {
        FuentesDelEscenario(item);
        ASSERT_TRUE(EnfocaEditor()) << "el editor no toma el foco para el reactivo " << item;
        switch (item) {
            case 3:
                Busca("Objetivos del proyecto");
                MenuDelEditor({".uno:FormatStylesMenu", ".uno:Heading1ParaStyle"});
                break;
            case 9:
                Busca("Introducción");
                MenuDelEditor({".uno:FormatStylesMenu", ".uno:Heading2ParaStyle"});
                break;
            case 33:
                // The list's five items selected, then an ordered list in
                // their place (F12; its menu entry has no access key).
                Busca("Saco de dormir");
                escritorio_->Teclas("Home shift+Down shift+Down shift+Down shift+Down shift+End");
                std::this_thread::sleep_for(300ms);
                escritorio_->Teclas("F12");
                break;
            case 47: {
                // Inside the table, then Table > Convert > Table to text; the
                // dialog's defaults (tabs) and its OK.
                Busca("P-101");
                MenuDelEditor({".uno:TableMenu", ".uno:TableConvertMenu", ".uno:ConvertTableToText"});
                const auto dialogo = [&] { return escritorio_->Busca("--name " + Comillas("^Convertir tabla")); };
                ASSERT_TRUE(EsperaQue([&] { return !dialogo().empty(); }, 10s))
                    << escritorio_->Inventario("sin-dialogo-47");
                std::this_thread::sleep_for(500ms);
                escritorio_->Foto("convertir-47");
                escritorio_->Teclas("Return");
                ASSERT_TRUE(EsperaQue([&] { return dialogo().empty(); }, 10s));
                break;
            }
            default:
                FAIL() << "sin solución para el reactivo " << item;
        }
        std::this_thread::sleep_for(800ms);
        escritorio_->Foto("resuelto-" + std::to_string(item));
    }

    // The fonts the open scenario names are on this machine, each as itself
    // or as its metric-compatible family: the text is laid out (and its
    // pages counted) as the scenario was made, not in a fallback font.
    void FuentesDelEscenario(int item) {
        char archivo[32];
        std::snprintf(archivo, sizeof archivo, "WC03Q%02d.doc", item);
        fs::path doc;
        for (const auto& e : fs::recursive_directory_iterator(dirPrograma_))
            if (e.path().filename() == archivo) doc = e.path();
        ASSERT_FALSE(doc.empty()) << "no está el escenario " << archivo;
        const std::vector<std::string> fuentes = soporte::Lineas(soporte::Salida(
            "/usr/bin/python3 -c " +
            Comillas("import re, sys, zipfile\n"
                     "z = zipfile.ZipFile(sys.argv[1])\n"
                     "x = ''.join(z.read(p).decode() for p in ('word/document.xml', 'word/styles.xml'))\n"
                     "print('\\n'.join(sorted(set(re.findall(r'w:(?:ascii|hAnsi)=\"([^\"]+)\"', x)))))") +
            " " + Comillas(doc.string())));
        ASSERT_FALSE(fuentes.empty()) << doc;
        static const std::map<std::string, std::string> kCompatibles = {
            {"Calibri", "Carlito"},          {"Cambria", "Caladea"},
            {"Arial", "Liberation Sans"},    {"Times New Roman", "Liberation Serif"},
            {"Courier New", "Liberation Mono"}};
        for (const std::string& f : fuentes) {
            std::string familia = soporte::Salida("fc-match -f '%{family[0]}' " + Comillas(f));
            const auto c = kCompatibles.find(f);
            EXPECT_TRUE(familia == f || (c != kCompatibles.end() && familia == c->second))
                << "el reactivo " << item << " nombra la fuente " << f << " y se ve en " << familia;
        }
    }
};

// Training, four items: the first solved; the second and third sent to the
// end; the fourth solved; in the end pass the second solved and the third
// restarted and left undone when the candidate cancels. Three of four rows
// right: 750.
TEST_F(TextalenE2E, EntrenamientoResueltoEnviadoAlFinalReiniciadoYCancelado) {
    HastaLaPrueba("Entrenamiento");
    ASSERT_FALSE(HasFatalFailure());
    // Writer above the bar, the clock and counters beside it, each whole on
    // the screen; the interface in Spanish.
    CompruebaLaPrueba();
    EXPECT_EQ(PideAlEditor(R"({"op": "etiqueta", "modulo": "com.sun.star.text.TextDocument",)"
                           R"( "comando": ".uno:EditMenu"})"),
              R"({"ok": true, "r": "~Editar"})");
    EntrenamientoCancelado([this](int item) { Resuelve(item); });
}

// Simulation, two items: the first solved, then the clock runs out on the
// second. One of two rows right: 500.
TEST_F(TextalenE2E, SimulacionSeAgotaElTiempo) {
    HastaLaPrueba("Simulador");
    ASSERT_FALSE(HasFatalFailure());
    SimulacionAgotada([this](int item) { Resuelve(item); }, std::chrono::seconds(TERVOXA_PRUEBAS_E2E_SEGUNDOS));
}

}  // namespace
}  // namespace tervoxa::prueba_e2e
