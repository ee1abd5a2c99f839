#pragma once
// textalen's host adapter: how the exercise window drives the word processor.
//
// The host object (goAplicacion) is the document model (office/text); one
// new instance per item. The item's scenario is written from the program's
// resources into the candidate's documents folder under its scenario name
// with ".doc" (the file holds OOXML), opened, stamped with the program's
// document properties, prepared for its item (preparacion.hpp), and shown
// in the editor above the bar. The editor, the windows and the live-document
// sync are the shared host's (engine/host_editor.hpp).
//
// The name of the scenario document: the old program converted the opened
// ".doc" to the current format, which changes nothing in a file that holds
// OOXML already; the document keeps its ".doc" name (msRutaEscenario), so an
// untouched scenario is never taken for a document saved under another name.
//
//   motor::ServiciosHost s; s.escritorio = pantalla; ...
//   auto tablas = std::make_shared<textocal::TablasForma>();
//   auto host = std::make_shared<word::HostWord>(ctx, s, tablas);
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
#include "office/text/modelo.hpp"
#include "text/calificador.hpp"

namespace tervoxa::motor::word {

inline constexpr std::string_view kExtensionEscenario = ".doc";
inline constexpr std::string_view kClaveRecuperacion =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\14.0\\Word\\Resiliency\\DocumentRecovery";
// The editor's filter for new texts RestWord's default save format names.
inline constexpr std::string_view kFiltroDocx = "MS Word 2007 XML";
// Item 107 always opens the third shared document under this name.
inline constexpr std::int16_t kItemRecursoFijo = 107;
inline constexpr std::int16_t kRecursoItem107 = 3;
inline constexpr std::string_view kNombreItem107 = "Galdino Morvasco";

// The properties every scenario is stamped with (their numbers as the
// word processor's built-in properties).
inline constexpr std::string_view kAutor = "Tervoxa Nalvora";
inline constexpr std::string_view kPalabrasClave = "Certificación, Competencias, Office, Word, Tervoxa, Quenbry";
inline constexpr std::string_view kTitulo =
    "Simulador Tervoxa Quenbry - Microsoft Word 2010 Última Compilación 06-11-2013 Versión Español";

// The month list one grader compares with.
inline constexpr std::array<std::string_view, 6> kMeses{"SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE",
                                                        "JULIO",      "DICIEMBRE", "AGOSTO"};

// Items whose scenario is neither reopened nor given the window's zoom.
bool SinReapertura(std::int16_t id);
// The month list into the graders' tables (gsMeses).
void CargaListasEjercicio(textocal::TablasForma& t);
// An application setting a file does not carry, from its text (grade-item):
// "UserName", "UserInitials", "AutoCorrect" ("<name>:<replacement>", added
// to the list) and "Seleccion" ("<start>,<end>" of the active document);
// false for another name or a value that does not fit.
bool PonAjusteTexto(texto::Application& a, std::string_view nombre, const std::string& valor);

// ------------------------------------------------------------- the model
// The document model as the shared host sees it (motor::ModeloEditor).
struct ModeloTexto {
    using Aplicacion = texto::Application;
    using Documento = texto::Document;
    static constexpr std::string_view kExtensionCopia = ".docx";

    // Oldest first (the model's collection counts the newest as 1).
    static std::vector<texto::Document*> Documentos(texto::Application& a);
    static texto::Document* Activo(texto::Application& a) {
        return a.HayDocumentoActivo() ? &a.ActiveDocument() : nullptr;
    }
    static texto::Document& DocumentoActivo(texto::Application& a) { return a.ActiveDocument(); }
    static texto::Document& Abre(texto::Application& a, const std::filesystem::path& ruta, std::string_view bytes) {
        return a.Documents().Open(ruta, bytes);
    }
    static std::filesystem::path Ruta(const texto::Document& d) { return d.FullName(); }
    static std::string Nombre(const texto::Document& d) { return d.Name(); }
    static bool Guardado(const texto::Document& d) { return d.Saved(); }
    static void Guardado(texto::Document& d, bool v) { d.Saved(v); }
    static void Guarda(texto::Document& d) { d.Save(); }
    static void Cierra(texto::Document& d, const Variant& guardar) { d.Close(guardar); }
    static void Activa(texto::Document& d) { d.Activate(); }
    static void Muestra(texto::Application& a) { a.Visible = true; }
    static void Sal(texto::Application& a) { a.Quit(); }
    // The user name and initials the editor keeps.
    static void TomaAjustes(texto::Application& a, SesionDocumentos& s);
};

// The window RestWord asks for, in the word processor's own units (the
// scenario placing moves it again afterwards, in pixels).
struct VentanaPedida {
    long WindowState = -1;  // -1: never set
    double Top = 0, Left = 0, Width = 0, Height = 0;
};

// ------------------------------------------------------------ the adapter
class HostWord final : public HostEditor<ModeloTexto> {
public:
    HostWord(Contexto& ctx, ServiciosHost servicios, std::shared_ptr<textocal::TablasForma> tablas);

    // ---- what the item flow calls (the rest is the shared host's)
    void AbreAplicacion() override { AbreWord(); }
    void AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    // Records its name and answers true: the word-processing flow grades
    // whatever the candidate left open.
    bool ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    void AbreOriginal(std::int16_t id, std::int16_t incisos, const std::string& nombre) override;

    // ---- the word processor's own operations
    // The host starter: wait settings, a new host instance, 1000 ms.
    void AbreWord();
    // The document-recovery key deleted with all it holds. Failures logged.
    void NoRecovery();
    // The program's eight properties on the active document (author,
    // category, comments, company, keywords, manager, subject, title); a
    // failure ends it silently. The document is saved with them: the editor
    // and the graders' copies read the file.
    void PreparaEntorno(const std::string& sCat, const std::string& sTem);
    // The window and the options the candidate starts with. Failures logged
    // as "RestWord"; the routine stops at the failing step.
    void RestWord(std::int16_t id);

    // Item 71's restart: the instance quits and a new one, made by the
    // preparation itself (none of AbreWord's waits), becomes goAplicacion,
    // visible and without documents; the editor's settings read into it.
    void ReiniciaWord();

    // goAplicacion; 91 when it is not set.
    texto::Application& Aplicacion() { return App(); }
    textocal::TablasForma& Tablas() { return *tablas_; }
    const VentanaPedida& Ventana() const { return ventana_; }
    // The task-pane command bar shown (the editor's sidebar).
    bool PanelDeTareas = true;

private:
    std::int16_t RecursoDe(std::int16_t id, std::int16_t recurso) const;
    void ConMaqueta();
    void PonCarpetaDeTrabajo();
    void OpcionesAlEditor();
    // The editor's insertion point into the model's selection of the active document.
    void TomaCursor();
    void Prepara(std::int16_t id, bool original);

    std::shared_ptr<textocal::TablasForma> tablas_;
    VentanaPedida ventana_;
};

}  // namespace tervoxa::motor::word
