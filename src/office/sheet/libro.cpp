/*
 * Opens, creates, edits and saves workbooks, and keeps the application's list of open ones.
 * Opening recognises the format from the first bytes; only Open XML packages are loaded, while
 * other known formats give a workbook without package or sheets, so methods that need the content
 * must allow for a null `paquete_`. Loading fills shared strings, styles and theme colours before
 * it creates the sheets. Edits go to the package's XML trees and reach the disk through Save or
 * SaveAs. The application owns the workbooks and holds the active one as a plain pointer, which
 * has to be changed whenever a workbook is destroyed.
 */
#include <algorithm>
#include <fstream>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"
#include "office/xml/archivos.hpp"
#include "office/xml/propiedades.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::hoja {

namespace {
// The first two tell plain and macro workbooks apart: IdentificarFormato tests for the macro type
// when opening, and SaveAs writes the one that goes with the chosen format.
constexpr std::string_view kCtLibro = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
constexpr std::string_view kCtLibroMacros = "application/vnd.ms-excel.sheet.macroEnabled.main+xml";
constexpr std::string_view kCtHoja = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr std::string_view kCtEstilos = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr std::string_view kNsMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The last segment of a relationship type, such as "styles". The strict and transitional forms of
// the standard differ in what comes before it. Without a slash rfind gives npos, npos + 1 wraps to
// 0 and the whole text is returned.
std::string Cola(std::string_view tipo) { return std::string(tipo.substr(tipo.rfind('/') + 1)); }

// The Office 2007 theme's colours, for workbooks that carry no theme part.
const std::vector<long>& TemaPorOmision() {
    // In the order of the theme attribute, light 1 before dark 1, like the list that Cargar reads.
    // ColorDeTema counts on exactly twelve entries.
    static const std::vector<long> t = {
        Rgb(255, 255, 255), Rgb(0, 0, 0),     Rgb(0xEE, 0xEC, 0xE1), Rgb(0x1F, 0x49, 0x7D),
        Rgb(0x4F, 0x81, 0xBD), Rgb(0xC0, 0x50, 0x4D), Rgb(0x9B, 0xBB, 0x59), Rgb(0x80, 0x64, 0xA2),
        Rgb(0x4B, 0xAC, 0xC6), Rgb(0xF7, 0x96, 0x46), Rgb(0, 0, 0xFF), Rgb(0x80, 0, 0x80)};
    return t;
}
}  // namespace

// Works in two steps. Without a package a ZIP signature is provisionally an Open XML workbook;
// called again with the package opened, it looks at the type of the main part and may still answer
// 0. Zero means not recognised.
long IdentificarFormato(std::string_view b, const opc::Paquete* paquete) {
    if (b.size() >= 4 && b.substr(0, 4) == std::string_view("PK\x03\x04", 4)) {
        if (!paquete) return xlOpenXMLWorkbook;
        auto parte = paquete->DestinoPorTipo("/", opc::tipos::RelDocumentoOficina);
        if (!parte) return 0;
        auto ct = paquete->TipoDeContenido(*parte);
        if (ct == kCtLibroMacros) return xlOpenXMLWorkbookMacroEnabled;
        // A broad test on purpose of the type's text: other spreadsheet types, such as templates,
        // also count as a plain workbook. The macro type contains "ms-excel" too, so it has to be
        // tested first.
        if (ct.find("spreadsheetml") != std::string::npos || ct.find("ms-excel") != std::string::npos) {
            return xlOpenXMLWorkbook;
        }
        return 0;
    }
    static const std::string_view ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (b.size() >= 8 && b.substr(0, 8) == ole) {
        // Directory entries hold stream names in UTF-16LE.
        static const std::string_view libro8("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
        static const std::string_view libro5("B\0o\0o\0k\0", 8);
        // The newer stream name is looked for first, so a file that holds both counts as BIFF8. A
        // compound file with neither is some other kind of document and gives 0.
        if (b.find(libro8) != std::string_view::npos) return xlLibroBiff8;
        if (b.find(libro5) != std::string_view::npos) return xlLibroBiff5;
        return 0;
    }
    // Only the first 2048 bytes are searched, in capitals, so "<html" and "<HTML" are found alike.
    std::string inicio = MayusculasSinCaso(b.substr(0, 2048));
    if (inicio.find("<HTML") != std::string::npos || inicio.find("MIME-VERSION:") != std::string::npos ||
        inicio.find("<!DOCTYPE HTML") != std::string::npos) {
        return xlHtml;
    }
    return 0;
}

// ---------------------------------------------------------------- Workbook
Workbook::Workbook(Application& app, std::filesystem::path ruta) : app_(&app) {
    // Made absolute now, so a later change of the working directory does not alter where Save
    // writes. The name is set before Iniciar, whose error messages use it.
    ruta_ = std::filesystem::absolute(ruta);
    nombre_ = ruta_.filename().string();
    Iniciar(xml::LeerArchivo(ruta_, "Hoja de cálculo"));
}

Workbook::Workbook(Application& app, std::filesystem::path ruta, std::string_view bytes) : app_(&app) {
    // The content comes from `bytes`; the file at `ruta` is not read here, and the path serves for
    // the name and for a later Save.
    ruta_ = std::filesystem::absolute(ruta);
    nombre_ = ruta_.filename().string();
    Iniciar(bytes);
}

void Workbook::Iniciar(std::string_view bytes) {
    // The bytes alone cannot tell a workbook from another ZIP file, so the format is asked for
    // again once the package is open. That second answer also separates macro workbooks from plain
    // ones.
    long f = IdentificarFormato(bytes);
    if (f == xlOpenXMLWorkbook) {
        paquete_ = std::make_unique<opc::Paquete>(opc::Paquete::DesdeMemoria(bytes));
        formato_ = IdentificarFormato(bytes, paquete_.get());
        if (formato_ == 0) {
            Falla(err::DefinidoPorAplicacion,
                  "El archivo '" + nombre_ + "' no contiene un libro: falta la parte principal del libro.");
        }
        Cargar();
    } else if (f != 0) {
        formato_ = f;  // recognised, but its content is not read
    } else {
        Falla(err::DefinidoPorAplicacion,
              "El formato o la extensión del archivo '" + nombre_ + "' no son válidos.");
    }
}

Workbook::Workbook(Application& app, std::string nombre) : app_(&app), nombre_(std::move(nombre)) {
    // CrearVacio takes the first sheet as the active one, so at least one is made even if the
    // setting is 0 or less.
    CrearVacio(std::max(1L, app.SheetsInNewWorkbook));
    // Set after the sheets are built, so a new workbook that nobody has touched counts as saved
    // and Close does not try to write it.
    guardado_ = true;
}



// The way to the package for code that cannot go on without it: a workbook in a format that is not
// read raises an error here instead of using a null pointer.
opc::Paquete& Workbook::Paquete() {
    if (!paquete_) Falla(err::DefinidoPorAplicacion, "El libro '" + nombre_ + "' está en un formato que no se puede leer.");
    return *paquete_;
}

// Raises the error of Paquete() for a workbook without content; Names::Ordenados asks
// TieneContenido first to avoid that.
pugi::xml_node Workbook::XmlLibro() { return Paquete().Xml(parteLibro_).document_element(); }

// Needs the styles built by Cargar or CrearVacio; a workbook whose content is not read has none.
Workbook::Estilos& Workbook::Estilo() { return *estilos_; }

// Returns a reference in every case: an index out of range, including the -1 of a cell with an
// empty <v>, gives one static empty string.
const std::string& Workbook::TextoCompartido(long i) const {
    static const std::string vacio;
    if (i < 0 || static_cast<std::size_t>(i) >= textos_.size()) return vacio;
    return textos_[static_cast<std::size_t>(i)];
}

std::optional<long> Workbook::ColorDeTema(long i) const {
    // The file's theme counts only when complete. Cargar adds twelve colours or none, so a
    // workbook without a theme falls back to the default one.
    const auto& t = tema_.size() == 12 ? tema_ : TemaPorOmision();
    if (i < 0 || i >= 12) return std::nullopt;
    return t[static_cast<std::size_t>(i)];
}

// Looks at rgb, theme and indexed in that order and uses the first one present, even if its value
// cannot be resolved. A missing node or one without these attributes, such as an automatic colour,
// gives nullopt.
std::optional<long> Workbook::ResolverColor(pugi::xml_node c) const {
    if (!c) return std::nullopt;
    std::optional<long> v;
    if (auto a = c.attribute("rgb")) {
        v = ColorDeArgb(a.as_string());
    } else if (auto t = c.attribute("theme")) {
        v = ColorDeTema(t.as_int());
    } else if (auto ix = c.attribute("indexed")) {
        long i = ix.as_int();
        // The workbook's own palette goes before the standard one, but just for indexes 0 to 63;
        // from 64 up ColorDeIndexado decides.
        if (estilos_ && i >= 0 && static_cast<std::size_t>(i) < estilos_->indexados.size() && i < 64) {
            v = estilos_->indexados[static_cast<std::size_t>(i)];
        } else {
            v = ColorDeIndexado(i);
        }
    }
    if (!v) return std::nullopt;
    // The tint is applied last, to whichever base colour was found.
    if (auto tint = c.attribute("tint")) v = AplicarTinte(*v, tint.as_double());
    return v;
}

// Fills the workbook from `paquete_`, which Iniciar has set. Strings, styles and theme come before
// the sheets, because each sheet is handed this workbook when it is built. A failure throws out of
// the constructor, so no half-loaded workbook remains.
void Workbook::Cargar() {
    auto& p = *paquete_;
    auto parte = p.DestinoPorTipo("/", opc::tipos::RelDocumentoOficina);
    if (!parte) Falla(err::DefinidoPorAplicacion, "El archivo '" + nombre_ + "' no contiene un libro.");
    parteLibro_ = *parte;
    auto raiz = p.Xml(parteLibro_).document_element();
    if (std::string_view(raiz.name()) != "workbook") {
        Falla(err::DefinidoPorAplicacion, "La parte principal de '" + nombre_ + "' no es un libro.");
    }
    std::string rStrings, rEstilos, rTema;
    for (auto& r : p.Relaciones(parteLibro_)) {
        // An external target lies outside the package, so there is no part to read.
        if (r.externo) continue;
        auto cola = Cola(r.tipo);
        if (cola == "sharedStrings") rStrings = p.ParteDestino(parteLibro_, r);
        else if (cola == "styles") rEstilos = p.ParteDestino(parteLibro_, r);
        else if (cola == "theme") rTema = p.ParteDestino(parteLibro_, r);
    }
    if (!rStrings.empty()) {
        for (auto si : p.Xml(rStrings).document_element().children("si")) {
            std::string t;
            // The text is the direct <t> followed by that of each run. Phonetic readings lie in
            // other children and are left out.
            if (auto tt = si.child("t")) t = tt.text().get();
            for (auto r : si.children("r")) t += r.child("t").text().get();
            // Cells refer to these by position, so an entry without text must be added as well or
            // the later ones would shift.
            textos_.push_back(std::move(t));
        }
    }
    estilos_ = std::make_unique<Estilos>();
    // A workbook without a styles part gets one with an empty root, linked to the workbook, so
    // that the styles always have an element to load from and write to.
    if (rEstilos.empty()) {
        rEstilos = "/xl/styles.xml";
        auto& doc = p.NuevaXml(rEstilos, kCtEstilos);
        auto ss = doc.append_child("styleSheet");
        ss.append_attribute("xmlns") = std::string(kNsMain).c_str();
        p.AgregarRelacion(parteLibro_, std::string(xml::kRel) + "styles", "styles.xml");
    }
    estilos_->Cargar(p.Xml(rEstilos).document_element());
    if (!rTema.empty()) {
        auto esquema = p.Xml(rTema).document_element().child("a:themeElements").child("a:clrScheme");
        if (esquema) {
            // Index order of the files' theme attribute: light 1 and dark 1 swap places.
            for (auto n : {"lt1", "dk1", "lt2", "dk2", "accent1", "accent2", "accent3", "accent4", "accent5",
                           "accent6", "hlink", "folHlink"}) {
                // One colour is added for each of the twelve names, which gives `tema_` the size
                // that ColorDeTema tests for.
                tema_.push_back(xml::ColorDeEsquema(esquema, n));
            }
        }
    }
    for (auto s : raiz.child("sheets").children("sheet")) {
        std::string rid = s.attribute("r:id").as_string();
        auto rel = p.RelacionPorId(parteLibro_, rid);
        if (!rel) {
            Falla(err::DefinidoPorAplicacion, "La hoja '" + std::string(s.attribute("name").as_string()) +
                                                  "' no tiene relación con su parte en el libro '" + nombre_ + "'.");
        }
        auto parteHoja = p.ParteDestino(parteLibro_, *rel);
        // Any relationship that is not a worksheet, a chart sheet for instance, is still added
        // with this flag set, so positions in `hojas_` match the tabs.
        bool grafico = Cola(rel->tipo) != "worksheet";
        hojas_.push_back(std::make_unique<Worksheet>(*this, s, parteHoja, grafico));
    }
    if (hojas_.empty()) Falla(err::DefinidoPorAplicacion, "El libro '" + nombre_ + "' no tiene hojas.");
    // pugixml gives empty nodes and the value 0 for missing elements and attributes, so a file
    // without views opens on its first sheet. An index past the end does the same.
    long activa = raiz.child("bookViews").child("workbookView").attribute("activeTab").as_int();
    if (activa < 0 || static_cast<std::size_t>(activa) >= hojas_.size()) activa = 0;
    activa_ = hojas_[static_cast<std::size_t>(activa)].get();
}

// Builds the smallest package a reader accepts: content types, workbook part, styles and `n`
// sheets. `n` must be at least 1, since the active sheet is taken from the front of the list.
void Workbook::CrearVacio(long n) {
    paquete_ = std::make_unique<opc::Paquete>();
    auto& p = *paquete_;
    p.PonerTipoPorExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
    p.PonerTipoPorExtension("xml", "application/xml");
    parteLibro_ = "/xl/workbook.xml";
    auto& wb = p.NuevaXml(parteLibro_, kCtLibro);
    auto raiz = wb.append_child("workbook");
    raiz.append_attribute("xmlns") = std::string(kNsMain).c_str();
    raiz.append_attribute("xmlns:r") = std::string(xml::kNsR).c_str();
    raiz.append_child("bookViews").append_child("workbookView").append_attribute("activeTab") = 0;
    raiz.append_child("sheets");
    // Targets are relative to the part that holds the relationship: from the package root
    // "xl/workbook.xml", from the workbook part just "styles.xml".
    p.AgregarRelacion("/", opc::tipos::RelDocumentoOficina, "xl/workbook.xml");
    auto& st = p.NuevaXml("/xl/styles.xml", kCtEstilos);
    EstilosMinimos(st);
    p.AgregarRelacion(parteLibro_, std::string(xml::kRel) + "styles", "styles.xml");
    estilos_ = std::make_unique<Estilos>();
    estilos_->Cargar(st.document_element());
    // The last sheet so far is passed along with each new one, and none for the first, so the
    // sheets keep the order in which they are made.
    for (long i = 0; i < n; ++i) Sheets().Add(nullptr, hojas_.empty() ? nullptr : hojas_.back().get());
    activa_ = hojas_.front().get();
}

// Gives `doc` one entry of each kind that a cell format refers to by index 0. There are two fills
// because Excel reserves the first two for "none" and "gray125".
void Workbook::EstilosMinimos(pugi::xml_document& doc) {
    static const char* kEstilosMinimos =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<fonts count=\"1\"><font><sz val=\"11\"/><color theme=\"1\"/><name val=\"Calibri\"/><family val=\"2\"/>"
        "<scheme val=\"minor\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
        "</styleSheet>";
    // Parsed into a temporary document, because load_string clears the one it is called on. The
    // tree is then copied, since the temporary dies at the end of this method.
    pugi::xml_document tmp;
    tmp.load_string(kEstilosMinimos);
    doc.append_copy(tmp.document_element());
}

// Empty until the workbook has a file; FullName then gives just the name.
std::string Workbook::Path() const {
    if (ruta_.empty()) return "";
    return ruta_.parent_path().string();
}

std::string Workbook::FullName() const {
    if (ruta_.empty()) return nombre_;
    return ruta_.string();
}

// Before writing a changed workbook: the calculation chain lists formula
// cells and goes stale when formulas change (readers rebuild it when it is
// absent), and formulas written here carry no computed value, so readers
// are asked to compute everything when the file is opened.
void Workbook::PrepararGuardado() {
    // Without formulas written here the chain and the stored values still hold, and the file is
    // left as it was. Callers must have checked `paquete_`.
    if (!formulasEscritas_) return;
    auto& p = *paquete_;
    auto relsNombre = opc::Paquete::NombreDeRelaciones(parteLibro_);
    if (p.Existe(relsNombre)) {
        auto rels = p.Xml(relsNombre).document_element();
        for (auto r = rels.child("Relationship"); r;) {
            // Taken before the node may be removed, since a removed node can no longer lead to the
            // next one.
            auto sig = r.next_sibling("Relationship");
            std::string tipo = r.attribute("Type").as_string();
            if (Cola(tipo) == "calcChain") {
                // The part goes together with its relationship; either one left alone would make
                // the package inconsistent. The target is resolved against the workbook part.
                p.Eliminar(opc::Paquete::Resolver(parteLibro_, r.attribute("Target").as_string()));
                rels.remove_child(r);
            }
            r = sig;
        }
    }
    auto raiz = XmlLibro();
    // The schema fixes the order of the workbook's children, so calcPr cannot simply be added at
    // the end.
    auto calc = HijoEnOrden(raiz, "calcPr", OrdenLibro());
    PonerAtributo(calc, "fullCalcOnLoad", "1");
}

void Workbook::Save() {
    if (ruta_.empty()) Falla(err::DefinidoPorAplicacion, "El libro '" + nombre_ + "' aún no tiene archivo; use SaveAs.");
    if (!paquete_) Falla(err::DefinidoPorAplicacion, "El libro '" + nombre_ + "' está en un formato que no se puede guardar.");
    PrepararGuardado();
    paquete_->Guardar(ruta_);
    // Reached only if writing did not throw; after a failure the workbook still counts as changed.
    guardado_ = true;
}

void Workbook::SaveAs(const std::filesystem::path& ruta, long formato) {
    if (!paquete_) Falla(err::DefinidoPorAplicacion, "El libro '" + nombre_ + "' está en un formato que no se puede guardar.");
    // Zero stands for no format given: a macro workbook stays one, and anything else is written as
    // a plain workbook.
    if (formato == 0) formato = formato_ == xlOpenXMLWorkbookMacroEnabled ? formato_ : xlOpenXMLWorkbook;
    if (formato != xlOpenXMLWorkbook && formato != xlOpenXMLWorkbookMacroEnabled) {
        Falla(err::DefinidoPorAplicacion,
              "No se puede guardar el libro en el formato " + std::to_string(formato) + ".");
    }
    auto destino = std::filesystem::absolute(ruta);
    std::error_code ec;
    // With `ec` a missing or unreadable folder gives false instead of an exception, so the error
    // raised is the one below.
    if (!std::filesystem::is_directory(destino.parent_path(), ec)) {
        Falla(err::DefinidoPorAplicacion, "No se encuentra la carpeta '" + destino.parent_path().string() + "'.");
    }
    // The type of the main part must agree with the format, or Excel refuses the file. Only the
    // type changes; other parts of the package are not touched here.
    paquete_->PonerTipoDeContenido(parteLibro_, formato == xlOpenXMLWorkbook ? kCtLibro : kCtLibroMacros);
    PrepararGuardado();
    paquete_->Guardar(destino);
    // Path, name and format change after the file has been written, so a failed attempt leaves the
    // workbook tied to its old file.
    ruta_ = destino;
    nombre_ = destino.filename().string();
    formato_ = formato;
    guardado_ = true;
}

void Workbook::Close(const Variant& guardar) {
    // Changes are dropped unless the argument is true or a number other than 0; a missing argument
    // or a text does not save. A workbook that was never given a path fails in Save and stays
    // open.
    bool si = false;
    if (guardar.EsBooleano()) si = guardar.Booleano();
    else if (guardar.EsNumero()) si = guardar.Tipo() == TipoVariant::Double ? guardar.Real() != 0 : guardar.Entero() != 0;
    if (si && !guardado_) Save();
    app_->CerrarLibro(this);  // destroys *this
}

void Workbook::Activate() { app_->ActivarLibro(this); }

Worksheet& Workbook::ActiveSheet() {
    // Workbooks whose content is not read have no sheets, and this is where asking for one becomes
    // an error.
    if (!activa_) {
        if (hojas_.empty()) Falla(err::ObjetoNoEstablecido, "El libro '" + nombre_ + "' no tiene hojas que se puedan leer.");
        activa_ = hojas_.front().get();
    }
    return *activa_;
}

void Workbook::ActivarHoja(Worksheet& h) {
    activa_ = &h;
    auto raiz = XmlLibro();
    auto vista = raiz.child("bookViews").child("workbookView");
    if (vista) {
        // Index counts from 1 and activeTab from 0, so the third sheet is stored as 2. A workbook
        // without a view keeps the choice in memory only.
        long i = h.Index() - 1;
        PonerAtributo(vista, "activeTab", i);
    }
}

namespace {
// Links a property's name in the object model to its XML element. `extendida` marks those that
// belong to the extended properties rather than the core ones; here they can be read but not
// written.
struct Prop {
    std::string_view nombre, elemento;
    bool extendida;
};
const std::vector<Prop>& Props() {
    static const std::vector<Prop> p = {
        {"Title", "dc:title", false},         {"Subject", "dc:subject", false},
        {"Author", "dc:creator", false},      {"Keywords", "cp:keywords", false},
        {"Comments", "dc:description", false}, {"Last Author", "cp:lastModifiedBy", false},
        {"Category", "cp:category", false},   {"Company", "Company", true},
        {"Manager", "Manager", true},
    };
    return p;
}
}  // namespace

Variant Workbook::BuiltinDocumentProperty(std::string_view nombre) const {
    for (auto& pr : Props()) {
        if (!IgualSinCaso(pr.nombre, nombre)) continue;
        // A known property of a workbook without content reads as empty; an unknown name is an
        // error with or without content.
        if (!paquete_) return Variant("");
        // Drops the prefix: "dc:title" becomes "title". "Company" has no colon, so npos + 1 is 0
        // and it stays whole.
        std::string_view buscado = pr.elemento.substr(pr.elemento.find(':') + 1);
        return Variant(xml::PropiedadDelPaquete(*paquete_, pr.extendida, buscado));
    }
    Falla(err::LlamadaNoValida, "No existe la propiedad de documento '" + std::string(nombre) + "'.");
}

void Workbook::BuiltinDocumentProperty(std::string_view nombre, std::string_view valor) {
    for (auto& pr : Props()) {
        // Extended properties are skipped, so writing "Company" ends in the error below although
        // it can be read.
        if (!IgualSinCaso(pr.nombre, nombre) || pr.extendida) continue;
        xml::PonerPropiedadBasica(Paquete(), pr.elemento, valor);
        MarcarCambiado();
        return;
    }
    Falla(err::LlamadaNoValida, "No se puede escribir la propiedad de documento '" + std::string(nombre) + "'.");
}

std::vector<std::pair<std::string, Variant>> Workbook::CustomDocumentProperties() const {
    if (!paquete_) return {};
    return xml::PropiedadesPersonalizadas(*paquete_);
}

// ---------------------------------------------------------------- Names
std::vector<pugi::xml_node> Names::Ordenados() const {
    // Reads the names from the XML on each call, so additions and deletions show at once and
    // positions can change between calls. The sort uses the name as shown, with its sheet prefix,
    // and ignores case; equal names keep the order of the file.
    std::vector<pugi::xml_node> v;
    if (!libro_->TieneContenido()) return v;
    for (auto n : libro_->XmlLibro().child("definedNames").children("definedName")) v.push_back(n);
    std::stable_sort(v.begin(), v.end(), [this](pugi::xml_node a, pugi::xml_node b) {
        return MayusculasSinCaso(Name(*libro_, a).Nombre()) < MayusculasSinCaso(Name(*libro_, b).Nombre());
    });
    return v;
}

long Names::Count() const { return static_cast<long>(Ordenados().size()); }

Name Names::Item(long i) const {
    auto v = Ordenados();
    // Positions count from 1 in the sorted list, not in the order of the file.
    if (i < 1 || i > static_cast<long>(v.size())) Falla(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo.");
    return Name(*libro_, v[static_cast<std::size_t>(i - 1)]);
}

Name Names::Item(std::string_view nombre) const {
    for (auto n : Ordenados()) {
        Name nm(*libro_, n);
        // Accepts the name as shown or as stored, so a print area is found as "Hoja1!Print_Area"
        // and also as "_xlnm.Print_Area". With several of the same stored name the first in sorted
        // order is returned.
        if (IgualSinCaso(nm.Nombre(), nombre) || IgualSinCaso(n.attribute("name").as_string(), nombre)) return nm;
    }
    Falla(err::SubindiceFueraDeRango, "No existe el nombre '" + std::string(nombre) + "'.");
}

// Sets a name for the whole workbook. An existing one gets its reference replaced instead of a
// duplicate; names that belong to a single sheet are passed over, because they may share the same
// text.
Name Names::Add(std::string_view nombre, std::string_view refiereA) {
    auto raiz = libro_->XmlLibro();
    auto dn = HijoEnOrden(raiz, "definedNames", OrdenLibro());
    for (auto n : dn.children("definedName")) {
        if (!n.attribute("localSheetId") && IgualSinCaso(n.attribute("name").as_string(), nombre)) {
            Name nm(*libro_, n);
            nm.RefersTo(refiereA);
            return nm;
        }
    }
    auto n = dn.append_child("definedName");
    n.append_attribute("name") = std::string(nombre).c_str();
    Name nm(*libro_, n);
    nm.RefersTo(refiereA);
    return nm;
}

std::string Name::Nombre() const {
    std::string n = nodo_.attribute("name").as_string();
    // Built-in names are stored as "_xlnm.Print_Area" and read "Print_Area".
    if (n.rfind("_xlnm.", 0) == 0) n.erase(0, 6);
    // The attribute is the sheet's position counted from 0. For a name of the second sheet, stored
    // with 1, the sheet's name and "!" go in front; an index without a sheet leaves the name bare.
    if (auto l = nodo_.attribute("localSheetId")) {
        long i = l.as_int();
        auto& hojas = libro_->ListaDeHojas();
        if (i >= 0 && static_cast<std::size_t>(i) < hojas.size()) {
            return NombreDeHojaEnFormula(hojas[static_cast<std::size_t>(i)]->Name()) + "!" + n;
        }
    }
    return n;
}

std::string Name::RefersTo() const { return "=" + std::string(nodo_.text().get()); }

// The file stores the reference without "=", which the reading method puts back, so both
// "=Hoja1!$A$1" and "Hoja1!$A$1" are accepted.
void Name::RefersTo(std::string_view v) {
    if (!v.empty() && v[0] == '=') v.remove_prefix(1);
    nodo_.text().set(std::string(v).c_str());
    libro_->MarcarCambiado();
}

// The node is gone afterwards, so neither this object nor another Name on the same node may be
// used again.
void Name::Delete() {
    nodo_.parent().remove_child(nodo_);
    libro_->MarcarCambiado();
}

Range Name::RefersToRange() const {
    // Works for a reference to one block on a sheet of this workbook. Constants, formulas, broken
    // references and addresses without a sheet end in the error.
    std::string t = nodo_.text().get();
    const auto ref = SeparaHoja(t);
    if (t.find("#REF!") != std::string::npos || !ref.hoja) {
        Falla(err::DefinidoPorAplicacion, "El nombre '" + Nombre() + "' no se refiere a un rango.");
    }
    auto rect = ParsearRango(ref.direccion);
    if (!rect) Falla(err::DefinidoPorAplicacion, "El nombre '" + Nombre() + "' no se refiere a un rango.");
    for (auto& h : libro_->ListaDeHojas()) {
        if (IgualSinCaso(h->Name(), *ref.hoja)) return Range(*h, *rect);
    }
    Falla(err::DefinidoPorAplicacion, "El nombre '" + Nombre() + "' no se refiere a un rango.");
}

// ---------------------------------------------------------------- Workbooks
long Workbooks::Count() const { return static_cast<long>(app_->libros_.size()); }

// Positions count from 1, in the order in which the workbooks were opened.
Workbook& Workbooks::Item(long i) const {
    if (i < 1 || i > Count()) Falla(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo.");
    return *app_->libros_[static_cast<std::size_t>(i - 1)];
}

Workbook& Workbooks::Item(std::string_view nombre) const {
    for (auto& l : app_->libros_) {
        if (IgualSinCaso(l->Name(), nombre)) return *l;
    }
    Falla(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo.");
}

Workbook& Workbooks::Item(const Variant& v) const {
    if (v.EsTexto()) return Item(std::string_view(v.Texto()));
    // A Double loses its fraction on conversion, so 1.9 asks for workbook 1.
    if (v.EsNumero()) return Item(static_cast<long>(v.Tipo() == TipoVariant::Double ? v.Real() : v.Entero()));
    Falla(err::TiposNoCoinciden, "No coinciden los tipos.");
}

Workbook& Workbooks::Open(const std::filesystem::path& ruta) {
    auto nombre = ruta.filename().string();
    for (auto& l : app_->libros_) {
        // Only the file name is compared, without case: when a workbook of that name is open, it
        // is activated and returned, whatever folder `ruta` names.
        if (IgualSinCaso(l->Name(), nombre)) {
            l->Activate();
            return *l;
        }
    }
    // The workbook is built before it is added, so a file that fails to open leaves the list and
    // the active workbook as they were.
    app_->libros_.push_back(std::make_unique<Workbook>(*app_, ruta));
    auto& l = *app_->libros_.back();
    l.Activate();
    return l;
}

Workbook& Workbooks::Open(const std::filesystem::path& ruta, std::string_view bytes) {
    // Unlike opening by path alone, this does not look for an open workbook of the same name and
    // adds a new one each time.
    app_->libros_.push_back(std::make_unique<Workbook>(*app_, ruta, bytes));
    auto& l = *app_->libros_.back();
    l.Activate();
    return l;
}

Workbook& Workbooks::Add() {
    // CerrarLibro does not lower the counter, so closing a new workbook does not free its number.
    std::string nombre = "Libro" + std::to_string(++app_->contadorLibros_);
    app_->libros_.push_back(std::make_unique<Workbook>(*app_, nombre));
    auto& l = *app_->libros_.back();
    l.Activate();
    return l;
}

// ---------------------------------------------------------------- Application
Application::Application() = default;
Application::~Application() = default;

Workbook& Application::ActiveWorkbook() {
    if (!activo_) Falla(err::ObjetoNoEstablecido, "No hay ningún libro activo.");
    return *activo_;
}

Worksheet& Application::ActiveSheet() { return ActiveWorkbook().ActiveSheet(); }

Range Application::ActiveCell() {
    auto& h = ActiveSheet();
    auto [f, c] = h.CeldaActiva();
    return hoja::Range(h, Rect{f, c, f, c});
}

Range Application::Selection() {
    auto& h = ActiveSheet();
    return hoja::Range(h, h.Seleccion());
}

Window Application::ActiveWindow() {
    // Called for its error when no workbook is active. The window keeps just the application and
    // follows whichever sheet is active at the time of each call.
    ActiveWorkbook();
    return Window(*this);
}

void Application::Quit() {
    // The clipboard's range refers to a sheet, so it goes before the workbooks that own the
    // sheets.
    portapapeles_.reset();
    activo_ = nullptr;
    libros_.clear();
}

void Application::CerrarLibro(Workbook* l) {
    // Done before the workbook is erased, because the test goes through the sheet that the range
    // points to.
    if (portapapeles_ && &portapapeles_->Worksheet().Parent() == l) portapapeles_.reset();
    auto it = std::find_if(libros_.begin(), libros_.end(), [l](const auto& u) { return u.get() == l; });
    if (it == libros_.end()) return;
    libros_.erase(it);
    // `l` is dangling by now and is only compared, not followed. The last workbook in the list
    // becomes the active one, or none if the list is empty.
    if (activo_ == l) activo_ = libros_.empty() ? nullptr : libros_.back().get();
}

// Keeps its own copy of the range, replacing the previous one, so the caller's object need not
// outlive the call.
void Application::PonerPortapapeles(const hoja::Range& r) { portapapeles_ = std::make_unique<hoja::Range>(r); }

// ---------------------------------------------------------------- Window
long Window::Zoom() const { return app_->ActiveSheet().Zoom(); }
void Window::Zoom(long v) { app_->ActiveSheet().Zoom(v); }
bool Window::DisplayFormulas() const { return app_->ActiveSheet().VerFormulas(); }
void Window::DisplayFormulas(bool v) { app_->ActiveSheet().VerFormulas(v); }
bool Window::DisplayGridlines() const { return app_->ActiveSheet().VerCuadricula(); }
void Window::DisplayGridlines(bool v) { app_->ActiveSheet().VerCuadricula(v); }
// Several sheets cannot be selected at once in this model, so the list holds just the active one.
std::vector<Worksheet*> Window::SelectedSheets() const { return {&app_->ActiveSheet()}; }

}  // namespace tervoxa::hoja
