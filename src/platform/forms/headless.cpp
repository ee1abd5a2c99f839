/*
 * Stands in for the window system and for the user, so that forms run with no screen and with time
 * kept as a plain millisecond count. The user actions find a window by name and hand the event to
 * the Forms object, whose handlers may call back into MsgBox, Sleep or DoEvents before the action
 * returns. Once Termina has set its flag, those actions return false and the clock stops ticking
 * timers.
 */
#include "platform/forms/headless.hpp"

#include <algorithm>

namespace tervoxa::forms {

namespace {

// The buttons of a box, left to right, by its style.
std::vector<int> Botones(int estilo) {
    switch (estilo & 7) {
        case vbOKCancel: return {vbOK, vbCancel};
        case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case vbYesNo: return {vbYes, vbNo};
        case vbRetryCancel: return {vbRetry, vbCancel};
        default: return {vbOK};
    }
}

}  // namespace

Headless::Headless(FechaHora inicio, Tamano pantalla) : inicio_(inicio), pantalla_(pantalla) {}

// Goes from one due time to the next, so a handler reads the time at which its timer fell due, not
// the end of the span. From 0 with ms = 3000 and a timer due at 1000, the clock stops at 1000,
// ticks, and asks again.
void Headless::AvanzaTiempo(long long ms) {
    if (terminado_ || forms_ == nullptr) return;
    const long long destino = reloj_ + std::max(0LL, ms);
    while (!terminado_) {
        const long long p = forms_->ProximoVencimiento();
        if (p < 0 || p > destino) break;
        // An overdue timer, or a handler that slept, must not turn the clock back.
        reloj_ = std::max(reloj_, p);
        forms_->DisparaTimers();
    }
    if (terminado_) return;
    reloj_ = std::max(reloj_, destino);
    forms_->DisparaTimers();
}

Form& Headless::Ventana(std::string_view nombre) const {
    Form* f = forms_ != nullptr ? forms_->Find(nombre) : nullptr;
    if (f == nullptr)
        throw ErrorDeEjecucion(91, "La ventana " + std::string(nombre) + " no está cargada", std::string(nombre));
    return *f;
}

bool Headless::Clic(std::string_view ventana, std::string_view control, int indice) {
    if (terminado_) return false;
    return forms_->Clic(Ventana(ventana), control, indice);
}

bool Headless::Escribe(std::string_view ventana, std::string_view control, std::string texto) {
    if (terminado_) return false;
    return forms_->Escribe(Ventana(ventana), control, std::move(texto));
}

bool Headless::Elige(std::string_view ventana, std::string_view control, int listIndex) {
    if (terminado_) return false;
    return forms_->Elige(Ventana(ventana), control, listIndex);
}

bool Headless::Cierra(std::string_view ventana, int reason) {
    if (terminado_) return false;
    return forms_->Cierra(Ventana(ventana), reason);
}

bool Headless::FinDeSesion(int reason) {
    if (terminado_) return false;
    return forms_->CierraTodo(reason);
}

std::string Headless::Lee(std::string_view ventana, std::string_view control, int indice) const {
    const Control& c = Ventana(ventana).Ctl(control, indice);
    switch (c.Kind) {
        case TipoControl::TextBox:
        case TipoControl::ComboBox:
        case TipoControl::ListBox: return c.Text;
        default: return c.Caption;
    }
}

bool Headless::Visible(std::string_view ventana, std::string_view control) const {
    Form* f = forms_ != nullptr ? forms_->Find(ventana) : nullptr;
    if (f == nullptr || !f->Visible()) return false;
    return control.empty() || (f->HasControl(control) && f->Ctl(control).Visible);
}

void Headless::Muestra(Form& f, bool modal) {
    if (modal && mientrasModal_) mientrasModal_(f);
}

int Headless::MsgBox(const std::string& texto, int estilo, const std::string& titulo) {
    const std::size_t i = cajas_.size();
    cajas_.push_back({texto, estilo, titulo, 0});
    // The hook gets a copy: a box opened inside it grows cajas_, which may move its elements. The
    // index i stays good.
    const CajaMostrada copia = cajas_[i];
    ++abiertas_;
    // Lowers the count even when the hook throws, as Termina does.
    struct Cierra {
        int& n;
        ~Cierra() { --n; }
    } cierra{abiertas_};
    if (mientrasCaja_) mientrasCaja_(copia);
    int respuesta;
    // Read after the hook, so a box opened inside it takes the earlier answer.
    if (!respuestas_.empty()) {
        respuesta = respuestas_.front();
        respuestas_.pop_front();
    } else {
        const auto b = Botones(estilo);
        // Bits 8 and 9 hold the default button from 0: vbYesNo with 0x100 gives 1, vbNo.
        const std::size_t d = static_cast<std::size_t>((estilo >> 8) & 3);
        respuesta = b[std::min(d, b.size() - 1)];
    }
    cajas_[i].respuesta = respuesta;
    return respuesta;
}

void Headless::DoEvents() {
    if (forms_ != nullptr && !terminado_) forms_->DisparaTimers();
}

void Headless::Sleep(int ms) {
    ++sleeps_;
    reloj_ += std::max(0, ms);
}

FechaHora Headless::Ahora() { return inicio_.Mas(reloj_ - base_); }

void Headless::Termina() {
    terminado_ = true;
    throw FinDelPrograma{};
}

}  // namespace tervoxa::forms
