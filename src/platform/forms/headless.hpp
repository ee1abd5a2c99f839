#pragma once
// Headless backend: no windows. A virtual clock that tests advance, scripted
// answers for message boxes, and drivers that play the user (click, type,
// close). Everything runs on the calling thread, deterministically.
//
//   auto hl = std::make_unique<forms::Headless>();
//   forms::Headless& h = *hl;
//   forms::Forms forms(std::move(hl));
//   h.Responde(forms::vbYes);
//   h.AvanzaTiempo(3000);            // timers due within 3 s tick in order
//   h.Clic("FrmUsuario", "CmdIniciar");
//   EXPECT_EQ(h.Cajas().back().texto, "...");
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/forms.hpp"

namespace tervoxa::forms {

struct CajaMostrada {
    std::string texto;
    int estilo = 0;
    std::string titulo;
    int respuesta = 0;
};

class Headless : public Backend {
public:
    explicit Headless(FechaHora inicio = {2013, 11, 6, 10, 15, 33, 0}, Tamano pantalla = {1024, 768});

    // ---- the clock
    // Moves the virtual clock on by ms, ticking every timer that falls due on
    // the way, in order of time (as the event loop would).
    void AvanzaTiempo(long long ms);
    void FijaFecha(FechaHora f) { inicio_ = f; base_ = reloj_; }
    void FijaPantalla(Tamano t) { pantalla_ = t; }

    // ---- message boxes
    // Answers given to the next boxes, in order; without a scripted answer a
    // box gets its default button (the first one unless vbDefaultButton2/3).
    void Responde(int respuesta) { respuestas_.push_back(respuesta); }
    // Runs while each box is open (before its answer), e.g. to advance time
    // so that timers tick inside the box.
    void MientrasCaja(std::function<void(const CajaMostrada&)> f) { mientrasCaja_ = std::move(f); }
    const std::vector<CajaMostrada>& Cajas() const { return cajas_; }
    int CajasAbiertas() const { return abiertas_; }

    // Runs while a window is shown modally; without it Show returns at once.
    void MientrasModal(std::function<void(Form&)> f) { mientrasModal_ = std::move(f); }

    // ---- playing the user (by window name; a window not loaded throws
    // ErrorDeEjecucion 91). Each returns whether the event was delivered
    // (false for a hidden or disabled control, or once the program ended).
    bool Clic(std::string_view ventana, std::string_view control, int indice = -1);
    bool Escribe(std::string_view ventana, std::string_view control, std::string texto);
    bool Elige(std::string_view ventana, std::string_view control, int listIndex);
    bool Cierra(std::string_view ventana, int reason = vbFormControlMenu);  // close box
    bool FinDeSesion(int reason = vbAppWindows);                              // every window
    // Reads a control's Caption (labels, buttons) or Text (text box, combo).
    std::string Lee(std::string_view ventana, std::string_view control, int indice = -1) const;
    bool Visible(std::string_view ventana, std::string_view control = {}) const;

    // ---- the end
    bool Terminado() const { return terminado_; }
    int Sleeps() const { return sleeps_; }

    // ---- Backend
    void Creada(Form&) override {}
    void Destruida(Form&) override {}
    void Muestra(Form& f, bool modal) override;
    void Oculta(Form&) override {}
    void Sincroniza(Form&) override {}
    int MsgBox(const std::string& texto, int estilo, const std::string& titulo) override;
    void DoEvents() override;
    void Sleep(int ms) override;
    FechaHora Ahora() override;
    long long Milisegundos() override { return reloj_; }
    Tamano Pantalla() override { return pantalla_; }
    [[noreturn]] void Termina() override;

private:
    Form& Ventana(std::string_view nombre) const;

    FechaHora inicio_;
    long long base_ = 0;   // clock reading at which inicio_ holds
    long long reloj_ = 0;  // virtual monotonic ms
    Tamano pantalla_;
    std::deque<int> respuestas_;
    std::vector<CajaMostrada> cajas_;
    std::function<void(const CajaMostrada&)> mientrasCaja_;
    std::function<void(Form&)> mientrasModal_;
    int abiertas_ = 0;
    int sleeps_ = 0;
    bool terminado_ = false;
};

}  // namespace tervoxa::forms
