#pragma once
// The forms runtime: windows in the old desktop style, independent of any
// widget toolkit.
//
// A window is a `Form` subclass that declares its controls as data in its
// constructor and overrides the event handlers it needs (Form_Load,
// Form_QueryUnload, ...). Control clicks and timer ticks are callbacks
// registered by name. `Forms` holds the loaded windows and drives them:
// touching a window through Get<T>() loads it, Show/Hide/Unload change its
// state, timers tick only while events are being processed (including while
// a modal message box is open), MsgBox asks the user, Sleep blocks.
//
// What the user sees and does comes through a `Backend`: the headless one
// in this library (virtual clock, scripted answers; see headless.hpp) or the
// Qt one in platform/forms_qt.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/error.hpp"

namespace tervoxa::forms {

// ---------------------------------------------------------------- units ---
// Sizes in the window designs are partly in twips: 15 twips make one pixel.
inline constexpr int TwipsPorPixel = 15;
// Twips to pixels, to the nearest whole pixel.
constexpr int Px(int twips) { return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15); }
constexpr int Twips(int pixeles) { return pixeles * TwipsPorPixel; }

// Colours are longs as the old language has them: red + 256*green + 65536*blue.
constexpr std::uint32_t RGB(int r, int g, int b) {
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           (static_cast<std::uint32_t>(b & 0xFF) << 16);
}
inline constexpr std::uint32_t ColorCian = RGB(0, 255, 255);   // &HFFFF00
inline constexpr std::uint32_t ColorRojo = RGB(255, 0, 0);     // 255
inline constexpr std::uint32_t ColorBlanco = RGB(255, 255, 255);

// ----------------------------------------------------------- MsgBox ---
// Buttons, icons and answers of a message box.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Unload reasons a window's query-unload receives.
inline constexpr int vbFormControlMenu = 0;  // the user closed the window
inline constexpr int vbFormCode = 1;         // Unload called by the program
inline constexpr int vbAppWindows = 2;       // the desktop session is ending
inline constexpr int vbAppTaskManager = 3;   // terminated from outside
inline constexpr int vbFormMDIForm = 4;
inline constexpr int vbFormOwner = 5;

// Show styles.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// --------------------------------------------------------------- clock ---
// A local date and time as the clock gives it.
struct FechaHora {
    int anio = 1899, mes = 12, dia = 30, hora = 0, minuto = 0, segundo = 0, milisegundo = 0;
    // Serial date of the old language: days since 1899-12-30, the fraction
    // the time of day.
    double Serial() const;
    static FechaHora DesdeSerial(double serial);
    // "YYYY-MM-DD HH:MM:SS".
    std::string Iso() const;
    // This moment plus ms milliseconds (calendar arithmetic).
    FechaHora Mas(long long ms) const;
    friend bool operator==(const FechaHora&, const FechaHora&) = default;
};

struct Tamano {
    int ancho = 0;
    int alto = 0;
};

// ------------------------------------------------------------ controls ---
enum class TipoControl {
    Label,          // text
    Image,          // a picture
    ImageButton,    // a picture that is clicked (tool tip)
    CommandButton,  // a push button with a caption
    TextBox,        // one-line text entry
    ComboBox,       // drop-down list with an editable text
    ListBox,
};

enum class Alineacion { Izquierda = 0, Derecha = 1, Centro = 2 };

// One control as data. Positions and sizes are pixels relative to the
// window. Assign the fields freely; the backend shows the change after the
// running handler returns (or at the next DoEvents / MsgBox). Assigning Text
// does not raise the Change event: use Form::SetText for that.
struct Control {
    std::string Name;
    TipoControl Kind = TipoControl::Label;
    int Index = -1;  // element of a control array (ImgDigitos(0..9)); -1 for a single control
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Picture;      // picture: a resource name ("CUSTOM:101"), a path, or empty
    std::string Caption;      // label and button text
    std::string Text;         // text box / combo text
    std::string ToolTipText;
    bool Visible = true;
    bool Enabled = true;
    double FontSize = 0;      // points; 0 = the default size
    bool FontBold = false;
    std::string FontName;     // empty = the default face
    Alineacion Alignment = Alineacion::Izquierda;
    bool WordWrap = false;
    bool Locked = false;      // a text box the user reads but cannot change
    int MaxLength = 0;        // letters a text box takes from the user; 0 = no limit
    std::uint32_t ForeColor = 0;              // RGB(); black by default
    bool BackStyleOpaque = false;             // labels are transparent by default
    std::uint32_t BackColor = ColorBlanco;
    int TabIndex = -1;
    std::vector<std::string> Items;  // combo / list items
    int ListIndex = -1;              // chosen item, -1 none
    bool Drag = false;               // pressing it drags the window (like its background)
};

// Builders for the usual kinds; adjust the returned control further as needed:
//   auto& l = AddControl(Etiqueta("LblPreguntas", 272, 200, 41, 25));
//   l.FontSize = 15.75; l.Alignment = Alineacion::Centro;
Control Etiqueta(std::string nombre, int left, int top, int width, int height, std::string caption = {});
Control Imagen(std::string nombre, int left, int top, int width, int height, std::string picture = {});
Control BotonImagen(std::string nombre, int left, int top, int width, int height, std::string picture,
                    std::string toolTip);
Control Boton(std::string nombre, int left, int top, int width, int height, std::string caption);
Control CajaTexto(std::string nombre, int left, int top, int width, int height, std::string texto = {});
Control Combo(std::string nombre, int left, int top, int width, int height, std::vector<std::string> items,
              std::string texto = {});
Control Lista(std::string nombre, int left, int top, int width, int height, std::vector<std::string> items);

// ------------------------------------------------------- text metrics ---
// The windows' faces (Liberation Sans, Arial, Helvetica) share one set of
// widths; these measures let the program fit a text to its box before any
// toolkit draws it, with the same answer headless and on screen.
// Width of `texto` (UTF-8) in points at `puntos`; bold a little wider.
double AnchoDeTexto(std::string_view texto, double puntos, bool negrita = false);
// `texto` broken at blanks into lines no wider than `ancho` points; a word
// wider than the line on its own is cut between letters.
std::vector<std::string> PartirEnLineas(std::string_view texto, double puntos, bool negrita, double ancho);
// Every word of `texto` (between blanks) fits a line `ancho` points wide.
bool PalabrasCaben(std::string_view texto, double puntos, bool negrita, double ancho);
// Points to pixels on the screen (96 pixels to the inch), and the height of
// one line of text.
constexpr double PuntosAPixeles(double puntos) { return puntos * 96.0 / 72.0; }
inline constexpr double kInterlineado = 1.2;
// Makes a label's caption fit its box: the largest size from `puntos` down
// to `minimo`, in half points, at which its lines fit the box's width and
// height, wrapping when it needs more than one line. False when not even
// `minimo` fits (the label is left at `minimo`, wrapped).
bool AjustaTextoAlControl(Control& c, double puntos, double minimo);

class Form;
class Forms;

// A named window timer. Ticks only while its window is loaded, it is enabled
// and its interval is above 0; counting restarts when Enabled or Interval is
// set. A tick does not start again while the same timer's handler runs.
class Timer {
public:
    Timer(Form& dueno, std::string nombre, int intervalo, bool habilitado, std::function<void()> alTick);

    const std::string& Name() const { return nombre_; }
    int Interval() const { return intervalo_; }
    bool Enabled() const { return habilitado_; }
    void SetInterval(int ms);
    void SetEnabled(bool habilitado);

private:
    friend class Forms;
    void Reprograma();

    Form& dueno_;
    std::string nombre_;
    int intervalo_;
    bool habilitado_;
    std::function<void()> alTick_;
    long long vence_ = 0;     // monotonic ms at which it ticks next
    bool enCurso_ = false;    // its handler is running
};

// ---------------------------------------------------------------- Form ---
class Form {
public:
    Form();
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The name the window was loaded under ("FrmInicio").
    const std::string& Name() const { return nombre_; }

    // Properties. Pixels, relative to the screen. Assign freely (see Control).
    std::string Caption;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Picture;                   // background picture
    std::uint32_t BackColor = ColorBlanco;
    bool UsaColorClave = false;            // shape the window: KeyColor pixels become holes
    std::uint32_t KeyColor = ColorCian;
    bool TopMost = false;
    bool ShowInTaskbar = true;
    bool Borderless = true;                // no frame and no title bar
    bool DragByBackground = true;          // pressing the background moves the window
    std::string Icon;

    // Makes KeyColor transparent (the background takes that colour).
    void Transparenta(std::uint32_t clave) { KeyColor = clave; BackColor = clave; UsaColorClave = true; }

    bool Visible() const { return visible_; }
    bool Loaded() const { return forms_ != nullptr && !descargado_; }
    Form* Owner() const { return owner_; }
    Forms& App() const;  // the runtime the window is loaded in

    // Show, hide, unload this window (same as Forms::Show etc.).
    void Show(int modal = vbModeless, Form* owner = nullptr);
    void Hide();
    void Move(int left, int top, int width = -1, int height = -1);

    // ---- controls
    Control& AddControl(Control c);
    // The control by name (case-insensitive) and array index; throws
    // ErrorDeEjecucion 730 when there is none.
    Control& Ctl(std::string_view nombre, int indice = -1);
    const Control& Ctl(std::string_view nombre, int indice = -1) const;
    bool HasControl(std::string_view nombre, int indice = -1) const;
    std::vector<Control>& Controls() { return controles_; }
    const std::vector<Control>& Controls() const { return controles_; }

    // Sets a text box's or combo's text and raises its Change handler.
    void SetText(std::string_view nombre, std::string texto, int indice = -1);
    // Chooses a combo/list item (-1 none) and raises its Click handler.
    void SetListIndex(std::string_view nombre, int indice);

    // ---- handlers registered by control name (any array index)
    void OnClick(std::string_view control, std::function<void()> h);
    void OnChange(std::string_view control, std::function<void()> h);
    // With the array index of the control that was clicked.
    void OnClickIndex(std::string_view control, std::function<void(int)> h);

    // ---- timers
    Timer& AddTimer(std::string nombre, int intervalo, bool habilitado, std::function<void()> alTick);
    Timer& Tmr(std::string_view nombre);
    std::vector<std::unique_ptr<Timer>>& Timers() { return timers_; }

    // ---- events (override as needed)
    // Form_Resize runs when the window is first shown and whenever its
    // Width/Height have changed by the end of an event; Form_Activate when it
    // goes from hidden to shown.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& cancel, int reason) { (void)cancel; (void)reason; }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Resize() {}
    virtual void Form_Click() {}

private:
    friend class Forms;
    friend class Timer;
    struct Manejador {
        std::string control;
        std::function<void(int)> h;
    };

    std::string nombre_;
    Forms* forms_ = nullptr;
    Form* owner_ = nullptr;
    bool visible_ = false;
    bool descargado_ = false;
    bool enQueryUnload_ = false;
    bool modal_ = false;
    int anchoVisto_ = -1;  // size the last Form_Resize saw
    int altoVisto_ = -1;
    std::vector<Control> controles_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Manejador> clics_;
    std::vector<Manejador> cambios_;
};

// ------------------------------------------------------------- Backend ---
// What a toolkit provides to the runtime. Called by Forms only.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void Conecta(Forms& forms) { forms_ = &forms; }

    virtual void Creada(Form& f) = 0;        // loaded: build its window, hidden
    virtual void Destruida(Form& f) = 0;     // unloaded: drop its window
    // Show; when modal, return only once the window is hidden or unloaded.
    virtual void Muestra(Form& f, bool modal) = 0;
    virtual void Oculta(Form& f) = 0;
    // Properties or controls of f may have changed.
    virtual void Sincroniza(Form& f) = 0;
    // Modal box; timers keep ticking while it is open. Returns vbOK ... vbNo.
    virtual int MsgBox(const std::string& texto, int estilo, const std::string& titulo) = 0;
    // Runs pending events once (timers that are due included).
    virtual void DoEvents() = 0;
    // Blocks: no event and no timer runs meanwhile.
    virtual void Sleep(int ms) = 0;
    virtual FechaHora Ahora() = 0;
    virtual long long Milisegundos() = 0;    // monotonic, for timers
    virtual Tamano Pantalla() = 0;
    // Ends the program at once. Does not return.
    [[noreturn]] virtual void Termina() = 0;

protected:
    Forms* forms_ = nullptr;
};

// Thrown by the headless backend's Termina: unwinds to the entry point that
// delivered the event (click, time advance ...), which records the end.
// Not an std::exception, so failure handlers never catch it.
struct FinDelPrograma {};

// ---------------------------------------------------------------- Forms ---
class Forms {
public:
    explicit Forms(std::unique_ptr<Backend> backend);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    Backend& GetBackend() { return *backend_; }

    // The window loaded under `nombre`, loading it first (construct
    // T(args...), Form_Load once) when it is not; args are used only then.
    // Throws ErrorDeEjecucion 13 when a window of another class is loaded
    // under that name.
    template <class T, class... A>
    T& Get(std::string_view nombre, A&&... args) {
        static_assert(std::is_base_of_v<Form, T>);
        if (Form* f = Find(nombre)) {
            if (auto* t = dynamic_cast<T*>(f)) return *t;
            throw ErrorDeEjecucion(13, "No coinciden los tipos", std::string(nombre));
        }
        auto nuevo = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *nuevo;
        Carga(std::move(nuevo), nombre);
        return ref;
    }

    // A loaded window by name (case-insensitive), or nullptr. Never loads.
    Form* Find(std::string_view nombre) const;
    bool IsLoaded(std::string_view nombre) const { return Find(nombre) != nullptr; }
    // Loaded windows in load order.
    std::vector<Form*> Loaded() const;

    void Show(Form& f, int modal = vbModeless, Form* owner = nullptr);
    void Hide(Form& f);
    // Query-unload (may cancel), Form_Unload (may cancel), then the window
    // goes. Returns false when cancelled. A window already being unloaded, or
    // not loaded, is left alone (returns false). A window unloaded while any
    // handler runs is destroyed once the outermost handler has returned.
    bool Unload(Form& f, int reason = vbFormCode);
    bool Unload(std::string_view nombre, int reason = vbFormCode);

    int MsgBox(std::string_view texto, int estilo = vbOKOnly, std::string_view titulo = {});
    void DoEvents();
    void Sleep(int ms);
    FechaHora Now();
    long long Milisegundos();  // monotonic, ms
    Tamano Pantalla();
    // Ends the program at once: no query-unload, no unload events.
    [[noreturn]] void End();
    bool Terminado() const { return terminado_; }

    // Runs f after every End() before the process goes (flush stores).
    void AlTerminar(std::function<void()> f) { alTerminar_.push_back(std::move(f)); }

    // ---- entry points for backends (and headless test drivers)
    // Each returns whether the event was delivered: a hidden or disabled
    // control (or a hidden window) takes no click and no typing.
    bool Clic(Form& f, std::string_view control, int indice = -1);  // "" = the form itself
    bool Escribe(Form& f, std::string_view control, std::string texto, int indice = -1);
    bool Elige(Form& f, std::string_view control, int listIndex, int indice = -1);
    void Redimensionado(Form& f);
    void Movido(Form& f, int left, int top);
    // The user or the desktop closes the window (reason 0, 2, 3).
    bool Cierra(Form& f, int reason);
    // The desktop session ends / the task manager ends the program: every
    // loaded window gets query-unload with the reason; returns false when
    // one cancels.
    bool CierraTodo(int reason);
    // Ticks every timer that is due now, earliest first.
    void DisparaTimers();
    // Monotonic time of the next timer due, or -1.
    long long ProximoVencimiento() const;

    // Runs cuerpo as an event delivered from outside: deferred destruction
    // after it, End() caught at the outermost level. Returns false when the
    // program ended.
    bool Despacha(const std::function<void()>& cuerpo);
    int Profundidad() const { return profundidad_; }

    // Called by Timer.
    void TimerCambiado(Timer& t);

private:
    void Carga(std::unique_ptr<Form> f, std::string_view nombre);
    void Sincroniza();
    void Recolecta();
    void Redimensiona(Form& f);

    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<Form>> cargados_;
    std::vector<std::unique_ptr<Form>> pendientes_;  // unloaded, to destroy after the handler
    std::vector<std::function<void()>> alTerminar_;
    int profundidad_ = 0;
    bool terminado_ = false;
    bool redimensionando_ = false;
};

// Case-insensitive comparison of ASCII names.
bool MismoNombre(std::string_view a, std::string_view b);

}  // namespace tervoxa::forms
