#pragma once
// diapolen's host adapter: how the exercise window drives the presentations.
//
// The host object (goAplicacion) is AplicacionDiapositivas, the open
// presentations of the presentation model (office/slides) with the window
// state no file carries; one new instance per item. The item's scenario is
// written from the program's resources into the candidate's documents folder
// under its own name ("PC03Q" + two-digit item + ".ppt"), opened and
// prepared for its item (preparacion.hpp); the editor then opens exactly
// that prepared presentation. The editor, the windows and the live-document
// sync are the shared host's (engine/host_editor.hpp).
//
//   auto host = std::make_shared<powerpoint::HostPowerPoint>(ctx, servicios);
//   // a grader: host->Aplicacion().ActivePresentation().Slides() ...
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexto.hpp"
#include "engine/host_editor.hpp"
#include "engine/motor.hpp"
#include "office/slides/modelo.hpp"

namespace tervoxa::motor::powerpoint {

// The view numbers of the active window and its pane.
inline constexpr long ppViewSlideMaster = 2, ppViewNotesPage = 3, ppViewOutline = 6, ppViewSlideSorter = 7,
                      ppViewNormal = 9, ppViewThumbnails = 11, ppViewSlide = 1;

inline constexpr std::string_view kQuikanim = "QUIKANIM.PPT";
inline constexpr std::string_view kPlantilla = "PlantillaTQ";
inline constexpr int kAuxiliarPlantilla = 305;
inline constexpr std::string_view kClaveRecuperacion =
    "Software\\Microsoft\\Office\\14.0\\PowerPoint\\Resiliency\\DocumentRecovery";
// Where the office programs' user name and initials are kept.
inline constexpr std::string_view kClaveUsuario = "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Common";

// "PC03Q" + the item's two digits + ".ppt".
std::string NombreEscenario(std::int16_t id);

// ------------------------------------------------------------- the model
// The presentations host: its open presentations (1-based, the last is the
// newest), the active one, and the state of the active window.
class AplicacionDiapositivas {
public:
    AplicacionDiapositivas() = default;
    AplicacionDiapositivas(const AplicacionDiapositivas&) = delete;
    AplicacionDiapositivas& operator=(const AplicacionDiapositivas&) = delete;
    ~AplicacionDiapositivas() { Quit(); }
    // The application that holds `p` open; null when none does.
    static AplicacionDiapositivas* De(const diapo::Presentation& p);

    long Count() const { return static_cast<long>(abiertas_.size()); }
    // Presentations(i); 9 outside 1..Count.
    diapo::Presentation& Item(long i);
    // Opens the file at `ruta` (from `bytes` when given); it becomes active.
    diapo::Presentation& Open(const std::filesystem::path& ruta, std::string_view bytes = {});
    // The active presentation; 91 when none is open.
    diapo::Presentation& ActivePresentation();
    diapo::Presentation* Activa() { return activa_; }
    void Activate(diapo::Presentation& p) { activa_ = &p; }
    // Closes `p` without saving; the newest left becomes active.
    void Close(diapo::Presentation& p);
    std::vector<diapo::Presentation*> Todas();
    void Quit();

    bool Visible = false;
    long WindowState = 0;
    long ViewType = ppViewNormal;            // ActiveWindow.ViewType
    long ActivePaneViewType = ppViewThumbnails;  // ActiveWindow.ActivePane.ViewType
    long DisplayComments = -1;               // ActiveWindow.View.DisplayComments (-1/0)

private:
    std::vector<std::unique_ptr<diapo::Presentation>> abiertas_;
    diapo::Presentation* activa_ = nullptr;
};

// The presentation model as the shared host sees it (motor::ModeloEditor).
struct ModeloDiapositivas {
    using Aplicacion = AplicacionDiapositivas;
    using Documento = diapo::Presentation;
    static constexpr std::string_view kExtensionCopia = ".pptx";

    static std::vector<diapo::Presentation*> Documentos(AplicacionDiapositivas& a) { return a.Todas(); }
    static diapo::Presentation* Activo(AplicacionDiapositivas& a) { return a.Activa(); }
    static diapo::Presentation& DocumentoActivo(AplicacionDiapositivas& a) { return a.ActivePresentation(); }
    static diapo::Presentation& Abre(AplicacionDiapositivas& a, const std::filesystem::path& ruta,
                                     std::string_view bytes) {
        return a.Open(ruta, bytes);
    }
    static std::filesystem::path Ruta(const diapo::Presentation& p) { return p.FullName(); }
    static std::string Nombre(const diapo::Presentation& p) { return p.Name(); }
    // The model keeps no "saved" flag: what it changed is stored at once
    // (Guarda) before the editor opens it.
    static bool Guardado(const diapo::Presentation& p) { (void)p; return true; }
    static void Guardado(diapo::Presentation& p, bool v) { (void)p; (void)v; }
    static void Guarda(diapo::Presentation& p) { p.Save(); }
    static void Cierra(diapo::Presentation& p, const Variant& guardar);
    static void Activa(diapo::Presentation& p);
    static void Muestra(AplicacionDiapositivas& a) { a.Visible = true; }
    static void Sal(AplicacionDiapositivas& a) { a.Quit(); }
    // The view and the comment display of the editor's window.
    static void TomaAjustes(AplicacionDiapositivas& a, SesionDocumentos& s);
};

// Puts one of the descriptor's application settings ("ViewType",
// "ActivePaneViewType", "DisplayComments") into `a` from its text; false for
// another name or a value that does not convert.
bool PonAjusteDiapositivas(AplicacionDiapositivas& a, std::string_view nombre, const std::string& valor);

// What the scenario preparation leaves in the exercise window's form for the
// graders (msArchivoEscenario, TextoOriginal, msZonas).
struct ValoresForma {
    std::string msArchivoEscenario;
    std::string TextoOriginal;  // kept from item to item until an item sets it
    std::array<std::string, 6> msZonas;  // 1..5
};

// ------------------------------------------------------------ the adapter
class HostPowerPoint final : public HostEditor<ModeloDiapositivas> {
public:
    HostPowerPoint(Contexto& ctx, ServiciosHost servicios);
    ~HostPowerPoint() override;  // the installed template goes with the test

    // ---- what the item flow calls (the rest is the shared host's)
    void AbreAplicacion() override { AbrePowerPoint(); }
    void AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    // The scenario is always there to grade: the editor's state is taken in.
    bool ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    // After grading: closes the open presentations (CierraPresentaciones);
    // the host is not quit.
    void CierraEscenario() override { CierraPresentaciones(); }
    // The presentation graders never open a pristine copy.
    void AbreOriginal(std::int16_t, std::int16_t, const std::string&) override {}

    // ---- the presentation program's own operations
    // The host starter: wait settings, a new host instance, 1000 ms; a
    // failure is shown in a box.
    void AbrePowerPoint();
    // Every open presentation but "QUIKANIM.PPT" closed (the count read
    // once); failures ignored; the host is not quit.
    void CierraPresentaciones();

    AplicacionDiapositivas& Aplicacion() { return App(); }
    ValoresForma& Forma() { return forma_; }
    // Where the editor finds the user's templates: outside each item's
    // profile, in the program's folders.
    std::filesystem::path CarpetaPlantillas() const;
    std::filesystem::path Plantilla() const;  // <templates>/PlantillaTQ.potx
    // The template an item installed, removed (none there: nothing to do).
    // The template lives as long as the item's editor: the program ends
    // the host, and with it the template, before its results.
    void QuitaPlantilla();

private:
    void NoRecovery();
    // The editor just started: the office user's name and initials and our
    // templates folder into its profile.
    void SiembraEditor();
    // Item 22: the exercise window (the visible windows of this process)
    // sent behind every other window; the next preparation brings back
    // what was sent.
    void BarraAlFondo();
    void RestauraBarra();
    ValoresForma forma_;
    std::vector<escritorio::Ventana> alFondo_;
    std::filesystem::path plantilla_;
};

}  // namespace tervoxa::motor::powerpoint
