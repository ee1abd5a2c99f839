#include "office/text/historia.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "office/xml/elementos.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;
using xml::Local;

namespace {
constexpr char32_t kMarcaDeParrafo = 13, kFinDeCelda = 7, kSalto = 12, kTab = 9, kLinea = 11, kColumna = 14;
constexpr char32_t kCampoInicio = 19, kCampoSeparador = 20, kCampoFin = 21;
constexpr char32_t kMarcaComentario = 5, kMarcaNota = 2, kObjeto = 1;

// The last direct <w:p> of a table cell: its mark is the cell's end.
pugi::xml_node UltimoParrafo(pugi::xml_node tc) {
    pugi::xml_node ultimo;
    for (auto c : tc.children()) {
        if (Local(c) == "p") ultimo = c;
    }
    return ultimo;
}

bool TieneEnLinea(pugi::xml_node n) {
    for (auto c : n.children()) {
        if (Local(c) == "inline") return true;
    }
    return false;
}
}  // namespace

Historia::Historia(pugi::xml_node contenedor, const Resolucion& resolucion, bool mostrarTodo,
                   std::function<std::string(std::string_view)> direccion)
    : resolucion_(&resolucion),
      mostrarTodo_(mostrarTodo),
      direccion_(std::move(direccion)),
      contenedor_(contenedor),
      tablaActual_(Resolucion::TablaDe(contenedor)) {
    Bloques(contenedor);
    CerrarCampos();
}

pugi::xml_node Historia::NodoEn(long pos) const {
    if (pos < 0 || pos >= Largo()) return {};
    auto it = std::upper_bound(origen_.begin(), origen_.end(), pos,
                               [](long p, const TramoDeOrigen& t) { return p < t.inicio; });
    return std::prev(it)->nodo;
}

long Historia::IndiceDe(pugi::xml_node p) const {
    if (indice_.size() != parrafos_.size()) {
        indice_.clear();
        indice_.reserve(parrafos_.size());
        for (std::size_t i = 0; i < parrafos_.size(); ++i) indice_.emplace_back(parrafos_[i].nodo.internal_object(), i);
        std::sort(indice_.begin(), indice_.end(), std::less<>());
    }
    const void* clave = p.internal_object();
    auto it = std::lower_bound(indice_.begin(), indice_.end(), clave,
                               [](const auto& e, const void* c) { return std::less<const void*>()(e.first, c); });
    if (it == indice_.end() || it->first != clave || !p) return -1;
    return static_cast<long>(it->second);
}

long Historia::PrimerParrafoDe(pugi::xml_node tbl) const {
    if (!tablasOrdenadas_) {
        std::sort(tablas_.begin(), tablas_.end(), std::less<>());
        tablasOrdenadas_ = true;
    }
    const void* clave = tbl.internal_object();
    auto it = std::lower_bound(tablas_.begin(), tablas_.end(), clave,
                               [](const auto& e, const void* c) { return std::less<const void*>()(e.first, c); });
    if (it == tablas_.end() || it->first != clave || !tbl) return -2;
    return it->second;
}

void Historia::Origen(pugi::xml_node origen) {
    if (origen_.empty() || origen_.back().nodo != origen) origen_.push_back({Largo(), origen});
}

void Historia::Poner(char32_t c, pugi::xml_node origen) {
    Origen(origen);
    if (c == kMarcaNota) marcasDeNota_.push_back(Largo());
    texto_.push_back(c);
}

void Historia::Poner(std::string_view texto, pugi::xml_node origen) {
    if (texto.empty()) return;
    Origen(origen);
    // Room for one character per byte (never fewer bytes than characters),
    // written in place and cut back to what the text held.
    const std::size_t antes = texto_.size();
    texto_.resize(antes + texto.size());
    char32_t* d = texto_.data() + antes;
    for (std::size_t i = 0; i < texto.size();) {
        auto c = static_cast<unsigned char>(texto[i]);
        if (c - 0x20u < 0x60u) {  // printable ASCII, most of any text
            *d++ = c;
            ++i;
            continue;
        }
        if (c < 0x20) {
            if (c == kMarcaNota) marcasDeNota_.push_back(d - texto_.data());
            *d++ = c;
            ++i;
            continue;
        }
        auto p = utf8::Siguiente(texto, i);
        *d++ = p.cp;
        i += p.largo;
    }
    texto_.resize(static_cast<std::size_t>(d - texto_.data()));
}

bool Historia::Marca(pugi::xml_node n, std::string_view l) {
    if (l != "bookmarkStart" && l != "bookmarkEnd" && l != "commentRangeStart" && l != "commentRangeEnd") return false;
    marcas_.push_back({n, Largo(), Largo()});
    return true;
}

namespace {
// Counts one level of nesting for as long as it lives.
struct Nivel {
    explicit Nivel(int& p) : p_(p) { ++p_; }
    ~Nivel() { --p_; }
    int& p_;
};
}  // namespace

void Historia::Bloques(pugi::xml_node n) {
    Nivel nivel(profundidad_);
    if (profundidad_ > kProfundidadMaxima) return;
    for (auto c = n.first_child(); c; c = c.next_sibling()) {
        auto l = Local(c);
        if (l == "p") Parrafo(c, false);
        else if (l == "tbl") Tabla(c);
        else if (l == "sdt") Bloques(Contenido(c));
        else if (l == "customXml") {
            auto i = marcas_.size();
            marcas_.push_back({c, Largo(), Largo()});
            Bloques(c);
            marcas_[i].fin = Largo();
        } else if (l == "ins" || l == "moveTo") Bloques(c);
        else {
            Marca(c, l);
            Fuera(c, l);
        }
    }
}

// The content of a content control; its other children are passed over.
pugi::xml_node Historia::Contenido(pugi::xml_node sdt) {
    pugi::xml_node contenido;
    for (auto c = sdt.first_child(); c; c = c.next_sibling()) {
        auto l = Local(c);
        if (!contenido && l == "sdtContent" && c.type() == pugi::node_element) contenido = c;
        else Fuera(c, l);
    }
    return contenido;
}

// The drawings of an element whose content is not text of the story (text
// in hidden runs, math, alternate content, elements the story does not
// know): found as they are in the rest of the story, wherever they lie but
// in a text box's content (a story of its own), in deleted text, and in
// text and properties (which hold none). Nesting deeper than the story
// follows is left out.
void Historia::Fuera(pugi::xml_node c, std::string_view l) {
    if (l == "t" || l.ends_with("Pr")) return;
    if (l == "drawing" || l == "pict" || l == "object") {
        AgregarDibujo(c);
        return;
    }
    if (l == "txbxContent" || l == "del" || l == "moveFrom") return;
    // Most that comes here has no children: marks, tabs, breaks, text.
    if (!c.first_child() || c.type() != pugi::node_element) return;
    RecorrerDibujos(l == "AlternateContent" ? HijoL(c, "Choice") : c, NivelDe(c.parent()) + 1);
}

// The nesting level of `n` as the drawings are looked for: 1 for the
// story's container, one more for each element below it but an alternate
// content block (its choice counts instead).
int Historia::NivelDe(pugi::xml_node n) const {
    int nivel = 1;
    for (auto a = n; a && a != contenedor_; a = a.parent()) {
        if (!xml::EsLocal(a, "AlternateContent")) ++nivel;
    }
    return nivel;
}

void Historia::RecorrerDibujos(pugi::xml_node n, int nivel) {
    if (nivel > kProfundidadMaxima) return;
    for (auto c = n.first_child(); c; c = c.next_sibling()) {
        auto l = Local(c);
        if (l == "t" || l.ends_with("Pr")) continue;
        if (l == "drawing" || l == "pict" || l == "object") AgregarDibujo(c);
        else if (l == "AlternateContent") RecorrerDibujos(HijoL(c, "Choice"), nivel + 1);
        else if (l == "txbxContent" || l == "del" || l == "moveFrom") continue;
        else if (c.type() == pugi::node_element) RecorrerDibujos(c, nivel + 1);
    }
}

// A drawing, unless it lies deeper than the story follows.
void Historia::AgregarDibujo(pugi::xml_node c) {
    if (NivelDe(c.parent()) <= kProfundidadMaxima) dibujos_.push_back({c, parrafoActual_});
}

// A complex field goes on across paragraphs (a table of contents does)
// until its end mark; one whose end mark never comes ends where its first
// paragraph did.
void Historia::FinDeParrafo(long fin) {
    for (auto i : abiertos_) {
        if (campos_[i].fin == 0) campos_[i].fin = fin;
    }
}

void Historia::CerrarCampos() {
    while (!abiertos_.empty()) {
        auto& c = campos_[abiertos_.back()];
        if (c.fin == 0) c.fin = Largo();
        c.sinFin = true;
        abiertos_.pop_back();
    }
}

void Historia::Tabla(pugi::xml_node tbl) {
    Nivel nivel(profundidad_);
    if (profundidad_ > kProfundidadMaxima) return;
    const auto tabla = tablas_.size();
    const auto primero = parrafos_.size();
    tablas_.emplace_back(tbl.internal_object(), -1);
    const auto exterior = tablaActual_;
    tablaActual_ = tbl;
    for (auto tr = tbl.first_child(); tr; tr = tr.next_sibling()) {
        auto lf = Local(tr);
        if (lf != "tr" || tr.type() != pugi::node_element) {
            Fuera(tr, lf);
            continue;
        }
        for (auto tc = tr.first_child(); tc; tc = tc.next_sibling()) {
            auto lc = Local(tc);
            if (lc != "tc" || tc.type() != pugi::node_element) {
                Fuera(tc, lc);
                continue;
            }
            auto ultimo = UltimoParrafo(tc);
            for (auto c = tc.first_child(); c; c = c.next_sibling()) {
                auto l = Local(c);
                if (l == "p") Parrafo(c, c == ultimo);
                else if (l == "tbl") Tabla(c);
                else if (l == "sdt") Bloques(Contenido(c));
                else if (l == "customXml") Bloques(c);
                else {
                    Marca(c, l);
                    Fuera(c, l);
                }
            }
        }
        Poner(kMarcaDeParrafo, tr);
        Poner(kFinDeCelda, tr);
    }
    tablaActual_ = exterior;
    if (parrafos_.size() > primero) tablas_[tabla].second = static_cast<long>(primero);
}

void Historia::Parrafo(pugi::xml_node p, bool finDeCelda) {
    ParrafoDeHistoria par;
    par.inicio = Largo();
    par.nodo = p;
    // Its properties come first among its children; their mark's
    // properties, the section they end and the style, in one pass, and
    // handed to the resolution with the table around.
    auto pPr = p.first_child();
    if (!xml::EsLocal(pPr, "pPr") || pPr.type() != pugi::node_element) pPr = HijoL(p, "pPr");
    pugi::xml_node rPr, pStyle;
    for (auto h = pPr.first_child(); h; h = h.next_sibling()) {
        const char* nombre = h.name();
        if (!pStyle && xml::EsLocal(nombre, "pStyle") && h.type() == pugi::node_element) pStyle = h;
        else if (!rPr && xml::EsLocal(nombre, "rPr") && h.type() == pugi::node_element) rPr = h;
        else if (!par.seccion && xml::EsLocal(nombre, "sectPr") && h.type() == pugi::node_element) par.seccion = h;
    }
    resolucion_->Conocer(p, pPr, pStyle, tablaActual_);
    const long exterior = parrafoActual_;
    parrafoActual_ = static_cast<long>(parrafos_.size());
    EnLinea(p, p);
    FinDeParrafo(Largo());
    if (finDeCelda) {
        Poner(kMarcaDeParrafo, p);
        Poner(kFinDeCelda, p);
    } else if (mostrarTodo_ || !OcultoSegun(rPr, p)) {
        Poner(par.seccion ? kSalto : kMarcaDeParrafo, p);
    }
    par.fin = Largo();
    parrafos_.push_back(par);
    parrafoActual_ = exterior;
}

void Historia::EnLinea(pugi::xml_node n, pugi::xml_node p) {
    Nivel nivel(profundidad_);
    if (profundidad_ > kProfundidadMaxima) return;
    for (auto c = n.first_child(); c; c = c.next_sibling()) {
        auto l = Local(c);
        if (l == "r") {
            Run(c, p);
        } else if (l == "hyperlink") {
            // Read as the field the word processor makes of it.
            std::string codigo = " HYPERLINK ";
            std::string id;
            for (auto a : c.attributes()) {
                if (Local(a.name()) == "id") id = a.value();
            }
            if (!id.empty() && direccion_) codigo += "\"" + direccion_(id) + "\" ";
            if (auto anc = AtributoL(c, "anchor"); !anc.empty()) codigo += "\\l \"" + anc + "\" ";
            if (auto tip = AtributoL(c, "tooltip"); !tip.empty()) codigo += "\\o \"" + tip + "\" ";
            CampoEnElemento(c, p, codigo);
        } else if (l == "fldSimple") {
            CampoEnElemento(c, p, AtributoL(c, "instr"));
        } else if (l == "customXml") {
            auto i = marcas_.size();
            marcas_.push_back({c, Largo(), Largo()});
            EnLinea(c, p);
            marcas_[i].fin = Largo();
        } else if (l == "ins" || l == "moveTo" || l == "smartTag" || l == "dir" || l == "bdo") {
            EnLinea(c, p);
        } else if (l == "sdt") {
            EnLinea(Contenido(c), p);
        } else {
            Marca(c, l);
            Fuera(c, l);
        }
        // w:del and w:moveFrom hold deleted text: never part of the story.
    }
}

// A field an element wraps (w:fldSimple, w:hyperlink): its marks around the
// code it gives and the content it holds.
void Historia::CampoEnElemento(pugi::xml_node e, pugi::xml_node p, const std::string& codigo) {
    CampoDeHistoria campo{Largo(), -1, 0, codigo, e, {}};
    Poner(kCampoInicio, e);
    Poner(codigo, e);
    campo.separador = Largo();
    Poner(kCampoSeparador, e);
    auto i = campos_.size();
    campos_.push_back(campo);
    EnLinea(e, p);
    Poner(kCampoFin, e);
    campos_[i].fin = Largo();
}

void Historia::Run(pugi::xml_node r, pugi::xml_node p) {
    if (!mostrarTodo_ && Oculto(r, p)) {
        // Hidden text is no text of the story; its drawings are still drawings.
        for (auto c = r.first_child(); c; c = c.next_sibling()) Fuera(c, Local(c));
        return;
    }
    for (auto c = r.first_child(); c; c = c.next_sibling()) {
        auto l = Local(c);
        if (l == "rPr") continue;
        if (l == "t") {
            Poner(c.text().get(), r);
            continue;
        }
        Fuera(c, l);
        if (l == "instrText") {
            if (!abiertos_.empty()) campos_[abiertos_.back()].codigo += c.text().get();
            Poner(c.text().get(), r);
        } else if (l == "tab" || l == "ptab") {
            Poner(kTab, r);
        } else if (l == "br") {
            auto tipo = AtributoL(c, "type");
            Poner(tipo == "page" ? kSalto : tipo == "column" ? kColumna : kLinea, r);
        } else if (l == "cr") {
            Poner(kLinea, r);
        } else if (l == "noBreakHyphen") {
            Poner(char32_t{30}, r);
        } else if (l == "softHyphen") {
            Poner(char32_t{31}, r);
        } else if (l == "sym") {
            auto v = std::strtoul(AtributoL(c, "char").c_str(), nullptr, 16);
            if (v != 0) Poner(static_cast<char32_t>(v), r);
        } else if (l == "fldChar") {
            auto tipo = AtributoL(c, "fldCharType");
            if (tipo == "begin") {
                abiertos_.push_back(campos_.size());
                campos_.push_back({Largo(), -1, 0, "", r, {}});
                Poner(kCampoInicio, r);
            } else if (tipo == "separate") {
                if (!abiertos_.empty()) campos_[abiertos_.back()].separador = Largo();
                Poner(kCampoSeparador, r);
            } else if (tipo == "end") {
                Poner(kCampoFin, r);
                if (!abiertos_.empty()) {
                    campos_[abiertos_.back()].fin = Largo();
                    campos_[abiertos_.back()].nodoFin = r;
                    abiertos_.pop_back();
                }
            }
        } else if (l == "commentReference") {
            marcas_.push_back({c, Largo(), Largo() + 1});
            Poner(kMarcaComentario, r);
        } else if (l == "footnoteReference" || l == "endnoteReference" || l == "footnoteRef" || l == "endnoteRef") {
            Poner(kMarcaNota, r);
        } else if (l == "drawing") {
            if (TieneEnLinea(c)) Poner(kObjeto, r);
        } else if (l == "object") {
            Poner(kObjeto, r);
        } else if (l == "pict") {
            // VML: inline unless the shape is positioned on its own.
            auto forma = c.first_child();
            std::string estilo = forma ? AtributoL(forma, "style") : "";
            if (estilo.find("position:absolute") == std::string::npos) Poner(kObjeto, r);
        } else if (l == "AlternateContent") {
            auto eleccion = HijoL(c, "Choice");
            for (auto d : eleccion.children()) {
                if (Local(d) == "drawing" && TieneEnLinea(d)) Poner(kObjeto, r);
            }
        }
        // w:delText and w:delInstrText: deleted, never part of the story.
    }
}

bool Historia::Oculto(pugi::xml_node r, pugi::xml_node p) {
    // A run's properties come first among its children.
    auto rPr = r.first_child();
    if (!xml::EsLocal(rPr, "rPr") || rPr.type() != pugi::node_element) rPr = HijoL(r, "rPr");
    return OcultoSegun(rPr, p);
}

// Properties that neither hide nor show text themselves nor name a
// character style leave the answer to the paragraph's styles and the
// defaults: the same for all such runs of a paragraph, asked once.
bool Historia::OcultoSegun(pugi::xml_node rPr, pugi::xml_node p) {
    for (auto h = rPr.first_child(); h; h = h.next_sibling()) {
        const char* nombre = h.name();
        if (xml::EsLocal(nombre, "vanish") || xml::EsLocal(nombre, "rStyle")) {
            return resolucion_->ActivadoEnPropiedades(rPr, p, "vanish");
        }
    }
    if (parrafoOculto_ != p || ocultoPorEstilo_ < 0) {
        parrafoOculto_ = p;
        ocultoPorEstilo_ = resolucion_->ActivadoEnPropiedades(pugi::xml_node(), p, "vanish") ? 1 : 0;
    }
    return ocultoPorEstilo_ == 1;
}

}  // namespace tervoxa::texto
