/*
 * Shows forms as Qt widgets and carries what the user does back to them. The state lives in the
 * Form: Sincroniza copies it onto a window and its child widgets, while Qt signals go the other
 * way through Impl::Entrega, which runs the handler, turns an uncaught failure into a box and the
 * end of the program, and then checks whether the main loop may stop. The timer that ticks the
 * forms and the process signals, which arrive by a pipe, enter through Entrega as well. A window
 * can outlive its form for a while, so events test Vigente before they touch the form. Modal
 * windows block in a loop of their own inside Muestra, until Oculta or Destruida quits it.
 */
#include "platform/forms_qt/backend_qt.hpp"

#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <clocale>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "platform/resources/resources.hpp"

namespace tervoxa::forms {

namespace {

// Red is the low byte and blue the third: 0x0000FF is red, 0xFF0000 is blue. The top byte is
// ignored.
QColor Color(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// Form strings are UTF-8. The length is passed along, so a zero byte does not cut the text short.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string U(const QString& s) { return s.toUtf8().toStdString(); }

// Bytes of a picture named "TYPE:id" (an embedded resource) or a file path.
QByteArray BytesDeImagen(const std::string& nombre) {
    const auto dos = nombre.find(':');
    // A prefix of one letter is not taken for a type, so "C:12" has dos = 1 and is opened as a
    // file, while "PNG:101" has dos = 3 and is looked up as a resource.
    if (dos != std::string::npos && dos > 1 && dos + 1 < nombre.size()) {
        const std::string id = nombre.substr(dos + 1);
        if (id.find_first_not_of("0123456789") == std::string::npos) {
            if (auto r = recursos::Busca(nombre.substr(0, dos), std::stoi(id)))
                return QByteArray(reinterpret_cast<const char*>(r->data()), static_cast<qsizetype>(r->size()));
            // A well-formed resource name that is not found ends here; the disk is not tried.
            return {};
        }
    }
    QFile f(Q(nombre));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool EsSvg(const QByteArray& b) {
    // The tag need not come first, since an XML declaration or a comment may precede it, so the
    // start of the data is searched.
    const QByteArray ini = b.left(512);
    return ini.contains("<svg");
}

// The picture at the given size (0 x 0: its own size). Empty when missing.
QPixmap Imagen(const std::string& nombre, int ancho, int alto) {
    if (nombre.empty()) return {};
    // The size is part of the key because the stored pixmap is already at its final size. An empty
    // result is stored too, so a missing picture is not read again while the process lives.
    static std::map<std::tuple<std::string, int, int>, QPixmap> cache;
    const auto clave = std::make_tuple(nombre, ancho, alto);
    if (auto it = cache.find(clave); it != cache.end()) return it->second;
    const QByteArray b = BytesDeImagen(nombre);
    QPixmap px;
    if (EsSvg(b)) {
        QSvgRenderer svg(b);
        QSize t = svg.defaultSize();
        // Drawn straight at the wanted size, which keeps edges sharp where scaling a finished
        // bitmap would blur them. If either side is 0, the drawing's own size is used.
        if (ancho > 0 && alto > 0) t = QSize(ancho, alto);
        if (t.isValid() && !t.isEmpty()) {
            QImage img(t, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            svg.render(&p);
            p.end();
            px = QPixmap::fromImage(img);
        }
    } else if (!b.isEmpty()) {
        px.loadFromData(b);
        // The {} is Qt::IgnoreAspectRatio: both sides are met exactly, even if the picture is
        // distorted.
        if (!px.isNull() && ancho > 0 && alto > 0 && px.size() != QSize(ancho, alto))
            px = px.scaled(QSize(ancho, alto), {}, Qt::SmoothTransformation);  // stretched to the control
    }
    cache[clave] = px;
    return px;
}

// Read end, then write end; -1 means closed. It is global because a signal handler receives no
// pointer to the backend.
int g_tuberia[2] = {-1, -1};

// Runs in signal context, where Qt and the forms must not be touched but write() is allowed. It
// sends the signal number as one byte, and the notifier set in InstalaSenales does the work later
// from the event loop.
void AlRecibirSenal(int sig) {
    const unsigned char b = static_cast<unsigned char>(sig);
    if (g_tuberia[1] >= 0) {
        [[maybe_unused]] auto n = ::write(g_tuberia[1], &b, 1);
    }
}

}  // namespace

class VentanaQt;

namespace {

// Every box of ours is a dialog with a title and a close box only (no
// minimize or maximize box), on top, with the program's icon when a window
// of the program has one.
void VisteCaja(QMessageBox& caja, const Forms* forms) {
    // This call replaces the whole set of flags and hides a box already on screen, so it has to
    // come before exec().
    caja.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::WindowStaysOnTopHint);
    if (forms == nullptr) return;
    for (const Form* f : forms->Loaded())
        if (!f->Icon.empty()) {
            const QPixmap icono = Imagen(f->Icon, 32, 32);
            if (!icono.isNull()) caja.setWindowIcon(QIcon(icono));
            // The first form that names an icon settles it, even when that picture could not be
            // loaded.
            return;
        }
}

// A box telling of a failure that ends the program.
void CajaDeFalla(const QString& texto, const Forms* forms) {
    QMessageBox caja(QMessageBox::Critical, QStringLiteral("Tervoxa Nalvora"), texto);
    // The text may come from an error description, and Qt would otherwise guess whether it is
    // markup.
    caja.setTextFormat(Qt::PlainText);
    VisteCaja(caja, forms);
    caja.exec();
}

}  // namespace

// A read-only text of several lines (a task text): it wraps, scrolls, and
// reports a click like the other controls.
class TextoLecturaQt : public QPlainTextEdit {
public:
    TextoLecturaQt(QWidget* padre, std::function<void()> alClic) : QPlainTextEdit(padre), alClic_(std::move(alClic)) {
        setReadOnly(true);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Lines wrap: no bar across, and a thin margin leaves the text its room.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        document()->setDocumentMargin(2);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The base class goes first, so the text selection is finished before a form handler runs.
        QPlainTextEdit::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && alClic_) alClic_();
    }

private:
    std::function<void()> alClic_;
};

// What the windows, the timer and the loops share. The maps use the form's address as key and do
// not own the form.
struct BackendQt::Impl {
    BackendQt& dueno;
    // Stays null when the process already had an application object, which then is not ours to
    // destroy.
    std::unique_ptr<QApplication> app;
    // QPointer turns null by itself if Qt deletes the window, hence the null tests beside the
    // lookups.
    std::map<const Form*, QPointer<VentanaQt>> ventanas;
    // Each loop lives on the stack of a running Muestra call, which adds the entry and removes it
    // again. Others may only call quit() on it.
    std::map<const Form*, QEventLoop*> modales;
    // Points to the local loop of Ejecuta, and is null outside that call.
    QEventLoop* principal = nullptr;
    QTimer reloj;
    std::unique_ptr<QSocketNotifier> notificador;
    std::chrono::steady_clock::time_point inicio = std::chrono::steady_clock::now();

    explicit Impl(BackendQt& d) : dueno(d) {}

    Forms* F() const { return dueno.forms_; }
    // Whether f still has its window (events queued for an unloaded form are dropped).
    bool Vigente(const Form* f) const { return ventanas.count(f) != 0; }
    // While a shown window is being painted out of turn: form timers wait.
    bool pintando = false;

    // The test hook's folder (empty: off) and what each form's file holds.
    std::filesystem::path carpetaGeometria;
    // Lets PublicaGeometria skip writing a file whose text has not changed.
    std::map<const Form*, std::string> geometriaPublicada;

    void Entrega(const std::function<void()>& evento);
    void RevisaFin();
    void PintaYa(QWidget& v);
    void PublicaGeometria(const Form& f);
    void RetiraGeometria(const Form& f);
};

// One control's widget and what was applied to it last.
struct ControlQt {
    QPointer<QWidget> w;
    Control aplicado;
    // Forces each property to be applied once. Without it, a value equal to the default in
    // aplicado would look already applied to a fresh widget.
    bool nuevo = true;
};

// The window of one form. Sincroniza keeps copies of the colour, picture and flags it last
// applied; they show what has changed, and let paintEvent draw without reading the form, which may
// be unloaded before this window is deleted.
class VentanaQt : public QWidget {
public:
    VentanaQt(BackendQt::Impl& impl, Form& f) : impl_(impl), form_(f) {
        // Closing must not delete the widget: Destruida and the backend's destructor do that.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setObjectName(Q(f.Name()));
    }

    Form& form_ref() { return form_; }

    // Applies just the differences, in an order that matters: the picture comes before the
    // geometry because it may supply the size, the mask after both because it depends on them, and
    // the controls last.
    void Sincroniza() {
        Form& f = form_;
        // Window flags: changing them re-creates the native window, so only on change.
        Qt::WindowFlags fl = Qt::Window;
        if (f.Borderless) fl |= Qt::FramelessWindowHint;
        if (f.TopMost) fl |= Qt::WindowStaysOnTopHint;
        if (!f.ShowInTaskbar) fl |= Qt::Tool;
        if (fl != banderas_) {
            // setWindowFlags hides the window, so one that was on screen has to be shown again.
            const bool vis = isVisible();
            setWindowFlags(fl);
            banderas_ = fl;
            if (vis) show();
        }
        if (windowTitle() != Q(f.Caption)) setWindowTitle(Q(f.Caption));
        if (f.Icon != iconoNombre_) {
            iconoNombre_ = f.Icon;
            const QPixmap icono = f.Icon.empty() ? QPixmap() : Imagen(f.Icon, 32, 32);
            setWindowIcon(icono.isNull() ? QIcon() : QIcon(icono));
        }

        if (f.Picture != fondoNombre_) {
            fondoNombre_ = f.Picture;
            fondo_ = Imagen(f.Picture, 0, 0);
            // A form without a size takes that of its picture. It is written into the form itself,
            // so the geometry below and later reads agree: Width 0 with a 640 x 480 picture
            // becomes 640 x 480.
            if ((f.Width <= 0 || f.Height <= 0) && !fondo_.isNull()) {
                f.Width = fondo_.width();
                f.Height = fondo_.height();
            }
            mascaraLista_ = false;
            update();
        }
        const QRect g(f.Left, f.Top, std::max(1, f.Width), std::max(1, f.Height));
        if (geometry() != g) {
            setGeometry(g);
            mascaraLista_ = false;
        }
        if (f.BackColor != fondoColor_ || f.UsaColorClave != usaClave_ || f.KeyColor != clave_) {
            fondoColor_ = f.BackColor;
            usaClave_ = f.UsaColorClave;
            clave_ = f.KeyColor;
            mascaraLista_ = false;
            update();
        }
        // Building the mask scans the whole picture, so it is redone only after the picture, the
        // size or a colour setting has changed.
        if (!mascaraLista_) {
            mascaraLista_ = true;
            if (usaClave_ && !fondo_.isNull()) {
                // Scaled just as paintEvent stretches it, so the cut-out falls on the painted
                // pixels. MaskInColor makes the pixels of the key colour the transparent ones.
                const QPixmap px = fondo_.scaled(size());
                setMask(px.createMaskFromColor(Color(clave_), Qt::MaskInColor));
            } else {
                clearMask();
            }
        }
        auto& cs = f.Controls();
        // Widgets are paired with controls by position, so a control must keep its place in the
        // list. New controls at the end get empty entries, which SincronizaControl fills.
        if (controles_.size() < cs.size()) controles_.resize(cs.size());
        for (std::size_t i = 0; i < cs.size(); ++i) SincronizaControl(cs[i], controles_[i]);
    }

    // The window and its controls as the test hook publishes them.
    std::string Geometria() const {
        std::ostringstream s;
        // internalWinId() gives 0 while there is no native window, where winId() would create one
        // just by being asked.
        s << "ventana " << internalWinId() << ' ' << (isVisible() ? 1 : 0) << ' ' << width() << ' ' << height()
          << '\n';
        const auto& cs = form_.Controls();
        for (std::size_t i = 0; i < cs.size() && i < controles_.size(); ++i) {
            const QWidget* w = controles_[i].w;
            if (w == nullptr) continue;
            const QRect g = w->geometry();
            // isVisibleTo(this) tells the control's own state, even while the whole window is
            // hidden. A line reads like "control CmdIniciar -1 1 1 10 20 80 25": name, index,
            // visible, enabled, then x, y, width and height.
            s << "control " << cs[i].Name << ' ' << cs[i].Index << ' ' << (w->isVisibleTo(this) ? 1 : 0) << ' '
              << (w->isEnabled() ? 1 : 0) << ' ' << g.x() << ' ' << g.y() << ' ' << g.width() << ' ' << g.height()
              << '\n';
        }
        return s.str();
    }

    QWidget* Widget(const std::string& nombre, int indice) const {
        const auto& cs = form_.Controls();
        // Both limits are needed: a form may hold controls that have not been synchronized yet and
        // so have no entry here.
        for (std::size_t i = 0; i < cs.size() && i < controles_.size(); ++i)
            if (cs[i].Index == indice && MismoNombre(cs[i].Name, nombre)) return controles_[i].w;
        return nullptr;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The colour goes first, so it shows through the transparent parts of the picture.
        p.fillRect(rect(), Color(fondoColor_));
        if (!fondo_.isNull()) p.drawPixmap(rect(), fondo_);
    }

    void closeEvent(QCloseEvent* e) override {
        // The window manager asks: the form decides through its query-unload.
        e->ignore();
        Form* f = &form_;
        // The event is refused in any case. If the form agrees to close, its window goes away
        // through Destruida.
        impl_.Entrega([this, f] { if (impl_.Vigente(f)) impl_.F()->Cierra(*f, vbFormControlMenu); });
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && impl_.Vigente(&form_) && form_.DragByBackground) IniciaArrastre(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override { SigueArrastre(e); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Called for whichever button is released, so that the drag state is cleared. A release
        // that ends a drag is not a click.
        const bool arrastro = TerminaArrastre();
        if (e->button() == Qt::LeftButton && !arrastro) {
            Form* f = &form_;
            impl_.Entrega([this, f] { if (impl_.Vigente(f)) impl_.F()->Clic(*f, ""); });
        }
    }
    // Writes the new place back into the form; otherwise the next Sincroniza would return the
    // window to where it was before the user moved it.
    void moveEvent(QMoveEvent*) override {
        if (!impl_.Vigente(&form_)) return;
        form_.Left = x();
        form_.Top = y();
    }

public:
    // Dragging: the window manager moves it where it can; otherwise by hand.
    void IniciaArrastre(QMouseEvent* e) {
        arrastrando_ = true;
        movio_ = false;
        // The distance from the frame's corner to the pointer, because move() places the frame.
        // Pressed at (500, 300) with the frame at (450, 280) it is (50, 20), and a pointer at
        // (510, 310) then puts the frame at (460, 290).
        origen_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
        pulsado_ = e->globalPosition().toPoint();
    }
    // The move starts only once the pointer has really moved with the button
    // held: handing a plain click to the window manager would leave the window
    // following the pointer after the button is let go.
    void SigueArrastre(QMouseEvent* e) {
        if (!arrastrando_ || !(e->buttons() & Qt::LeftButton)) return;
        const QPoint g = e->globalPosition().toPoint();
        // One pixel across and one down make 2, still a click; two across and one down make 3, a
        // drag.
        if (!movio_ && (g - pulsado_).manhattanLength() < 3) return;
        if (!movio_ && windowHandle() != nullptr && QGuiApplication::platformName() == "xcb" &&
            windowHandle()->startSystemMove()) {
            // From here the window manager follows the pointer, so moving by hand stops. movio_
            // stays true, so that a release that still arrives is not taken for a click.
            arrastrando_ = false;
            movio_ = true;
            return;
        }
        movio_ = true;
        move(g - origen_);
    }
    // Tells whether the window really moved and clears the state, so a second call returns false
    // until the next drag.
    bool TerminaArrastre() {
        const bool m = movio_;
        arrastrando_ = false;
        movio_ = false;
        return m;
    }

private:
    void SincronizaControl(Control& c, ControlQt& q);

    BackendQt::Impl& impl_;
    Form& form_;
    Qt::WindowFlags banderas_ = Qt::Window;
    std::string fondoNombre_;
    std::string iconoNombre_;
    QPixmap fondo_;
    // The top byte is set, so this differs from a plain three-byte colour and the first Sincroniza
    // takes over the form's own.
    std::uint32_t fondoColor_ = 0xFFFFFFFF;
    bool usaClave_ = false;
    std::uint32_t clave_ = 0;
    bool mascaraLista_ = false;
    std::vector<ControlQt> controles_;
    bool arrastrando_ = false;
    bool movio_ = false;
    QPoint origen_, pulsado_;
};

namespace {

// Labels, pictures and picture buttons: a label that reports clicks and may
// drag its window.
class EtiquetaQt : public QLabel {
public:
    EtiquetaQt(VentanaQt* v, std::function<void()> alClic, std::function<bool()> arrastra)
        : QLabel(v), v_(v), alClic_(std::move(alClic)), arrastra_(std::move(arrastra)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // arrastra_ is asked at each press, so a change of the control's Drag counts at once.
        if (e->button() == Qt::LeftButton && arrastra_()) v_->IniciaArrastre(e);
    }
    // Qt sends the moves to the widget that was pressed, so they are passed on to the window that
    // is being dragged.
    void mouseMoveEvent(QMouseEvent* e) override { v_->SigueArrastre(e); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool arrastro = v_->TerminaArrastre();
        // The release also comes here when the pointer has left the label; letting go outside
        // cancels the click.
        if (e->button() == Qt::LeftButton && !arrastro && rect().contains(e->position().toPoint())) alClic_();
    }

private:
    VentanaQt* v_;
    std::function<void()> alClic_;
    std::function<bool()> arrastra_;
};

}  // namespace

// Creates the widget on the first call, then applies what differs from the last applied copy. Text
// and list position are compared with the widget itself, because the user can change them there
// without this method knowing.
void VentanaQt::SincronizaControl(Control& c, ControlQt& q) {
    Form* f = &form_;
    // Copies for the lambdas below, which outlive this call. They find the control again by name
    // and index, since a reference to c could go stale if the list of controls moves.
    const std::string nombre = c.Name;
    const int indice = c.Index;
    BackendQt::Impl* impl = &impl_;
    if (q.w == nullptr) {
        q.nuevo = true;
        switch (c.Kind) {
            case TipoControl::Label:
            case TipoControl::Image:
            case TipoControl::ImageButton: {
                auto* l = new EtiquetaQt(
                    this, [impl, f, nombre, indice] { impl->Entrega([=] { if (impl->Vigente(f)) impl->F()->Clic(*f, nombre, indice); }); },
                    [impl, f, nombre, indice] {
                        // Vigente has to be tested first: it compares just the address, while the
                        // other two read the form.
                        return impl->Vigente(f) && f->HasControl(nombre, indice) && f->Ctl(nombre, indice).Drag;
                    });
                // Captions are shown as written, never read as markup (they may
                // hold what the user typed).
                l->setTextFormat(Qt::PlainText);
                if (c.Kind == TipoControl::ImageButton) l->setCursor(Qt::PointingHandCursor);
                q.w = l;
                break;
            }
            case TipoControl::CommandButton: {
                auto* b = new QPushButton(this);
                QObject::connect(b, &QPushButton::clicked, b, [impl, f, nombre, indice] {
                    impl->Entrega([=] { if (impl->Vigente(f)) impl->F()->Clic(*f, nombre, indice); });
                });
                q.w = b;
                break;
            }
            case TipoControl::TextBox: {
                // Locked picks the class of widget when it is created, and later calls keep that
                // widget.
                if (c.Locked) {
                    q.w = new TextoLecturaQt(this, [impl, f, nombre, indice] {
                        impl->Entrega([=] { if (impl->Vigente(f)) impl->F()->Clic(*f, nombre, indice); });
                    });
                    break;
                }
                auto* e = new QLineEdit(this);
                // textEdited reports typing but not setText(), so text applied from the form does
                // not come back as an event.
                QObject::connect(e, &QLineEdit::textEdited, e, [impl, f, nombre, indice](const QString& t) {
                    impl->Entrega([=] { if (impl->Vigente(f)) impl->F()->Escribe(*f, nombre, U(t), indice); });
                });
                q.w = e;
                break;
            }
            case TipoControl::ComboBox: {
                auto* cb = new QComboBox(this);
                cb->setEditable(true);
                // Otherwise Enter would add the typed text to the list, which would no longer
                // match c.Items.
                cb->setInsertPolicy(QComboBox::NoInsert);
                // activated comes from a choice by the user, not from setCurrentIndex(), so no
                // guard like the list box's is needed.
                QObject::connect(cb, &QComboBox::activated, cb, [impl, f, nombre, indice](int i) {
                    impl->Entrega([=] { if (impl->Vigente(f)) impl->F()->Elige(*f, nombre, i, indice); });
                });
                QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb,
                                 [impl, f, nombre, indice](const QString& t) {
                                     impl->Entrega([=] { if (impl->Vigente(f)) impl->F()->Escribe(*f, nombre, U(t), indice); });
                                 });
                q.w = cb;
                break;
            }
            case TipoControl::ListBox: {
                auto* lw = new QListWidget(this);
                QObject::connect(lw, &QListWidget::currentRowChanged, lw, [impl, f, nombre, indice, lw](int i) {
                    // currentRowChanged also fires for changes made by the program. The property
                    // is set while this method fills the list, so those are not reported as the
                    // user's.
                    if (lw->property("tvx_sync").toBool()) return;
                    impl->Entrega([=] { if (impl->Vigente(f)) impl->F()->Elige(*f, nombre, i, indice); });
                });
                q.w = lw;
                break;
            }
        }
        // An element of a control array is called "Nombre(2)"; an index below 0 leaves the plain
        // name.
        q.w->setObjectName(Q(indice >= 0 ? nombre + "(" + std::to_string(indice) + ")" : nombre));
    }
    QWidget* w = q.w;
    const Control& a = q.aplicado;
    const bool todo = q.nuevo;

    if (todo || a.Left != c.Left || a.Top != c.Top || a.Width != c.Width || a.Height != c.Height)
        w->setGeometry(c.Left, c.Top, std::max(0, c.Width), std::max(0, c.Height));
    if (todo || a.Enabled != c.Enabled) w->setEnabled(c.Enabled);
    if (todo || a.ToolTipText != c.ToolTipText) w->setToolTip(Q(c.ToolTipText));
    if (todo || a.FontSize != c.FontSize || a.FontBold != c.FontBold || a.FontName != c.FontName) {
        // Starts from the application's font and not the widget's, so an emptied FontName or a
        // zero FontSize goes back to the default.
        QFont fnt = QApplication::font();
        if (!c.FontName.empty()) fnt.setFamily(Q(c.FontName));
        if (c.FontSize > 0) fnt.setPointSizeF(c.FontSize);
        fnt.setBold(c.FontBold);
        w->setFont(fnt);
    }
    if (todo || a.ForeColor != c.ForeColor || a.BackColor != c.BackColor || a.BackStyleOpaque != c.BackStyleOpaque) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, Color(c.ForeColor));
        pal.setColor(QPalette::Text, Color(c.ForeColor));
        pal.setColor(QPalette::Window, Color(c.BackColor));
        w->setPalette(pal);
        w->setAutoFillBackground(c.BackStyleOpaque && (c.Kind == TipoControl::Label));
    }

    switch (c.Kind) {
        case TipoControl::Label:
        case TipoControl::Image:
        case TipoControl::ImageButton: {
            auto* l = static_cast<QLabel*>(w);
            if (c.Kind == TipoControl::Label) {
                if (todo || a.Caption != c.Caption) l->setText(Q(c.Caption));
                if (todo || a.WordWrap != c.WordWrap) l->setWordWrap(c.WordWrap);
                if (todo || a.Alignment != c.Alignment) {
                    const Qt::Alignment al = c.Alignment == Alineacion::Centro    ? Qt::AlignHCenter
                                             : c.Alignment == Alineacion::Derecha ? Qt::AlignRight
                                                                                  : Qt::AlignLeft;
                    l->setAlignment(al | Qt::AlignTop);
                }
            } else if (todo || a.Picture != c.Picture || a.Width != c.Width || a.Height != c.Height) {
                // Asked for again when the size changes, since Imagen returns a pixmap made for
                // exactly that size.
                l->setPixmap(Imagen(c.Picture, c.Width, c.Height));
            }
            break;
        }
        case TipoControl::CommandButton:
            if (todo || a.Caption != c.Caption) static_cast<QPushButton*>(w)->setText(Q(c.Caption));
            break;
        case TipoControl::TextBox: {
            // The widget's real class decides here, not c.Locked, which may have changed since the
            // widget was created.
            if (auto* t = dynamic_cast<TextoLecturaQt*>(w)) {
                if (t->toPlainText() != Q(c.Text)) t->setPlainText(Q(c.Text));
                break;
            }
            auto* e = static_cast<QLineEdit*>(w);
            // 32767 is QLineEdit's own default limit, used when the control sets none.
            if (todo || a.MaxLength != c.MaxLength) e->setMaxLength(c.MaxLength > 0 ? c.MaxLength : 32767);
            // setText() moves the cursor to the end, so it is avoided when the text is already
            // there, as when the user types in the middle.
            if (e->text() != Q(c.Text)) e->setText(Q(c.Text));
            break;
        }
        case TipoControl::ComboBox: {
            auto* cb = static_cast<QComboBox*>(w);
            if (todo || a.Items != c.Items) {
                cb->clear();
                for (const auto& it : c.Items) cb->addItem(Q(it));
            }
            // The index goes before the text, because choosing an entry overwrites the edit field.
            // With ListIndex -1 the field is cleared, and the next step puts the typed text back.
            if (cb->currentIndex() != c.ListIndex) cb->setCurrentIndex(c.ListIndex);
            if (cb->currentText() != Q(c.Text)) cb->setEditText(Q(c.Text));
            break;
        }
        case TipoControl::ListBox: {
            auto* lw = static_cast<QListWidget*>(w);
            // Held during clear(), filling and the change of row, each of which may emit
            // currentRowChanged.
            lw->setProperty("tvx_sync", true);
            if (todo || a.Items != c.Items) {
                lw->clear();
                for (const auto& it : c.Items) lw->addItem(Q(it));
            }
            if (lw->currentRow() != c.ListIndex) lw->setCurrentRow(c.ListIndex);
            lw->setProperty("tvx_sync", false);
            break;
        }
    }
    // Comes last, so a new widget appears with its text, font and colours already in place.
    if (todo || a.Visible != c.Visible) w->setVisible(c.Visible);
    q.aplicado = c;
    q.nuevo = false;
}

// --------------------------------------------------------------- Impl ---
void BackendQt::Impl::Entrega(const std::function<void()>& evento) {
    // Events that arrive before the forms are connected or after the program has ended are
    // dropped.
    if (F() == nullptr || F()->Terminado()) return;
    // Exceptions have to stop here, since Qt does not support throwing through its event loop.
    try {
        evento();
    } catch (const ErrorDeEjecucion& e) {
        // A failure no handler caught ends the program, as the old runtime did.
        CajaDeFalla(QStringLiteral("Error %1: %2").arg(e.Numero()).arg(Q(e.Descripcion())), F());
        F()->End();
    } catch (const std::exception& e) {
        CajaDeFalla(Q(e.what()), F());
        F()->End();
    }
    // The event may have unloaded the last window.
    RevisaFin();
}

void BackendQt::Impl::RevisaFin() {
    // While Profundidad() is not 0 nothing happens; the check is made again after each delivered
    // event and after each unloaded window.
    if (principal != nullptr && F() != nullptr && F()->Profundidad() == 0 && F()->Loaded().empty())
        principal->quit();
}

// A window shown while a handler is still at work (the wait curtain before
// grading and the editor's restart) is mapped and painted now, not when the
// handler returns, by which time it may be hidden again. Meanwhile only the
// window system's own events run: no input, no form timers, no signals.
void BackendQt::Impl::PintaYa(QWidget& v) {
    QWindow* w = v.windowHandle();
    if (pintando || w == nullptr) return;
    // The timer reloj can still fire inside the loop below. Its slot sees this flag and returns,
    // and a nested call to this method does the same.
    pintando = true;
    // The wait has a limit because the window system may never expose the window, for instance
    // when it is covered; the handler then goes on without the painting.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (!w->isExposed() && std::chrono::steady_clock::now() < limite)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers, 20);
    if (w->isExposed()) v.repaint();
    pintando = false;
}

void BackendQt::Impl::PublicaGeometria(const Form& f) {
    if (carpetaGeometria.empty()) return;
    auto it = ventanas.find(&f);
    if (it == ventanas.end() || it->second == nullptr) return;
    const std::string texto = it->second->Geometria();
    std::string& publicada = geometriaPublicada[&f];
    if (texto == publicada) return;
    publicada = texto;
    const std::filesystem::path destino = carpetaGeometria / f.Name();
    const std::filesystem::path temporal = carpetaGeometria / ("." + f.Name() + ".tmp");
    {
        // Written to a second file and renamed, so that a reader finds the old text or the new
        // one, never half of it. The block closes the stream before the rename, which puts the
        // text on disk under the temporary name.
        std::ofstream o(temporal, std::ios::binary | std::ios::trunc);
        o << texto;
    }
    std::error_code ec;
    std::filesystem::rename(temporal, destino, ec);
}

void BackendQt::Impl::RetiraGeometria(const Form& f) {
    if (carpetaGeometria.empty()) return;
    // Forgotten along with the file: a later form may get the same address, and its first text
    // must not be taken for already published.
    geometriaPublicada.erase(&f);
    std::error_code ec;
    std::filesystem::remove(carpetaGeometria / f.Name(), ec);
}

// ---------------------------------------------------------- BackendQt ---
BackendQt::BackendQt(int& argc, char** argv) : impl_(std::make_unique<Impl>(*this)) {
    // A host that already has an application object keeps it, as Qt allows a single one per
    // process.
    if (QCoreApplication::instance() == nullptr) impl_->app = std::make_unique<QApplication>(argc, argv);
    // Qt takes the whole locale from the environment; numbers in files,
    // formulas and the database are read and written with "." whatever
    // the candidate's language, so the C library keeps the C numeric rules.
    std::setlocale(LC_NUMERIC, "C");
    // Hiding the last window must not end the program, since a form may be loaded but hidden.
    // RevisaFin decides that.
    QApplication::setQuitOnLastWindowClosed(false);
    // Form timers are looked at every 10 ms, so a tick can come about that much after its due
    // time.
    impl_->reloj.setInterval(10);
    QObject::connect(&impl_->reloj, &QTimer::timeout, &impl_->reloj, [this] {
        if (impl_->pintando) return;
        impl_->Entrega([this] { forms_->DisparaTimers(); });
    });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &impl_->reloj, [this](QSessionManager& m) {
        // Stays true if Entrega drops the event, so a program that has already ended does not hold
        // up the end of the session. One form that refuses to close cancels it.
        bool todos = true;
        impl_->Entrega([&] { todos = forms_->CierraTodo(vbAppWindows); });
        if (!todos) m.cancel();
    });
    InstalaSenales();
}

BackendQt::~BackendQt() {
    // The windows go while the application object still exists, as widgets need it.
    for (auto& [f, v] : impl_->ventanas) delete v.data();
    impl_->ventanas.clear();
    // The notifier must go before the descriptor it watches is closed.
    impl_->notificador.reset();
    if (g_tuberia[0] >= 0) {
        // Default handling comes back before the pipe closes; otherwise a late signal could write
        // to a descriptor number already reused for something else.
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        ::close(g_tuberia[0]);
        ::close(g_tuberia[1]);
        g_tuberia[0] = g_tuberia[1] = -1;
    }
    impl_->reloj.stop();
    // Windows of forms unloaded earlier wait for their deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Goes after the windows, the notifier and the deferred deletions, all of which need the
    // application.
    impl_->app.reset();
}

void BackendQt::InstalaSenales() {
    if (g_tuberia[0] < 0) {
        // O_NONBLOCK ends the read loop below once the pipe is empty and keeps the signal handler
        // from hanging on a full one; O_CLOEXEC keeps the pipe out of programs started with exec.
        // If the pipe fails, signals keep the handling they had.
        if (::pipe2(g_tuberia, O_CLOEXEC | O_NONBLOCK) != 0) return;
    }
    struct sigaction sa {};
    sa.sa_handler = AlRecibirSenal;
    sigemptyset(&sa.sa_mask);
    // System calls interrupted by the signal are resumed instead of failing with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    impl_->notificador = std::make_unique<QSocketNotifier>(g_tuberia[0], QSocketNotifier::Read);
    QObject::connect(impl_->notificador.get(), &QSocketNotifier::activated, impl_->notificador.get(), [this] {
        unsigned char b = 0;
        // One activation may stand for several signals, so the pipe is read until it is empty.
        while (::read(g_tuberia[0], &b, 1) == 1) {
            const int razon = b == SIGHUP ? vbAppWindows : vbAppTaskManager;
            impl_->Entrega([this, razon] { forms_->CierraTodo(razon); });
        }
    });
}

void BackendQt::Conecta(Forms& forms) {
    Backend::Conecta(forms);
    // Started after the connection is made, because its slot calls the forms.
    impl_->reloj.start();
}

int BackendQt::Ejecuta() {
    // With no window loaded, no unloading would ever come to end the loop.
    if (forms_ == nullptr || forms_->Loaded().empty()) return 0;
    QEventLoop bucle;
    impl_->principal = &bucle;
    bucle.exec();
    impl_->principal = nullptr;
    return 0;
}

void BackendQt::PublicaGeometria(std::filesystem::path carpeta) {
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    impl_->carpetaGeometria = std::move(carpeta);
    // Windows created before the folder was given are published now, without waiting for their
    // next change.
    for (const auto& [f, v] : impl_->ventanas) impl_->PublicaGeometria(*f);
}

void BackendQt::Detiene() {
    // Stops the main loop alone. If a modal loop is running inside it, that one has to return
    // first.
    if (impl_->principal != nullptr) impl_->principal->quit();
}

QWidget* BackendQt::Ventana(const Form& f) const {
    auto it = impl_->ventanas.find(&f);
    return it == impl_->ventanas.end() ? nullptr : it->second.data();
}

QWidget* BackendQt::ControlWidget(const Form& f, const std::string& nombre, int indice) const {
    auto it = impl_->ventanas.find(&f);
    if (it == impl_->ventanas.end() || it->second == nullptr) return nullptr;
    return it->second->Widget(nombre, indice);
}

// The new window is hidden and empty; Sincroniza fills it. It has no parent, so it lives until
// Destruida or the backend's destructor deletes it.
void BackendQt::Creada(Form& f) {
    auto* v = new VentanaQt(*impl_, f);
    impl_->ventanas[&f] = v;
}

void BackendQt::Destruida(Form& f) {
    impl_->RetiraGeometria(f);
    auto it = impl_->ventanas.find(&f);
    if (it != impl_->ventanas.end()) {
        if (it->second != nullptr) {
            it->second->hide();
            // Deleted later because this call may come from an event of this very window or of one
            // of its controls, whose code is still on the stack.
            it->second->deleteLater();
        }
        // From here Vigente is false, so events still on their way to this form are dropped.
        impl_->ventanas.erase(it);
    }
    // Lets a Muestra call that is blocked on this form return; that call removes the entry itself.
    if (auto m = impl_->modales.find(&f); m != impl_->modales.end()) m->second->quit();
    // Put off to the next turn of the loop, when the handler that unloaded the form may have
    // finished.
    QTimer::singleShot(0, &impl_->reloj, [impl = impl_.get()] { impl->RevisaFin(); });
}

void BackendQt::Muestra(Form& f, bool modal) {
    auto it = impl_->ventanas.find(&f);
    if (it == impl_->ventanas.end() || it->second == nullptr) return;
    VentanaQt* v = it->second;
    v->Sincroniza();
    if (f.Owner() != nullptr) {
        if (QWidget* o = Ventana(*f.Owner()); o != nullptr && o->windowHandle() != nullptr) {
            // Asking for winId() creates the native window; before that, windowHandle() may be
            // null. The transient parent tells the window system to keep this window above its
            // owner.
            v->winId();
            v->windowHandle()->setTransientParent(o->windowHandle());
        }
    }
    // Set before show(), since changing the modality of a visible window has no effect until it is
    // shown again.
    if (modal) v->setWindowModality(Qt::ApplicationModal);
    v->show();
    v->raise();
    v->activateWindow();
    // A modal window needs no such help: the loop below paints it.
    if (!modal) impl_->PintaYa(*v);
    impl_->PublicaGeometria(f);
    if (modal) {
        QEventLoop bucle;
        impl_->modales[&f] = &bucle;
        // Blocks the caller while events go on being served, until Oculta or Destruida quits this
        // loop.
        bucle.exec();
        impl_->modales.erase(&f);
        // The form may have been unloaded inside the loop. Ventana looks up just its address, and
        // v is used only if the window is still registered.
        if (Ventana(f) != nullptr) v->setWindowModality(Qt::NonModal);
    }
}

void BackendQt::Oculta(Form& f) {
    if (QWidget* v = Ventana(f)) v->hide();
    impl_->PublicaGeometria(f);
    // Hiding a modal form is what makes its Muestra call return.
    if (auto m = impl_->modales.find(&f); m != impl_->modales.end()) m->second->quit();
}

void BackendQt::Sincroniza(Form& f) {
    auto it = impl_->ventanas.find(&f);
    if (it != impl_->ventanas.end() && it->second != nullptr) {
        it->second->Sincroniza();
        impl_->PublicaGeometria(f);
    }
}

int BackendQt::MsgBox(const std::string& texto, int estilo, const std::string& titulo) {
    QString t = Q(texto);
    // Form texts may break lines with CR LF, while Qt expects a lone LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox caja;
    // An empty title would read as the program's name on the window's frame
    // (the toolkit's fallback): a blank one keeps the frame empty.
    caja.setWindowTitle(titulo.empty() ? QStringLiteral(" ") : Q(titulo));
    caja.setTextFormat(Qt::PlainText);
    caja.setText(t);
    VisteCaja(caja, forms_);
    // The style packs several choices into one number: bits 4 to 6 are the icon, bits 0 to 2 the
    // set of buttons, bits 8 and 9 the default button.
    switch (estilo & 0x70) {
        case vbCritical: caja.setIcon(QMessageBox::Critical); break;
        case vbQuestion: caja.setIcon(QMessageBox::Question); break;
        case vbExclamation: caja.setIcon(QMessageBox::Warning); break;
        case vbInformation: caja.setIcon(QMessageBox::Information); break;
        default: caja.setIcon(QMessageBox::NoIcon); break;
    }
    struct B {
        int respuesta;
        const char* texto;
        QMessageBox::ButtonRole rol;
    };
    std::vector<B> botones;
    switch (estilo & 7) {
        case vbOKCancel: botones = {{vbOK, "Aceptar", QMessageBox::AcceptRole}, {vbCancel, "Cancelar", QMessageBox::RejectRole}}; break;
        case vbAbortRetryIgnore:
            botones = {{vbAbort, "Anular", QMessageBox::RejectRole},
                       {vbRetry, "Reintentar", QMessageBox::AcceptRole},
                       {vbIgnore, "Omitir", QMessageBox::AcceptRole}};
            break;
        case vbYesNoCancel:
            botones = {{vbYes, "Sí", QMessageBox::YesRole}, {vbNo, "No", QMessageBox::NoRole},
                       {vbCancel, "Cancelar", QMessageBox::RejectRole}};
            break;
        case vbYesNo: botones = {{vbYes, "Sí", QMessageBox::YesRole}, {vbNo, "No", QMessageBox::NoRole}}; break;
        case vbRetryCancel: botones = {{vbRetry, "Reintentar", QMessageBox::AcceptRole}, {vbCancel, "Cancelar", QMessageBox::RejectRole}}; break;
        default: botones = {{vbOK, "Aceptar", QMessageBox::AcceptRole}}; break;
    }
    // Keeps the order of botones, so one index serves both lists. On screen the platform's style
    // may order the buttons by role instead.
    std::vector<QPushButton*> qb;
    for (const B& b : botones) qb.push_back(caja.addButton(QString::fromUtf8(b.texto), b.rol));
    // vbYesNo with 0x100 set gives d = 1, the No button. A position past the end falls on the last
    // button: 2 on a lone OK becomes 0.
    const std::size_t d = std::min<std::size_t>(static_cast<std::size_t>((estilo >> 8) & 3), qb.size() - 1);
    caja.setDefaultButton(qb[d]);
    // Escape: Cancel where there is one, OK on a lone OK; Yes/No cannot be escaped.
    for (std::size_t i = 0; i < botones.size(); ++i)
        if (botones[i].respuesta == vbCancel || (botones.size() == 1)) caja.setEscapeButton(qb[i]);
    caja.exec();
    for (std::size_t i = 0; i < qb.size(); ++i)
        if (caja.clickedButton() == qb[i]) return botones[i].respuesta;
    // Reached when the box ended without any of these buttons being recorded as clicked; the
    // default one then counts as the answer.
    return botones[d].respuesta;
}

void BackendQt::DoEvents() {
    // Handlers for waiting events run here, inside the handler that called, so a form may be
    // changed or unloaded before this returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (forms_ != nullptr) forms_->DisparaTimers();
}

// Blocks the thread, so nothing is painted and no timer ticks until it returns. A negative time
// returns at once.
void BackendQt::Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

FechaHora BackendQt::Ahora() {
    // Seconds and milliseconds come from this one reading, so they cannot fall on different sides
    // of a change of second.
    const auto ahora = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(ahora);
    std::tm tm{};
    localtime_r(&t, &tm);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() % 1000;
    // tm counts years from 1900 and months from 0: November 2013 is stored as 113 and 10.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms)};
}

long long BackendQt::Milisegundos() {
    // The steady clock does not jump when the system's time is changed, so intervals measured with
    // it stay right. It counts from the creation of the backend.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - impl_->inicio)
        .count();
}

Tamano BackendQt::Pantalla() {
    QScreen* s = QGuiApplication::primaryScreen();
    if (s == nullptr) return {};
    return {s->size().width(), s->size().height()};
}

void BackendQt::Termina() {
    // _Exit runs no destructors or exit handlers and need not flush C streams, so output still in
    // their buffers is written first.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace tervoxa::forms
