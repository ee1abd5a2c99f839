/*
 * Presents the fields of a story as typed objects and reads their details from the field code.
 * Fields selects by position and keeps indices; FormFields and Hyperlinks filter that selection by
 * the type TipoDeCampo finds in the code. A Field stores no data of its own: each call goes
 * through Datos to the story's current list. An index therefore holds only while that list is
 * unchanged, and after Hyperlink::Delete the collections should be fetched again.
 */
#include "office/text/campos.hpp"

#include "office/text/falla.hpp"
#include "office/xml/elementos.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;
using xml::Local;

namespace {
[[noreturn]] void NoExiste() { Falla(errt::MiembroInexistente, "El miembro solicitado de la colección no existe."); }

std::string PrimeraPalabra(std::string_view codigo) {
    std::size_t i = 0;
    while (i < codigo.size() && codigo[i] == ' ') ++i;
    // A formula needs no blank after its sign, so "=2+2" must give "=" and not the whole text.
    if (i < codigo.size() && codigo[i] == '=') return "=";
    // A backslash also ends the word, so a switch written right after the name is not taken as
    // part of it.
    std::size_t j = i;
    while (j < codigo.size() && codigo[j] != ' ' && codigo[j] != '\\') ++j;
    return UCase(codigo.substr(i, j - i));
}

// The argument of a switch ("\l", "\o") of a HYPERLINK code, or the first
// argument for `modificador` "": quoted or up to the next blank.
std::string Argumento(std::string_view codigo, std::string_view modificador) {
    std::size_t i;
    if (modificador.empty()) {
        // The keyword is sought in upper case because codes may spell it in any case; 9 is its
        // length.
        i = UCase(codigo).find("HYPERLINK");
        if (i == std::string::npos) return "";
        i += 9;
    } else {
        i = codigo.find(modificador);
        if (i == std::string::npos) return "";
        i += modificador.size();
    }
    while (i < codigo.size() && codigo[i] == ' ') ++i;
    // A backslash here means a switch comes before any address, as in HYPERLINK \l "top", which
    // links within the document and has an empty address.
    if (i >= codigo.size() || (modificador.empty() && codigo[i] == '\\')) return "";
    if (codigo[i] == '"') {
        // Without a closing quote the argument runs to the end of the code. For HYPERLINK "a b" \o
        // "tip", the address is a b and the \o argument is tip.
        auto f = codigo.find('"', i + 1);
        return std::string(codigo.substr(i + 1, (f == std::string::npos ? codigo.size() : f) - i - 1));
    }
    auto f = codigo.find(' ', i);
    return std::string(codigo.substr(i, (f == std::string::npos ? codigo.size() : f) - i));
}
}  // namespace

long TipoDeCampo(std::string_view codigo) {
    static const std::pair<const char*, long> kTipos[] = {
        {"=", wdFieldFormula},         {"DATE", wdFieldDate},          {"TIME", wdFieldTime},
        {"CREATEDATE", wdFieldCreateDate}, {"SAVEDATE", wdFieldSaveDate}, {"PRINTDATE", wdFieldPrintDate},
        {"PAGE", wdFieldPage},         {"NUMPAGES", wdFieldNumPages},  {"GREETINGLINE", wdFieldGreetingLine},
        {"FORMCHECKBOX", wdFieldFormCheckBox}, {"FORMTEXT", wdFieldFormTextInput},
        {"FORMDROPDOWN", wdFieldFormDropDown}, {"HYPERLINK", wdFieldHyperlink}, {"TOC", wdFieldTOC},
        {"REF", wdFieldRef},           {"MERGEFIELD", wdFieldMergeField}, {"SEQ", wdFieldSequence},
        {"AUTHOR", wdFieldAuthor},     {"TITLE", wdFieldTitle},        {"FILENAME", wdFieldFileName}};
    auto palabra = PrimeraPalabra(codigo);
    for (auto [nombre, tipo] : kTipos) {
        // Compares the whole word, so NUMPAGES is not mistaken for PAGE. A word outside the table
        // gives wdFieldEmpty.
        if (palabra == nombre) return tipo;
    }
    return wdFieldEmpty;
}

// ---------------------------------------------------------------- accessors
Fields Range::Fields() const { return texto::Fields(*this); }
FormFields Range::FormFields() const { return texto::FormFields(*this); }
Hyperlinks Range::Hyperlinks() const { return texto::Hyperlinks(*this); }
Fields Document::Fields() { return texto::Fields(Content()); }
FormFields Document::FormFields() { return texto::FormFields(Content()); }
Hyperlinks Document::Hyperlinks() { return texto::Hyperlinks(Content()); }
Bookmarks Document::Bookmarks() { return texto::Bookmarks(*this); }
Comments Document::Comments() { return texto::Comments(*this); }
XMLNodes Document::XMLNodes() { return texto::XMLNodes(*this); }
long Document::RevisionsCount() { return ContarRevisiones(Cuerpo()); }

// ---------------------------------------------------------------- Field
const CampoDeHistoria& Field::Datos() const {
    // A null story node stands for the main story. The index is not checked here; Fields::Item
    // does that when it hands out the Field.
    return (historia_ ? doc_->HistoriaDe(historia_) : doc_->Principal()).Campos()[indice_];
}

long Field::Type() const { return TipoDeCampo(Datos().codigo); }

namespace {
// Where the result (or a code without separator) stops: at the end mark.
long FinDeContenido(const CampoDeHistoria& c) { return c.sinFin ? c.fin : c.fin - 1; }
}  // namespace

Range Field::Code() const {
    const auto& c = Datos();
    // Without a separator the whole content is code. With begin 10, separator 20 and end 31, the
    // code is 11 to 20, the result 21 to 30 and the whole field 10 to 31.
    long fin = c.separador >= 0 ? c.separador : FinDeContenido(c);
    return texto::Range(*doc_, c.inicio + 1, std::max(c.inicio + 1, fin), historia_);
}

Range Field::Result() const {
    const auto& c = Datos();
    // The lower bound keeps the range from ending before it starts when a field has nothing after
    // its begin mark.
    long fin = std::max(c.inicio + 1, FinDeContenido(c));
    // A field without a separator has no result, so this is an empty range at the end of its
    // content.
    if (c.separador < 0) return texto::Range(*doc_, fin, fin, historia_);
    return texto::Range(*doc_, c.separador + 1, std::max(c.separador + 1, fin), historia_);
}

Range Field::Range() const { return texto::Range(*doc_, Datos().inicio, Datos().fin, historia_); }

Fields::Fields(const texto::Range& r) : doc_(&r.Parent()), historia_(r.StoryXml()) {
    const auto& cs = r.Story().Campos();
    for (std::size_t i = 0; i < cs.size(); ++i) {
        // An empty range is treated as one position wide, so a cursor at 5 finds the field that
        // begins at 5.
        if (cs[i].inicio >= r.Start() && cs[i].inicio < std::max(r.End(), r.Start() + 1)) indices_.push_back(i);
    }
}

Fields::Fields(const texto::Range& r, bool conLosQueLaContienen) : Fields(r) {
    if (!conLosQueLaContienen) return;
    const auto& cs = r.Story().Campos();
    std::vector<std::size_t> contienen;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        // Strict at the start: a field that begins exactly there is already in the first selection
        // and would otherwise appear twice.
        if (cs[i].inicio < r.Start() && r.Start() < cs[i].fin) contienen.push_back(i);
    }
    // Placed in front as a block, which keeps the order they have in the story.
    indices_.insert(indices_.begin(), contienen.begin(), contienen.end());
}

Field Fields::Item(long i) const {
    if (i < 1 || i > Count()) NoExiste();
    return Field(*doc_, indices_[static_cast<std::size_t>(i - 1)], historia_);
}

// ---------------------------------------------------------------- FormFields
std::string FormField::Name() const {
    // The form data hangs on the run of the begin mark. A missing link in the chain yields an
    // empty name.
    auto run = campo_.Datos().nodo;
    return AtributoL(HijoL(HijoL(HijoL(run, "fldChar"), "ffData"), "name"), "val");
}

bool FormField::CheckBoxValue() const {
    auto casilla = HijoL(HijoL(HijoL(campo_.Datos().nodo, "fldChar"), "ffData"), "checkBox");
    // When present, the checked element decides, even if it says off; the default counts only
    // without it.
    if (auto marcada = HijoL(casilla, "checked")) return Activado(marcada).value_or(false);
    return Activado(HijoL(casilla, "default")).value_or(false);
}

FormFields::FormFields(const Range& r) {
    auto todos = texto::Fields(r);
    // Item counts from 1, hence the bounds.
    for (long i = 1; i <= todos.Count(); ++i) {
        auto t = todos.Item(i).Type();
        if (t == wdFieldFormCheckBox || t == wdFieldFormTextInput || t == wdFieldFormDropDown) campos_.push_back(todos.Item(i));
    }
}

FormField FormFields::Item(long i) const {
    if (i < 1 || i > Count()) NoExiste();
    return FormField(campos_[static_cast<std::size_t>(i - 1)]);
}

// ---------------------------------------------------------------- Hyperlinks
std::string Hyperlink::Address() const { return Argumento(campo_.Datos().codigo, ""); }
std::string Hyperlink::SubAddress() const { return Argumento(campo_.Datos().codigo, "\\l"); }
std::string Hyperlink::ScreenTip() const { return Argumento(campo_.Datos().codigo, "\\o"); }
std::string Hyperlink::TextToDisplay() const { return campo_.Result().Text(); }

void Hyperlink::Delete() {
    auto& doc = campo_.Range().Parent();
    // Copied, not referenced, because the nodes in it are still needed while the tree is being
    // changed.
    const auto c = campo_.Datos();
    if (Local(c.nodo) == "hyperlink") {
        // The children move out in front of the wrapper in their order, and only then is the empty
        // wrapper removed, so the text stays where it was.
        auto padre = c.nodo.parent();
        while (auto hijo = c.nodo.first_child()) padre.insert_move_before(hijo, c.nodo);
        padre.remove_child(c.nodo);
    } else if (Local(c.nodo) == "fldSimple") {
        auto padre = c.nodo.parent();
        while (auto hijo = c.nodo.first_child()) padre.insert_move_before(hijo, c.nodo);
        padre.remove_child(c.nodo);
    } else {
        // A complex field: its begin mark, code and separator runs, and its end mark.
        auto padre = c.nodo.parent();
        // Removes runs from the begin mark up to and including the separator; those after it are
        // the visible text and stay. The next sibling is taken before its neighbour is removed.
        for (auto n = c.nodo; n;) {
            auto sig = n.next_sibling();
            bool separador = AtributoL(HijoL(n, "fldChar"), "fldCharType") == "separate";
            padre.remove_child(n);
            if (separador) break;
            n = sig;
        }
        // The end mark lies beyond the text, so it is removed separately.
        if (c.nodoFin) c.nodoFin.parent().remove_child(c.nodoFin);
    }
    doc.MarcarCambiado();
}

Hyperlinks::Hyperlinks(const Range& r) {
    auto todos = texto::Fields(r);
    for (long i = 1; i <= todos.Count(); ++i) {
        if (todos.Item(i).Type() == wdFieldHyperlink) campos_.push_back(todos.Item(i));
    }
}

Hyperlink Hyperlinks::Item(long i) const {
    if (i < 1 || i > Count()) NoExiste();
    return Hyperlink(campos_[static_cast<std::size_t>(i - 1)]);
}

Hyperlink Hyperlinks::Item(std::string_view direccion) const {
    for (const auto& c : campos_) {
        Hyperlink h(c);
        // Exact and case-sensitive; the first match in story order wins.
        if (h.Address() == direccion) return h;
    }
    NoExiste();
}

}  // namespace tervoxa::texto
