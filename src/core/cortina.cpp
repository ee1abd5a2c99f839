/*
 * Covers the screen with a logo window and takes it down again by timer, click or request. The
 * constructor lays out the logo and both timers; loading then fits the window to the screen size
 * held in the context, which must be filled in before that, and arms the short timer. While the
 * curtain hides the change, that timer's handler unloads the information page. The two free
 * functions reach the window by its form name, so callers need not hold a pointer to it.
 */
#include "core/cortina.hpp"

#include "core/bitacora.hpp"
#include "platform/resources/resources.hpp"

namespace tervoxa {

namespace {
constexpr std::string_view kObjeto = "FrmSponsorScreen";
}

FrmSponsorScreen::FrmSponsorScreen(Contexto& ctx) : ctx_(ctx) {
    using namespace forms;
    Caption = "Tervoxa Nalvora";
    BackColor = ColorBlanco;
    Borderless = true;
    DragByBackground = false;
    ShowInTaskbar = false;
    auto& logo = AddControl(Imagen("ImgLogo", 0, 0, kAnchoLogo, kAltoLogo, "IMAGENES:10"));
    // The control added above is turned into a label rather than replaced, so the name "ImgLogo"
    // still serves the click handler and the centring.
    if (!recursos::Busca("IMAGENES", 10)) {
        // Without the logo picture the window shows the product name there.
        logo.Kind = TipoControl::Label;
        logo.Caption = "Tervoxa Nalvora";
        logo.FontSize = 36;
        logo.FontBold = true;
        logo.Alignment = Alineacion::Centro;
        logo.ForeColor = RGB(31, 78, 121);
    }
    OnClick("ImgLogo", [this] { ImgLogo_Click(); });
    // Timer2 waits for Form_Load to enable it, while TmrUnload is created enabled.
    AddTimer("Timer2", 1000, false, [this] { Timer2_Timer(); });
    AddTimer("TmrUnload", 6000, true, [this] { TmrUnload_Timer(); });
}

void FrmSponsorScreen::Form_Load() {
    ctx_.gsProcedimiento = "Form_Load";
    Protege(ctx_, kObjeto, true, [&] {
        // Sizing comes before centring, which uses the new Width and Height: on a 1920 x 1080
        // screen the logo lands at Left (1920 - 682) / 2 = 619 and Top (1080 - 248) / 2 = 416.
        Move(0, 0, ctx_.giAnchoPantalla, ctx_.giAltoPantalla);
        TopMost = true;
        auto& logo = Ctl("ImgLogo");
        logo.Top = (Height - logo.Height) / 2;
        logo.Left = (Width - logo.Width) / 2;
        Tmr("Timer2").SetEnabled(true);
    });
}

void FrmSponsorScreen::Form_Click() { ctx_.gsProcedimiento = "Form_Click"; }

void FrmSponsorScreen::Timer2_Timer() {
    ctx_.gsProcedimiento = "Timer2_Timer";
    Protege(ctx_, kObjeto, true, [&] {
        // Disabled before anything else, so the tick does not repeat even when the unload below
        // fails.
        Tmr("Timer2").SetEnabled(false);
        // The page may not be loaded, hence the null check; one that is loaded but hidden is left
        // alone.
        forms::Form* pagina = App().Find("FrmImportante");
        if (pagina != nullptr && pagina->Visible()) App().Unload(*pagina, forms::vbFormCode);
    });
}

// Leaves gsProcedimiento as it was, unlike the other handlers.
void FrmSponsorScreen::TmrUnload_Timer() { App().Unload(*this, forms::vbFormCode); }

void FrmSponsorScreen::ImgLogo_Click() {
    ctx_.gsProcedimiento = "ImgLogo_Click";
    Protege(ctx_, kObjeto, true, [&] { App().Unload(*this, forms::vbFormCode); });
}

void MuestraCortina(Contexto& ctx) {
    auto& c = ctx.forms.Get<FrmSponsorScreen>("FrmSponsorScreen", ctx);
    if (!c.Visible()) c.Show(forms::vbModeless);
}

void QuitaCortina(Contexto& ctx) {
    // Find instead of Get, so that no curtain is created merely to be unloaded.
    if (forms::Form* c = ctx.forms.Find("FrmSponsorScreen")) ctx.forms.Unload(*c, forms::vbFormCode);
}

}  // namespace tervoxa
