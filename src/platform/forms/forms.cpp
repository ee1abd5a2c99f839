/*
 * Runs desktop-style windows on top of an exchangeable backend, with the date conversions, control
 * builders and text measuring they use. Forms owns the loaded windows, and each Form owns its
 * controls, timers and handler lists. User actions and due timers enter through methods such as
 * Clic, Escribe and DisparaTimers and reach the handlers by way of Despacha, which counts nesting
 * in profundidad_. When the outermost Despacha ends normally, Recolecta destroys unloaded windows
 * and then Sincroniza reports size changes and passes window state to the backend. A window must
 * go through Carga before it can be shown.
 */
#include "platform/forms/forms.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <string_view>
#include <utility>

#include "runtime/fechas.hpp"

namespace tervoxa::forms {

namespace {

// Folds A to Z only. Bytes of accented UTF-8 letters pass through unchanged, so such letters must
// match in case too.
char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr long long kMsPorDia = 86400000LL;

long long MsDesdeEpoca(const FechaHora& f) {
    return DiasDesdeCivil(f.anio, static_cast<unsigned>(f.mes), static_cast<unsigned>(f.dia)) * kMsPorDia +
           ((f.hora * 60LL + f.minuto) * 60LL + f.segundo) * 1000LL + f.milisegundo;
}

FechaHora DesdeMs(long long ms) {
    long long dias = ms / kMsPorDia;
    long long resto = ms % kMsPorDia;
    // C++ division truncates toward zero, so a moment before the epoch needs a borrow: ms = -1
    // gives dias 0 and resto -1, corrected to day -1 and 86399999, that is 23:59:59.999 of the day
    // before.
    if (resto < 0) {
        resto += kMsPorDia;
        --dias;
    }
    FechaHora f;
    CivilDesdeDias(dias, f.anio, f.mes, f.dia);
    f.milisegundo = static_cast<int>(resto % 1000);
    resto /= 1000;
    f.segundo = static_cast<int>(resto % 60);
    resto /= 60;
    f.minuto = static_cast<int>(resto % 60);
    f.hora = static_cast<int>(resto / 60);
    return f;
}

}  // namespace

// Compares byte by byte after Minuscula, so the lengths must be equal and no locale is involved.
// Controls, timers, handlers and windows are all looked up with this comparison.
bool MismoNombre(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Minuscula(a[i]) != Minuscula(b[i])) return false;
    return true;
}

// ------------------------------------------------------------ FechaHora ---
double FechaHora::Serial() const {
    const long long dias = DiasDesdeCivil(anio, static_cast<unsigned>(mes), static_cast<unsigned>(dia)) - kDiaSerialCero;
    // The fraction is the time of day and is subtracted when the day is negative: 1899-12-29 06:00
    // has dias = -1 and fraccion = 0.25, giving -1.25 and not -0.75. DesdeSerial relies on the
    // same convention.
    const double fraccion = static_cast<double>(((hora * 60LL + minuto) * 60LL + segundo) * 1000LL + milisegundo) /
                            static_cast<double>(kMsPorDia);
    // Before the zero day the old serial keeps the time of day positive.
    return dias >= 0 ? static_cast<double>(dias) + fraccion : static_cast<double>(dias) - fraccion;
}

FechaHora FechaHora::DesdeSerial(double serial) {
    // Truncating toward zero and taking the absolute fraction undoes Serial: -1.25 splits into day
    // -1 and 0.25, which is 06:00 on 1899-12-29.
    const double dias = std::trunc(serial);
    const double fraccion = std::fabs(serial - dias);
    // Rounds to the nearest millisecond because a binary fraction seldom holds one exactly. If the
    // result reaches a full 86400000, DesdeMs carries it into the next day.
    long long ms = std::llround(fraccion * static_cast<double>(kMsPorDia));
    return DesdeMs((static_cast<long long>(dias) + kDiaSerialCero) * kMsPorDia + ms);
}

// Milliseconds are left out, so two moments within the same second give the same text.
std::string FechaHora::Iso() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", anio, mes, dia, hora, minuto, segundo);
    return buf;
}

// Goes through a plain millisecond count, so carries across days, months and years come from
// DesdeMs. A negative ms moves back in time.
FechaHora FechaHora::Mas(long long ms) const { return DesdeMs(MsDesdeEpoca(*this) + ms); }

// ------------------------------------------------------------- controls ---
namespace {
// Sets only what the builders share; the other fields keep the defaults of Control, such as Index
// -1, visible and enabled.
Control Base(std::string nombre, TipoControl tipo, int left, int top, int width, int height) {
    Control c;
    c.Name = std::move(nombre);
    c.Kind = tipo;
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
    return c;
}
}  // namespace

Control Etiqueta(std::string nombre, int left, int top, int width, int height, std::string caption) {
    Control c = Base(std::move(nombre), TipoControl::Label, left, top, width, height);
    c.Caption = std::move(caption);
    return c;
}

Control Imagen(std::string nombre, int left, int top, int width, int height, std::string picture) {
    Control c = Base(std::move(nombre), TipoControl::Image, left, top, width, height);
    c.Picture = std::move(picture);
    return c;
}

Control BotonImagen(std::string nombre, int left, int top, int width, int height, std::string picture,
                    std::string toolTip) {
    Control c = Base(std::move(nombre), TipoControl::ImageButton, left, top, width, height);
    c.Picture = std::move(picture);
    c.ToolTipText = std::move(toolTip);
    return c;
}

Control Boton(std::string nombre, int left, int top, int width, int height, std::string caption) {
    Control c = Base(std::move(nombre), TipoControl::CommandButton, left, top, width, height);
    c.Caption = std::move(caption);
    return c;
}

Control CajaTexto(std::string nombre, int left, int top, int width, int height, std::string texto) {
    Control c = Base(std::move(nombre), TipoControl::TextBox, left, top, width, height);
    c.Text = std::move(texto);
    // Control starts out transparent, which suits labels; entry boxes and lists need their own
    // background painted.
    c.BackStyleOpaque = true;
    return c;
}

Control Combo(std::string nombre, int left, int top, int width, int height, std::vector<std::string> items,
              std::string texto) {
    Control c = Base(std::move(nombre), TipoControl::ComboBox, left, top, width, height);
    c.Items = std::move(items);
    c.Text = std::move(texto);
    c.BackStyleOpaque = true;
    return c;
}

Control Lista(std::string nombre, int left, int top, int width, int height, std::vector<std::string> items) {
    Control c = Base(std::move(nombre), TipoControl::ListBox, left, top, width, height);
    c.Items = std::move(items);
    c.BackStyleOpaque = true;
    return c;
}

// ------------------------------------------------------- text metrics ---
namespace {

// Advance widths of the printable ASCII letters (32..126) in thousandths of
// the font size.
constexpr short kAnchos[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,   // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @..O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P.._
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // `..o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};       // p..~

// A letter outside ASCII: the accented letters of Spanish measure as their
// base letter; anything else as a wide letter.
int AnchoNoAscii(char32_t c) {
    static constexpr std::pair<std::u32string_view, char> kBases[] = {
        {U"áàäâ", 'a'}, {U"éèëê", 'e'}, {U"íìïî", 'i'}, {U"óòöô", 'o'}, {U"úùüû", 'u'}, {U"ñ", 'n'},
        {U"ÁÀÄÂ", 'A'}, {U"ÉÈËÊ", 'E'}, {U"ÍÌÏÎ", 'I'}, {U"ÓÒÖÔ", 'O'}, {U"ÚÙÜÛ", 'U'}, {U"Ñ", 'N'},
    };
    // An accented letter takes the width of its base letter, found at offset base - 32 because
    // kAnchos starts at the blank: ñ maps to n, entry 78, which is 556.
    for (const auto& [letras, base] : kBases)
        if (letras.find(c) != std::u32string_view::npos) return kAnchos[base - 32];
    return 833;
}

// The next code point of UTF-8 text at i (a stray byte counts as one letter).
char32_t Siguiente(std::string_view s, std::size_t& i) {
    // Consumes at least one byte, so loops over a text move forward. The caller must make sure
    // that i is below s.size().
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    const int mas = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // Keeps the payload bits of the lead byte, fewer as the sequence gets longer. For ñ, the bytes
    // C3 B1, mas is 1 and the mask 0x1F leaves 3; then (3 << 6) | 0x31 gives 0xF1.
    char32_t c = b & (0x3F >> mas);
    // Stops at the end of the text or at a byte that does not continue the letter, so a truncated
    // sequence neither reads past the end nor swallows the next letter.
    for (int k = 0; k < mas && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

}  // namespace

// Adds whole thousandths and scales once at the end. "Hola" sums 722 + 556 + 222 + 556 = 2056, so
// at 10 points it is 20.56 points wide, and about 22.6 in bold.
double AnchoDeTexto(std::string_view texto, double puntos, bool negrita) {
    long milesimas = 0;
    for (std::size_t i = 0; i < texto.size();) {
        const char32_t c = Siguiente(texto, i);
        // Control characters, line breaks included, count as zero width.
        milesimas += c >= 32 && c <= 126 ? kAnchos[c - 32] : c < 32 ? 0 : AnchoNoAscii(c);
    }
    return static_cast<double>(milesimas) * puntos / 1000.0 * (negrita ? 1.1 : 1.0);
}

// Fills lines greedily: a word joins the current line while the result still fits. Runs of blanks
// shrink to one, and an empty or blank text gives no lines at all.
std::vector<std::string> PartirEnLineas(std::string_view texto, double puntos, bool negrita, double ancho) {
    std::vector<std::string> lineas;
    std::string linea;
    const auto cabe = [&](std::string_view t) { return AnchoDeTexto(t, puntos, negrita) <= ancho; };
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && texto[i] == ' ') ++i;
        if (i >= texto.size()) break;
        std::size_t fin = texto.find(' ', i);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string_view palabra = texto.substr(i, fin - i);
        i = fin;
        const std::string junto = linea.empty() ? std::string(palabra) : linea + " " + std::string(palabra);
        if (cabe(junto)) {
            linea = junto;
            continue;
        }
        if (!linea.empty()) lineas.push_back(std::move(linea));
        // The string was just moved from, so its content is unspecified until it is cleared.
        linea.clear();
        // A word longer than a line is cut between letters.
        while (!cabe(palabra)) {
            // Finds the longest prefix that fits by advancing a whole letter at a time. Cutting at
            // a byte count instead could split a UTF-8 sequence between two lines.
            std::size_t corte = 0, j = 0;
            while (j < palabra.size()) {
                std::size_t k = j;
                Siguiente(palabra, k);
                if (!cabe(palabra.substr(0, k))) break;
                corte = j = k;
            }
            // Takes one letter even though it is too wide; otherwise nothing would be removed from
            // palabra and the loop would not end.
            if (corte == 0) Siguiente(palabra, corte);  // not even one letter fits: one per line
            lineas.emplace_back(palabra.substr(0, corte));
            palabra.remove_prefix(corte);
        }
        // The rest of a cut word starts the current line, so the next word can still join it.
        linea = std::string(palabra);
    }
    if (!linea.empty()) lineas.push_back(std::move(linea));
    return lineas;
}

// Unlike PartirEnLineas it never cuts a word, so it tells whether breaking at blanks alone is
// enough. Two blanks in a row give an empty word, which measures 0.
bool PalabrasCaben(std::string_view texto, double puntos, bool negrita, double ancho) {
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t fin = texto.find(' ', i);
        if (fin == std::string_view::npos) fin = texto.size();
        if (AnchoDeTexto(texto.substr(i, fin - i), puntos, negrita) > ancho) return false;
        i = fin + 1;
    }
    return true;
}

// Tries sizes from large to small and keeps the first that fits. It measures with c.FontBold, so
// the weight has to be set before the call; position and size of the control are not changed.
bool AjustaTextoAlControl(Control& c, double puntos, double minimo) {
    const std::string& texto = c.Kind == TipoControl::Label ? c.Caption : c.Text;
    // The box in points, less a little: the toolkit's own rounding and the
    // label's inner margin.
    const double ancho = c.Width * 72.0 / 96.0 * 0.95;
    // The small tolerance keeps floating-point rounding from skipping a step that lands on minimo.
    for (double p = puntos; p >= minimo - 1e-9; p -= 0.5) {
        // Blanks count as written on one line; a text wider than the box
        // wraps (at a blank: the toolkit breaks lines only there, so every
        // word must fit a line).
        const std::size_t nLineas = AnchoDeTexto(texto, p, c.FontBold) <= ancho
                                        ? 1
                                        : std::max<std::size_t>(2, PartirEnLineas(texto, p, c.FontBold, ancho).size());
        // Once the text is wider than the box, nLineas is at least 2, because PartirEnLineas drops
        // repeated blanks and might return a single line. Two lines at 9 points need 2 * 12 * 1.2
        // = 28.8 pixels.
        const double alto = static_cast<double>(nLineas) * PuntosAPixeles(p) * kInterlineado;
        if (PalabrasCaben(texto, p, c.FontBold, ancho) && alto <= c.Height) {
            c.FontSize = p;
            c.WordWrap = nLineas > 1;
            return true;
        }
    }
    // The control is changed on failure too, so a caller that ignores the result still gets the
    // smallest size, wrapped.
    c.FontSize = minimo;
    c.WordWrap = true;
    return false;
}

// ---------------------------------------------------------------- Timer ---
Timer::Timer(Form& dueno, std::string nombre, int intervalo, bool habilitado, std::function<void()> alTick)
    : dueno_(dueno), nombre_(std::move(nombre)), intervalo_(intervalo), habilitado_(habilitado),
      alTick_(std::move(alTick)) {
    // For a timer added in a window's constructor this does nothing, since the window has no
    // runtime yet; Carga starts the count later. On a loaded window the count starts here.
    Reprograma();
}

void Timer::SetInterval(int ms) {
    intervalo_ = ms;
    Reprograma();
}

void Timer::SetEnabled(bool habilitado) {
    // Setting the current value again does not restart the count, whereas SetInterval restarts it
    // even with an unchanged interval.
    if (habilitado == habilitado_) return;
    habilitado_ = habilitado;
    Reprograma();
}

// Stores an absolute deadline on the backend's clock. It does so for disabled timers and zero
// intervals as well; ProximoVencimiento and DisparaTimers are what skip those.
void Timer::Reprograma() {
    if (dueno_.forms_ != nullptr) {
        vence_ = dueno_.forms_->Milisegundos() + intervalo_;
        dueno_.forms_->TimerCambiado(*this);
    }
}

// ----------------------------------------------------------------- Form ---
Form::Form() = default;
Form::~Form() = default;

Forms& Form::App() const {
    // forms_ is set by Carga and not cleared on unload, so this fails for a window that was never
    // loaded. For an unloaded one, Show and Hide return without effect instead.
    if (forms_ == nullptr)
        throw ErrorDeEjecucion(91, "Variable de objeto o bloque With no establecido", nombre_);
    return *forms_;
}

void Form::Show(int modal, Form* owner) { App().Show(*this, modal, owner); }
void Form::Hide() { App().Hide(*this); }

void Form::Move(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    // A negative size means keep the current one, which is what the default arguments do. No event
    // is raised here; Sincroniza notices a changed size later.
    if (width >= 0) Width = width;
    if (height >= 0) Height = height;
}

Control& Form::AddControl(Control c) {
    // Controls are stored by value in a vector, so adding another may move them and invalidate
    // references returned earlier by AddControl or Ctl. Finish adjusting one control before adding
    // the next.
    controles_.push_back(std::move(c));
    return controles_.back();
}

// Name and array index must both match, and the first match wins. With the default index -1, an
// element of a control array is not found.
const Control& Form::Ctl(std::string_view nombre, int indice) const {
    for (const Control& c : controles_)
        if (c.Index == indice && MismoNombre(c.Name, nombre)) return c;
    throw ErrorDeEjecucion(730, "No se encontró el control " + std::string(nombre) +
                                    (indice >= 0 ? "(" + std::to_string(indice) + ")" : std::string()),
                           nombre_);
}

Control& Form::Ctl(std::string_view nombre, int indice) {
    return const_cast<Control&>(static_cast<const Form&>(*this).Ctl(nombre, indice));
}

bool Form::HasControl(std::string_view nombre, int indice) const {
    return std::any_of(controles_.begin(), controles_.end(),
                       [&](const Control& c) { return c.Index == indice && MismoNombre(c.Name, nombre); });
}

void Form::SetText(std::string_view nombre, std::string texto, int indice) {
    // The new text is in place before the handlers run, so they read the new value. An unknown
    // control throws here, before any handler is called.
    Ctl(nombre, indice).Text = std::move(texto);
    auto corre = [&] {
        for (std::size_t i = 0; i < cambios_.size(); ++i)
            if (MismoNombre(cambios_[i].control, nombre)) {
                auto h = cambios_[i].h;  // the handler may register others
                h(indice);
            }
    };
    // Going through Despacha keeps the window alive if a handler unloads it while the loop is
    // still reading cambios_. A window without a runtime, for instance under construction, runs
    // the handlers directly.
    if (forms_ != nullptr) forms_->Despacha(corre);
    else corre();
}

void Form::SetListIndex(std::string_view nombre, int indice) {
    Control& c = Ctl(nombre);
    // With three items, -1 to 2 is accepted; with an empty list, only -1.
    if (indice < -1 || indice >= static_cast<int>(c.Items.size()))
        throw ErrorDeEjecucion(380, "Valor de propiedad no válido", nombre_);
    c.ListIndex = indice;
    // Choosing -1 leaves the previous text in place. The text is assigned directly, so Change
    // handlers do not run, only Click handlers.
    if (indice >= 0) c.Text = c.Items[static_cast<std::size_t>(indice)];
    auto corre = [&] {
        for (std::size_t i = 0; i < clics_.size(); ++i)
            if (MismoNombre(clics_[i].control, nombre)) {
                // Works on a copy, since a handler that registers another may reallocate clics_
                // and destroy the function being run.
                auto h = clics_[i].h;
                h(-1);
            }
    };
    if (forms_ != nullptr) forms_->Despacha(corre);
    else corre();
}

void Form::OnClick(std::string_view control, std::function<void()> h) {
    // The wrapper drops the array index, so plain and indexed handlers share one list and run in
    // the order they were registered.
    clics_.push_back({std::string(control), [h = std::move(h)](int) { h(); }});
}

void Form::OnClickIndex(std::string_view control, std::function<void(int)> h) {
    clics_.push_back({std::string(control), std::move(h)});
}

void Form::OnChange(std::string_view control, std::function<void()> h) {
    cambios_.push_back({std::string(control), [h = std::move(h)](int) { h(); }});
}

Timer& Form::AddTimer(std::string nombre, int intervalo, bool habilitado, std::function<void()> alTick) {
    // Timers are held by pointer, so references to them stay valid when more are added, unlike
    // references to controls.
    timers_.push_back(std::make_unique<Timer>(*this, std::move(nombre), intervalo, habilitado, std::move(alTick)));
    return *timers_.back();
}

Timer& Form::Tmr(std::string_view nombre) {
    for (auto& t : timers_)
        if (MismoNombre(t->Name(), nombre)) return *t;
    throw ErrorDeEjecucion(730, "No se encontró el control " + std::string(nombre), nombre_);
}

// ---------------------------------------------------------------- Forms ---
Forms::Forms(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) { backend_->Conecta(*this); }

Forms::~Forms() {
    // Windows still loaded lose their backend window without query-unload or unload events. The
    // forms are then destroyed explicitly, while the backend and the other members still exist.
    for (auto& f : cargados_) {
        if (!f->descargado_) backend_->Destruida(*f);
    }
    cargados_.clear();
    pendientes_.clear();
}

void Forms::Carga(std::unique_ptr<Form> f, std::string_view nombre) {
    Form& ref = *f;
    // Name, runtime and list entry are set before Form_Load runs, so the handler can use App(),
    // and a Get for the same name finds this window instead of loading a second one.
    ref.nombre_ = std::string(nombre);
    ref.forms_ = this;
    cargados_.push_back(std::move(f));
    backend_->Creada(ref);
    // Restarts the timers now that forms_ is set, so their intervals count from loading and not
    // from construction.
    for (auto& t : ref.timers_) t->Reprograma();
    Despacha([&] { ref.Form_Load(); });
}

Form* Forms::Find(std::string_view nombre) const {
    for (const auto& f : cargados_)
        if (!f->descargado_ && MismoNombre(f->nombre_, nombre)) return f.get();
    return nullptr;
}

std::vector<Form*> Forms::Loaded() const {
    // A snapshot, so callers can walk it while handlers load or unload windows and change
    // cargados_.
    std::vector<Form*> r;
    for (const auto& f : cargados_)
        if (!f->descargado_) r.push_back(f.get());
    return r;
}

void Forms::Show(Form& f, int modal, Form* owner) {
    if (terminado_ || f.descargado_ || f.forms_ != this) return;
    // Showing without an owner keeps the one given earlier.
    if (owner != nullptr) f.owner_ = owner;
    const bool antes = f.visible_;
    f.visible_ = true;
    f.modal_ = modal != vbModeless;
    if (!antes) {
        Despacha([&] {
            // The sizes last seen start at -1, so the first showing normally raises Form_Resize,
            // before Form_Activate. Showing a window that is already visible raises neither here.
            if (f.Width != f.anchoVisto_ || f.Height != f.altoVisto_) Redimensiona(f);
            if (!f.descargado_) f.Form_Activate();
        });
    }
    Sincroniza();
    if (f.descargado_ || terminado_ || !f.visible_) return;
    backend_->Muestra(f, f.modal_);
}

void Forms::Hide(Form& f) {
    if (f.descargado_ || f.forms_ != this) return;
    f.visible_ = false;
    f.modal_ = false;
    backend_->Oculta(f);
}

bool Forms::Unload(Form& f, int reason) {
    // enQueryUnload_ stops recursion: a query-unload handler that unloads its own window gets
    // false, and the outer call carries on.
    if (terminado_ || f.descargado_ || f.enQueryUnload_ || f.forms_ != this) return false;
    f.enQueryUnload_ = true;
    int cancel = 0;
    try {
        Despacha([&] {
            f.Form_QueryUnload(cancel, reason);
            // Form_Unload runs only if the query did not cancel, and it can still cancel by
            // itself; any nonzero value counts.
            if (cancel == 0) f.Form_Unload(cancel);
        });
    } catch (...) {
        // Without this reset a handler that throws would leave the window impossible to unload
        // from then on.
        f.enQueryUnload_ = false;
        throw;
    }
    if (terminado_) return false;
    if (cancel != 0) {
        f.enQueryUnload_ = false;
        return false;
    }
    // Marked before the backend is told, so that Find, Show and the timer scans already ignore the
    // window during Destruida.
    f.descargado_ = true;
    f.visible_ = false;
    f.modal_ = false;
    backend_->Destruida(f);
    auto it = std::find_if(cargados_.begin(), cargados_.end(), [&](const auto& p) { return p.get() == &f; });
    if (it != cargados_.end()) {
        // Ownership moves to pendientes_ instead of ending here, because the caller may be running
        // inside one of this window's own handlers.
        pendientes_.push_back(std::move(*it));
        cargados_.erase(it);
    }
    // Outside any handler the window is destroyed at once, so the caller must not use f after a
    // true result.
    if (profundidad_ == 0) Recolecta();
    return true;
}

bool Forms::Unload(std::string_view nombre, int reason) {
    Form* f = Find(nombre);
    return f != nullptr && Unload(*f, reason);
}

int Forms::MsgBox(std::string_view texto, int estilo, std::string_view titulo) {
    if (terminado_) return vbOK;
    // Passes on what the running handler has changed so far, so the user sees it while the box is
    // open.
    Sincroniza();
    return backend_->MsgBox(std::string(texto), estilo, std::string(titulo));
}

void Forms::DoEvents() {
    if (terminado_) return;
    Sincroniza();
    backend_->DoEvents();
}

void Forms::Sleep(int ms) {
    if (ms > 0) backend_->Sleep(ms);
}

FechaHora Forms::Now() { return backend_->Ahora(); }
long long Forms::Milisegundos() { return backend_->Milisegundos(); }
Tamano Forms::Pantalla() { return backend_->Pantalla(); }

void Forms::End() {
    // Set before the callbacks run, so they cannot start new events: Despacha refuses from here
    // on.
    terminado_ = true;
    for (auto& f : cargados_) f->visible_ = false;
    for (auto& h : alTerminar_) {
        // Each callback has its own guard, so one that throws does not keep the rest from running.
        try {
            h();
        } catch (...) {
        }
    }
    backend_->Termina();
    std::abort();  // Termina does not return
}

bool Forms::Despacha(const std::function<void()>& cuerpo) {
    if (terminado_) {
        // After the end, a call from outside is simply refused, while one made inside a running
        // handler throws so that the handler unwinds too.
        if (profundidad_ == 0) return false;
        throw FinDelPrograma{};
    }
    // If a click handler calls SetText, the depth goes 1, 2, 1, 0, and cleanup happens only on
    // reaching 0. Each path out of cuerpo, exceptions included, has to take its level back.
    ++profundidad_;
    try {
        cuerpo();
    } catch (const FinDelPrograma&) {
        // The end signal is swallowed at the outermost level and passed on by inner ones. Other
        // exceptions reach the caller even from the outermost level, after the cleanup.
        if (--profundidad_ == 0) {
            Recolecta();
            return false;
        }
        throw;
    } catch (...) {
        if (--profundidad_ == 0) {
            Recolecta();
            Sincroniza();
        }
        throw;
    }
    if (--profundidad_ == 0) {
        Recolecta();
        Sincroniza();
    }
    return !terminado_;
}

void Forms::Recolecta() {
    // Destroying a form may run code that unloads another; take them in turns.
    while (!pendientes_.empty()) {
        auto lote = std::move(pendientes_);
        pendientes_.clear();
        lote.clear();
    }
}

void Forms::Redimensiona(Form& f) {
    // Records the size before the handler runs, so a size that Form_Resize itself changes differs
    // again and is picked up by a later Sincroniza.
    f.anchoVisto_ = f.Width;
    f.altoVisto_ = f.Height;
    f.Form_Resize();
}

void Forms::Sincroniza() {
    if (terminado_) return;
    // Windows resized by the code that just ran hear of it first.
    if (profundidad_ == 0 && !redimensionando_) {
        redimensionando_ = true;
        for (Form* f : Loaded()) {
            if (terminado_) break;
            if (!f->descargado_ && f->visible_ && (f->Width != f->anchoVisto_ || f->Height != f->altoVisto_)) {
                try {
                    Despacha([&] { Redimensiona(*f); });
                } catch (...) {
                    // Left set, the flag would suppress later resize detection for good.
                    redimensionando_ = false;
                    throw;
                }
            }
        }
        redimensionando_ = false;
    }
    if (terminado_) return;
    // Hidden windows are passed on too, so their backend windows are current before they are
    // shown.
    for (auto& f : cargados_)
        if (!f->descargado_) backend_->Sincroniza(*f);
}

namespace {
Control* ControlActivo(Form& f, std::string_view control, int indice) {
    // Checked first because Ctl throws for an unknown name, while user input aimed at a missing
    // control should just be refused.
    if (!f.HasControl(control, indice)) return nullptr;
    Control& c = f.Ctl(control, indice);
    return (c.Visible && c.Enabled) ? &c : nullptr;
}
}  // namespace

bool Forms::Clic(Form& f, std::string_view control, int indice) {
    if (terminado_ || f.descargado_ || !f.visible_) return false;
    // An empty name stands for the window's background. For a control, the result is true even if
    // no handler is registered for it.
    if (control.empty()) {
        Despacha([&] { f.Form_Click(); });
        return true;
    }
    if (ControlActivo(f, control, indice) == nullptr) return false;
    Despacha([&] {
        for (std::size_t i = 0; i < f.clics_.size(); ++i)
            if (MismoNombre(f.clics_[i].control, control)) {
                auto h = f.clics_[i].h;
                h(indice);
            }
    });
    return true;
}

bool Forms::Escribe(Form& f, std::string_view control, std::string texto, int indice) {
    if (terminado_ || f.descargado_ || !f.visible_) return false;
    const Control* c = ControlActivo(f, control, indice);
    if (c == nullptr || c->Locked) return false;  // a locked box is read, not typed into
    if (c->MaxLength > 0) {
        // The box takes no more letters than its limit.
        std::size_t i = 0;
        // The limit counts letters, not bytes: with MaxLength 2, "ñandú" is cut to "ña", which
        // takes 3 bytes. Text set by the program through SetText is not limited.
        for (int n = 0; n < c->MaxLength && i < texto.size(); ++n) Siguiente(texto, i);
        texto.resize(i);
    }
    f.SetText(control, std::move(texto), indice);
    return true;
}

bool Forms::Elige(Form& f, std::string_view control, int listIndex, int indice) {
    if (terminado_ || f.descargado_ || !f.visible_) return false;
    if (ControlActivo(f, control, indice) == nullptr) return false;
    // The control checks return false, but a listIndex outside the items throws error 380 from
    // SetListIndex.
    f.SetListIndex(control, listIndex);
    return true;
}

void Forms::Redimensionado(Form& f) {
    if (terminado_ || f.descargado_) return;
    // Raises Form_Resize without comparing sizes, so Width and Height must already hold the new
    // values when this is called.
    Despacha([&] { Redimensiona(f); });
}

void Forms::Movido(Form& f, int left, int top) {
    // Only records where the window now is; no event is raised and nothing is sent back to the
    // backend.
    f.Left = left;
    f.Top = top;
}

bool Forms::Cierra(Form& f, int reason) {
    bool hecho = false;
    // Inside Despacha the depth is at least 1, so Unload defers destruction. An outermost call
    // destroys the window before returning, so f must not be used after a true result.
    Despacha([&] { hecho = Unload(f, reason); });
    return hecho;
}

bool Forms::CierraTodo(int reason) {
    bool todos = true;
    // The surrounding Despacha keeps unloaded windows in pendientes_ until the loop is over, so
    // the pointers from Loaded() can still be tested for descargado_.
    Despacha([&] {
        for (Form* f : Loaded()) {
            if (terminado_) return;
            if (!f->descargado_ && !Unload(*f, reason)) {
                // The first refusal stops the loop; windows unloaded before it stay unloaded.
                todos = false;
                return;
            }
        }
    });
    return todos && !terminado_;
}

long long Forms::ProximoVencimiento() const {
    long long r = -1;
    for (const auto& f : cargados_) {
        if (f->descargado_) continue;
        // A negative r means none found yet. Timers whose handler is running are left out,
        // matching what DisparaTimers would pick.
        for (const auto& t : f->timers_)
            if (t->habilitado_ && t->intervalo_ > 0 && !t->enCurso_ && (r < 0 || t->vence_ < r)) r = t->vence_;
    }
    return r;
}

void Forms::DisparaTimers() {
    while (!terminado_) {
        const long long ahora = backend_->Milisegundos();
        Timer* elegido = nullptr;
        // The scan starts afresh after each tick, since a handler may have added, stopped or
        // unloaded timers. On equal deadlines the strict comparison favours the window loaded
        // first, then the timer added first.
        for (const auto& f : cargados_) {
            if (f->descargado_) continue;
            for (const auto& t : f->timers_)
                if (t->habilitado_ && t->intervalo_ > 0 && !t->enCurso_ && t->vence_ <= ahora &&
                    (elegido == nullptr || t->vence_ < elegido->vence_))
                    elegido = t.get();
        }
        if (elegido == nullptr) return;
        Timer& t = *elegido;
        // Counts from now and not from the missed deadline, so late ticks do not pile up: interval
        // 100, due at 1000 and run at 1350, ticks once and is next due at 1450. Set before the
        // handler, so a SetInterval inside it prevails.
        t.vence_ = ahora + t.intervalo_;
        Despacha([&t] {
            // Clears enCurso_ even when the handler throws; otherwise the timer would never be
            // picked again.
            struct Fin {
                Timer& t;
                ~Fin() { t.enCurso_ = false; }
            } fin{t};
            // A handler can open a message box or call DoEvents, during which timers keep ticking;
            // the mark keeps this one from starting inside itself.
            t.enCurso_ = true;
            auto h = t.alTick_;
            if (h) h();
        });
    }
}

void Forms::TimerCambiado(Timer&) {}

}  // namespace tervoxa::forms
