/*
 * Works out which property elements apply to a paragraph, run or style, and reads single values
 * from them. Questions about a paragraph or run go through ContextoDe, which finds the paragraph's
 * style and its table's style; BaseDe turns that pair into shared Plano objects, and Parrafo or
 * Run lays further layers over them as a Capas. Readers search a Capas's own layers first, then
 * the shared plane. Numeracion supplies list levels, while Tema answers separately for fonts and
 * colours. Const methods fill mutable caches without locking, so an object serves one thread at a
 * time. Nodes and views point into the pugixml tree, which must outlive them.
 */
#include "office/text/resolucion.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "office/xml/colores.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;
using xml::HijosL;
using xml::Local;

// ---------------------------------------------------------------- numbering
Numeracion::Numeracion(pugi::xml_node raiz) : raiz_(raiz) {}

// A failed search is stored as a null node too, so a missing list or level is searched for once
// and not again for each paragraph that names it.
pugi::xml_node Numeracion::Nivel(long numId, long ilvl) const {
    if (numId == 0 || !raiz_) return {};
    auto [it, nuevo] = niveles_.try_emplace({numId, ilvl});
    if (nuevo) it->second = Buscar(numId, ilvl);
    return it->second;
}

// An override counts only if it holds a w:lvl of its own; one without it falls through to the
// abstract definition. The first w:num with the right id settles the answer: if neither it nor its
// abstractNum has the level, the result is null.
pugi::xml_node Numeracion::Buscar(long numId, long ilvl) const {
    auto nivel = std::to_string(ilvl);
    for (auto num : HijosL(raiz_, "num")) {
        if (AtributoL(num, "numId") != std::to_string(numId)) continue;
        for (auto ov : HijosL(num, "lvlOverride")) {
            if (AtributoL(ov, "ilvl") == nivel) {
                if (auto l = HijoL(ov, "lvl")) return l;
            }
        }
        auto abs = AtributoL(HijoL(num, "abstractNumId"), "val");
        for (auto a : HijosL(raiz_, "abstractNum")) {
            if (AtributoL(a, "abstractNumId") != abs) continue;
            for (auto l : HijosL(a, "lvl")) {
                if (AtributoL(l, "ilvl") == nivel) return l;
            }
        }
        return {};
    }
    return {};
}

// ---------------------------------------------------------------- theme
Tema::Tema(pugi::xml_node raiz) : raiz_(raiz) {}

// The first five letters decide: "majorAscii" gives the major font, and everything else, an empty
// name included, the minor one. The reference points into the cached member, which is set once and
// then left alone.
const std::string& Tema::Fuente(std::string_view tema) const {
    bool mayor = tema.substr(0, 5) == "major";
    auto& guardada = mayor ? mayor_ : menor_;
    if (!guardada) guardada = FuenteDeEsquema(mayor);
    return *guardada;
}

std::string Tema::FuenteDeEsquema(bool mayor) const {
    auto fuentes = HijoL(HijoL(HijoL(raiz_, "themeElements"), "fontScheme"), mayor ? "majorFont" : "minorFont");
    if (auto latin = HijoL(fuentes, "latin")) return AtributoL(latin, "typeface");
    // The default theme's fonts.
    return mayor ? "Calibri Light" : "Calibri";
}

// Row i of kNombres pairs a document name with the scheme's element name, and kPorOmision[i] is
// its default, so both tables must keep the same order and length. "text2" is row 6: it reads dk2
// from the scheme, or takes 0x44546A when the theme has no scheme. An unknown name gives nullopt.
std::optional<long> Tema::Color(std::string_view tema) const {
    static const std::pair<std::string_view, std::string_view> kNombres[] = {
        {"dark1", "dk1"},   {"light1", "lt1"},      {"dark2", "dk2"},          {"light2", "lt2"},
        {"text1", "dk1"},   {"background1", "lt1"}, {"text2", "dk2"},          {"background2", "lt2"},
        {"accent1", "accent1"}, {"accent2", "accent2"}, {"accent3", "accent3"}, {"accent4", "accent4"},
        {"accent5", "accent5"}, {"accent6", "accent6"}, {"hyperlink", "hlink"}, {"followedHyperlink", "folHlink"}};
    // The default theme's colours, in the order above.
    static const unsigned kPorOmision[] = {0x000000, 0xFFFFFF, 0x44546A, 0xE7E6E6, 0x000000, 0xFFFFFF, 0x44546A, 0xE7E6E6,
                                           0x4472C4, 0xED7D31, 0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47, 0x0563C1, 0x954F72};
    for (std::size_t i = 0; i < std::size(kNombres); ++i) {
        if (kNombres[i].first != tema) continue;
        auto esquema = xml::EsquemaDeColores(raiz_);
        if (!esquema) return xml::ColorDeHex(kPorOmision[i]);
        return xml::ColorDeEsquema(esquema, kNombres[i].second);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- layers
pugi::xml_node Resolucion::EstiloDeParrafo(pugi::xml_node p) const { return ContextoDe(p).estilo; }

// The returned reference stays good while other styles are added, because an unordered_map does
// not move its elements when it rehashes. A style chain without such properties is stored as an
// empty list, so it is not walked again.
const std::vector<pugi::xml_node>& Resolucion::CadenaCacheada(pugi::xml_node estilo, std::string_view propiedades) const {
    static const std::vector<pugi::xml_node> kNinguna;
    if (!estilo) return kNinguna;
    // Whatever is not "rPr" shares the paragraph cache, so callers must pass exactly "rPr" or
    // "pPr".
    auto& cache = propiedades == "rPr" ? cadenasR_ : cadenasP_;
    auto it = cache.find(estilo.internal_object());
    if (it == cache.end()) {
        std::vector<pugi::xml_node> propias;
        auto cadena = estilos_->Cadena(estilo);
        // The chain is walked backwards to put the base styles first and the style itself last,
        // the lowest-first order that all layer lists here follow.
        for (auto e = cadena.rbegin(); e != cadena.rend(); ++e) {
            if (auto pr = HijoL(*e, propiedades)) propias.push_back(pr);
        }
        it = cache.emplace(estilo.internal_object(), std::move(propias)).first;
    }
    return it->second;
}

void Resolucion::Cadena(std::vector<pugi::xml_node>& capas, pugi::xml_node estilo, std::string_view propiedades) const {
    const auto& c = CadenaCacheada(estilo, propiedades);
    capas.insert(capas.end(), c.begin(), c.end());
}

namespace {
// The list and level a w:pPr gives, where the higher layers gave none.
void LeerLista(pugi::xml_node pPr, std::optional<long>& numId, std::optional<long>& ilvl) {
    // Values already set are kept, so callers must go from the highest layer down. List and level
    // are filled independently of each other. A numId of 0 counts as given: it hides the style's
    // list, and Numeracion::Nivel then answers null, which is how a paragraph opts out of its
    // style's numbering.
    auto numPr = HijoL(pPr, "numPr");
    if (!numPr) return;
    if (auto n = HijoL(numPr, "numId"); n && !numId) numId = std::atol(AtributoL(n, "val").c_str());
    if (auto l = HijoL(numPr, "ilvl"); l && !ilvl) ilvl = std::atol(AtributoL(l, "val").c_str());
}
}  // namespace

Resolucion::Contexto Resolucion::ContextoDe(pugi::xml_node p) const {
    // A paragraph's runs are asked about one after another, and a range's
    // paragraphs again and again: a table of the paragraphs asked last, one
    // slot per address, keeps that cheap without growing with the document.
    auto* const clave = p.internal_object();
    auto& hueco = Hueco(clave);
    // An unused slot also holds a null key, with a context whose base is null. Testing clave keeps
    // that empty context from being returned for a null paragraph, which goes on to Armar and gets
    // a real base.
    if (hueco.first == clave && clave) return hueco.second;
    if (!conocidosOrdenados_) {
        // A story built again (the view shows all marks, or no longer) hands its paragraphs over again.
        std::stable_sort(conocidos_.begin(), conocidos_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // The stable sort leaves equal keys in the order they came, so the entry kept is the first
        // one handed over. The binary search below depends on this order.
        conocidos_.erase(std::unique(conocidos_.begin(), conocidos_.end(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; }),
                         conocidos_.end());
        conocidosOrdenados_ = true;
    }
    auto it = std::lower_bound(conocidos_.begin(), conocidos_.end(), clave,
                               [](const auto& e, pugi::xml_node_struct* k) { return e.first < k; });
    if (clave && it != conocidos_.end() && it->first == clave) {
        hueco = {clave, it->second};
    } else {
        // A paragraph no story handed over is worked out from the tree. It lives in its slot
        // alone, so it is built again once another paragraph has taken that slot.
        auto pPr = HijoL(p, "pPr");
        hueco = {clave, Armar(pPr, HijoL(pPr, "pStyle"), TablaDe(p))};
    }
    return hueco.second;
}

// Node addresses are aligned, so dividing by the pointer size drops low bits that would not vary.
// With 8-byte pointers, 0x1000 gives 512 % 512 = slot 0, 0x1008 slot 1, and 0x2000 slot 0 again.
// Since addresses can share a slot, the caller must compare the stored key.
std::pair<pugi::xml_node_struct*, Resolucion::Contexto>& Resolucion::Hueco(pugi::xml_node_struct* p) const {
    return (*contextos_)[(reinterpret_cast<std::uintptr_t>(p) / sizeof(void*)) % kContextos];
}

void Resolucion::Conocer(pugi::xml_node p, pugi::xml_node pPr, pugi::xml_node pStyle, pugi::xml_node tbl) const {
    auto* const clave = p.internal_object();
    if (!clave) return;
    // While the flag is true, the keys are strictly ascending. An equal key clears it as well,
    // since the duplicate has to be dropped before the next search. Paragraphs that arrive in
    // ascending address order need no sort at all.
    if (!conocidos_.empty() && conocidos_.back().first >= clave) conocidosOrdenados_ = false;
    conocidos_.emplace_back(clave, Armar(pPr, pStyle, tbl));
    // The story may ask about this paragraph while it reads it (hidden
    // text): that finds it in its slot, without sorting what came so far.
    Hueco(clave) = conocidos_.back();
}

// In nested tables this gives the innermost one. A tree without w:body is climbed to its root,
// where parent() is null and the loop ends.
pugi::xml_node Resolucion::TablaDe(pugi::xml_node n) {
    for (auto a = n.parent(); a; a = a.parent()) {
        const char* nombre = a.name();
        if (xml::EsLocal(nombre, "body")) break;  // the top of the main story
        if (xml::EsLocal(nombre, "tbl")) return a;
    }
    return {};
}

// Remembers one table, which is enough while the paragraphs of its cells are asked about in a row.
// The default table style stands in where the table names no style.
pugi::xml_node Resolucion::EstiloDeTabla(pugi::xml_node tbl) const {
    if (tbl != ultimaTabla_) {
        auto ts = HijoL(HijoL(tbl, "tblPr"), "tblStyle");
        ultimaTabla_ = tbl;
        estiloDeUltimaTabla_ = ts ? estilos_->PorId(AtributoDe(ts, "val").value_or("")) : tablaPredeterminada_;
    }
    return estiloDeUltimaTabla_;
}

// Both styles must be known before BaseDe is asked, as the pair is its key. An absent pStyle, or
// one that leads to no style, falls back to the default paragraph style; outside a table the table
// style stays null. It must not call ContextoDe, which holds a reference to a slot while this
// runs.
Resolucion::Contexto Resolucion::Armar(pugi::xml_node pPr, pugi::xml_node pStyle, pugi::xml_node tbl) const {
    Contexto c;
    c.pPr = pPr;
    if (pStyle) c.estilo = estilos_->PorId(AtributoDe(pStyle, "val").value_or(""));
    if (!c.estilo) c.estilo = parrafoPredeterminado_;
    if (tbl) c.estiloDeTabla = EstiloDeTabla(tbl);
    c.base = &BaseDe(c.estilo, c.estiloDeTabla);
    return c;
}

const Resolucion::Base& Resolucion::BaseDe(pugi::xml_node estilo, pugi::xml_node estiloDeTabla) const {
    const std::pair clave{estilo.internal_object(), estiloDeTabla.internal_object()};
    // ultimaBase_ starts as a pair of nulls, which equals the key of a paragraph with no styles at
    // all; testing base_ keeps that first question from dereferencing null.
    if (base_ && clave == ultimaBase_) return *base_;
    auto [b, nueva] = bases_.try_emplace(clave);
    ultimaBase_ = clave;
    base_ = &b->second;
    if (nueva) {
        std::vector<pugi::xml_node> run, parrafo;
        if (auto d = estilos_->RPrPredeterminado()) run.push_back(d);
        // The order of these calls is the priority: defaults, then table style, then paragraph
        // style. A null style adds nothing.
        Cadena(run, estiloDeTabla, "rPr");
        Cadena(run, estilo, "rPr");
        if (auto d = estilos_->PPrPredeterminado()) parrafo.push_back(d);
        Cadena(parrafo, estiloDeTabla, "pPr");
        Cadena(parrafo, estilo, "pPr");
        b->second.run = std::make_shared<const Plano>(std::move(run));
        b->second.parrafo = std::make_shared<const Plano>(std::move(parrafo));
        // Read from the style itself down to its bases, because LeerLista keeps the first value it
        // meets. A numPr in the table style is not consulted.
        const auto& cadena = CadenaCacheada(estilo, "pPr");
        for (auto it = cadena.rbegin(); it != cadena.rend(); ++it) LeerLista(*it, b->second.numId, b->second.ilvl);
    }
    return b->second;
}

bool Resolucion::ActivadoEnRun(pugi::xml_node r, pugi::xml_node p, std::string_view local) const {
    return ActivadoEnPropiedades(r ? HijoL(r, "rPr") : HijoL(HijoL(p, "pPr"), "rPr"), p, local);
}

bool Resolucion::ActivadoEnPropiedades(pugi::xml_node directo, pugi::xml_node p, std::string_view local) const {
    // When no style sets the property, only the run's own properties can:
    // the styles (and the run's character style) need not be looked at.
    const bool enEstilos = estilos_->EnAlgunRunDeEstilo(local);
    // The property and the character style in one pass over the run's own properties.
    pugi::xml_node propio, rs;
    for (auto h = directo.first_child(); h && !propio; h = h.next_sibling()) {
        const char* nombre = h.name();
        if (xml::EsLocal(nombre, local)) propio = h;
        else if (enEstilos && !rs && xml::EsLocal(nombre, "rStyle")) rs = h;
    }
    // The run's own element decides whether it says on or off, so a run that switches the property
    // off overrides a style that switches it on.
    if (propio) return *Activado(propio);
    if (!enEstilos) return false;
    // Searches from the highest layer down. An explicit "off" is an answer and ends the search;
    // nullopt means that no layer mentions the property.
    auto buscar = [&](const std::vector<pugi::xml_node>& capas) -> std::optional<bool> {
        for (auto it = capas.rbegin(); it != capas.rend(); ++it) {
            if (auto v = Activado(*it, local)) return v;
        }
        return std::nullopt;
    };
    if (rs) {
        // This answer is returned without being stored in base.activados, which is shared by runs
        // with other character styles and may hold only what the base layers say.
        if (auto v = buscar(CadenaCacheada(estilos_->PorId(AtributoL(rs, "val")), "rPr"))) return *v;
    }
    // What the paragraph's styles and the defaults say is the same for every
    // run of paragraphs with those styles: asked once.
    const auto& base = *ContextoDe(p).base;
    for (const auto& [nombre, v] : base.activados) {
        if (nombre == local) return v;
    }
    bool v = buscar(base.run->Capas()).value_or(false);
    base.activados.emplace_back(std::string(local), v);
    return v;
}

pugi::xml_node Resolucion::NivelDeLista(pugi::xml_node p) const { return NivelDeLista(p, ContextoDe(p).pPr); }

// The two values may come from different layers: direct formatting with just ilvl 2, over a style
// with numId 5, gives Nivel(5, 2). Without a level, 0 is used; without a list, a level alone gives
// null.
pugi::xml_node Resolucion::NivelDeLista(pugi::xml_node p, pugi::xml_node pPr) const {
    // The list and the level each come from the highest layer that gives
    // them: direct formatting, then the paragraph style chain.
    std::optional<long> numId, ilvl;
    LeerLista(pPr, numId, ilvl);
    const auto& base = *ContextoDe(p).base;
    if (!numId) numId = base.numId;
    if (!ilvl) ilvl = base.ilvl;
    if (!numId) return {};
    return numeracion_->Nivel(*numId, ilvl.value_or(0));
}

// The level's properties go on before the direct ones, so an indent set on the paragraph beats the
// list's. These are at most two own layers, so the shared plane is not copied.
Capas Resolucion::Parrafo(pugi::xml_node p) const {
    const auto c = ContextoDe(p);
    auto directo = c.pPr;
    Capas capas(c.base->parrafo);
    if (auto lvl = NivelDeLista(p, directo)) {
        if (auto pr = HijoL(lvl, "pPr")) capas.push_back(pr);
    }
    if (directo) capas.push_back(directo);
    return capas;
}

Capas Resolucion::Run(pugi::xml_node r, pugi::xml_node p) const {
    const auto c = ContextoDe(p);
    const auto& base = *c.base;
    auto directo = r ? HijoL(r, "rPr") : HijoL(c.pPr, "rPr");
    Capas capas;
    // The direct layer goes in before any base, so the rStyle search below sees the run's own
    // properties and nothing from the styles.
    if (directo) capas.push_back(directo);
    auto rs = capas.Propio("rStyle");
    auto estilo = rs ? estilos_->PorId(AtributoDe(rs, "val").value_or("")) : pugi::xml_node();
    if (!estilo) {
        capas.Basar(base.run);
        return capas;
    }
    // The paragraph's layers with the character style's on top, shared by the runs of that style.
    auto [it, nuevo] = base.conCaracter.try_emplace(estilo.internal_object());
    if (nuevo) {
        // A copy: base.run is shared by other runs and must stay as it is while the character
        // style is added on top.
        auto todas = base.run->Capas();
        Cadena(todas, estilo, "rPr");
        it->second = std::make_shared<const Plano>(std::move(todas));
    }
    capas.Basar(it->second);
    return capas;
}

// Neither a table style nor a numbering level takes part here, and the plane is built anew on each
// call, so its cached look-ups are not shared between calls.
Capas Resolucion::ParrafoDeEstilo(pugi::xml_node estilo) const {
    std::vector<pugi::xml_node> capas;
    if (auto d = estilos_->PPrPredeterminado()) capas.push_back(d);
    Cadena(capas, estilo, "pPr");
    return Capas(std::make_shared<const Plano>(std::move(capas)));
}

Capas Resolucion::RunDeEstilo(pugi::xml_node estilo) const {
    std::vector<pugi::xml_node> capas;
    if (auto d = estilos_->RPrPredeterminado()) capas.push_back(d);
    Cadena(capas, estilo, "rPr");
    return Capas(std::make_shared<const Plano>(std::move(capas)));
}

// ---------------------------------------------------------------- planes
Plano::Plano(std::vector<pugi::xml_node> capas) : capas_(std::move(capas)) {
    // Going from the highest layer down makes the first match in indice_ the effective one.
    for (auto c = capas_.rbegin(); c != capas_.rend(); ++c) {
        // Marks where this layer's entries begin, so that repeats are sought within the layer
        // alone. The same name in a lower layer must stay, because Atributo may need it.
        const auto desde = indice_.size();
        for (auto h = c->first_child(); h; h = h.next_sibling()) {
            if (h.type() != pugi::node_element) continue;
            auto local = Local(h.name());
            // Only the first element of a name in a layer counts, as HijoL finds it.
            bool repetido = std::any_of(indice_.begin() + static_cast<std::ptrdiff_t>(desde), indice_.end(),
                                        [&](const Elemento& e) { return e.local == local; });
            if (!repetido) indice_.push_back({local, h});
        }
    }
}

pugi::xml_node Plano::Efectivo(std::string_view local) const {
    for (const auto& e : indice_) {
        if (e.local == local) return e.nodo;
    }
    return {};
}

// An element without the attribute does not end the search. If the top layer's spacing has just
// after="0" and a lower one has before="120", asking for "before" gives "120". A miss is stored as
// well, and an attribute that is present but empty counts as found.
std::optional<std::string_view> Plano::Atributo(std::string_view local, std::string_view atributo) const {
    // Every run of the same styles asks the same few: each is looked for once.
    for (const auto& a : atributos_) {
        if (a.local == local && a.atributo == atributo) return a.valor;
    }
    std::optional<std::string_view> valor;
    for (const auto& e : indice_) {
        if (e.local != local) continue;
        if ((valor = AtributoDe(e.nodo, atributo))) break;
    }
    atributos_.push_back({std::string(local), std::string(atributo), valor});
    return valor;
}

// The reference points into a vector, and a call with a new key may move its entries: finish with
// one reference before asking for another key.
std::any& Plano::Leido(const void* clave) const {
    for (auto& [k, v] : leidos_) {
        if (k == clave) return v;
    }
    return leidos_.emplace_back(clave, std::any()).second;
}

void Capas::push_back(pugi::xml_node capa) {
    // With both own places taken, a new plane takes everything in order: 4 shared layers, 2 own
    // and the new one become 7 shared and 0 own. The copy must be complete before base_ and n_
    // change, since size() and operator[] read them.
    if (n_ == propias_.size()) {
        std::vector<pugi::xml_node> todas;
        todas.reserve(size() + 1);
        for (std::size_t i = 0; i < size(); ++i) todas.push_back((*this)[i]);
        todas.push_back(capa);
        base_ = std::make_shared<const Plano>(std::move(todas));
        n_ = 0;
        nIndice_ = 0;
        desbordado_ = false;
        return;
    }
    const std::size_t i = n_, desde = nIndice_;
    propias_[n_++] = capa;
    // After an overflow the index is incomplete and the readers go to the layers directly, so
    // there is nothing to gain from filling it further.
    if (desbordado_) return;
    for (auto h = capa.first_child(); h; h = h.next_sibling()) {
        if (h.type() != pugi::node_element) continue;
        auto local = Local(h.name());
        bool repetido = false;  // only the first element of a name in a layer counts, as HijoL finds it
        for (std::size_t k = desde; k < nIndice_ && !repetido; ++k) repetido = indice_[k].Local() == local;
        if (repetido) continue;
        // Both own layers share the 12 entries: with 8 names in the first, the fifth distinct name
        // of the second overflows. Repeats are skipped before this test, so they do not cause it.
        // Entries already written stay, but readers check desbordado_ first.
        if (nIndice_ == kIndice) {
            desbordado_ = true;
            return;
        }
        indice_[nIndice_++] = {local.data(), static_cast<std::uint32_t>(local.size()), static_cast<std::uint32_t>(i),
                               h.internal_object()};
    }
}

// Here `i` counts own layers from 0 and must be below Propias(); it is not the index that
// operator[] takes.
pugi::xml_node Capas::HijoPropio(std::size_t i, std::string_view local) const {
    if (desbordado_) return HijoL(propias_[i], local);
    for (std::size_t k = 0; k < nIndice_; ++k) {
        if (indice_[k].capa == i && indice_[k].Local() == local) return pugi::xml_node(indice_[k].nodo);
    }
    return {};
}

// Names are unique within a layer's entries, so reading the index backwards changes which layer
// wins but not which element of a layer is found. Both branches give the same answer.
pugi::xml_node Capas::Propio(std::string_view local) const {
    if (desbordado_) {
        for (std::size_t i = n_; i-- > 0;) {
            if (auto e = HijoL(propias_[i], local)) return e;
        }
        return {};
    }
    for (std::size_t k = nIndice_; k-- > 0;) {  // the higher layer's elements come last
        if (indice_[k].Local() == local) return pugi::xml_node(indice_[k].nodo);
    }
    return {};
}

std::optional<std::string_view> Capas::AtributoPropio(std::string_view local, std::string_view atributo) const {
    if (desbordado_) {
        for (std::size_t i = n_; i-- > 0;) {
            // A layer without the element yields a null node, which has no attributes, so the
            // search simply moves on to the layer below.
            if (auto v = AtributoDe(HijoL(propias_[i], local), atributo)) return v;
        }
        return std::nullopt;
    }
    for (std::size_t k = nIndice_; k-- > 0;) {
        if (indice_[k].Local() != local) continue;
        if (auto v = AtributoDe(pugi::xml_node(indice_[k].nodo), atributo)) return v;
    }
    return std::nullopt;
}

pugi::xml_node Efectivo(const Capas& capas, std::string_view local) {
    if (auto e = capas.Propio(local)) return e;
    return capas.Compartido() ? capas.Compartido()->Efectivo(local) : pugi::xml_node();
}

// Tells an attribute that is present but empty, returned as an empty view, from one that is
// absent. A null element has no attributes and gives nullopt.
std::optional<std::string_view> AtributoDe(pugi::xml_node e, std::string_view atributo) {
    for (auto a = e.first_attribute(); a; a = a.next_attribute()) {
        if (xml::EsLocal(a.name(), atributo)) return std::string_view(a.value());
    }
    return std::nullopt;
}

// The shared plane is asked even when an own layer has the element but lacks the attribute, so one
// element's attributes can come from several layers.
std::optional<std::string_view> AtributoEfectivo(const Capas& capas, std::string_view local, std::string_view atributo) {
    if (auto v = capas.AtributoPropio(local, atributo)) return v;
    if (capas.Compartido()) return capas.Compartido()->Atributo(local, atributo);
    return std::nullopt;
}

// Just the highest element of that name is read: one that says "off" hides an "on" in any layer
// below it.
bool ActivadoEfectivo(const Capas& capas, std::string_view local) {
    return Activado(Efectivo(capas, local)).value_or(false);
}

}  // namespace tervoxa::texto
