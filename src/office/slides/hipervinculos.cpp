// Hyperlinks and action settings of character ranges and shapes.
#include "office/slides/falla.hpp"
#include "office/slides/hipervinculos.hpp"
#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::diapo {

using xml::HijoL;

namespace {

// Pairs the text of an "action" attribute with its number. The views point at string literals, so
// they stay valid for the whole run.
struct Salto {
    std::string_view accion;
    long numero;
};
// The show jumps, then the kinds of action by the start of their text.
constexpr Salto kSaltos[] = {
    {"ppaction://hlinkshowjump?jump=nextslide", ppActionNextSlide},
    {"ppaction://hlinkshowjump?jump=previousslide", ppActionPreviousSlide},
    {"ppaction://hlinkshowjump?jump=firstslide", ppActionFirstSlide},
    {"ppaction://hlinkshowjump?jump=lastslide", ppActionLastSlide},
    {"ppaction://hlinkshowjump?jump=lastslideviewed", ppActionLastSlideViewed},
    {"ppaction://hlinkshowjump?jump=endshow", ppActionEndShow},
};
// Used for reading only: what follows these prefixes varies, so Action(long) could not build the
// full text from the number and looks in kSaltos alone.
constexpr Salto kClases[] = {
    {"ppaction://hlinksldjump", ppActionHyperlink}, {"ppaction://hlinkfile", ppActionHyperlink},
    {"ppaction://hlinkpres", ppActionHyperlink},    {"ppaction://macro", ppActionRunMacro},
    {"ppaction://program", ppActionRunProgram},     {"ppaction://customshow", ppActionNamedSlideShow},
    {"ppaction://ole", ppActionOLEVerb},            {"ppaction://media", ppActionPlay},
    {"ppaction://noaction", ppActionNone},
};

// Static because ActionSetting keeps a pointer to the list, not a copy. It gives the order in
// which the children of <cNvPr> must stand.
const std::vector<std::string_view>& OrdenDeCNvPr() {
    static const std::vector<std::string_view> o{"hlinkClick", "hlinkHover", "extLst"};
    return o;
}

// A missing "r:id" and an empty one both give empty text; the callers treat the two alike.
std::string RId(pugi::xml_node enlace) { return enlace.attribute("r:id").as_string(); }

void ComprobarIndice(long indice) {
    if (indice != ppMouseClick && indice != ppMouseOver)
        Falla(errp::NoEncontrado, "ActionSettings: el número " + std::to_string(indice) + " está fuera del intervalo 1 a 2.");
}

}  // namespace

// The returned setting does not hold nodes but a function that finds them again at each use. It
// captures its own copy of the range, so it does not depend on this object staying alive.
ActionSetting TextRange::ActionSettings(long indice) const {
    ComprobarIndice(indice);
    TextRange r = *this;
    auto duenos = [r](bool escribir) {
        std::vector<pugi::xml_node> d;
        // Before writing, the runs are split at the ends of the range, so the link covers just
        // these characters and not the rest of a run.
        if (escribir) r.PartirEnBordes();
        // Each run adds an entry, even an empty one, because ActionSetting::Enlace looks at the
        // first entry only. Skipping a run without properties would make the link of a later run
        // pass for that of the first.
        for (auto t : r.Tramos()) {
            if (escribir) d.push_back(RPrCreado(t));
            else if (auto rPr = HijoL(t, "rPr")) d.push_back(rPr);
            else d.push_back(pugi::xml_node{});  // a run without properties holds no link
        }
        return d;
    };
    // The hover element is "hlinkMouseOver" on runs but "hlinkHover" on shapes, so each kind
    // passes its own name and child order.
    return ActionSetting(forma_.Parent(), forma_.Parte(), duenos, indice == ppMouseClick ? "hlinkClick" : "hlinkMouseOver",
                         OrdenDeRPr());
}

ActionSetting Shape::ActionSettings(long indice) const {
    ComprobarIndice(indice);
    auto nodo = nodo_;
    // The flag is ignored: <cNvPr> is part of the shape already and nothing has to be created or
    // split.
    auto duenos = [nodo](bool) { return std::vector<pugi::xml_node>{xml::BuscarL(nodo, "cNvPr")}; };
    return ActionSetting(*p_, *parte_, duenos, indice == ppMouseClick ? "hlinkClick" : "hlinkHover", OrdenDeCNvPr());
}

// ---------------------------------------------------------------- ActionSetting

pugi::xml_node ActionSetting::Enlace() const {
    // Reading asks for the holders without write access, so it does not change the document. A
    // range without runs has no link.
    auto d = duenos_(false);
    return d.empty() ? pugi::xml_node{} : HijoL(d.front(), elemento_);
}

// Gives every holder a link element, using the one it already has or inserting it at its place in
// the order. The callers then set the attributes on each.
std::vector<pugi::xml_node> ActionSetting::EnlacesCreados() {
    std::vector<pugi::xml_node> r;
    for (auto d : duenos_(true))
        r.push_back(xml::HijoEnOrden(d, elemento_, *orden_, xml::PrefijoDeclarado(d, xml::kNsA, "a:")));
    p_->CambioDeTexto();
    return r;
}

long ActionSetting::Action() const {
    auto e = Enlace();
    if (!e) return ppActionNone;
    std::string_view accion = e.attribute("action").as_string();
    // Without an action the relationship id decides: a link with a target is a hyperlink, one with
    // an empty id does nothing.
    if (accion.empty()) return RId(e).empty() ? ppActionNone : ppActionHyperlink;
    // Jumps must match whole: "jump=lastslide" is also the start of "jump=lastslideviewed", so a
    // prefix test would confuse the two.
    for (auto& s : kSaltos)
        if (accion == s.accion) return s.numero;
    for (auto& s : kClases)
        if (accion.starts_with(s.accion)) return s.numero;
    return ppActionNone;
}

void ActionSetting::Action(long accion) {
    if (accion == ppActionNone) {
        for (auto d : duenos_(false))
            if (auto e = HijoL(d, elemento_)) d.remove_child(e);
        p_->CambioDeTexto();
        return;
    }
    const Salto* s = nullptr;
    for (auto& x : kSaltos)
        if (x.numero == accion) s = &x;
    // Only the show jumps can be set; ppActionHyperlink, for one, ends here. The check comes
    // before EnlacesCreados, so a refused number creates no links.
    if (!s) Falla(errp::AccionNoAdmitida, "ActionSetting.Action: la acción " + std::to_string(accion) + " no se admite.");
    for (auto e : EnlacesCreados()) {
        // A jump has no target part, but the format requires the attribute, so it is written
        // empty. This also drops the target of an earlier hyperlink.
        xml::PonerAtributo(e, "r:id", "");
        xml::PonerAtributo(e, "action", s->accion);
    }
}

diapo::Hyperlink ActionSetting::Hyperlink() const { return diapo::Hyperlink(*this); }

// ---------------------------------------------------------------- Hyperlink

std::string Hyperlink::Address() const {
    auto e = a_.Enlace();
    auto id = RId(e);
    if (id.empty()) return {};
    auto r = a_.Parent().Paquete().RelacionPorId(a_.Parte(), id);
    // A relationship to a part of the package, such as another slide, is no address; SubAddress
    // describes it.
    if (!r || !r->externo) return {};
    // Without "#" find gives npos and the whole target is kept; "manual.htm#cap2" gives
    // "manual.htm".
    return r->destino.substr(0, r->destino.find('#'));
}

std::string Hyperlink::SubAddress() const {
    auto e = a_.Enlace();
    auto id = RId(e);
    if (id.empty()) return {};
    auto& p = a_.Parent();
    auto r = p.Paquete().RelacionPorId(a_.Parte(), id);
    if (!r) return {};
    if (r->externo) {
        auto almohadilla = r->destino.find('#');
        return almohadilla == std::string::npos ? std::string{} : r->destino.substr(almohadilla + 1);
    }
    // An internal target is resolved to a part name and compared with each slide's; a target that
    // is no slide ends with empty text.
    auto destino = xml::ParteDeRelacion(p.Paquete(), a_.Parte(), id);
    for (auto& s : p.Slides().Range()) {
        if (!destino || s.Parte() != *destino) continue;
        std::string titulo;
        auto formas = s.Shapes();
        for (long i = 1; i <= formas.Count(); ++i) {
            auto f = formas.Item(i);
            if (!f.EsMarcador()) continue;
            auto tipo = f.PlaceholderFormat().Type();
            // The first title or centred title placeholder supplies the last field; without one it
            // stays empty.
            if ((tipo == ppPlaceholderTitle || tipo == ppPlaceholderCenterTitle) && f.HasTextFrame()) {
                titulo = f.TextFrame().TextRange().Text();
                break;
            }
        }
        // For example "257,2,Resumen" for the second slide, with id 257 and that title.
        return std::to_string(s.SlideID()) + "," + std::to_string(s.SlideIndex()) + "," + titulo;
    }
    return {};
}

void Hyperlink::Address(std::string_view direccion) {
    auto& paq = a_.Parent().Paquete();
    // One external relationship is added and shared by all the runs of the range.
    auto id = paq.AgregarRelacion(a_.Parte(), std::string(xml::kRel) + "hyperlink", direccion, true);
    for (auto e : a_.EnlacesCreados()) {
        xml::PonerAtributo(e, "r:id", id);
        // An action left from an earlier jump would win over the new address when Action reads the
        // link, so it is removed.
        e.remove_attribute("action");
    }
    a_.Parent().Cambio();
}

std::string Hyperlink::ScreenTip() const { return a_.Enlace().attribute("tooltip").as_string(); }

void Hyperlink::ScreenTip(std::string_view texto) {
    for (auto e : a_.EnlacesCreados()) {
        // Only a link without the attribute gets an empty one, so a tip added to an existing
        // hyperlink keeps its target. A tip on its own makes a link that Action still reads as
        // ppActionNone.
        if (!e.attribute("r:id")) xml::PonerAtributo(e, "r:id", "");
        xml::PonerAtributo(e, "tooltip", texto);
    }
}

}  // namespace tervoxa::diapo
