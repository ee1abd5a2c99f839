/*
 * Opens, identifies, creates and saves documents, and keeps the application's list of open ones.
 * Opening sniffs the bytes first and loads a package only for the XML formats; other recognised
 * formats stay open without content, and Paquete() refuses access to them. Views of the content
 * (styles, numbering, theme, stories) are built on first use and dropped together by
 * MarcarCambiado, which must follow a change to the tree. Application owns the documents, newest
 * first, and Document and Documents act on that list through it.
 */
#include <algorithm>
#include <system_error>

#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/archivos.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

namespace {
constexpr std::string_view kOrigen = "Procesador de textos";
// The main part's content type is what tells the four XML formats apart: IdentificarFormato reads
// it and SaveAs writes it.
constexpr std::string_view kCtDocumento = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr std::string_view kCtPlantilla = "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
constexpr std::string_view kCtDocumentoMacros = "application/vnd.ms-word.document.macroEnabled.main+xml";
constexpr std::string_view kCtPlantillaMacros = "application/vnd.ms-word.template.macroEnabledTemplate.main+xml";
constexpr std::string_view kCtEstilos = "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml";

// Equality without regard to case, used for document names and for AutoCorrect entries.
bool Igual(std::string_view a, std::string_view b) { return UCase(a) == UCase(b); }

std::string_view TipoDeContenido(long formato) {
    switch (formato) {
    case wdFormatXMLTemplate: return kCtPlantilla;
    case wdFormatXMLDocumentMacroEnabled: return kCtDocumentoMacros;
    case wdFormatXMLTemplateMacroEnabled: return kCtPlantillaMacros;
    // Formats other than the four XML ones would end up here as a plain document, which is why
    // SaveAs turns them away first.
    default: return kCtDocumento;
    }
}

std::string_view Extension(long formato) {
    switch (formato) {
    case wdFormatXMLTemplate: return ".dotx";
    case wdFormatXMLDocumentMacroEnabled: return ".docm";
    case wdFormatXMLTemplateMacroEnabled: return ".dotm";
    default: return ".docx";
    }
}

// The format a file name asks for; nullopt for a name without extension.
std::optional<long> FormatoPorNombre(const std::filesystem::path& ruta) {
    auto ext = UCase(ruta.extension().string());
    if (ext.empty()) return std::nullopt;
    if (ext == ".DOTX") return wdFormatXMLTemplate;
    if (ext == ".DOCM") return wdFormatXMLDocumentMacroEnabled;
    if (ext == ".DOTM") return wdFormatXMLTemplateMacroEnabled;
    // The older formats are recognised so that SaveAs can refuse them, instead of writing XML
    // under a name such as "informe.doc".
    if (ext == ".DOC") return wdFormatDocument;
    if (ext == ".DOT") return wdFormatTemplate;
    if (ext == ".RTF") return wdFormatRTF;
    if (ext == ".HTM" || ext == ".HTML") return wdFormatHTML;
    if (ext == ".MHT" || ext == ".MHTML") return wdFormatWebArchive;
    // An extension that is not listed asks for an ordinary XML document.
    return wdFormatXMLDocument;
}

// The smallest document with a body and one empty paragraph. Measures are in twentieths of a
// point: 12240 by 15840 is 612 by 792 points, or 8.5 by 11 inches.
constexpr const char* kDocumentoVacio =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<w:body><w:p/><w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/>"
    "<w:pgMar w:top=\"1417\" w:right=\"1701\" w:bottom=\"1417\" w:left=\"1701\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>"
    "</w:sectPr></w:body></w:document>";
constexpr const char* kEstilosVacios =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/>"
    "<w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/><w:lang w:val=\"es-ES\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"200\" w:line=\"276\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
    "</w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
    "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
    "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/><w:unhideWhenUsed/></w:style>"
    "</w:styles>";
// Whether a compound file holds a directory entry named `nombre`: its name
// in UTF-16LE with its terminating zero at the start of a 128-byte entry
// (sectors and the header are whole multiples of 128 bytes), and the
// entry's name length (in bytes, the zero included) 64 bytes in. The same
// text inside a stream's data is no entry.
bool EntradaDeDirectorio(std::string_view b, std::string_view nombre) {
    std::string utf16;
    // Putting a zero after each character gives UTF-16LE only for ASCII names, which the callers'
    // names are. "WordDocument" becomes 24 bytes, or 26 with its terminator, and that is the
    // length expected in the entry.
    for (char c : nombre) utf16 += {c, '\0'};
    utf16 += {'\0', '\0'};
    const auto largo = static_cast<unsigned char>(utf16.size());
    for (auto p = b.find(utf16); p != std::string_view::npos; p = b.find(utf16, p + 1)) {
        // The second test covers the two length bytes read below, at p + 64 and p + 65, for a
        // match near the end of the data.
        if (p % 128 != 0 || p + 66 > b.size()) continue;
        // The length is a 16-bit little-endian number, so its high byte must be zero for names
        // this short.
        if (static_cast<unsigned char>(b[p + 64]) == largo && b[p + 65] == '\0') return true;
    }
    return false;
}
}  // namespace

std::optional<long> IdentificarFormato(std::string_view b, const opc::Paquete* paquete, bool* cifrado) {
    // Cleared first, so the caller's flag is defined on each way out; callers that do not need it
    // pass null.
    if (cifrado) *cifrado = false;
    if (b.size() >= 4 && b.substr(0, 4) == std::string_view("PK\x03\x04", 4)) {
        // With the bytes alone a ZIP signature gives only a provisional answer. Iniciar calls
        // again with the opened package, and then the content type of the main part decides.
        if (!paquete) return wdFormatXMLDocument;
        auto parte = paquete->DestinoPorTipo("/", opc::tipos::RelDocumentoOficina);
        if (!parte) return std::nullopt;
        auto ct = paquete->TipoDeContenido(*parte);
        if (ct == kCtDocumento) return wdFormatXMLDocument;
        if (ct == kCtPlantilla) return wdFormatXMLTemplate;
        if (ct == kCtDocumentoMacros) return wdFormatXMLDocumentMacroEnabled;
        if (ct == kCtPlantillaMacros) return wdFormatXMLTemplateMacroEnabled;
        return std::nullopt;
    }
    static const std::string_view ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (b.size() >= 8 && b.substr(0, 8) == ole) {
        // An encrypted XML document is wrapped in a compound file, so it has the same signature as
        // the old binary format. It is reported as an XML document with the flag set, and the flag
        // is what keeps Iniciar from opening it as a package.
        if (EntradaDeDirectorio(b, "EncryptionInfo")) {
            if (cifrado) *cifrado = true;
            return wdFormatXMLDocument;
        }
        if (EntradaDeDirectorio(b, "WordDocument")) return wdFormatDocument;
        return std::nullopt;
    }
    auto inicio = UCase(b.substr(0, 2048));
    // Web archives are tested before HTML because they contain HTML themselves and would match the
    // next test.
    if (inicio.find("MIME-VERSION:") != std::string::npos) return wdFormatWebArchive;
    if (inicio.find("<HTML") != std::string::npos || inicio.find("<!DOCTYPE HTML") != std::string::npos) {
        return wdFormatHTML;
    }
    // Searching back from position 0 accepts the mark only at the very start, unlike the tests
    // above, which look through the first 2048 bytes.
    if (inicio.rfind("{\\RTF", 0) == 0) return wdFormatRTF;
    return std::nullopt;
}

// ---------------------------------------------------------------- Document
Document::Document(Application& app, std::filesystem::path ruta) : app_(&app) {
    ruta_ = RutaAbsoluta(ruta);
    // The name has to be set before Iniciar, whose error messages quote it.
    nombre_ = ruta_.filename().string();
    Iniciar(xml::LeerArchivo(ruta_, kOrigen));
}

Document::Document(Application& app, std::filesystem::path ruta, std::string_view bytes) : app_(&app) {
    ruta_ = RutaAbsoluta(ruta);
    nombre_ = ruta_.filename().string();
    // The content comes from the caller's bytes; the path only gives the document its name and
    // place.
    Iniciar(bytes);
}

Document::Document(Application& app, std::string nombre) : app_(&app), nombre_(std::move(nombre)) { CrearVacio(); }

Document::~Document() = default;

std::filesystem::path Document::RutaAbsoluta(const std::filesystem::path& ruta) const {
    // Relative paths are taken from the application's current folder, and from the process's own
    // only while the application has none.
    if (ruta.is_absolute() || app_->CarpetaActual().empty()) return std::filesystem::absolute(ruta);
    return app_->CarpetaActual() / ruta;
}

void Document::Iniciar(std::string_view bytes) {
    auto f = IdentificarFormato(bytes, nullptr, &conContrasena_);
    if (!f) Falla(err::DefinidoPorAplicacion, "El formato del archivo '" + nombre_ + "' no es válido.");
    formato_ = *f;
    if (conContrasena_ || formato_ != wdFormatXMLDocument) return;  // recognised, but its content is not read
    paquete_ = std::make_unique<opc::Paquete>(opc::Paquete::DesdeMemoria(bytes));
    // The second pass can change the format, for instance to a template, or find that the package
    // holds no document at all.
    auto g = IdentificarFormato(bytes, paquete_.get());
    if (!g) {
        Falla(err::DefinidoPorAplicacion,
              "El archivo '" + nombre_ + "' no contiene un documento: falta la parte principal del documento.");
    }
    formato_ = *g;
    // The target exists here: the second pass returns nullopt when the package lacks it, and that
    // case has already failed.
    parteDoc_ = *paquete_->DestinoPorTipo("/", opc::tipos::RelDocumentoOficina);
    if (!Cuerpo()) Falla(err::DefinidoPorAplicacion, "El documento '" + nombre_ + "' no tiene cuerpo.");
}

void Document::CrearVacio() {
    paquete_ = std::make_unique<opc::Paquete>();
    auto& p = *paquete_;
    p.PonerTipoPorExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
    p.PonerTipoPorExtension("xml", "application/xml");
    parteDoc_ = "/word/document.xml";
    opc::ParsearXmlSeguro(p.NuevaXml(parteDoc_, kCtDocumento), kDocumentoVacio, parteDoc_);
    p.AgregarRelacion("/", opc::tipos::RelDocumentoOficina, "word/document.xml");
    opc::ParsearXmlSeguro(p.NuevaXml("/word/styles.xml", kCtEstilos), kEstilosVacios, "/word/styles.xml");
    // Estilos() finds the styles by this relationship and not by the part's path, so without it
    // the new document would seem to have none.
    xml::Relacionar(p, parteDoc_, std::string(xml::kRel) + "styles", "/word/styles.xml");
    formato_ = wdFormatXMLDocument;
    // An untouched new document counts as saved, so closing it with saving asked for does not
    // reach Save, which fails without a file.
    guardado_ = true;
}

bool Document::HasPassword() const {
    std::error_code ec;
    // The file is read again on each call, so the answer follows what is on disk now. A document
    // without a regular file behind it answers with what was found on opening.
    if (ruta_.empty() || !std::filesystem::is_regular_file(ruta_, ec)) return conContrasena_;
    bool cifrado = false;
    try {
        IdentificarFormato(xml::LeerArchivo(ruta_, kOrigen), nullptr, &cifrado);
    } catch (const ErrorDeEjecucion&) {
        return conContrasena_;  // a file that cannot be read: what was read stands
    }
    return cifrado;
}

std::string Document::Path() const { return ruta_.empty() ? "" : ruta_.parent_path().string(); }

std::string Document::FullName() const { return ruta_.empty() ? nombre_ : ruta_.string(); }

long Document::Type() const {
    // The old binary template counts as a template along with the two XML ones.
    return formato_ == wdFormatXMLTemplate || formato_ == wdFormatXMLTemplateMacroEnabled || formato_ == wdFormatTemplate
               ? wdTypeTemplate
               : wdTypeDocument;
}

opc::Paquete& Document::Paquete() {
    // Access to content passes through here, so a document opened without a package fails with a
    // clear reason instead of a null pointer. The encrypted case is told apart first, since both
    // lack a package.
    if (!paquete_ && conContrasena_) {
        Falla(errt::AccionNoAdmitida, "El documento '" + nombre_ +
                                          "' está cifrado con una contraseña de apertura: el modelo no lee su contenido.");
    }
    if (!paquete_) {
        Falla(errt::AccionNoAdmitida, "El documento '" + nombre_ + "' está en un formato que no se puede leer.");
    }
    return *paquete_;
}

pugi::xml_node Document::XmlDocumento() { return Paquete().Xml(parteDoc_).document_element(); }

pugi::xml_node Document::Cuerpo() { return xml::HijoL(XmlDocumento(), "body"); }

const TablaDeEstilos& Document::Estilos() {
    // Built on first use and kept until MarcarCambiado; a reference obtained earlier must not be
    // used after a change.
    if (!estilos_) {
        auto parte = xml::ParteRelacionada(Paquete(), parteDoc_, "styles");
        // A document without a styles part gets a table built on an empty node.
        estilos_ = std::make_unique<TablaDeEstilos>(parte ? Paquete().Xml(*parte).document_element() : pugi::xml_node());
    }
    return *estilos_;
}

const Resolucion& Document::Resolver() {
    if (!resolucion_) {
        auto parte = xml::ParteRelacionada(Paquete(), parteDoc_, "numbering");
        // The numbering is made first and kept as a member because the resolver is built from it
        // and from the style table.
        numeracion_ = std::make_unique<Numeracion>(parte ? Paquete().Xml(*parte).document_element() : pugi::xml_node());
        resolucion_ = std::make_unique<Resolucion>(Estilos(), *numeracion_);
    }
    return *resolucion_;
}

const texto::Tema& Document::Tema() {
    if (!tema_) {
        auto parte = xml::ParteRelacionada(Paquete(), parteDoc_, "theme");
        tema_ = std::make_unique<texto::Tema>(parte ? Paquete().Xml(*parte).document_element() : pugi::xml_node());
    }
    return *tema_;
}

bool Document::MostrarTodo() const { return app_->ventana_.View.ShowAll; }

const Historia& Document::Principal() {
    bool todo = MostrarTodo();
    // Showing hidden content changes which text the story holds, so a story built under the other
    // setting is thrown away, together with the drawings.
    if (!principal_ || principalConTodo_ != todo) {
        if (principal_ && maqueta_) maqueta_->Olvida();  // positions are counted anew
        dibujos_.reset();
        auto& p = Paquete();
        const auto& parte = parteDoc_;
        // The function turns a relationship id of the main part into its target, or "" for an
        // unknown id. It refers to the package by reference but holds its own copy of the part
        // name.
        principal_ = std::make_unique<Historia>(Cuerpo(), Resolver(), todo, [&p, parte](std::string_view id) {
            auto r = p.RelacionPorId(parte, id);
            return r ? r->destino : std::string();
        });
        principalConTodo_ = todo;
    }
    return *principal_;
}

// Whoever alters the tree calls this afterwards; otherwise later queries answer from stale views.
// It also ends the life of what Principal(), Estilos(), Resolver() and Tema() returned before.
void Document::MarcarCambiado() {
    guardado_ = false;
    // The layout object survives and only forgets its results, while the other views are
    // destroyed.
    if (maqueta_) maqueta_->Olvida();
    principal_.reset();
    dibujos_.reset();
    // The entries for the other stories stay in place; only their built text is dropped.
    for (auto& [clave, otra] : otras_) otra.historia.reset();
    // The resolver goes before the numbering and the styles it was made from.
    resolucion_.reset();
    numeracion_.reset();
    estilos_.reset();
    tema_.reset();
}

void Document::Save() {
    if (ruta_.empty()) Falla(err::DefinidoPorAplicacion, "El documento '" + nombre_ + "' aún no tiene archivo; use SaveAs.");
    if (!paquete_) {
        Falla(errt::AccionNoAdmitida, "El documento '" + nombre_ + "' está en un formato que no se puede guardar.");
    }
    paquete_->Guardar(ruta_);
    // Reached only if writing did not throw, so a failed save leaves the state as it was.
    guardado_ = true;
}

void Document::SaveAs(const std::filesystem::path& ruta, std::optional<long> formato) {
    if (!paquete_) {
        Falla(errt::AccionNoAdmitida, "El documento '" + nombre_ + "' está en un formato que no se puede guardar.");
    }
    // An explicit format wins, then the extension, then the ordinary XML document. The extension
    // does not correct an explicit format: "a.docx" with a template format is saved as a template
    // under that name.
    long f = formato.value_or(FormatoPorNombre(ruta).value_or(wdFormatXMLDocument));
    if (f == wdFormatDocumentDefault) f = wdFormatXMLDocument;
    if (f != wdFormatXMLDocument && f != wdFormatXMLTemplate && f != wdFormatXMLDocumentMacroEnabled &&
        f != wdFormatXMLTemplateMacroEnabled) {
        Falla(errt::AccionNoAdmitida, "El modelo no guarda documentos en el formato " + std::to_string(f) + ".");
    }
    auto destino = RutaAbsoluta(ruta);
    // A bare name gets the extension of its format: "informe" saved with macros becomes
    // "informe.docm".
    if (!destino.has_extension()) destino += std::string(Extension(f));
    std::error_code ec;
    if (!std::filesystem::is_directory(destino.parent_path(), ec)) {
        Falla(err::DefinidoPorAplicacion, "No se encuentra la carpeta '" + destino.parent_path().string() + "'.");
    }
    // The content type must be set before writing, because it goes into the package and decides
    // the format on the next opening.
    paquete_->PonerTipoDeContenido(parteDoc_, TipoDeContenido(f));
    paquete_->Guardar(destino);
    // Path, name and format change only after the file is written, so a failure in Guardar leaves
    // the document tied to its old file.
    ruta_ = destino;
    nombre_ = destino.filename().string();
    formato_ = f;
    guardado_ = true;
}

void Document::Close(const Variant& guardar) {
    bool si = false;
    // Saving takes True or a number equal to wdSaveChanges; with any other value, pending changes
    // are dropped without a message.
    if (guardar.EsBooleano()) si = guardar.Booleano();
    else if (guardar.EsNumero()) si = (guardar.Tipo() == TipoVariant::Double ? guardar.Real() : guardar.Entero()) == wdSaveChanges;
    // An error in Save leaves by exception before Cerrar, so the document stays open.
    if (si && !guardado_) Save();
    app_->Cerrar(this);  // destroys *this
}

void Document::Activate() { app_->Activar(this); }

// ---------------------------------------------------------------- Documents
long Documents::Count() const { return static_cast<long>(app_->documentos_.size()); }

Document& Documents::Item(long i) const {
    // Positions start at 1 and the newest document has 1, so opening another shifts the rest.
    if (i < 1 || i > Count()) Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
    return *app_->documentos_[static_cast<std::size_t>(i - 1)];
}

Document& Documents::Item(std::string_view nombre) const {
    for (auto& d : app_->documentos_) {
        // Compares the file name without its folder.
        if (Igual(d->Name(), nombre)) return *d;
    }
    Falla(errt::NombreIncorrecto, "Nombre de archivo incorrecto.");
}

Document& Documents::Item(const Variant& v) const {
    if (v.EsTexto()) return Item(std::string_view(v.Texto()));
    // A fractional number loses its decimals: 1.9 picks document 1.
    if (v.EsNumero()) return Item(static_cast<long>(v.Tipo() == TipoVariant::Double ? v.Real() : v.Entero()));
    Falla(err::TiposNoCoinciden, "No coinciden los tipos.");
}

Document& Documents::Open(const std::filesystem::path& ruta) {
    auto nombre = ruta.filename().string();
    for (auto& d : app_->documentos_) {
        // The match is by file name alone, so a document already open under that name is activated
        // and returned whatever folder the path gives. The variant that takes bytes makes no such
        // check and adds a new document.
        if (Igual(d->Name(), nombre)) {
            d->Activate();
            return *d;
        }
    }
    return app_->Agregar(std::make_unique<Document>(*app_, ruta));
}

Document& Documents::Open(const std::filesystem::path& ruta, std::string_view bytes) {
    return app_->Agregar(std::make_unique<Document>(*app_, ruta, bytes));
}

Document& Documents::Add() {
    // The counter is raised before use and not lowered on closing, so the number of a closed
    // document is not given out again.
    return app_->Agregar(std::make_unique<Document>(*app_, "Documento" + std::to_string(++app_->contador_)));
}

// ---------------------------------------------------------------- AutoCorrect
const AutoCorrectEntries::Entry& AutoCorrectEntries::Item(long i) const {
    if (i < 1 || i > Count()) Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
    return entradas_[static_cast<std::size_t>(i - 1)];
}

const AutoCorrectEntries::Entry& AutoCorrectEntries::Item(std::string_view nombre) const {
    for (const auto& e : entradas_) {
        if (Igual(e.Name, nombre)) return e;
    }
    Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
}

void AutoCorrectEntries::Add(std::string nombre, std::string valor) {
    for (auto& e : entradas_) {
        // A repeated name, even with other capitals, replaces the value and keeps the entry's
        // original spelling and position.
        if (Igual(e.Name, nombre)) {
            e.Value = std::move(valor);
            return;
        }
    }
    entradas_.push_back({std::move(nombre), std::move(valor)});
}

void AutoCorrectEntries::Delete(std::string_view nombre) {
    auto it = std::find_if(entradas_.begin(), entradas_.end(), [&](const Entry& e) { return Igual(e.Name, nombre); });
    if (it == entradas_.end()) Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
    entradas_.erase(it);
}

// ---------------------------------------------------------------- TaskPanes
TaskPanes::TaskPane& TaskPanes::Item(long i) {
    // Casting away const is valid because this object is not const; the range check stays in one
    // place.
    return const_cast<TaskPane&>(static_cast<const TaskPanes&>(*this).Item(i));
}

const TaskPanes::TaskPane& TaskPanes::Item(long i) const {
    // Positions start at 0 here, unlike in the other collections.
    if (i < 0 || i >= Count()) Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe.");
    return paneles_[static_cast<std::size_t>(i)];
}

// ---------------------------------------------------------------- Application
Application::Application() = default;
Application::~Application() = default;

Document& Application::ActiveDocument() {
    // No active document means that none is open, since Agregar and Cerrar keep the two in step.
    if (!activo_) {
        Falla(errt::NoHayDocumento, "Este comando no está disponible porque no hay ningún documento abierto.");
    }
    return *activo_;
}

Window& Application::ActiveWindow() {
    // There is a single window for the application, pointed at the active document on each call; a
    // Window kept from before therefore follows the latest call.
    ventana_.documento = &ActiveDocument();
    return ventana_;
}

void Application::ChangeFileOpenDirectory(const std::filesystem::path& carpeta) {
    std::error_code ec;
    if (!std::filesystem::is_directory(carpeta, ec)) {
        Falla(err::DefinidoPorAplicacion, "No se encuentra la carpeta '" + carpeta.string() + "'.");
    }
    // Stored as an absolute path, so a later change of the process's folder does not move it. A
    // folder that does not exist has already failed, leaving the previous one in place.
    carpeta_ = std::filesystem::absolute(carpeta);
}

// The newest document goes first, and becomes the active one; its window
// shows its main text.
Document& Application::Agregar(std::unique_ptr<Document> d) {
    ventana_.View.SeekView = wdSeekMainDocument;
    documentos_.insert(documentos_.begin(), std::move(d));
    // The raw pointer stays valid while the list shifts, since the list moves owning pointers and
    // not the documents themselves.
    activo_ = documentos_.front().get();
    return *activo_;
}

void Application::Cerrar(Document* d) {
    auto it = std::find_if(documentos_.begin(), documentos_.end(), [d](const auto& p) { return p.get() == d; });
    if (it == documentos_.end()) return;
    // The document is destroyed here; the next line only compares its address. If it was the
    // active one, the newest of those left takes over.
    documentos_.erase(it);
    if (activo_ == d) activo_ = documentos_.empty() ? nullptr : documentos_.front().get();
}

void Application::Quit() {
    // Closes without saving; the active pointer is cleared first so that it does not outlive its
    // document.
    activo_ = nullptr;
    documentos_.clear();
}

}  // namespace tervoxa::texto

namespace tervoxa::texto {

Maqueta& Document::Maqueta() {
    // The layout is made once, by a factory the application may or may not have been given, and
    // later calls reuse it.
    if (!maqueta_ && app_->FabricaDeMaqueta) maqueta_ = app_->FabricaDeMaqueta(*this);
    if (!maqueta_) {
        Falla(err::MaquetaNoDisponible,
              "No hay un editor que diga cómo se reparten en páginas y líneas el documento '" + nombre_ + "'.");
    }
    return *maqueta_;
}

long Document::PaginaDelAncla(pugi::xml_node objeto) {
    // A text box's own paragraphs lie inside the anchor's, outside the story: the first
    // paragraph up the tree that belongs to the main story is the anchor.
    for (auto p = objeto; p; p = p.parent()) {
        // Climbing goes on past paragraphs that the main story does not know, such as those inside
        // a text box, until one of its own is met.
        if (p.type() != pugi::node_element || xml::Local(p) != "p") continue;
        for (const auto& x : Principal().Parrafos()) {
            // The page is that of the start of the anchoring paragraph, even if the paragraph runs
            // over several pages.
            if (x.nodo == p) return Maqueta().PaginaDe(x.inicio);
        }
    }
    Falla(errt::MiembroInexistente, "El objeto no está anclado en el texto principal del documento.");
}

}  // namespace tervoxa::texto
