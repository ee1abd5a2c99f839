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
// Read in both directions: EfectoDeEntrada turns (22, 8) into 2819 and EntradaDeEfecto turns 2819
// back into (22, 8). The first match wins, so neither a pair nor an effect number may appear
// twice.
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

// The node is a handle into the slide's tree and owns nothing, so an Efecto must not be used once
// its node is removed.
struct Efecto {
    pugi::xml_node ctn;    // the effect's <p:cTn presetClass ...>
    long spid = 0;
    bool parrafos = false;  // the target is a range of the shape's paragraphs
};

pugi::xml_node Timing(pugi::xml_node raiz) { return HijoL(raiz, "timing"); }

// Finds the sequence by its nodeType, wherever it lies under the timing. The result is the time
// node itself, whose childTnLst holds the click groups.
pugi::xml_node SecuenciaPrincipal(pugi::xml_node timing) {
    if (!timing) return {};
    return timing.find_node(
        [](pugi::xml_node n) { return std::string_view(n.attribute("nodeType").as_string()) == "mainSeq"; });
}

// The effects of the main sequence (its elements with a preset class), in
// document order.
std::vector<Efecto> Efectos(pugi::xml_node sec) {
    // The walk covers the descendants and not the starting node, so Efectos serves for the whole
    // sequence, for one click group or for a copy of one.
    struct Recorrido : pugi::xml_tree_walker {
        std::vector<Efecto> r;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() != pugi::node_element || !n.attribute("presetClass")) return true;
            Efecto e;
            e.ctn = n;
            // The first spTgt inside speaks for the whole effect; without one the spid is 0.
            auto tgt = BuscarL(e.ctn, "spTgt");
            e.spid = tgt.attribute("spid").as_int();
            e.parrafos = static_cast<bool>(HijoL(tgt, "txEl"));
            r.push_back(e);
            return true;
        }
    } recorrido;
    if (sec) sec.traverse(recorrido);
    return std::move(recorrido.r);
}

// The effects of a slide's main sequence, found once per slide until the
// next change made through the model.
std::shared_ptr<const std::vector<Efecto>> EfectosDe(Presentation& p, const std::string& parte) {
    auto raiz = p.RaizDe(parte);
    // The slot comes back by reference, so the assignment fills it for the next caller. Functions
    // that edit the tree call Efectos directly, since this list could hold nodes they have removed
    // before they reach Cambio.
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

// Removes an effect's <p:par>, then the groups it leaves empty (up to the
// main sequence).
void Retira(pugi::xml_node par, pugi::xml_node sec) {
    // Climbs from par to list to cTn to the next par, and stops as soon as a list still has an
    // element. A lone effect takes its inner group and its click group along; the main sequence
    // and its list stay even when empty.
    while (xml::EsLocal(par, "par")) {
        auto lista = par.parent();
        lista.remove_child(par);
        if (lista.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })) break;
        auto ctn = lista.parent();
        if (ctn == sec) break;
        par = ctn.parent();
    }
}

// The click group (a <p:par> of the main sequence's list) that holds `n`.
pugi::xml_node GrupoDeClic(pugi::xml_node n, pugi::xml_node lista) {
    while (n && n.parent() != lista) n = n.parent();
    // Empty when n does not lie under the list.
    return n;
}

// New ids for every time node of a copied subtree.
void Renumera(pugi::xml_node copia, long& id) {
    // The query finds only descendants, so the top node is handled on its own. The counter is the
    // last id used and goes back to the caller raised.
    if (xml::EsLocal(copia, "cTn")) xml::PonerAtributo(copia, "id", static_cast<long long>(++id));
    for (auto x : copia.select_nodes(".//*[@id]"))
        if (xml::EsLocal(x.node(), "cTn")) xml::PonerAtributo(x.node(), "id", static_cast<long long>(++id));
}

// Every target of the shape `spid` inside an effect (its behaviours'
// <p:spTgt>), to the paragraph `parrafo` or, with -1, to the whole shape.
void Apunta(pugi::xml_node efecto, long spid, long parrafo) {
    // Emptying a target makes it mean the whole shape; a paragraph is then added as a range whose
    // start and end are the same zero-based index. Targets of other shapes are left alone, and the
    // new elements take the target's prefix.
    for (auto x : efecto.select_nodes(".//*[@spid]")) {
        auto tgt = x.node();
        if (!xml::EsLocal(tgt, "spTgt") || tgt.attribute("spid").as_int() != spid) continue;
        while (auto h = tgt.first_child()) tgt.remove_child(h);
        if (parrafo < 0) continue;
        auto p = xml::PrefijoDe(tgt);
        auto rango = tgt.append_child((p + "txEl").c_str()).append_child((p + "pRg").c_str());
        rango.append_attribute("st") = parrafo;
        rango.append_attribute("en") = parrafo;
    }
}

// The caller passes the last id used and gets it back raised by one. A delay of "indefinite" makes
// the node wait for its trigger, while "0" starts it together with its parent.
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

// Remembers the shape's first entrance effect for one version of the presentation. The version is
// noted even when nothing is found, so a shape without an entrance is not searched for again
// either.
pugi::xml_node AnimationSettings::Entrada() const {
    if (version_ == forma_.Parent().Version()) return entrada_;
    entrada_ = {};
    auto id = forma_.Id();
    for (auto& e : *EfectosDe(forma_.Parent(), forma_.Parte()))
        if (e.spid == id && EsEntrada(e)) {
            entrada_ = e.ctn;
            break;
        }
    version_ = forma_.Parent().Version();
    return entrada_;
}

long AnimationSettings::Animate() const { return Entrada() ? msoTrue : msoFalse; }

// ppEffectNone means there is no entrance effect; ppEffectMixed means there is one whose preset is
// not in the table.
long AnimationSettings::EntryEffect() const {
    auto e = Entrada();
    if (!e) return ppEffectNone;
    return EfectoDeEntrada(e.attribute("presetID").as_int(), e.attribute("presetSubtype").as_int()).value_or(ppEffectMixed);
}

// The shape's place among the animated shapes, counted by their first entrance effects: effects on
// shapes 4, 7, 4 and 9 give shape 9 the place 3. Without an entrance effect it is 0.
long AnimationSettings::AnimationOrder() const {
    auto id = forma_.Id();
    std::vector<long> orden;
    for (auto& e : *EfectosDe(forma_.Parent(), forma_.Parte()))
        if (EsEntrada(e) && std::find(orden.begin(), orden.end(), e.spid) == orden.end()) orden.push_back(e.spid);
    auto it = std::find(orden.begin(), orden.end(), id);
    return it == orden.end() ? 0 : static_cast<long>(it - orden.begin()) + 1;
}

// One entrance effect aimed at paragraphs settles the answer. With only whole-shape targets the
// build list decides, where a missing build attribute reads as "whole".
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

// msoFalse removes all the shape's effects in the main sequence, not just its entrance, and its
// build entries. Other values give a shape without an entrance the effect 3844, appear, and leave
// an animated one as it is.
void AnimationSettings::Animate(long v) {
    if (v == msoFalse) {
        auto& p = forma_.Parent();
        auto timing = Timing(p.RaizDe(forma_.Parte()));
        auto sec = SecuenciaPrincipal(timing);
        auto id = forma_.Id();
        // The effects are gathered before the first removal, and Retira takes away only groups
        // left empty, so the handles still to come stay valid.
        for (auto& e : Efectos(sec))
            if (e.spid == id) Retira(e.ctn.parent(), sec);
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

// Replaces the shape's animation with one click effect at the end of the main sequence. An unknown
// number fails before the old effects are removed; ppEffectNone is not in the table, so it is
// handled ahead of that test.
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
    // The schema fixes the order of a slide's children, so timing is placed by this list and not
    // just appended.
    if (!timing) {
        static const std::vector<std::string_view> orden{"cSld", "clrMapOvr", "transition", "AlternateContent", "timing",
                                                         "extLst"};
        timing = xml::HijoEnOrden(raiz, "timing", orden, "p:");
    }
    auto sec = SecuenciaPrincipal(timing);
    long id = MayorId(timing);
    if (!sec) {
        // tnLst has to come before bldLst, hence the prepend.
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
    // Three nested levels: the click group waits for the click, and the inner group and the effect
    // start with their parents. Retira climbs this nesting and AnimationOrder moves its outermost
    // par.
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
    // Setting the id again only changes the attribute order to id, dur, fill; the counter still
    // holds the number NuevoCTn gave, so the node keeps it.
    auto t = NuevoCTn(bhvr, id, "0");
    t.prepend_attribute("dur") = "1";
    t.remove_attribute("id");
    t.prepend_attribute("id") = id;
    bhvr.append_child("p:tgtEl").append_child("p:spTgt").append_attribute("spid") = forma_.Id();
    bhvr.append_child("p:attrNameLst").append_child("p:attrName").text().set("style.visibility");
    set.append_child("p:to").append_child("p:strVal").append_attribute("val") = "visible";
    // The grpId is the same as the effect's above, which ties the build entry to it.
    if (forma_.HasTextFrame()) {
        auto bld = HijoL(timing, "bldLst") ? HijoL(timing, "bldLst") : timing.append_child("p:bldLst");
        auto b = bld.append_child("p:bldP");
        b.append_attribute("spid") = forma_.Id();
        b.append_attribute("grpId") = 0;
    }
    p.Cambio();
}

// Moves the shape's click groups so that it becomes number orden among the animated shapes; a
// number past the end puts it last. Groups shared with other shapes are split first, so that only
// its own effects move.
void AnimationSettings::AnimationOrder(long orden) {
    if (orden < 1) Falla(err::LlamadaNoValida, "AnimationSettings.AnimationOrder: el orden debe ser 1 o mayor.");
    if (!Animate())
        Falla(err::LlamadaNoValida, "AnimationSettings.AnimationOrder: la forma '" + forma_.Name() + "' no está animada.");
    auto& p = forma_.Parent();
    auto timing = Timing(p.RaizDe(forma_.Parte()));
    auto sec = SecuenciaPrincipal(timing);
    auto lista = HijoL(sec, "childTnLst");
    const long id = forma_.Id();
    long nuevoId = MayorId(timing);
    // The shape's click groups, in order: whole, or copies holding only
    // its effects when the group also holds other shapes' (which stay).
    std::vector<pugi::xml_node> grupos;
    std::vector<pugi::xml_node> movidos;
    // Listed beforehand, because the loop below appends copies to this same list.
    for (auto g : lista.children())
        if (xml::EsLocal(g, "par")) grupos.push_back(g);
    for (auto g : grupos) {
        auto efectos = Efectos(g);
        long propios = std::count_if(efectos.begin(), efectos.end(), [&](auto& e) { return e.spid == id; });
        if (propios == 0) continue;
        if (propios == static_cast<long>(efectos.size())) {
            movidos.push_back(g);
            continue;
        }
        // With effects of shapes 4 and 7 in the group and 4 moving, the copy keeps 4 and the
        // original keeps 7. Each is left with at least one effect, which the front() below needs.
        auto copia = lista.append_copy(g);
        Renumera(copia, nuevoId);
        for (auto& e : Efectos(copia))
            if (e.spid != id) Retira(e.ctn.parent(), sec);
        for (auto& e : efectos)
            if (e.spid == id) Retira(e.ctn.parent(), sec);
        // Each group starts on its click.
        for (auto grupo : {g, copia}) xml::PonerAtributo(Efectos(grupo).front().ctn, "nodeType", "clickEffect");
        movidos.push_back(copia);
    }
    // Before the first click group of the shape now at that place.
    std::vector<long> otras;
    pugi::xml_node antes;
    // Counts the other shapes only. With the order A, B, C and A going to 2, the others are B and
    // C, so antes is C's group and the result is B, A, C. With fewer others than orden it stays
    // empty.
    for (auto& e : Efectos(sec)) {
        if (e.spid == id || !EsEntrada(e) || std::find(otras.begin(), otras.end(), e.spid) != otras.end()) continue;
        auto g = GrupoDeClic(e.ctn, lista);
        if (std::find(movidos.begin(), movidos.end(), g) != movidos.end()) continue;
        otras.push_back(e.spid);
        if (static_cast<long>(otras.size()) == orden) {
            antes = g;
            break;
        }
    }
    // Each group goes right before antes, or to the end, so the moved groups keep their own order.
    for (auto g : movidos) {
        if (antes) lista.insert_move_before(g, antes);
        else lista.append_move(g);
    }
    p.Cambio();
}

// Rebuilds the entrance from the shape's first effect: by first level it makes a copy for each
// paragraph with text, otherwise it keeps one effect on the whole shape. A shape without an
// entrance first gets the default one.
void AnimationSettings::TextLevelEffect(long nivel) {
    if (nivel != ppAnimateLevelNone && nivel != ppAnimateByFirstLevel)
        Falla(err::LlamadaNoValida, "AnimationSettings.TextLevelEffect: el nivel " + std::to_string(nivel) +
                                        " no se puede aplicar.");
    if (!Animate()) Animate(msoTrue);
    auto& p = forma_.Parent();
    auto timing = Timing(p.RaizDe(forma_.Parte()));
    auto sec = SecuenciaPrincipal(timing);
    auto lista = HijoL(sec, "childTnLst");
    const long id = forma_.Id();
    std::vector<Efecto> propios;
    for (auto& e : Efectos(sec))
        if (e.spid == id && EsEntrada(e)) propios.push_back(e);
    // The first entrance effect is the model of the others; its click group
    // is where the new ones go.
    auto modelo = propios.front().ctn.parent();
    // Read now, because the model is gone by the time a new build entry is written.
    const long grpId = propios.front().ctn.attribute("grpId").as_int();
    for (std::size_t i = 1; i < propios.size(); ++i) Retira(propios[i].ctn.parent(), sec);
    // The paragraphs that show something, with their levels.
    std::vector<std::pair<long, long>> parrafos;
    if (nivel == ppAnimateByFirstLevel) {
        // Counts empty paragraphs too, since the index in a target does: the texts A, nothing and
        // B give 0 and 2. A missing lvl is level 0.
        long k = 0;
        for (auto par : HijoL(forma_.Xml(), "txBody").children()) {
            if (!xml::EsLocal(par, "p")) continue;
            if (HijoL(par, "r") || HijoL(par, "fld")) parrafos.emplace_back(k, HijoL(par, "pPr").attribute("lvl").as_int());
            ++k;
        }
    }
    auto bld = HijoL(timing, "bldLst");
    pugi::xml_node construccion;
    for (auto b : bld.children())
        if (xml::EsLocal(b, "bldP") && b.attribute("spid").as_int() == id) construccion = b;
    // No level was asked for, or there is no text to show. Without the build attribute, and with a
    // whole-shape target, TextLevelEffect reads ppAnimateLevelNone again.
    if (parrafos.empty()) {
        Apunta(modelo, id, -1);
        if (construccion) construccion.remove_attribute("build");
        p.Cambio();
        return;
    }
    long nuevoId = MayorId(timing);
    // The new groups go in before the model's group, so the shape keeps its place in the order.
    auto antes = GrupoDeClic(modelo, lista);
    pugi::xml_node grupo;
    for (auto [k, lvl] : parrafos) {
        // A paragraph of level 0 opens a new click group and deeper ones join it: levels 0, 1, 0
        // take two clicks, the first showing two paragraphs. The test on grupo covers text that
        // begins at a deeper level.
        if (lvl == 0 || !grupo) {
            auto clic = NuevoCTn(lista.insert_child_before("p:par", antes), nuevoId, "indefinite");
            grupo = NuevoCTn(clic.append_child("p:childTnLst").append_child("p:par"), nuevoId, "0")
                        .append_child("p:childTnLst");
        }
        auto efecto = grupo.append_copy(modelo);
        Renumera(efecto, nuevoId);
        auto ctn = HijoL(efecto, "cTn");
        // The first effect of a group waits for the click and the others run with it.
        xml::PonerAtributo(ctn, "nodeType", grupo.first_child() == efecto ? "clickEffect" : "withEffect");
        Apunta(efecto, id, k);
    }
    // Removed only now, as the copies were taken from it. Its click group goes too if nothing else
    // is left there.
    Retira(modelo, sec);
    if (!construccion) {
        if (!bld) bld = timing.append_child("p:bldLst");
        construccion = bld.append_child("p:bldP");
        construccion.append_attribute("spid") = id;
        construccion.append_attribute("grpId") = grpId;
    }
    xml::PonerAtributo(construccion, "build", "p");
    p.Cambio();
}

}  // namespace tervoxa::diapo
