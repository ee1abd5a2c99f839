#pragma once
// The office editor the candidate works in: one LibreOffice process per
// session, started with a profile folder of its own and listening on a
// private UNO pipe, driven through a small Python bridge process of ours
// (JSON lines over its stdin/stdout).
//
// The pipe has an unguessable name and the editor runs with umask 077.
// Before the bridge uses it, the pipe's endpoint must be a socket of this
// user that nobody else may use, served by the editor process we started
// (its peer credentials); anything else (a socket or file someone planted
// there first) is refused: said in one line (OpcionesSesion::avisa), that
// editor ended and a new one started under a new name.
//
// The editor never outlives the program: a small watchdog process of ours
// holds the other end of a pipe only this program writes to; when the
// program ends without saying goodbye (killed, crashed), the watchdog kills
// the editor's process group and removes the fresh profile.
//
// Every failure is an ErrorDeEjecucion: 429 when the editor or its bridge
// cannot be started, 462 when the editor has gone away (crashed, killed or
// quit behind our back), 9 when a document is not open, 1004 for anything
// the editor refuses.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/variant.hpp"

namespace tervoxa::editor {

class Json;

// Error numbers of this layer (those not already in tervoxa::err).
inline constexpr long kEditorDesaparecido = 462;  // the remote server is unavailable

// Prefix of the fresh profile folders the sessions make in the system's
// temporary folder.
inline constexpr std::string_view kPrefijoPerfil = "tervoxa-editor-";

// Removes the profile folders of ours in `carpeta` (empty: the system's
// temporary folder) that nothing changed for `edad`: left behind by a run
// that could not clean up. Returns what it removed.
std::vector<std::filesystem::path> BorraPerfilesViejos(std::chrono::hours edad = std::chrono::hours(24),
                                                       const std::filesystem::path& carpeta = {});

struct OpcionesSesion {
    std::string editor;          // empty: TERVOXA_EDITOR, else "soffice"
    std::string python;          // empty: TERVOXA_EDITOR_PYTHON, else /usr/bin/python3
    std::filesystem::path puente;  // empty: the bridge script next to the program
    // Folder for the editor's profile; empty: a fresh temporary folder that
    // is removed when the session ends.
    std::filesystem::path perfil;
    bool sinPantalla = false;    // --headless (tests); otherwise the display of the environment
    // Regional setting of the editor (number and date formats): "es-MX",
    // "es-ES" or "en-US", in any spelling Regional::DesdeNombre takes; empty
    // or unknown: the program's own (TERVOXA_LOCALE, runtime/regional.hpp).
    // The menus and dialogs are always in Spanish.
    std::string regional;
    // Name of the editor's first connection pipe; empty: an unguessable one.
    // (Tests name it to find a planted endpoint there.)
    std::string tuberia;
    // Told, in one line, when the editor's connection point turned out not
    // to be our editor's (the editor is then started again under a new name).
    std::function<void(const std::string&)> avisa;
    std::chrono::milliseconds esperaArranque{std::chrono::seconds(120)};
    std::chrono::milliseconds esperaLlamada{std::chrono::seconds(60)};
    std::chrono::milliseconds esperaCierre{std::chrono::seconds(15)};
};

// Writes into `carpeta` the profile a session with these options starts the
// editor with (Spanish menus and dialogs, the options' regional setting for
// numbers and dates, nothing asked at start), for tools and tests that start
// the editor themselves. 429 when it cannot be written.
void EscribePerfilEditor(const std::filesystem::path& carpeta, const OpcionesSesion& opciones = {});

// One document open in the editor. `url` (or, for a document never saved,
// `titulo`) is how the session finds it again.
struct DocumentoEditor {
    std::string titulo;           // as the editor shows it, e.g. "TERVOXA.XLSX"
    std::string url;              // file URL; empty for a document never saved
    std::filesystem::path ruta;   // local path of `url`; empty when none
    bool modificado = false;      // changes not saved
    bool activo = false;          // the editor's current document
    // The editor's own id of the document while it is open: it stays when
    // the document is stored under another name.
    std::string uid{};
};

// A text document as the editor lays it out (SesionEditor::MideTexto): its
// paragraphs in order, table cells row by row, each with its text and its
// lines; a line is the number of characters of the paragraph before it and
// the page it is on.
struct ParrafoMedido {
    std::string texto;  // UTF-8
    std::vector<std::pair<long, long>> lineas;  // (characters before the line, page)
};
struct TextoMedido {
    long paginas = 0;
    std::vector<ParrafoMedido> parrafos;
};
// Where the view cursor of a text document stands (SesionEditor::CursorTexto):
// the paragraphs' texts as MideTexto walks them and, for the cursor's start
// and its end, the paragraph (from 0) and the characters of it before them;
// none when they lie outside those paragraphs (a header, a frame).
struct CursorMedido {
    std::vector<std::string> parrafos;  // UTF-8
    std::optional<std::pair<long, long>> inicio, fin;
};

// The window of the presentation in view (SesionEditor::VistaPresentacion),
// numbered as the presentation programs number their views: the window's
// view (9 normal, 7 slide sorter, 3 notes, 6 outline, 2 master) and its
// active pane's (7 in the slide sorter; in the normal view 11 while the
// slide pane is shown, else 1; the view itself in the others), and whether
// the comments are shown. Empty where the editor has no such state (the
// slide sorter and the outline have no comment display).
struct VistaDePresentacion {
    std::optional<long> vista;
    std::optional<long> panel;
    std::optional<bool> comentarios;
};

// Where the editor listens for the connection pipe `nombre`
// ("/tmp/OSL_PIPE_<uid>_<nombre>").
std::filesystem::path RutaDeTuberia(std::string_view nombre);

class SesionEditor {
public:
    // Starts the editor and its bridge; returns when the editor answers.
    explicit SesionEditor(OpcionesSesion opciones = {});
    ~SesionEditor();  // Termina(), failures swallowed
    SesionEditor(const SesionEditor&) = delete;
    SesionEditor& operator=(const SesionEditor&) = delete;

    // Opens the file in the editor (in a visible window when there is a display).
    DocumentoEditor Abre(const std::filesystem::path& ruta);
    // The open documents in the order their windows were made.
    std::vector<DocumentoEditor> Documentos();
    // Stores the document's live state as Office Open XML at `destino`
    // (spreadsheet → xlsx, text → docx, presentation → pptx). The document,
    // its file and its modified flag stay as they were.
    void GuardaCopia(const DocumentoEditor& doc, const std::filesystem::path& destino);
    // Stores the document over its own file, in the format it was opened in.
    void Guarda(const DocumentoEditor& doc);
    // Closes the document; without `guardar` its changes are dropped.
    void Cierra(const DocumentoEditor& doc, bool guardar = false);
    // Quits the editor, waits (bounded) for its processes to end and kills
    // what is left. Safe to call more than once.
    void Termina();
    // Readies a fresh editor for its first document of a kind (".xlsx",
    // ".docx" or ".pptx"): a blank one is made, stored in that format, read
    // back and stored again, all hidden, then closed and its file removed.
    // Nothing stays open and nothing is shown; the first real opening and
    // copy then find the editor's code for that kind already loaded.
    void Calienta(std::string_view extension);

    // Whether the editor process is still running.
    bool Activo();
    // The editor's main process (the one that owns its windows).
    pid_t Pid();
    const std::filesystem::path& Perfil() const { return perfil_; }
    const std::string& Tuberia() const { return tuberia_; }

    // Application settings kept by the editor: "UserName",
    // "SheetsInNewWorkbook", "AutoRecover.Time", "AutoRecover.Enabled",
    // "AutoRecover.Path"; and what the spreadsheet in view shows,
    // "DisplayFormulaBar" (read and set) and "DisplayCommentIndicator" (read:
    // 1 every comment shown, -1 only their marks, 0 neither); and the window
    // of the presentation in view, "ViewType", "ActivePaneViewType" and
    // "DisplayComments" (read; as VistaPresentacion). nullopt / false: the
    // editor has no such setting, or no spreadsheet / presentation is in view.
    std::optional<Variant> LeeAjuste(std::string_view nombre);
    // Several settings in one request to the editor, in the order asked.
    std::vector<std::optional<Variant>> LeeAjustes(const std::vector<std::string>& nombres);
    bool PonAjuste(std::string_view nombre, const Variant& valor);
    std::string UserName();
    void UserName(std::string_view nombre);
    // The word processor's options the user profile keeps ("UserInitials";
    // "DefaultFilePath", the work folder the open and save dialogs start
    // in, a local path; "AutoCorrect", read only); nullopt / false as
    // LeeAjuste and PonAjuste.
    std::optional<Variant> LeeAjusteTexto(std::string_view nombre);
    bool PonAjusteTexto(std::string_view nombre, const Variant& valor);

    // What the editor shows the candidate, read back for checks: the label of
    // a command of a kind of document as its menus name it, in the interface
    // language ("~Editar" for ".uno:EditMenu" of
    // "com.sun.star.sheet.SpreadsheetDocument"), and a value of the editor's
    // configuration ("/org.openoffice.Setup/L10N", "ooLocale"). 9 when the
    // editor has no such command or value.
    std::string EtiquetaDeComando(std::string_view modulo, std::string_view comando);
    Variant LeeConfiguracion(std::string_view nodo, std::string_view clave);

    // Types into a cell of a spreadsheet as a person would: a number, a text,
    // or a formula when the text starts with "=". `hoja` is a sheet name;
    // HojaPorNumero takes the 1-based position.
    void PonValor(const DocumentoEditor& doc, std::string_view hoja, std::string_view celda, const Variant& valor);
    void PonValor(const DocumentoEditor& doc, long hojaPorNumero, std::string_view celda, const Variant& valor);

    // ---------------------------------------------------------------- layout of text documents
    // Pages and lines of a text document, measured in one request: the file
    // at `ruta` opened hidden and closed after, or a document open in the
    // editor as it stands. 1004 for a document that is no text.
    TextoMedido MideTexto(const std::filesystem::path& ruta);
    TextoMedido MideTexto(const DocumentoEditor& doc);
    // Where the candidate left the view cursor of a text document open in a window.
    CursorMedido CursorTexto(const DocumentoEditor& doc);

    // ---------------------------------------------------------------- presentations
    // The window of the presentation the candidate sees (the current
    // document, else the newest presentation with a window); nullopt when no
    // presentation is open in a window.
    std::optional<VistaDePresentacion> VistaPresentacion();
    // Runs a menu command (".uno:DiaMode") in that window, as a click on the
    // menu would. 1004 for anything that is no ".uno:" command; 9 when no
    // presentation is open in a window.
    void OrdenPresentacion(std::string_view comando);
    // The user's templates folder of the editor's profile: where it stores a
    // template, and the first folder its template dialogs offer.
    std::filesystem::path CarpetaPlantillas();
    void CarpetaPlantillas(const std::filesystem::path& carpeta);
    // Every folder the editor's template dialogs list templates from, in
    // its order (the shared ones, then the user's).
    std::vector<std::filesystem::path> CarpetasDePlantillas();

private:
    Json Llama(const Json& pedido, std::chrono::milliseconds espera);
    Json LlamaDoc(const char* op, const DocumentoEditor& doc, Json extra);
    // Llama, with nullopt where the bridge says the editor has no such
    // setting or state (error 5).
    std::optional<Json> LlamaSiDisponible(const Json& pedido);
    void Detiene(bool pedirCierre);
    void ArrancaEditor();
    void ArrancaGuardian();
    void DespideGuardian();
    void ArrancaPuente();
    void VerificaExtremo();
    void MataEditor();
    void CierraPuente(bool ordenado);
    // A word-processing option through the bridge's operation `op`
    // (`valor` to put one); nullopt when the editor has no such option.
    std::optional<Json> AjusteTexto(std::string_view op, std::string_view nombre, const Variant* valor);
    bool EditorVivo();
    [[noreturn]] void FallaComunicacion(const std::string& que);
    std::string ColaRegistro(const std::filesystem::path& archivo) const;
    void GuardaPlantilla() const;
    void PonValorEn(const DocumentoEditor& doc, Json hoja, std::string_view celda, const Variant& valor);

    OpcionesSesion op_;
    std::filesystem::path perfil_;
    bool perfilPropio_ = false;
    std::string tuberia_;
    std::filesystem::path script_;
    // Extension registry of a clean profile, kept once per installed editor
    // and copied into each fresh profile: it spares the editor the slow
    // first-start registration. Empty when there is nowhere to keep it.
    std::filesystem::path plantilla_;
    pid_t editor_ = -1;          // the process we started, leader of its own group
    bool editorRecogido_ = false;
    pid_t guardian_ = -1;        // the watchdog that ends the editor when we die
    int haciaGuardian_ = -1;     // our end of its pipe; "fin" on it: stand down
    pid_t puente_ = -1;
    int haciaPuente_ = -1;
    int desdePuente_ = -1;
    std::string pendiente_;      // bytes read from the bridge not yet a whole line
    bool terminada_ = false;
};

}  // namespace tervoxa::editor
