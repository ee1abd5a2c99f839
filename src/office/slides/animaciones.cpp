// A shape's entrance animation from the slide's timing tree: the effects of
// the main sequence whose targets are the shape or its paragraphs, the
// program's entry-effect number of their preset, and the build list.
#include <algorithm>
#include <memory>

#include "office/slides/efectos.hpp"
#include "office/slides/falla.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::diapo {

using xml::AtributoL;
using xml::BuscarL;
using xml::HijoL;

namespace {

// The program's entrance effects by (presetID, presetSubtype).
struct Entrada {
    long preset, subtipo, efecto;
};
constexpr Entrada kEntradas[] = {
    {1, 0, 3844},    // appear
    {2, 8, 3329},    {2, 1, 3330},    {2, 2, 3331},    {2, 4, 3332},    // fly in from left, top, right, bottom
    {2, 9, 3333},    {2, 3, 3334},    {2, 12, 3335},   {2, 6, 3336},    // ... and from the corners
    {3, 10, 769},    {3, 5, 770},     // blinds
    {4, 32, 3073},   {4, 16, 3074},   // box out, in
    {5, 10, 1025},   {5, 5, 1026},    // checkerboard
    {6, 32, 3845},   {8, 32, 3846},   // circle, diamond
    {7, 8, 3341},    {7, 1, 3342},    {7, 2, 3343},    {7, 4, 3344},    // crawl in
    {9, 0, 1537},    {10, 0, 1793},   {11, 0, 3842},   // dissolve, fade, flash once
    {12, 8, 3337},   {12, 4, 3338},   {12, 2, 3339},   {12, 1, 3340},   // peek in
    {13, 32, 3851},  // plus
    {14, 10, 2305},  {14, 5, 2306},   // random bars
    {15, 0, 3357},   // spiral in
    {16, 42, 3585},  {16, 26, 3586},  {16, 37, 3587},  {16, 21, 3588},  // split
    {17, 10, 3351},  // stretch across
    {18, 9, 2561},   {18, 3, 2562},   {18, 12, 2563},  {18, 6, 2564},   // strips
    {19, 0, 3356},   {20, 0, 3856},   // swivel, wedge
    {21, 1, 3857},   {21, 2, 3858},   {21, 3, 3859},   {21, 4, 3860},   {21, 8, 3861},  // wheel
    {22, 8, 2819},   {22, 4, 2818},   {22, 2, 2817},   {22, 1, 2820},   // wipe from left, bottom, right, top
    {23, 16, 3345},  {23, 32, 3347},  // zoom
};

struct Efecto {
    pugi::xml_node ctn;    // the effect's <p:cTn presetClass ...>
    long spid = 0;
    bool parrafos = false;  // the target is a range of the shape's paragraphs
};

pugi::xml_node Timing(pugi::xml_node raiz) { return HijoL(raiz, "timing"); }

pugi::xml_node SecuenciaPrincipal(pugi::xml_node timing) {
    if (!timing) return {};
    for (auto n : timing.select_nodes(".//*[@nodeType='mainSeq']")) return n.node();
    return {};
}

// The effects of the main sequence, in order.
std::vector<Efecto> Efectos(pugi::xml_node sec) {
    std::vector<Efecto> r;
    if (!sec) return r;
    for (auto x : sec.select_nodes(".//*[@presetClass]")) {
        Efecto e;
        e.ctn = x.node();
        auto tgt = BuscarL(e.ctn, "spTgt");
        e.spid = tgt.attribute("spid").as_int();
        e.parrafos = static_cast<bool>(HijoL(tgt, "txEl"));
        r.push_back(e);
    }
    return r;
}

// The effects of a slide's main sequence, found once per slide until the
// next change made through the model.
std::shared_ptr<const std::vector<Efecto>> EfectosDe(Presentation& p, const std::string& parte) {
    auto raiz = p.RaizDe(parte);
    auto& recordado = p.Recordado(raiz.internal_object(), 5);
    if (!recordado) recordado = std::make_shared<const std::vector<Efecto>>(Efectos(SecuenciaPrincipal(Timing(raiz))));
    return std::static_pointer_cast<const std::vector<Efecto>>(recordado);
}

bool EsEntrada(const Efecto& e) { return std::string_view(e.ctn.attribute("presetClass").as_string()) == "entr"; }

long MayorId(pugi::xml_node timing) {
    long m = 0;
    for (auto x : timing.select_nodes(".//*[@id]"))
        if (xml::EsLocal(x.node(), "cTn")) m = std::max<long>(m, x.node().attribute("id").as_int());
    return m;
}

pugi::xml_node NuevoCTn(pugi::xml_node padre, long& id, const char* retraso) {
    auto c = padre.append_child("p:cTn");
    c.append_attribute("id") = ++id;
    c.append_attribute("fill") = "hold";
    c.append_child("p:stCondLst").append_child("p:cond").append_attribute("delay") = retraso;
    return c;
}

}  // namespace

std::optional<long> EfectoDeEntrada(long preset, long subtipo) {
    for (auto& e : kEntradas)
        if (e.preset == preset && e.subtipo == subtipo) return e.efecto;
    return std::nullopt;
}

std::optional<std::pair<long, long>> EntradaDeEfecto(long efecto) {
    for (auto& e : kEntradas)
        if (e.efecto == efecto) return std::pair{e.preset, e.subtipo};
    return std::nullopt;
}

diapo::AnimationSettings Shape::AnimationSettings() const { return diapo::AnimationSettings(*this); }

long AnimationSettings::Animate() const {
    auto efectos = EfectosDe(forma_.Parent(), forma_.Parte());
    auto id = forma_.Id();
    return std::any_of(efectos->begin(), efectos->end(), [&](auto& e) { return e.spid == id && EsEntrada(e); }) ? msoTrue
                                                                                                              : msoFalse;
}

long AnimationSettings::EntryEffect() const {
    auto id = forma_.Id();
    for (auto& e : *EfectosDe(forma_.Parent(), forma_.Parte()))
        if (e.spid == id && EsEntrada(e))
            return EfectoDeEntrada(e.ctn.attribute("presetID").as_int(), e.ctn.attribute("presetSubtype").as_int())
                .value_or(ppEffectMixed);
    return ppEffectNone;
}

long AnimationSettings::AnimationOrder() const {
    auto id = forma_.Id();
    std::vector<long> orden;
    for (auto& e : *EfectosDe(forma_.Parent(), forma_.Parte()))
        if (EsEntrada(e) && std::find(orden.begin(), orden.end(), e.spid) == orden.end()) orden.push_back(e.spid);
    auto it = std::find(orden.begin(), orden.end(), id);
    return it == orden.end() ? 0 : static_cast<long>(it - orden.begin()) + 1;
}

long AnimationSettings::TextLevelEffect() const {
    auto raiz = forma_.Parent().RaizDe(forma_.Parte());
    auto id = forma_.Id();
    bool animada = false;
    for (auto& e : *EfectosDe(forma_.Parent(), forma_.Parte()))
        if (e.spid == id && EsEntrada(e)) {
            if (e.parrafos) return ppAnimateByFirstLevel;
            animada = true;
        }
    if (!animada) return ppAnimateLevelNone;
    for (auto b : HijoL(Timing(raiz), "bldLst").children())
        if (xml::EsLocal(b, "bldP") && b.attribute("spid").as_int() == id &&
            std::string_view(b.attribute("build").as_string("whole")) == "p")
            return ppAnimateByFirstLevel;
    return ppAnimateLevelNone;
}

void AnimationSettings::Animate(long v) {
    if (v == msoFalse) {
        auto& p = forma_.Parent();
        auto timing = Timing(p.RaizDe(forma_.Parte()));
        auto sec = SecuenciaPrincipal(timing);
        auto id = forma_.Id();
        for (auto& e : Efectos(sec)) {
            if (e.spid != id) continue;
            // The effect's <p:par>, then the groups it leaves empty.
            for (auto par = e.ctn.parent(); xml::EsLocal(par, "par");) {
                auto lista = par.parent();
                lista.remove_child(par);
                if (lista.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })) break;
                auto ctn = lista.parent();
                if (ctn == sec) break;
                par = ctn.parent();
            }
        }
        if (auto bld = HijoL(timing, "bldLst"))
            for (auto b = bld.first_child(); b;) {
                auto sig = b.next_sibling();
                if (b.attribute("spid").as_int() == id) bld.remove_child(b);
                b = sig;
            }
        p.Cambio();
    } else if (!Animate()) {
        EntryEffect(3844);
    }
}

void AnimationSettings::EntryEffect(long efecto) {
    auto preset = EntradaDeEfecto(efecto);
    if (efecto == ppEffectNone) return Animate(msoFalse);
    if (!preset)
        Falla(err::LlamadaNoValida, "AnimationSettings.EntryEffect: el efecto " + std::to_string(efecto) +
                                        " no es un efecto de entrada.");
    Animate(msoFalse);
    auto& p = forma_.Parent();
    auto raiz = p.RaizDe(forma_.Parte());
    auto timing = Timing(raiz);
    if (!timing) {
        static const std::vector<std::string_view> orden{"cSld", "clrMapOvr", "transition", "AlternateContent", "timing",
                                                         "extLst"};
        timing = xml::HijoEnOrden(raiz, "timing", orden, "p:");
    }
    auto sec = SecuenciaPrincipal(timing);
    long id = MayorId(timing);
    if (!sec) {
        auto tnLst = HijoL(timing, "tnLst") ? HijoL(timing, "tnLst") : timing.prepend_child("p:tnLst");
        auto raizCtn = tnLst.append_child("p:par").append_child("p:cTn");
        raizCtn.append_attribute("id") = ++id;
        raizCtn.append_attribute("dur") = "indefinite";
        raizCtn.append_attribute("restart") = "never";
        raizCtn.append_attribute("nodeType") = "tmRoot";
        auto seq = raizCtn.append_child("p:childTnLst").append_child("p:seq");
        seq.append_attribute("concurrent") = "1";
        seq.append_attribute("nextAc") = "seek";
        sec = seq.append_child("p:cTn");
        sec.append_attribute("id") = ++id;
        sec.append_attribute("dur") = "indefinite";
        sec.append_attribute("nodeType") = "mainSeq";
        sec.append_child("p:childTnLst");
        for (const char* c : {"prev", "next"}) {
            auto lista = seq.append_child(c == std::string_view("prev") ? "p:prevCondLst" : "p:nextCondLst");
            auto cond = lista.append_child("p:cond");
            cond.append_attribute("evt") = c == std::string_view("prev") ? "onPrev" : "onNext";
            cond.append_attribute("delay") = "0";
            cond.append_child("p:tgtEl").append_child("p:sldTgt");
        }
    }
    auto lista = HijoL(sec, "childTnLst") ? HijoL(sec, "childTnLst") : sec.append_child("p:childTnLst");
    auto clic = NuevoCTn(lista.append_child("p:par"), id, "indefinite");
    auto grupo = NuevoCTn(clic.append_child("p:childTnLst").append_child("p:par"), id, "0");
    auto ef = NuevoCTn(grupo.append_child("p:childTnLst").append_child("p:par"), id, "0");
    ef.append_attribute("presetID") = preset->first;
    ef.append_attribute("presetClass") = "entr";
    ef.append_attribute("presetSubtype") = preset->second;
    ef.append_attribute("grpId") = 0;
    ef.append_attribute("nodeType") = "clickEffect";
    auto set = ef.append_child("p:childTnLst").append_child("p:set");
    auto bhvr = set.append_child("p:cBhvr");
    auto t = NuevoCTn(bhvr, id, "0");
    t.prepend_attribute("dur") = "1";
    t.remove_attribute("id");
    t.prepend_attribute("id") = id;
    bhvr.append_child("p:tgtEl").append_child("p:spTgt").append_attribute("spid") = forma_.Id();
    bhvr.append_child("p:attrNameLst").append_child("p:attrName").text().set("style.visibility");
    set.append_child("p:to").append_child("p:strVal").append_attribute("val") = "visible";
    if (forma_.HasTextFrame()) {
        auto bld = HijoL(timing, "bldLst") ? HijoL(timing, "bldLst") : timing.append_child("p:bldLst");
        auto b = bld.append_child("p:bldP");
        b.append_attribute("spid") = forma_.Id();
        b.append_attribute("grpId") = 0;
    }
    p.Cambio();
}

}  // namespace tervoxa::diapo
