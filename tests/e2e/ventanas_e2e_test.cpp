// hojalen's windows on a small and a large screen, as a candidate sees them:
// each window of ours lies on the screen with all its controls, the editor's
// frame (title bar and close box) is on the screen above the bar and beside
// the clock's column with no band between it and the bar, "Minimizar" gives
// the editor the bar's room, and a screenshot of each stage is kept.
#include <string>
#include <string_view>
#include <thread>

#include "candidate/resultados.hpp"
#include "candidate/revision.hpp"
#include "engine/motor.hpp"
#include "support/prueba_e2e.hpp"

namespace tervoxa::prueba_e2e {
namespace {

using namespace std::chrono_literals;
using soporte::EsperaQue;

constexpr const char* kTitulo = "Tervoxa Nalvora";

class VentanasE2E : public soporte::PruebaE2E {
protected:
    VentanasE2E(int ancho, int alto) : PruebaE2E(soporte::ProgramaE2E::De("hojalen", HOJALEN_E2E)) {
        anchoPantalla_ = ancho;
        altoPantalla_ = alto;
    }

    std::string Tamano() const { return std::to_string(anchoPantalla_) + "x" + std::to_string(altoPantalla_); }

    // Cancelled with nothing solved: the results window on the screen, then
    // the usual end.
    void CancelaYCierra() {
        ClicBarra("CmdEnd");
        ContestaCaja(kTitulo, "cancelar", [this] { ClicBarra("CmdEnd"); });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(escritorio_->EsperaVentana(candidato::kFrmResultados, "los resultados", 120s).empty());
        std::this_thread::sleep_for(2500ms);
        CompruebaEnPantalla(candidato::kFrmResultados);
        escritorio_->Foto("resultados-" + Tamano());
        ResultadosYCierre(0);
    }
};

class Ventanas1024x768 : public VentanasE2E {
protected:
    Ventanas1024x768() : VentanasE2E(1024, 768) {}
};

class Ventanas1280x1024 : public VentanasE2E {
protected:
    Ventanas1280x1024() : VentanasE2E(1280, 1024) {}
};

// Training on the smallest screen taken without a warning: the bar, the
// side windows, the editor, the review window, "Minimizar" and back, the
// results.
TEST_F(Ventanas1024x768, EntrenamientoEn1024x768CabeYElEditorQuedaEnSuArea) {
    HastaLaPrueba("Entrenamiento");
    ASSERT_FALSE(HasFatalFailure());
    CompruebaLaPrueba();

    ClicBarra("ImgReporte");
    ASSERT_FALSE(escritorio_->EsperaVentana(candidato::kFrmRevision, "la revisión", 30s).empty());
    std::this_thread::sleep_for(500ms);
    CompruebaEnPantalla(candidato::kFrmRevision);
    escritorio_->Foto("revision-" + Tamano());
    escritorio_->ClicEn(candidato::kFrmRevision, "CmdCancelar");
    EXPECT_TRUE(EsperaQue([&] { return escritorio_->Ventana(candidato::kFrmRevision).empty(); }, 10s));

    // "Minimizar": the bar goes down and the editor takes its room; then back.
    ClicBarra("LblTam");
    EXPECT_TRUE(EsperaQue([&] { return EditorEnSuArea(escritorio_->Marco(Barra()).y); }, 10s)) << DescribeEditor();
    EXPECT_GT(escritorio_->Marco(ventanaEditor_).alto, altoPantalla_ - 120);
    escritorio_->Foto("minimizada-" + Tamano());
    ClicBarra("LblTam");
    EXPECT_TRUE(EsperaQue([&] { return EditorEnSuArea(altoPantalla_ - 120); }, 10s)) << DescribeEditor();

    CancelaYCierra();
}

TEST_F(Ventanas1280x1024, SimulacionEn1280x1024CabeYElEditorQuedaEnSuArea) {
    HastaLaPrueba("Simulador");
    ASSERT_FALSE(HasFatalFailure());
    CompruebaLaPrueba();
    CancelaYCierra();
}

}  // namespace
}  // namespace tervoxa::prueba_e2e
