#include "office/text/resolucion.hpp"

#include <algorithm>
#include <cmath>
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

pugi::xml_node Numeracion::Nivel(long numId, long ilvl) const {
    if (numId == 0 || !raiz_) return {};
    auto [it, nuevo] = niveles_.try_emplace({numId, ilvl});
    if (nuevo) it->second = Buscar(numId, ilvl);
    return it->second;
}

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

std::string Tema::Fuente(std::string_view tema) const {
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

const std::vector<pugi::xml_node>& Resolucion::CadenaCacheada(pugi::xml_node estilo, std::string_view propiedades) const {
    static const std::vector<pugi::xml_node> kNinguna;
    if (!estilo) return kNinguna;
    auto& cache = propiedades == "rPr" ? cadenasR_ : cadenasP_;
    auto it = cache.find(estilo.internal_object());
    if (it == cache.end()) {
        std::vector<pugi::xml_node> propias;
        auto cadena = estilos_->Cadena(estilo);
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
    auto numPr = HijoL(pPr, "numPr");
    if (!numPr) return;
    if (auto n = HijoL(numPr, "numId"); n && !numId) numId = std::atol(AtributoL(n, "val").c_str());
    if (auto l = HijoL(numPr, "ilvl"); l && !ilvl) ilvl = std::atol(AtributoL(l, "val").c_str());
}
}  // namespace

const Resolucion::Contexto& Resolucion::ContextoDe(pugi::xml_node p) const {
    // The runs of a paragraph are asked about one after another.
    if (ultimo_ && ultimo_->first == p.internal_object()) return ultimo_->second;
    auto it = contextos_.find(p.internal_object());
    if (it != contextos_.end()) {
        ultimo_ = &*it;
        return it->second;
    }
    Contexto c;
    auto ps = HijoL(HijoL(p, "pPr"), "pStyle");
    if (ps) c.estilo = estilos_->PorId(AtributoL(ps, "val"));
    if (!c.estilo) c.estilo = estilos_->Predeterminado("paragraph");
    for (auto a = p.parent(); a; a = a.parent()) {
        if (xml::EsLocal(a, "tbl")) {
            auto ts = HijoL(HijoL(a, "tblPr"), "tblStyle");
            c.estiloDeTabla = ts ? estilos_->PorId(AtributoL(ts, "val")) : estilos_->Predeterminado("table");
            break;
        }
    }
    c.base = &BaseDe(c.estilo, c.estiloDeTabla);
    ultimo_ = &*contextos_.emplace(p.internal_object(), c).first;
    return ultimo_->second;
}

const Resolucion::Base& Resolucion::BaseDe(pugi::xml_node estilo, pugi::xml_node estiloDeTabla) const {
    auto [b, nueva] = bases_.try_emplace({estilo.internal_object(), estiloDeTabla.internal_object()});
    if (nueva) {
        std::vector<pugi::xml_node> run, parrafo;
        if (auto d = estilos_->RPrPredeterminado()) run.push_back(d);
        Cadena(run, estiloDeTabla, "rPr");
        Cadena(run, estilo, "rPr");
        if (auto d = estilos_->PPrPredeterminado()) parrafo.push_back(d);
        Cadena(parrafo, estiloDeTabla, "pPr");
        Cadena(parrafo, estilo, "pPr");
        b->second.run = std::make_shared<const Plano>(std::move(run));
        b->second.parrafo = std::make_shared<const Plano>(std::move(parrafo));
        const auto& cadena = CadenaCacheada(estilo, "pPr");
        for (auto it = cadena.rbegin(); it != cadena.rend(); ++it) LeerLista(*it, b->second.numId, b->second.ilvl);
    }
    return b->second;
}

bool Resolucion::ActivadoEnRun(pugi::xml_node r, pugi::xml_node p, std::string_view local) const {
    return ActivadoEnPropiedades(r ? HijoL(r, "rPr") : HijoL(HijoL(p, "pPr"), "rPr"), p, local);
}

bool Resolucion::ActivadoEnPropiedades(pugi::xml_node directo, pugi::xml_node p, std::string_view local) const {
    // The property and the character style in one pass over the run's own properties.
    pugi::xml_node propio, rs;
    for (auto h = directo.first_child(); h && !propio; h = h.next_sibling()) {
        const char* nombre = h.name();
        if (xml::EsLocal(nombre, local)) propio = h;
        else if (!rs && xml::EsLocal(nombre, "rStyle")) rs = h;
    }
    if (propio) return *Activado(propio);
    auto buscar = [&](const std::vector<pugi::xml_node>& capas) -> std::optional<bool> {
        for (auto it = capas.rbegin(); it != capas.rend(); ++it) {
            if (auto v = Activado(*it, local)) return v;
        }
        return std::nullopt;
    };
    if (rs) {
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

pugi::xml_node Resolucion::NivelDeLista(pugi::xml_node p) const {
    // The list and the level each come from the highest layer that gives
    // them: direct formatting, then the paragraph style chain.
    std::optional<long> numId, ilvl;
    LeerLista(HijoL(p, "pPr"), numId, ilvl);
    const auto& base = *ContextoDe(p).base;
    if (!numId) numId = base.numId;
    if (!ilvl) ilvl = base.ilvl;
    if (!numId) return {};
    return numeracion_->Nivel(*numId, ilvl.value_or(0));
}

Capas Resolucion::Parrafo(pugi::xml_node p) const {
    Capas capas(ContextoDe(p).base->parrafo);
    if (auto lvl = NivelDeLista(p)) {
        if (auto pr = HijoL(lvl, "pPr")) capas.push_back(pr);
    }
    if (auto directo = HijoL(p, "pPr")) capas.push_back(directo);
    return capas;
}

Capas Resolucion::Run(pugi::xml_node r, pugi::xml_node p) const {
    const auto& base = *ContextoDe(p).base;
    auto directo = r ? HijoL(r, "rPr") : HijoL(HijoL(p, "pPr"), "rPr");
    auto rs = HijoL(directo, "rStyle");
    auto estilo = rs ? estilos_->PorId(AtributoL(rs, "val")) : pugi::xml_node();
    Capas capas(base.run);
    if (estilo) {
        // The paragraph's layers with the character style's on top, shared by the runs of that style.
        auto [it, nuevo] = base.conCaracter.try_emplace(estilo.internal_object());
        if (nuevo) {
            auto todas = base.run->Capas();
            Cadena(todas, estilo, "rPr");
            it->second = std::make_shared<const Plano>(std::move(todas));
        }
        capas = Capas(it->second);
    }
    if (directo) capas.push_back(directo);
    return capas;
}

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
pugi::xml_node Plano::Efectivo(std::string_view local) const {
    for (const auto& [nombre, e] : elementos_) {
        if (nombre == local) return e;
    }
    pugi::xml_node e;
    for (auto it = capas_.rbegin(); it != capas_.rend() && !e; ++it) e = HijoL(*it, local);
    elementos_.emplace_back(std::string(local), e);
    return e;
}

const std::optional<std::string>& Plano::Atributo(std::string_view local, std::string_view atributo) const {
    for (const auto& a : atributos_) {
        if (a->local == local && a->atributo == atributo) return a->valor;
    }
    auto leido = std::make_unique<AtributoLeido>(AtributoLeido{std::string(local), std::string(atributo), std::nullopt});
    for (auto it = capas_.rbegin(); it != capas_.rend() && !leido->valor; ++it) {
        auto e = HijoL(*it, local);
        if (!e) continue;
        for (auto a : e.attributes()) {
            if (xml::EsLocal(a.name(), atributo)) {
                leido->valor = std::string(a.value());
                break;
            }
        }
    }
    atributos_.push_back(std::move(leido));
    return atributos_.back()->valor;
}

std::any& Plano::Leido(const void* clave) const {
    for (auto& [k, v] : leidos_) {
        if (k == clave) return v;
    }
    return leidos_.emplace_back(clave, std::any()).second;
}

void Capas::push_back(pugi::xml_node capa) {
    if (n_ < propias_.size()) {
        propias_[n_++] = capa;
        return;
    }
    std::vector<pugi::xml_node> todas;
    todas.reserve(size() + 1);
    for (std::size_t i = 0; i < size(); ++i) todas.push_back((*this)[i]);
    todas.push_back(capa);
    base_ = std::make_shared<const Plano>(std::move(todas));
    n_ = 0;
}

pugi::xml_node Efectivo(const Capas& capas, std::string_view local) {
    for (std::size_t i = capas.Propias(); i-- > 0;) {
        if (auto e = HijoL(capas.Propia(i), local)) return e;
    }
    return capas.Compartido() ? capas.Compartido()->Efectivo(local) : pugi::xml_node();
}

std::optional<std::string> AtributoEfectivo(const Capas& capas, std::string_view local, std::string_view atributo) {
    for (std::size_t i = capas.Propias(); i-- > 0;) {
        auto e = HijoL(capas.Propia(i), local);
        if (!e) continue;
        for (auto a : e.attributes()) {
            if (xml::EsLocal(a.name(), atributo)) return std::string(a.value());
        }
    }
    if (capas.Compartido()) return capas.Compartido()->Atributo(local, atributo);
    return std::nullopt;
}

bool ActivadoEfectivo(const Capas& capas, std::string_view local) {
    return Activado(Efectivo(capas, local)).value_or(false);
}

}  // namespace tervoxa::texto
