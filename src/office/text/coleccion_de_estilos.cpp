/*
 * Reads style definitions straight from the XML of the styles part and answers questions about
 * them. Styles walks that XML afresh on each call and hands out Style objects, which are thin
 * handles on one node. Links between styles (base, next, linked) are ids that the document's style
 * table turns into nodes, while font and paragraph formats come from the document's resolver.
 * Style names pass through NombreLocal before they are shown. Deleting a style must end by marking
 * the document changed, because the table and the resolver are cached there.
 */
#include "office/text/coleccion_de_estilos.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "office/text/falla.hpp"
#include "office/xml/colores.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;

namespace {
// An empty node stands for a document without a styles part; callers pass it on without testing
// it.
pugi::xml_node RaizDeEstilos(Document& doc) {
    auto parte = xml::ParteRelacionada(doc.Paquete(), doc.ParteDocumento(), "styles");
    return parte ? doc.Paquete().Xml(*parte).document_element() : pugi::xml_node();
}

std::string Val(pugi::xml_node padre, std::string_view hijo) { return AtributoL(HijoL(padre, hijo), "val"); }

[[noreturn]] void NoExiste() { Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe."); }

// A number as the descriptions write it: "12", "12.5".
std::string Cifra(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    // Two decimals are written first and then trimmed: 12.5 gives "12.50" and then "12.5". The
    // decimal point stops the loop, so 100 goes from "100.00" to "100." and keeps its own zeros.
    std::string s = b;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string NombreDeColor(long c) {
    static const std::map<long, std::string> kNombres = {
        {xml::Rgb(0, 0, 0), "Negro"},       {xml::Rgb(255, 255, 255), "Blanco"}, {xml::Rgb(255, 0, 0), "Rojo"},
        {xml::Rgb(0, 255, 0), "Verde brillante"}, {xml::Rgb(0, 0, 255), "Azul"}, {xml::Rgb(255, 255, 0), "Amarillo"},
        {xml::Rgb(0, 255, 255), "Turquesa"}, {xml::Rgb(255, 0, 255), "Fucsia"}, {xml::Rgb(0, 0, 128), "Azul oscuro"},
        {xml::Rgb(0, 128, 0), "Verde"},     {xml::Rgb(128, 0, 0), "Rojo oscuro"}, {xml::Rgb(128, 128, 128), "Gris 50%"},
        {xml::Rgb(192, 192, 192), "Gris 25%"}};
    // Tested before the table because automatic is a marker, not an RGB value that could be split
    // into components.
    if (c == wdColorAutomatic) return "Automático";
    auto it = kNombres.find(c);
    if (it != kNombres.end()) return it->second;
    // A colour outside the table is spelled by its components: red 18, green 52, blue 86 gives
    // "Color personalizado(RGB(18,52,86))".
    return "Color personalizado(RGB(" + std::to_string(xml::Rojo(c)) + "," + std::to_string(xml::Verde(c)) + "," +
           std::to_string(xml::Azul(c)) + "))";
}
}  // namespace

std::string NombreLocal(std::string_view nombre) {
    // The keys must be in capitals, because the lookup below capitalises the name it is given; a
    // key with small letters would not be found.
    static const std::map<std::string, std::string> kIntegrados = [] {
        std::map<std::string, std::string> m = {
            {"NORMAL", "Normal"},
            {"TITLE", "Título"},
            {"SUBTITLE", "Subtítulo"},
            {"LIST PARAGRAPH", "Párrafo de lista"},
            {"NORMAL (WEB)", "Normal (Web)"},
            {"HYPERLINK", "Hipervínculo"},
            {"FOLLOWEDHYPERLINK", "Hipervínculo visitado"},
            {"DEFAULT PARAGRAPH FONT", "Fuente de párrafo predeter."},
            {"TABLE NORMAL", "Tabla normal"},
            {"NORMAL TABLE", "Tabla normal"},
            {"NO LIST", "Sin lista"},
            {"HEADER", "Encabezado"},
            {"FOOTER", "Pie de página"},
            {"CAPTION", "Descripción"},
            {"QUOTE", "Cita"},
            {"INTENSE QUOTE", "Cita destacada"},
            {"EMPHASIS", "Énfasis"},
            {"NO SPACING", "Sin espaciado"},
            {"TABLE GRID", "Tabla con cuadrícula"},
            {"FOOTNOTE TEXT", "Texto nota pie"},
            {"FOOTNOTE REFERENCE", "Ref. de nota al pie"},
            {"ENDNOTE TEXT", "Texto nota final"},
            {"ENDNOTE REFERENCE", "Ref. de nota al final"},
            {"BALLOON TEXT", "Texto de globo"},
            {"ANNOTATION TEXT", "Texto comentario"},
            {"ANNOTATION REFERENCE", "Ref. de comentario"},
            {"TOC HEADING", "TTDC"},
        };
        // Adds the numbered families, so "heading 3" shows as "Título 3" and "toc 3" as "TDC 3".
        for (int i = 1; i <= 9; ++i) {
            m["HEADING " + std::to_string(i)] = "Título " + std::to_string(i);
            m["TOC " + std::to_string(i)] = "TDC " + std::to_string(i);
        }
        return m;
    }();
    auto it = kIntegrados.find(UCase(nombre));
    // A name outside the table comes back exactly as given, with its own capitals.
    return it == kIntegrados.end() ? std::string(nombre) : it->second;
}

// ---------------------------------------------------------------- Styles
Styles Document::Styles() { return texto::Styles(*this); }

std::string Paragraph::Style() const {
    auto p = Xml();
    auto id = Val(HijoL(p, "pPr"), "pStyle");
    auto& tabla = doc_->Estilos();
    // A paragraph without pStyle takes the default paragraph style. The next line does the same
    // for an id the table does not know, such as that of a deleted style; "Normal" is left for a
    // table with no default at all.
    auto estilo = id.empty() ? tabla.Predeterminado("paragraph") : tabla.PorId(id);
    if (!estilo) estilo = tabla.Predeterminado("paragraph");
    return estilo ? NombreLocal(Val(estilo, "name")) : std::string("Normal");
}

std::string Range::Style() const {
    const texto::Paragraphs ps(*this);
    std::string nombre;
    // Yields the name that the paragraphs share and stops at the first that differs, returning "".
    // A range with no paragraphs also gives "". The comparison is on shown names, not on style
    // ids.
    for (long i = 1; i <= ps.Count(); ++i) {
        std::string estilo = ps.Item(i).Style();
        if (i == 1) nombre = std::move(estilo);
        else if (estilo != nombre) return "";
    }
    return nombre;
}

long Styles::Count() const { return static_cast<long>(xml::HijosL(RaizDeEstilos(*doc_), "style").size()); }

Style Styles::Item(long i) const {
    // The list is gathered anew on each call, so positions move up after a Delete, and a loop over
    // indices reads the whole part each time round.
    auto todos = xml::HijosL(RaizDeEstilos(*doc_), "style");
    if (i < 1 || i > static_cast<long>(todos.size())) NoExiste();
    return Style(*doc_, todos[static_cast<std::size_t>(i - 1)]);
}

Style Styles::Item(std::string_view nombre) const {
    auto buscado = UCase(nombre);
    for (auto s : xml::HijosL(RaizDeEstilos(*doc_), "style")) {
        auto enArchivo = Val(s, "name");
        // Both names are accepted: a style stored as "heading 1" is found by "Título 1" and by
        // "HEADING 1". When several match, the first in file order wins.
        if (UCase(NombreLocal(enArchivo)) == buscado || UCase(enArchivo) == buscado) return Style(*doc_, s);
    }
    NoExiste();
}

// ---------------------------------------------------------------- Style
std::string Style::NameLocal() const { return NombreLocal(Val(estilo_, "name")); }

long Style::Type() const {
    auto t = AtributoL(estilo_, "type");
    if (t == "character") return wdStyleTypeCharacter;
    if (t == "table") return wdStyleTypeTable;
    if (t == "numbering") return wdStyleTypeList;
    // A missing or unknown type counts as a paragraph style.
    return wdStyleTypeParagraph;
}

std::string Style::BaseStyle() const {
    // basedOn holds a style id, not a name, so it goes through the table; an id that leads nowhere
    // is reported as no base.
    auto base = doc_->Estilos().PorId(Val(estilo_, "basedOn"));
    return base ? Style(*doc_, base).NameLocal() : std::string();
}

std::string Style::NextParagraphStyle() const {
    auto sig = doc_->Estilos().PorId(Val(estilo_, "next"));
    // Falling back to the style's own name is what lets Description leave out a next style that
    // says nothing new.
    return sig ? Style(*doc_, sig).NameLocal() : NameLocal();
}

bool Style::AutomaticallyUpdate() const { return Activado(estilo_, "autoRedefine").value_or(false); }
bool Style::QuickStyle() const { return Activado(estilo_, "qFormat").value_or(false); }
// The link counts only when its target exists in the style table.
bool Style::Linked() const { return static_cast<bool>(doc_->Estilos().PorId(Val(estilo_, "link"))); }

bool Style::NoSpaceBetweenParagraphsOfSameStyle() const {
    // Uses the layers the resolver gathers for the style, whereas the flags above look at the
    // style's own element alone.
    return ActivadoEfectivo(doc_->Resolver().ParrafoDeEstilo(estilo_), "contextualSpacing");
}

Font Style::Font() const { return texto::Font(*doc_, {doc_->Resolver().RunDeEstilo(estilo_)}); }

ParagraphFormat Style::ParagraphFormat() const {
    return texto::ParagraphFormat(*doc_, {doc_->Resolver().ParrafoDeEstilo(estilo_)});
}

// What the style itself sets, in the order and words of the word
// processor: font, paragraph, the style's flags, its base and next style.
std::string Style::Description() const {
    // Phrases are collected in the order they will be read and joined with ", " at the end, so
    // moving a block changes the text.
    std::vector<std::string> partes;
    auto rPr = HijoL(estilo_, "rPr");
    auto pPr = HijoL(estilo_, "pPr");
    // A single layer keeps AtributoEfectivo to what this style sets itself, with nothing
    // inherited.
    const Capas propiasP = {pPr};

    std::vector<std::string> fuente;
    if (auto f = HijoL(rPr, "rFonts")) {
        auto tema = AtributoL(f, "asciiTheme");
        // A theme reference takes precedence over a literal font name when both are present.
        auto nombre = tema.empty() ? AtributoL(f, "ascii") : doc_->Tema().Fuente(tema);
        if (!nombre.empty()) fuente.push_back("(Predeterminado) " + nombre);
    }
    // Sizes are stored in half points: "25" gives "12.5 pto".
    if (auto sz = HijoL(rPr, "sz")) fuente.push_back(Cifra(std::atof(AtributoL(sz, "val").c_str()) / 2.0) + " pto");
    // Font name and size form one phrase, "Fuente: (Predeterminado) Calibri, 11 pto"; with only a
    // size it is "Fuente: 11 pto".
    if (!fuente.empty()) {
        std::string f = "Fuente: " + fuente.front();
        for (std::size_t i = 1; i < fuente.size(); ++i) f += ", " + fuente[i];
        partes.push_back(f);
    }
    // On/off properties the style sets on, with their phrase.
    static const std::pair<const char*, const char*> kInterruptores[] = {
        {"b", "Negrita"}, {"i", "Cursiva"}};
    for (auto [el, frase] : kInterruptores) {
        // A property set explicitly to off gives no phrase, just like one that is absent.
        if (Activado(rPr, el).value_or(false)) partes.push_back(frase);
    }
    if (auto u = HijoL(rPr, "u"); u && AtributoL(u, "val") != "none") partes.push_back("Subrayado");
    if (HijoL(rPr, "color")) {
        // The style's own element decides whether a colour is mentioned, but its value is read
        // through Font(), which works on the resolved layers.
        auto v = Font().Color();
        partes.push_back("Color de fuente: " + NombreDeColor(static_cast<long>(v.Entero())));
    }
    static const std::pair<const char*, const char*> kEfectos[] = {
        {"strike", "Tachado"}, {"dstrike", "Doble tachado"}, {"outline", "Contorno"}, {"emboss", "Relieve"},
        {"imprint", "Grabado"}, {"shadow", "Sombra"}, {"smallCaps", "Versales"}, {"caps", "Todas mayúsculas"},
        {"vanish", "Oculto"}};
    for (auto [el, frase] : kEfectos) {
        if (Activado(rPr, el).value_or(false)) partes.push_back(frase);
    }

    if (auto jc = Val(pPr, "jc"); !jc.empty()) {
        static const std::map<std::string, std::string> kAlineacion = {
            {"center", "Centrado"}, {"right", "Derecha"}, {"end", "Derecha"}, {"both", "Justificado"},
            {"left", "Izquierda"}, {"start", "Izquierda"}};
        auto it = kAlineacion.find(jc);
        if (it != kAlineacion.end()) partes.push_back(it->second);
    }
    if (HijoL(pPr, "spacing")) {
        if (auto linea = AtributoEfectivo(propiasP, "spacing", "line")) {
            // The rule sets the unit of the line value: twentieths of a point for exact and
            // atLeast, 240ths of a line otherwise. So 240 is "Exacto 12 pto" under exact but
            // "sencillo" under auto, and 276 under auto is "Múltiple 1.15 lín.".
            auto regla = AtributoEfectivo(propiasP, "spacing", "lineRule").value_or("auto");
            double v = std::atof(linea->data());  // the value ends in the tree's NUL
            std::string texto;
            if (regla == "exact") texto = "Exacto " + Cifra(v / 20.0) + " pto";
            else if (regla == "atLeast") texto = "Mínimo " + Cifra(v / 20.0) + " pto";
            else if (v == 240) texto = "sencillo";
            else if (v == 360) texto = "1,5 líneas";
            else if (v == 480) texto = "doble";
            else texto = "Múltiple " + Cifra(v / 240.0) + " lín.";
            partes.push_back("Interlineado:  " + texto);
        }
        if (auto antes = AtributoEfectivo(propiasP, "spacing", "before")) {
            partes.push_back("Espacio Antes:  " + Cifra(std::atof(antes->data()) / 20.0) + " pto");
        }
        if (auto despues = AtributoEfectivo(propiasP, "spacing", "after")) {
            // "Espacio" is written once for the pair: before 120 and after 200 give "Espacio
            // Antes:  6 pto, Después:  10 pto", while after alone gives "Espacio Después:  10
            // pto".
            partes.push_back(std::string(AtributoEfectivo(propiasP, "spacing", "before") ? "" : "Espacio ") +
                             "Después:  " + Cifra(std::atof(despues->data()) / 20.0) + " pto");
        }
    }
    if (Activado(pPr, "keepNext").value_or(false)) partes.push_back("Conservar con el siguiente");
    if (Activado(pPr, "keepLines").value_or(false)) partes.push_back("Conservar líneas juntas");
    // Levels are stored from 0, so 0 becomes "Nivel 1" and 8 becomes "Nivel 9"; the value 9 means
    // body text and is not mentioned.
    if (auto nivel = Val(pPr, "outlineLvl"); !nivel.empty() && std::atol(nivel.c_str()) < 9) {
        partes.push_back("Nivel " + std::to_string(std::atol(nivel.c_str()) + 1));
    }

    std::vector<std::string> marcas;
    if (Linked()) marcas.push_back("Vinculado");
    if (AutomaticallyUpdate()) marcas.push_back("Actualizar automáticamente");
    if (QuickStyle()) marcas.push_back("Estilo rápido");
    if (!marcas.empty()) {
        std::string m = "Estilo: " + marcas.front();
        for (std::size_t i = 1; i < marcas.size(); ++i) m += ", " + marcas[i];
        partes.push_back(m);
    }
    if (auto prioridad = Val(estilo_, "uiPriority"); !prioridad.empty()) partes.push_back("Prioridad: " + prioridad);
    if (auto base = BaseStyle(); !base.empty()) partes.push_back("Basado en: " + base);
    // Only paragraph styles have a following style worth naming, and one that follows itself is
    // left out.
    if (auto sig = NextParagraphStyle(); Type() == wdStyleTypeParagraph && sig != NameLocal()) {
        partes.push_back("Estilo siguiente: " + sig);
    }

    std::string texto;
    for (const auto& p : partes) texto += (texto.empty() ? "" : ", ") + p;
    return texto;
}

void Style::Delete() {
    // The node is destroyed here, so the handle is emptied at once, and any other Style on the
    // same node must not be used again. MarcarCambiado comes last to drop the caches built from
    // the old tree. Paragraphs keep the deleted id and fall back to the default style when asked
    // for their name.
    estilo_.parent().remove_child(estilo_);
    estilo_ = {};
    doc_->MarcarCambiado();
}

}  // namespace tervoxa::texto
