#pragma once
// The wait curtain FrmSponsorScreen: a white, top-most window over the whole
// screen with the logo in its middle. Timer2 (1000 ms, once) unloads the last
// information page FrmImportante when it is visible, which starts the
// exercise window; TmrUnload (6000 ms) and a click on the logo take it down.
#include "core/contexto.hpp"
#include "platform/forms/forms.hpp"

namespace tervoxa {

inline constexpr int kAnchoLogo = 682;
inline constexpr int kAltoLogo = 248;

class FrmSponsorScreen : public forms::Form {
public:
    explicit FrmSponsorScreen(Contexto& ctx);

    void Form_Load() override;
    void Form_Click() override;
    void Timer2_Timer();
    void TmrUnload_Timer();
    void ImgLogo_Click();

private:
    Contexto& ctx_;
};

// Shows the curtain modeless without owner (loads it when needed; a curtain
// already up keeps its timers).
void MuestraCortina(Contexto& ctx);
// Unloads the curtain when it is loaded.
void QuitaCortina(Contexto& ctx);

}  // namespace tervoxa
