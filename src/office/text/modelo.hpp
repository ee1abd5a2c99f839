#pragma once
// The word-processing object model: Application, Documents, Document and
// Range with its collections, as light views over the document package's
// XML. Members keep the automation names; positions count the characters
// of a story as historia.hpp builds them; failures are ErrorDeEjecucion
// with the numbers callers branch on (falla.hpp).
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "office/opc/paquete.hpp"
#include "office/text/estilos.hpp"
#include "office/text/historia.hpp"
#include "office/text/maqueta.hpp"
#include "office/text/resolucion.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::texto {

class Application;
class Document;
class Range;
struct DibujosDelDocumento;

// File formats (WdSaveFormat).
inline constexpr long wdFormatDocument = 0;  // old binary document
inline constexpr long wdFormatTemplate = 1;  // old binary template
inline constexpr long wdFormatRTF = 6;
inline constexpr long wdFormatHTML = 8;
inline constexpr long wdFormatWebArchive = 9;
inline constexpr long wdFormatFilteredHTML = 10;
inline constexpr long wdFormatXMLDocument = 12;
inline constexpr long wdFormatXMLDocumentMacroEnabled = 13;
inline constexpr long wdFormatXMLTemplate = 14;
inline constexpr long wdFormatXMLTemplateMacroEnabled = 15;
inline constexpr long wdFormatDocumentDefault = 16;
// Document.Type (WdDocumentType).
inline constexpr long wdTypeDocument = 0;
inline constexpr long wdTypeTemplate = 1;
// Close (WdSaveOptions).
inline constexpr long wdDoNotSaveChanges = 0;
inline constexpr long wdSaveChanges = -1;
inline constexpr long wdPromptToSaveChanges = -2;
// ProtectionType (WdProtectionType).
inline constexpr long wdNoProtection = -1, wdAllowOnlyRevisions = 0, wdAllowOnlyComments = 1,
                      wdAllowOnlyFormFields = 2, wdAllowOnlyReading = 3;
// A value that differs over a range.
inline constexpr long wdUndefined = 9999999;
// Information (WdInformation) and BuiltInDocumentProperties the layout answers.
inline constexpr long wdActiveEndAdjustedPageNumber = 1, wdActiveEndPageNumber = 3, wdNumberOfPagesInDocument = 4;
inline constexpr long wdPropertyPages = 14;

// ---------------------------------------------------------------- Range
// Characters [Start, End) of a story of a document: the main story, or the
// one whose blocks `historia` holds (a header, a note, a text box).
class Range {
public:
    Range(Document& doc, long inicio, long fin, pugi::xml_node historia = {});
    Document& Parent() const { return *doc_; }
    const texto::Historia& Story() const;
    pugi::xml_node StoryXml() const { return historia_; }  // null for the main story
    long Start() const { return inicio_; }
    long End() const { return fin_; }
    void SetRange(long inicio, long fin);
    void Select() const;  // becomes the document's selection
    Range FormattedText() const { return *this; }  // the same characters, with their formatting
    std::string Text() const;
    // The paragraph style its paragraphs share, by the name it shows; ""
    // when they differ.
    std::string Style() const;
    class Characters Characters() const;
    class Words Words() const;
    class Paragraphs Paragraphs() const;
    // Formatting of the range (formato.hpp).
    class Font Font() const;
    class ParagraphFormat ParagraphFormat() const;
    class ListFormat ListFormat() const;
    class Fields Fields() const;
    class FormFields FormFields() const;
    class Hyperlinks Hyperlinks() const;
    // The page of the range's end (its last character; its start when
    // collapsed), or the document's pages; asked of the layout (maqueta.hpp).
    Variant Information(long tipo) const;
    class Tables Tables() const;  // the tables the range meets (tablas.hpp)
    class Sections Sections() const;  // the sections it meets (secciones.hpp)
    class PageSetup PageSetup() const;
    // Notes whose marks lie in the range, and the options of its sections (notas.hpp).
    class Notes Footnotes() const;
    class Notes Endnotes() const;
    class NoteOptions FootnoteOptions() const;
    class NoteOptions EndnoteOptions() const;
    class Shapes InlineShapes() const;  // those whose character lies in the range (formas.hpp)
    bool operator==(const Range& o) const {
        return doc_ == o.doc_ && inicio_ == o.inicio_ && fin_ == o.fin_ && historia_ == o.historia_;
    }

private:
    Document* doc_;
    long inicio_;
    long fin_;
    pugi::xml_node historia_;
};

// Ranges in order: the base of Characters and Words.
class ColeccionDeRangos {
public:
    long Count() const { return static_cast<long>(tramos_.size()); }
    Range Item(long indice) const;  // 1-based; 5941 outside 1..Count
    Range First() const { return Item(1); }
    Range Last() const { return Item(Count()); }
    Range operator()(long indice) const { return Item(indice); }

protected:
    ColeccionDeRangos(Document& doc, std::vector<std::pair<long, long>> tramos, pugi::xml_node historia = {})
        : doc_(&doc), tramos_(std::move(tramos)), historia_(historia) {}

private:
    Document* doc_;
    std::vector<std::pair<long, long>> tramos_;
    pugi::xml_node historia_;
};

class Characters : public ColeccionDeRangos {
public:
    explicit Characters(const Range& r);
};

class Words : public ColeccionDeRangos {
public:
    explicit Words(const Range& r);  // the units that meet the range, cut to it
};

class Paragraph {
public:
    Paragraph(Document& doc, std::size_t indice, pugi::xml_node historia = {})
        : doc_(&doc), indice_(indice), historia_(historia) {}
    texto::Range Range() const;
    class ParagraphFormat Format() const;
    std::string Style() const;  // the name its paragraph style shows
    pugi::xml_node Xml() const;

private:
    const Historia& Story() const;
    Document* doc_;
    std::size_t indice_;  // in its story's paragraphs
    pugi::xml_node historia_;
};

// The paragraphs that meet a range, in document order (those in table
// cells included).
class Paragraphs {
public:
    explicit Paragraphs(const Range& r);
    long Count() const { return static_cast<long>(indices_.size()); }
    Paragraph Item(long indice) const;  // 1-based; 5941 outside 1..Count
    Paragraph First() const { return Item(1); }
    Paragraph Last() const { return Item(Count()); }
    Paragraph operator()(long indice) const { return Item(indice); }

private:
    Document* doc_;
    std::vector<std::size_t> indices_;
    pugi::xml_node historia_;
};

// ---------------------------------------------------------------- Document
class Document {
public:
    // A document read from the file at `ruta`, or from bytes that stand for it.
    Document(Application& app, std::filesystem::path ruta);
    Document(Application& app, std::filesystem::path ruta, std::string_view bytes);
    Document(Application& app, std::string nombre);  // a new, empty document
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Application& Parent() const { return *app_; }
    std::string Name() const { return nombre_; }
    std::string FullName() const;
    std::string Path() const;  // "" for a document never saved
    long Type() const;         // wdTypeTemplate for a template's content
    // The format the file was read in (a WdSaveFormat value).
    long Formato() const { return formato_; }
    // An encrypted package (a password to open): recognised, not read.
    // The bytes read may be a copy the editor stored of the document: the
    // file the document is bound to answers, and the bytes only while there
    // is no such file.
    bool HasPassword() const;
    bool Saved() const { return guardado_; }
    void Saved(bool v) { guardado_ = v; }
    void Save();
    // Writes an OOXML document or template, chosen by `formato` or else by
    // the file name's extension (a name without one gets ".docx"). Other
    // formats are the editor's to write: 445.
    void SaveAs(const std::filesystem::path& ruta, std::optional<long> formato = std::nullopt);
    // SaveChanges: True/wdSaveChanges saves first; anything else discards.
    void Close(const Variant& guardarCambios = Variant());
    void Activate();

    texto::Range Content();
    texto::Range Range(long inicio, long fin);
    texto::Range Range();  // the whole main story
    texto::Characters Characters() { return Content().Characters(); }
    texto::Words Words() { return Content().Words(); }
    texto::Paragraphs Paragraphs() { return Content().Paragraphs(); }
    class Styles Styles();  // coleccion_de_estilos.hpp
    // Objects of the main story (campos.hpp, marcadores.hpp, comentarios.hpp).
    class Fields Fields();
    class FormFields FormFields();
    class Hyperlinks Hyperlinks();
    class Bookmarks Bookmarks();
    class Comments Comments();
    class XMLNodes XMLNodes();
    class Tables Tables();  // top-level tables in document order (tablas.hpp)
    class Sections Sections();  // secciones.hpp
    class PageSetup PageSetup();  // over all its sections
    class Notes Footnotes();  // notas.hpp
    class Notes Endnotes();
    class Background Background();  // the page colour (fondo.hpp)
    class Shapes Shapes();  // floating drawings (formas.hpp)
    class Shapes InlineShapes();
    class TablesOfContents TablesOfContents();  // indices.hpp
    class MailMerge MailMerge();                // combinacion.hpp
    class Subdocuments Subdocuments();          // subdocumentos.hpp
    bool IsMasterDocument();
    class Template AttachedTemplate();          // bloques.hpp
    // Sub-documents read for their text, by path, for as long as this document lives.
    std::map<std::string, std::unique_ptr<Document>>& SubdocumentosLeidos() { return subdocs_; }
    long RevisionsCount();  // Revisions.Count
    // Where the document's selection stands (seleccion.hpp reads and moves it).
    std::pair<long, long>& Seleccion() { return seleccion_; }
    // The selection in the header or footer a view opened (seleccion.cpp):
    // the view that opened it (wdSeekMainDocument while the selection is in
    // the main story), the story's element, and where it stands there.
    struct SeleccionEnOtraHistoria {
        long vista = 0;
        pugi::xml_node historia;
        std::pair<long, long> rango{0, 0};
    };
    SeleccionEnOtraHistoria& SeleccionEnEncabezado() { return enEncabezado_; }
    // The drawings Shape::Select gave the selection, and where the selection
    // stood then: once it moves, it holds no shapes (formas.hpp).
    struct FormasElegidas {
        std::vector<pugi::xml_node> nodos;
        std::pair<long, long> donde{-1, -1};
    };
    FormasElegidas& FormasSeleccionadas() { return formas_; }

    // Document properties (propiedades.cpp): the built-in ones by number
    // (1 title, 2 subject, 3 author, 4 keywords, 5 comments, 11 creation
    // date, 14 pages (asked of the layout, never read from the file), 18
    // category, 20 manager, 21 company), the custom ones in file
    // order, and the mark of a final document.
    Variant BuiltInDocumentProperties(long numero);
    void BuiltInDocumentProperties(long numero, std::string_view valor);
    std::vector<std::pair<std::string, Variant>> CustomDocumentProperties();
    bool Final();
    // Protection (proteccion.cpp): wdNoProtection, or what the enforced
    // protection allows; Unprotect checks the password against the stored
    // hash (5485 when wrong) and lifts the protection.
    long ProtectionType();
    void Unprotect(std::string_view contrasena = {});

    // Whether the model can read the content (an OOXML document).
    bool TieneContenido() const { return paquete_ != nullptr; }
    opc::Paquete& Paquete();
    const std::string& ParteDocumento() const { return parteDoc_; }
    pugi::xml_node XmlDocumento();
    pugi::xml_node Cuerpo();
    const TablaDeEstilos& Estilos();
    const Resolucion& Resolver();  // the formatting layers (resolucion.hpp)
    const texto::Tema& Tema();
    // The main story as the view currently counts it (rebuilt after a
    // change or when the view's ShowAll flag turns).
    const Historia& Principal();
    // Another story, by the element that holds its blocks (<w:hdr>,
    // <w:footnote>, <w:txbxContent> ...); `parte` names the part whose
    // relationships its hyperlinks use. A null element is the main story.
    const Historia& HistoriaDe(pugi::xml_node contenedor, std::string_view parte = {});
    bool MostrarTodo() const;  // whether the view shows hidden text
    void MarcarCambiado();
    // Pages and lines as the editor lays the document out: the one given,
    // else made by the application's FabricaDeMaqueta at the first question;
    // err::MaquetaNoDisponible without either. It forgets what it learnt
    // whenever the document changes.
    texto::Maqueta& Maqueta();
    void PonMaqueta(std::shared_ptr<texto::Maqueta> maqueta) { maqueta_ = std::move(maqueta); }
    // The page of the paragraph a floating object (a text box's drawing,
    // any node inside the main story's <w:p>) is anchored in.
    long PaginaDelAncla(pugi::xml_node objeto);
    // The drawings of the main story (formas.cpp), gathered once for as
    // long as the main story stands.
    const DibujosDelDocumento& Dibujos();

private:
    void Iniciar(std::string_view bytes);
    void CrearVacio();
    std::filesystem::path RutaAbsoluta(const std::filesystem::path& ruta) const;

    Application* app_;
    std::string nombre_;
    std::filesystem::path ruta_;
    long formato_ = wdFormatXMLDocument;
    bool conContrasena_ = false;
    bool guardado_ = true;
    std::unique_ptr<opc::Paquete> paquete_;
    std::string parteDoc_;
    std::unique_ptr<TablaDeEstilos> estilos_;
    std::unique_ptr<Numeracion> numeracion_;
    std::unique_ptr<texto::Tema> tema_;
    std::unique_ptr<Resolucion> resolucion_;
    std::unique_ptr<Historia> principal_;
    bool principalConTodo_ = false;
    std::shared_ptr<const DibujosDelDocumento> dibujos_;  // from principal_, dropped with it
    struct OtraHistoria {
        std::string parte;
        std::unique_ptr<Historia> historia;
        bool conTodo = false;
    };
    std::map<const void*, OtraHistoria> otras_;  // historias.cpp
    std::pair<long, long> seleccion_{0, 0};
    SeleccionEnOtraHistoria enEncabezado_;
    std::shared_ptr<texto::Maqueta> maqueta_;
    FormasElegidas formas_;
    std::map<std::string, std::unique_ptr<Document>> subdocs_;
};

// The format of a file's bytes: a WdSaveFormat value, or nullopt for what
// is no document. An OOXML package needs `paquete` to tell a template from
// a document; an OLE compound file holding EncryptionInfo is an encrypted
// OOXML package (*cifrado set).
std::optional<long> IdentificarFormato(std::string_view bytes, const opc::Paquete* paquete, bool* cifrado = nullptr);

// ---------------------------------------------------------------- Application
class Documents {
public:
    explicit Documents(Application& app) : app_(&app) {}
    long Count() const;
    Document& Item(long indice) const;  // 1 = the most recently opened or added
    Document& Item(std::string_view nombre) const;  // without regard to case
    Document& Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    Document& Item(const Variant& v) const;
    template <class T>
    Document& operator()(T&& k) const { return Item(std::forward<T>(k)); }
    // A document already open under that name is activated, not read again.
    Document& Open(const std::filesystem::path& ruta);
    Document& Open(const std::filesystem::path& ruta, std::string_view bytes);
    Document& Add();

private:
    Application* app_;
};

// View.Type (WdViewType) and SeekView (WdSeekView).
inline constexpr long wdNormalView = 1, wdPrintView = 3, wdSeekMainDocument = 0;

// ActivePane.Pages of a document's window: the count comes from the layout.
class Pane {
public:
    explicit Pane(Document* doc) : doc_(doc) {}
    struct PagesDePanel {
        Document* doc;
        long Count() const { return doc->Maqueta().Paginas(); }
    };
    PagesDePanel Pages() const { return {doc_}; }

private:
    Document* doc_;
};

// The active window's state: no file holds it; the host fills it from the
// editor and the model reads it (ShowAll decides whether hidden text is text).
struct Window {
    Pane ActivePane() const { return Pane(documento); }
    Document* documento = nullptr;  // the active document (set by ActiveWindow)
    struct {
        long Type = wdPrintView;
        bool ShowAll = false;  // hidden text and marks shown
        long SeekView = wdSeekMainDocument;
        struct {
            long Percentage = 100;
        } Zoom;
        bool ReadingLayout = false;
        bool ShowXMLMarkup = false;
        bool ShowRevisionsAndComments = true;
        // Revision balloons: lines to the text, and the margin they stand in
        // (wdLeftMargin 0, wdRightMargin 1).
        bool RevisionsBalloonShowConnectingLines = true;
        long RevisionsBalloonSide = 1;
    } View;
    bool DocumentMap = false;
    bool PrintPreview = false;  // the print preview shown (its command bar visible)
    long PanesCount = 1;  // Panes.Count
    double VerticalPercentScrolled = 0;
};

// AutoCorrect entries the editor holds (name → replacement), in the order
// the host reports them.
class AutoCorrectEntries {
public:
    struct Entry {
        std::string Name;
        std::string Value;
    };
    AutoCorrectEntries() = default;
    // The list as the editor reports it, in its order.
    explicit AutoCorrectEntries(std::vector<Entry> entradas) : entradas_(std::move(entradas)) {}
    long Count() const { return static_cast<long>(entradas_.size()); }
    const Entry& Item(long indice) const;            // 1-based; 5941 outside
    const Entry& Item(std::string_view nombre) const;  // without regard to case; 5941 when missing
    void Add(std::string nombre, std::string valor);  // replaces an entry of that name
    void Delete(std::string_view nombre);

private:
    std::vector<Entry> entradas_;
};

// The task panes (WdTaskPanes): one per kind, numbered from 0 as the word
// processor numbers them. No file holds which one is shown; the host sets it
// where the editor tells.
inline constexpr long wdTaskPaneResearch = 10;
class TaskPanes {
public:
    struct TaskPane {
        bool Visible = false;
    };
    long Count() const { return kCuantos; }
    TaskPane& Item(long indice);  // 0 .. Count-1; 5941 outside
    const TaskPane& Item(long indice) const;
    TaskPane& operator()(long indice) { return Item(indice); }

private:
    static constexpr long kCuantos = 21;
    std::array<TaskPane, kCuantos> paneles_{};
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    texto::Documents Documents() { return texto::Documents(*this); }
    Document& ActiveDocument();  // 4248 when no document is open
    class Selection Selection();  // of the active document (seleccion.hpp)
    class WordBasic WordBasic();  // secciones.hpp
    bool HayDocumentoActivo() const { return activo_ != nullptr; }
    void ChangeFileOpenDirectory(const std::filesystem::path& carpeta);
    const std::filesystem::path& CarpetaActual() const { return carpeta_; }
    static double PointsToCentimeters(double puntos) { return puntos * 2.54 / 72.0; }
    void Quit();

    // The active document's window; 4248 when no document is open.
    texto::Window& ActiveWindow();

    // Application settings the host fills from the editor.
    std::string UserName = "Usuario";
    std::string UserInitials = "U";
    bool Visible = false;
    std::string DefaultSaveFormat;
    bool DisplayRecentFiles = true;
    struct {
        AutoCorrectEntries Entries;
    } AutoCorrect;
    texto::TaskPanes TaskPanes;
    struct {
        bool ShowReadabilityStatistics = false;
        std::string DefaultFilePath;
    } Options;
    // Makes the layout of a document at its first question about pages or
    // lines (the host hands in the editor's); empty: nobody can answer.
    std::function<std::shared_ptr<texto::Maqueta>(Document&)> FabricaDeMaqueta;

private:
    friend class texto::Documents;
    friend class Document;
    void Activar(Document* d) { activo_ = d; }
    void Cerrar(Document* d);
    Document& Agregar(std::unique_ptr<Document> d);

    std::vector<std::unique_ptr<Document>> documentos_;  // newest first
    Document* activo_ = nullptr;
    long contador_ = 0;
    std::filesystem::path carpeta_;
    texto::Window ventana_;
};

}  // namespace tervoxa::texto

#include "office/text/formato.hpp"
#include "office/text/coleccion_de_estilos.hpp"
#include "office/text/campos.hpp"
#include "office/text/marcadores.hpp"
#include "office/text/comentarios.hpp"
#include "office/text/seleccion.hpp"
#include "office/text/tablas.hpp"
#include "office/text/secciones.hpp"
#include "office/text/notas.hpp"
#include "office/text/fondo.hpp"
#include "office/text/formas.hpp"
#include "office/text/indices.hpp"
#include "office/text/combinacion.hpp"
#include "office/text/subdocumentos.hpp"
#include "office/text/bloques.hpp"
