#pragma once
// Qt 6 backend of the forms runtime: real frameless windows drawn from each
// form's declared controls, shaped by the key colour, kept on top where
// asked and dragged by their background; real time; QMessageBox.
//
// Unload reasons from the desktop: a window closed by the window manager
// gets reason 0; the end of the desktop session (Qt's commit-data request or
// SIGHUP) reason 2 for every window; SIGTERM reason 3.
//
//   auto qt = std::make_unique<forms::BackendQt>(argc, argv);
//   forms::BackendQt& b = *qt;
//   forms::Forms forms(std::move(qt));
//   forms.Get<FrmInicio>("frmInicio", ctx).Show();
//   return b.Ejecuta();   // until the last window is unloaded
#include <filesystem>
#include <memory>
#include <string>

#include "platform/forms/forms.hpp"

class QWidget;

namespace tervoxa::forms {

class BackendQt : public Backend {
public:
    // Creates the QApplication when there is none (argc/argv as for it).
    BackendQt(int& argc, char** argv);
    ~BackendQt() override;

    // Runs the event loop until no window is loaded any more, or End().
    int Ejecuta();
    // Stops Ejecuta() at the next turn of the loop (tests).
    void Detiene();

    // The widget that stands for a loaded form, or nullptr (tests).
    QWidget* Ventana(const Form& f) const;
    QWidget* ControlWidget(const Form& f, const std::string& nombre, int indice = -1) const;

    // Test hook for a test that drives the program through the window system:
    // from now on each loaded form keeps the file <carpeta>/<form name> up to
    // date, in lines of blank-separated fields,
    //   ventana <X window id, 0 before it has one> <shown 0|1> <width> <height>
    //   control <name> <array index, -1 none> <visible 0|1> <enabled 0|1> <left> <top> <width> <height>
    // with the controls' rectangles in pixels within the window, as the
    // widgets have them. A file is replaced whole (rename) when any of it
    // changes and removed when its form is unloaded.
    void PublicaGeometria(std::filesystem::path carpeta);

    // Installs the SIGHUP / SIGTERM handlers (self-pipe). Done by the
    // constructor; exposed for tests that replace them.
    void InstalaSenales();

    void Conecta(Forms& forms) override;
    void Creada(Form& f) override;
    void Destruida(Form& f) override;
    void Muestra(Form& f, bool modal) override;
    void Oculta(Form& f) override;
    void Sincroniza(Form& f) override;
    int MsgBox(const std::string& texto, int estilo, const std::string& titulo) override;
    void DoEvents() override;
    void Sleep(int ms) override;
    FechaHora Ahora() override;
    long long Milisegundos() override;
    Tamano Pantalla() override;
    [[noreturn]] void Termina() override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tervoxa::forms
