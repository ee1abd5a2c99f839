// Slide transitions: the effect element through one table to the program's
// entry-effect numbers, advance times, speed, duration and sound.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "office/slides/efectos.hpp"
#include "office/slides/falla.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::diapo {

using xml::AtributoL;
using xml::HijoL;
using xml::Local;

namespace {

// Conocida accepts these two namespaces and no others, so a choice that requires a third is passed
// over by Leida.
constexpr std::string_view kNsP14 = "http://schemas.microsoft.com/office/powerpoint/2010/main";
constexpr std::string_view kNsP15 = "http://schemas.microsoft.com/office/powerpoint/2012/main";
// Ends in a slash because the kind of relation, such as audio, is appended to it.
constexpr std::string_view kNsRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The effect elements with their attributes (the schema's defaults spelt
// out) and the program's number for each. The elements of the later
// namespace that the table lacks are read through their fallback.
const ElementoDeTransicion kTabla[] = {
    {"cut", "thruBlk", "0"},          {"cut", "thruBlk", "1"},          {"random"},
    {"blinds", "dir", "horz"},        {"blinds", "dir", "vert"},        {"checker", "dir", "horz"},
    {"checker", "dir", "vert"},       {"cover", "dir", "l"},            {"cover", "dir", "u"},
    {"cover", "dir", "r"},            {"cover", "dir", "d"},            {"cover", "dir", "lu"},
    {"cover", "dir", "ru"},           {"cover", "dir", "ld"},           {"cover", "dir", "rd"},
    {"dissolve"},                     {"fade", "thruBlk", "1"},         {"pull", "dir", "l"},
    {"pull", "dir", "u"},             {"pull", "dir", "r"},             {"pull", "dir", "d"},
    {"pull", "dir", "lu"},            {"pull", "dir", "ru"},            {"pull", "dir", "ld"},
    {"pull", "dir", "rd"},            {"randomBar", "dir", "horz"},     {"randomBar", "dir", "vert"},
    {"strips", "dir", "lu"},          {"strips", "dir", "ru"},          {"strips", "dir", "ld"},
    {"strips", "dir", "rd"},          {"wipe", "dir", "l"},             {"wipe", "dir", "u"},
    {"wipe", "dir", "r"},             {"wipe", "dir", "d"},             {"zoom", "dir", "out"},
    {"zoom", "dir", "in"},            {"split", "orient", "horz", "dir", "out"},
    {"split", "orient", "horz", "dir", "in"}, {"split", "orient", "vert", "dir", "out"},
    {"split", "orient", "vert", "dir", "in"}, {"circle"},             {"diamond"},
    {"comb", "dir", "horz"},          {"comb", "dir", "vert"},          {"fade", "thruBlk", "0"},
    {"newsflash"},                    {"plus"},                         {"push", "dir", "d"},
    {"push", "dir", "l"},             {"push", "dir", "r"},             {"push", "dir", "u"},
    {"wedge"},                        {"wheel", "spokes", "1"},         {"wheel", "spokes", "2"},
    {"wheel", "spokes", "3"},         {"wheel", "spokes", "4"},         {"wheel", "spokes", "8"},
    {"conveyor", "dir", "l"},         {"conveyor", "dir", "r"},         {"doors", "dir", "vert"},
    {"doors", "dir", "horz"},
};
// Runs parallel to kTabla: the number at index i belongs to the entry at index i, so a row is
// added, removed or moved in both at once. The first row, cut with thruBlk 0, is 257; the last,
// doors with dir horz, is 3885.
const long kNumeros[] = {
    257,  258,  513,  769,  770,  1025, 1026, 1281, 1282, 1283, 1284, 1285, 1286, 1287, 1288, 1537,
    1793, 2049, 2050, 2051, 2052, 2053, 2054, 2055, 2056, 2305, 2306, 2561, 2562, 2563, 2564, 2817,
    2818, 2819, 2820, 3073, 3074, 3585, 3586, 3587, 3588, 3845, 3846, 3847, 3848, 3849, 3850, 3851,
    3852, 3853, 3854, 3855, 3856, 3857, 3858, 3859, 3860, 3861, 3882, 3883, 3884, 3885,
};
// Catches a row added to one table alone. Two rows swapped in one of them would still pass.
static_assert(std::size(kTabla) == std::size(kNumeros));

// The value of an effect attribute, the schema's default when absent.
std::string Valor(pugi::xml_node e, std::string_view atributo) {
    // Both spellings of a true boolean become 1 and anything else 0, so that thruBlk can be
    // compared with the table's text.
    if (auto a = e.attribute(std::string(atributo).c_str())) {
        std::string v = a.as_string();
        if (atributo == "thruBlk") return (v == "1" || v == "true") ? "1" : "0";
        return v;
    }
    // The attributes whose default is the same for every element come first; what is left is dir,
    // whose default depends on the element. A wipe without dir gives l, so 2817; a bare split
    // gives horz and out, so 3585.
    auto l = Local(e);
    if (atributo == "thruBlk") return "0";
    if (atributo == "spokes") return "4";
    if (atributo == "orient") return "horz";
    if (l == "split" || l == "zoom") return "out";
    if (l == "strips") return "lu";
    if (l == "cover" || l == "pull" || l == "push" || l == "wipe" || l == "conveyor") return "l";
    return "horz";  // blinds, checker, comb, randomBar, doors
}

bool EsTransicion(pugi::xml_node n) { return xml::EsLocal(n, "transition"); }

// The namespace a prefix stands for at `n`.
std::string NamespaceDe(pugi::xml_node n, const std::string& prefijo) {
    const std::string atributo = "xmlns:" + prefijo;
    // The nearest declaration wins, since an inner element may bind the prefix again. An
    // undeclared prefix gives an empty string, which Conocida takes as unknown.
    for (; n; n = n.parent())
        if (auto a = n.attribute(atributo.c_str())) return a.as_string();
    return {};
}

// Whether the model knows every namespace an alternate content's choice requires.
bool Conocida(pugi::xml_node choice) {
    std::string requiere = choice.attribute("Requires").as_string();
    // A choice that names no requirement is not taken.
    if (requiere.empty()) return false;
    std::size_t i = 0;
    while (i < requiere.size()) {
        auto fin = requiere.find(' ', i);
        if (fin == std::string::npos) fin = requiere.size();
        // Skips the empty pieces that repeated blanks leave. For "p14 p15" the pieces are 0 to 3
        // and 4 to 7, and one unknown namespace is enough to refuse the choice.
        if (fin > i) {
            auto ns = NamespaceDe(choice, requiere.substr(i, fin - i));
            if (ns != kNsP14 && ns != kNsP15) return false;
        }
        i = fin + 1;
    }
    return true;
}

// The effect element of a transition: its first child that is not a sound action or an extension.
pugi::xml_node ElementoDeEfecto(pugi::xml_node transicion) {
    // The type test passes over comments and text between the elements. A transition without an
    // effect, or a null one, gives a null node.
    for (auto h : transicion.children())
        if (h.type() == pugi::node_element && !xml::EsLocal(h, "sndAc") && !xml::EsLocal(h, "extLst")) return h;
    return {};
}

// The slide's children are a sequence in the schema, so both places that create a transition hand
// this order to HijoEnOrden.
const std::vector<std::string_view>& OrdenDeDiapositiva() {
    static const std::vector<std::string_view> o{"cSld", "clrMapOvr", "transition", "AlternateContent", "timing", "extLst"};
    return o;
}

}  // namespace

// Tells two cases apart: no effect element is ppEffectNone, while an element or attribute value
// outside the table is nullopt. A wheel with 5 spokes, for example, matches no row.
std::optional<long> EfectoDeTransicion(pugi::xml_node efecto) {
    if (!efecto) return ppEffectNone;
    auto l = Local(efecto);
    for (std::size_t i = 0; i < std::size(kTabla); ++i) {
        auto& t = kTabla[i];
        if (t.nombre != l) continue;
        if (!t.atributo.empty() && Valor(efecto, t.atributo) != t.valor) continue;
        if (!t.atributo2.empty() && Valor(efecto, t.atributo2) != t.valor2) continue;
        return kNumeros[i];
    }
    return std::nullopt;
}

// The same tables read backwards. ppEffectNone is not looked up here; the EntryEffect setter
// handles it first.
std::optional<ElementoDeTransicion> TransicionDeEfecto(long efecto) {
    for (std::size_t i = 0; i < std::size(kTabla); ++i)
        if (kNumeros[i] == efecto) return kTabla[i];
    return std::nullopt;
}

// ---------------------------------------------------------------- SlideShowTransition

diapo::SlideShowTransition Slide::SlideShowTransition() const { return diapo::SlideShowTransition(*p_, parte_); }

// Gathers the plain transitions and those in every branch of an alternate content. The timing and
// sound setters write to all of them, so that the branches agree whichever one a reader picks.
std::vector<pugi::xml_node> SlideShowTransition::Todas() const {
    std::vector<pugi::xml_node> r;
    for (auto h : p_->RaizDe(parte_).children()) {
        if (EsTransicion(h)) r.push_back(h);
        else if (xml::EsLocal(h, "AlternateContent"))
            for (auto rama : h.children())
                if (auto t = HijoL(rama, "transition")) r.push_back(t);
    }
    return r;
}

// Picks the one transition the getters report. In an alternate content, a choice wins if its
// namespaces are known and its effect is in the table or absent; otherwise the fallback is read.
// The fallback is only remembered during the loop, so it never hides a usable choice. Null when
// the slide has none.
pugi::xml_node SlideShowTransition::Leida() const {
    for (auto h : p_->RaizDe(parte_).children()) {
        if (EsTransicion(h)) return h;
        if (!xml::EsLocal(h, "AlternateContent")) continue;
        pugi::xml_node alternativa;
        for (auto rama : h.children()) {
            auto t = HijoL(rama, "transition");
            if (!t) continue;
            if (xml::EsLocal(rama, "Choice") && Conocida(rama) && EfectoDeTransicion(ElementoDeEfecto(t))) return t;
            if (xml::EsLocal(rama, "Fallback")) alternativa = t;
        }
        if (alternativa) return alternativa;
    }
    return {};
}

// Setters call this before Todas, so that there is at least one transition to write to.
pugi::xml_node SlideShowTransition::Creada() {
    if (auto t = Leida()) return t;
    auto t = xml::HijoEnOrden(p_->RaizDe(parte_), "transition", OrdenDeDiapositiva(), "p:");
    p_->CambioDeTexto();
    return t;
}

long SlideShowTransition::EntryEffect() const {
    auto t = Leida();
    if (!t) return ppEffectNone;
    // An effect the table lacks is reported as mixed, not as none, so a caller can tell that
    // something is there.
    return EfectoDeTransicion(ElementoDeEfecto(t)).value_or(ppEffectMixed);
}

void SlideShowTransition::EntryEffect(long efecto) {
    std::optional<ElementoDeTransicion> e;
    // The number is looked up before the slide is touched, so a bad one leaves the slide as it
    // was.
    if (efecto != ppEffectNone) {
        e = TransicionDeEfecto(efecto);
        if (!e) Falla(err::LlamadaNoValida, "SlideShowTransition.EntryEffect: el efecto " + std::to_string(efecto) +
                                                  " no es un efecto de transición.");
    }
    // One plain transition: the one read, moved out of an alternate content.
    auto raiz = p_->RaizDe(parte_);
    auto leida = Leida();
    // Setting no effect on a slide without a transition must not create an empty one.
    if (!leida && !e) return;
    pugi::xml_node nueva;
    // A transition directly under the root is reused in place and so keeps its attributes and
    // sound.
    if (leida && EsTransicion(leida) && leida.parent() == raiz) {
        nueva = leida;
    } else {
        nueva = xml::HijoEnOrden(raiz, "transition", OrdenDeDiapositiva(), "p:");
        if (leida) {
            // Carries over plain attributes such as spd, advClick and advTm. Prefixed ones, such
            // as p14:dur, are left behind with the alternate content.
            for (auto a : leida.attributes())
                if (std::string_view(a.name()).find(':') == std::string_view::npos)
                    nueva.append_attribute(a.name()) = a.value();
            if (auto snd = HijoL(leida, "sndAc")) nueva.append_copy(snd);
        }
        // Runs after the copying above, because the transition read may live inside the node
        // removed here. The next sibling is fetched before the removal, and alternate contents
        // whose fallback holds no transition stay.
        for (auto h = raiz.first_child(); h;) {
            auto sig = h.next_sibling();
            if (xml::EsLocal(h, "AlternateContent") && HijoL(HijoL(h, "Fallback"), "transition")) raiz.remove_child(h);
            h = sig;
        }
    }
    // The old effect goes first so that two never stand side by side. With ppEffectNone nothing
    // replaces it, and the element stays to hold the timing and sound.
    if (auto viejo = ElementoDeEfecto(nueva)) nueva.remove_child(viejo);
    if (e) {
        // Prepended because the effect stands before the sound action. 3586, for instance, writes
        // split with orient horz and dir in.
        auto n = nueva.prepend_child(("p:" + std::string(e->nombre)).c_str());
        if (!e->atributo.empty()) xml::PonerAtributo(n, std::string(e->atributo).c_str(), e->valor);
        if (!e->atributo2.empty()) xml::PonerAtributo(n, std::string(e->atributo2).c_str(), e->valor2);
    }
    p_->Cambio();
}

long SlideShowTransition::AdvanceOnTime() const {
    auto t = Leida();
    // The attribute's presence decides, not its value: an advance time of 0 still counts as on.
    return t && t.attribute("advTm") ? msoTrue : msoFalse;
}

void SlideShowTransition::AdvanceOnTime(long v) {
    if (v != msoFalse) {
        // Turning on what is already on keeps the stored time; otherwise it starts at 0 seconds.
        if (!AdvanceOnTime()) AdvanceTime(0);
        return;
    }
    for (auto t : Todas()) t.remove_attribute("advTm");
    p_->CambioDeTexto();
}

long SlideShowTransition::AdvanceOnClick() const {
    // A missing transition or attribute reads as 1, so advancing on click is the default.
    auto v = std::string_view(Leida().attribute("advClick").as_string("1"));
    return (v == "0" || v == "false") ? msoFalse : msoTrue;
}

void SlideShowTransition::AdvanceOnClick(long v) {
    if (v == msoFalse) {
        Creada();
        for (auto t : Todas()) xml::PonerAtributo(t, "advClick", "0");
    } else {
        // On is the default, so removing the attribute is enough and no transition has to be
        // created.
        for (auto t : Todas()) t.remove_attribute("advClick");
    }
    p_->CambioDeTexto();
}

// The file holds milliseconds: 2500 reads as 2.5. Without the attribute the result is 0, so
// AdvanceOnTime is needed to tell 0 from unset.
double SlideShowTransition::AdvanceTime() const {
    return Leida().attribute("advTm").as_llong(0) / 1000.0;
}

void SlideShowTransition::AdvanceTime(double segundos) {
    if (segundos < 0) Falla(err::LlamadaNoValida, "SlideShowTransition.AdvanceTime: el tiempo no puede ser negativo.");
    // Rounded to whole milliseconds, so 2.3456 seconds is stored as 2346. Writing the attribute
    // also turns AdvanceOnTime on, even for 0.
    auto ms = std::llround(segundos * 1000);
    Creada();
    for (auto t : Todas()) xml::PonerAtributo(t, "advTm", static_cast<long long>(ms));
    p_->CambioDeTexto();
}

long SlideShowTransition::Speed() const {
    // Both a missing attribute and an unrecognised value end up as fast.
    std::string_view v = Leida().attribute("spd").as_string("fast");
    if (v == "slow") return ppTransitionSpeedSlow;
    if (v == "med") return ppTransitionSpeedMedium;
    return ppTransitionSpeedFast;
}

double SlideShowTransition::Duration() const {
    auto t = Leida();
    // An exact duration is an extension attribute, so only a prefixed dur counts, under whatever
    // prefix: p14:dur of 1200 gives 1.2 seconds. Without it the speed stands in.
    for (auto a : t.attributes())
        if (Local(a.name()) == "dur" && std::string_view(a.name()) != "dur") return a.as_llong() / 1000.0;
    switch (Speed()) {
        case ppTransitionSpeedSlow: return 1.0;
        case ppTransitionSpeedMedium: return 0.75;
        default: return 0.5;
    }
}

diapo::SoundEffect SlideShowTransition::SoundEffect() const {
    // Each lookup on a null node gives null again, so a slide without a transition or sound falls
    // through to ppSoundNone.
    auto acc = HijoL(Leida(), "sndAc");
    if (HijoL(acc, "endSnd")) return {ppSoundStopPrevious, ""};
    if (auto snd = HijoL(HijoL(acc, "stSnd"), "snd")) return {ppSoundFile, snd.attribute("name").as_string()};
    return {ppSoundNone, ""};
}

void SlideShowTransition::IncrustarSonido(std::string_view nombre, std::string bytes) {
    auto& paq = p_->Paquete();
    // Takes the first free number, so an existing sound is not overwritten: with audio1 and audio2
    // present, the new part is audio3.
    int n = 1;
    while (paq.Existe("/ppt/media/audio" + std::to_string(n) + ".wav")) ++n;
    const std::string parte = "/ppt/media/audio" + std::to_string(n) + ".wav";
    paq.PonerBytes(parte, std::move(bytes));
    // Registers the wav extension only when the part has no type or just the generic binary one.
    if (paq.TipoDeContenido(parte).empty() || paq.TipoDeContenido(parte) == "application/octet-stream")
        paq.PonerTipoPorExtension("wav", "audio/wav");
    // The target is written relative to the slide's folder, while the part name above is absolute
    // within the package.
    auto rid = paq.AgregarRelacion(parte_, std::string(kNsRel) + "audio", "../media/audio" + std::to_string(n) + ".wav");
    Creada();
    for (auto t : Todas()) {
        // The old action is removed before the new one goes in, so each transition holds one. The
        // new one follows the effect, or comes first when there is no effect, and all branches
        // share the same relation id.
        if (auto viejo = HijoL(t, "sndAc")) t.remove_child(viejo);
        auto acc = ElementoDeEfecto(t) ? t.insert_child_after("p:sndAc", ElementoDeEfecto(t)) : t.prepend_child("p:sndAc");
        auto snd = acc.append_child("p:stSnd").append_child("p:snd");
        snd.append_attribute("r:embed") = rid.c_str();
        snd.append_attribute("name") = std::string(nombre).c_str();
    }
    p_->Cambio();
}

}  // namespace tervoxa::diapo
