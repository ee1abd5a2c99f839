// The wait curtain on virtual time: its two timers, the logo click, the
// hand-over from the last information page, and the recorder taking it down.
#include <gtest/gtest.h>

#include "core/bitacora.hpp"
#include "core/cortina.hpp"
#include "entorno_core.hpp"

namespace tervoxa::prueba {
namespace {

// Stands for the last information page: its unload by code opens the
// exercise window.
class PaginaImportante : public forms::Form {
public:
    void Form_QueryUnload(int&, int reason) override {
        razones.push_back(reason);
        App().Get<forms::Form>("FrmMotordeReactivos").Show();
    }
    std::vector<int> razones;
};

class CortinaTest : public EntornoCore {
protected:
    CortinaTest() {
        ctx->giAnchoPantalla = 1024;
        ctx->giAltoPantalla = 768;
    }
    void Muestra() { Formas().Despacha([&] { MuestraCortina(*ctx); }); }
    bool Arriba() { return Formas().IsLoaded("FrmSponsorScreen"); }
    PaginaImportante& Pagina(bool visible) {
        auto& p = Formas().Get<PaginaImportante>("FrmImportante");
        if (visible) p.Show();
        return p;
    }
};

TEST_F(CortinaTest, CoversTheScreenWithTheLogoCentred) {
    Muestra();
    auto* c = Formas().Find("FrmSponsorScreen");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Visible());
    EXPECT_TRUE(c->TopMost);
    EXPECT_EQ(c->BackColor, forms::ColorBlanco);
    EXPECT_EQ(c->Left, 0);
    EXPECT_EQ(c->Top, 0);
    EXPECT_EQ(c->Width, 1024);
    EXPECT_EQ(c->Height, 768);
    EXPECT_EQ(c->Ctl("ImgLogo").Left, 171);
    EXPECT_EQ(c->Ctl("ImgLogo").Top, 260);
}

TEST_F(CortinaTest, VisibleLastPageIsUnloadedOneSecondAfterTheLoad) {
    auto& p = Pagina(true);
    Muestra();
    h->AvanzaTiempo(999);
    EXPECT_TRUE(Formas().IsLoaded("FrmImportante"));
    h->AvanzaTiempo(1);
    EXPECT_FALSE(Formas().IsLoaded("FrmImportante"));
    (void)p;
    EXPECT_TRUE(Formas().IsLoaded("FrmMotordeReactivos"));
    // The curtain stays up until its own 6 s have passed.
    EXPECT_TRUE(Arriba());
    h->AvanzaTiempo(4999);
    EXPECT_TRUE(Arriba());
    h->AvanzaTiempo(1);
    EXPECT_FALSE(Arriba());
}

TEST_F(CortinaTest, HiddenLastPageIsLeftAlone) {
    auto& p = Pagina(true);
    p.Hide();
    Muestra();
    h->AvanzaTiempo(2000);
    EXPECT_TRUE(Formas().IsLoaded("FrmImportante"));
    EXPECT_TRUE(p.razones.empty());
    // Back on the page and confirmed again: the same hand-over.
    p.Show();
    Formas().Despacha([&] { QuitaCortina(*ctx); });
    Muestra();
    h->AvanzaTiempo(1000);
    EXPECT_FALSE(Formas().IsLoaded("FrmImportante"));
}

TEST_F(CortinaTest, LogoClickInTheFirstSecondKeepsThePage) {
    Pagina(true);
    Muestra();
    h->AvanzaTiempo(500);
    EXPECT_TRUE(h->Clic("FrmSponsorScreen", "ImgLogo"));
    EXPECT_FALSE(Arriba());
    h->AvanzaTiempo(5000);
    EXPECT_TRUE(Formas().IsLoaded("FrmImportante"));
    EXPECT_FALSE(Formas().IsLoaded("FrmMotordeReactivos"));
}

TEST_F(CortinaTest, ClickOutsideTheLogoOnlyRecordsTheName) {
    Muestra();
    EXPECT_TRUE(h->Clic("FrmSponsorScreen", ""));
    EXPECT_TRUE(Arriba());
    EXPECT_EQ(ctx->gsProcedimiento, "Form_Click");
}

TEST_F(CortinaTest, ASecondShowKeepsTheRunningTimers) {
    Muestra();
    h->AvanzaTiempo(4000);
    Muestra();
    h->AvanzaTiempo(2000);
    EXPECT_FALSE(Arriba());
    // A show after it went loads it afresh.
    Muestra();
    h->AvanzaTiempo(5999);
    EXPECT_TRUE(Arriba());
}

TEST_F(CortinaTest, AnyRecordedEventTakesItDown) {
    Muestra();
    Formas().Despacha([&] {
        ManejaError(*ctx, 10103, "aviso", "mFuncionesGlobales", "Main", kEstiloInformacion, kTipoCondicion, false);
    });
    EXPECT_FALSE(Arriba());
}

}  // namespace
}  // namespace tervoxa::prueba
