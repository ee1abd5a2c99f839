// Transitions and entrance animations: effect elements (plain and in
// alternate content) to the program's entry-effect numbers, timing, sound,
// and the timing tree's effects of a shape and its paragraphs.
#include <set>

#include <gtest/gtest.h>

#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// The schema wants the colour map override ahead of the transition and the timing, so the fixtures
// put this string first and append the rest.
constexpr const char* kMapa = "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>";
// One transition in its two forms. Both advance after 3000 ms, but only the choice carries an
// exact duration of 2000 ms; the fallback has just a speed. The words in capitals mark where the
// effect elements go.
constexpr const char* kAlterna =
    "<mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
    "<mc:Choice xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\" Requires=\"p14\">"
    "<p:transition spd=\"slow\" p14:dur=\"2000\" advTm=\"3000\">CHOICE</p:transition></mc:Choice>"
    "<mc:Fallback><p:transition spd=\"slow\" advTm=\"3000\">FALLBACK</p:transition></mc:Fallback></mc:AlternateContent>";

// Builds alternate content with a given effect in each form. The searches are case-sensitive, so
// CHOICE and FALLBACK don't hit the mc:Choice and mc:Fallback tags. Changing `requiere` to an
// unknown prefix such as p99 makes a reader skip the choice.
std::string Alterna(const std::string& choice, const std::string& fallback, const char* requiere = "p14") {
    std::string s = kAlterna;
    s.replace(s.find("CHOICE"), 6, choice);
    s.replace(s.find("FALLBACK"), 8, fallback);
    s.replace(s.find("Requires=\"p14\""), 14, std::string("Requires=\"") + requiere + "\"");
    return s;
}

// One slide on the title-and-content layout. `extra` follows the colour map override directly, so
// when it holds both a transition and a timing tree they must come in that order.
std::string ConExtra(const std::string& formas, const std::string& extra) {
    prueba::PresentacionAMano d;
    d.diapositivas = {prueba::DiapoAMano{formas, 2, kMapa + extra}};
    return prueba::PresentacionBytes(d);
}

// Saves to memory; opening another Presentation from these bytes shows what was really written,
// not what the first model still holds.
std::string Releida(Presentation& p) { return p.Paquete().AMemoria(); }

}  // namespace

// Each row gives the slide's transition XML and the number expected. A missing attribute takes the
// element's default: a bare split reads like horizontal out, 3585, and bare blinds like horizontal
// ones, 769. Without an effect element the number is 0, even if the transition has a sound action.
TEST(SlideShowTransition, EffectElementsReadAsEntryEffects) {
    struct Caso {
        std::string extra;
        long efecto;
    };
    // The alternate rows use different effects in the two forms, so the number tells which one was
    // read: doors gives 3884 from the choice, while prism has no number of its own here and the
    // fallback's fade gives 3849.
    const Caso casos[] = {
        {"", 0},
        {"<p:transition/>", 0},
        {"<p:transition><p:wipe dir=\"d\"/></p:transition>", 2820},
        {"<p:transition><p:wipe/></p:transition>", 2817},
        {"<p:transition><p:plus/></p:transition>", 3851},
        {"<p:transition><p:blinds dir=\"horz\"/></p:transition>", 769},
        {"<p:transition><p:blinds/></p:transition>", 769},
        {"<p:transition><p:blinds dir=\"vert\"/></p:transition>", 770},
        {"<p:transition><p:split orient=\"vert\" dir=\"in\"/></p:transition>", 3588},
        {"<p:transition><p:split/></p:transition>", 3585},
        {"<p:transition><p:fade/></p:transition>", 3849},
        {"<p:transition><p:fade thruBlk=\"1\"/></p:transition>", 1793},
        {"<p:transition><p:cut/></p:transition>", 257},
        {"<p:transition><p:wheel spokes=\"8\"/></p:transition>", 3861},
        {"<p:transition><p:sndAc><p:endSnd/></p:sndAc></p:transition>", 0},
        // The choice of a namespace the model knows, else the fallback.
        {Alterna("<p14:doors dir=\"vert\"/>", "<p:split orient=\"vert\"/>"), 3884},
        {Alterna("<p14:prism/>", "<p:fade/>"), 3849},
        {Alterna("<p14:doors/>", "<p:plus/>", "p99"), 3851},
        {Alterna("<p:wipe dir=\"d\"/>", "<p:fade/>"), 2820},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", ConExtra("", c.extra));
        EXPECT_EQ(p.Slides().Item(1).SlideShowTransition().EntryEffect(), c.efecto) << c.extra;
    }
}

// Milliseconds in the XML become seconds in the model: advTm 2500 reads as 2.5. Without a spd
// attribute the speed is 3 (fast) with 0.5 s; medium is 2 with 0.75 s. The alternate row says slow
// but lasts 2 s, taken from its p14:dur of 2000.
TEST(SlideShowTransition, TimingSpeedAndSound) {
    struct Caso {
        std::string extra;
        // -1 and 0 are the Office true and false values; advancing on time is true exactly in the
        // rows that have an advTm attribute.
        long enTiempo;
        double tiempo;
        long velocidad;
        double duracion;
        // 0 means no sound and 2 a sound from a file, whose name comes from the snd element.
        long sonido;
        const char* nombre;
    };
    const Caso casos[] = {
        {"", 0, 0, 3, 0.5, 0, ""},
        {"<p:transition advTm=\"15000\"/>", -1, 15, 3, 0.5, 0, ""},
        {"<p:transition spd=\"med\" advTm=\"2500\"><p:plus/></p:transition>", -1, 2.5, 2, 0.75, 0, ""},
        {Alterna("<p:plus/>", "<p:plus/>"), -1, 3, 1, 2, 0, ""},
        {"<p:transition><p:wipe dir=\"d\"/><p:sndAc><p:stSnd><p:snd r:embed=\"rId9\" name=\"explode.wav\"/>"
         "</p:stSnd></p:sndAc></p:transition>",
         0, 0, 3, 0.5, 2, "explode.wav"},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", ConExtra("", c.extra));
        auto t = p.Slides().Item(1).SlideShowTransition();
        EXPECT_EQ(t.AdvanceOnTime(), c.enTiempo) << c.extra;
        EXPECT_DOUBLE_EQ(t.AdvanceTime(), c.tiempo) << c.extra;
        EXPECT_EQ(t.Speed(), c.velocidad) << c.extra;
        EXPECT_DOUBLE_EQ(t.Duration(), c.duracion) << c.extra;
        EXPECT_EQ(t.SoundEffect().Type(), c.sonido) << c.extra;
        EXPECT_EQ(t.SoundEffect().Name(), c.nombre) << c.extra;
    }
}

// Starts from a transition in two forms and changes effect, time and sound through one view; the
// result is then read from a saved copy, both through the model and in the raw XML.
TEST(SlideShowTransition, WritesSurviveTheRoundTrip) {
    Presentation p("x.pptx", ConExtra("", Alterna("<p14:prism/>", "<p:fade/>")));
    auto t = p.Slides().Item(1).SlideShowTransition();
    t.EntryEffect(2820);
    t.AdvanceTime(15);
    t.IncrustarSonido("explode.wav", "RIFF....WAVE");
    // The refused number must leave the earlier effect in place, which the 2820 read after the
    // save confirms.
    EXPECT_EQ(NumeroDeError([&] { t.EntryEffect(3331); }), err::LlamadaNoValida);  // an animation, not a transition

    Presentation q("x.pptx", Releida(p));
    auto u = q.Slides().Item(1).SlideShowTransition();
    EXPECT_EQ(u.EntryEffect(), 2820);
    EXPECT_EQ(u.AdvanceOnTime(), msoTrue);
    EXPECT_DOUBLE_EQ(u.AdvanceTime(), 15);
    EXPECT_EQ(u.Speed(), ppTransitionSpeedSlow);  // kept from the transition it replaced
    EXPECT_EQ(u.SoundEffect().Name(), "explode.wav");
    // The sound's bytes have to come back unchanged from the media part.
    EXPECT_EQ(q.Paquete().Bytes("/ppt/media/audio1.wav"), "RIFF....WAVE");
    auto xml = q.Paquete().Bytes("/ppt/slides/slide1.xml");
    // The new effect needs no extension namespace, so a single plain transition takes the place of
    // the two forms.
    EXPECT_EQ(xml.find("AlternateContent"), std::string::npos);
    // The schema puts the effect element before the sound action; a file with them swapped would
    // not be valid.
    EXPECT_LT(xml.find("<p:wipe"), xml.find("<p:sndAc"));

    // These last writes are read back through the same view, without a save in between.
    u.AdvanceOnTime(msoFalse);
    u.EntryEffect(0);
    EXPECT_EQ(u.AdvanceOnTime(), msoFalse);
    EXPECT_EQ(u.EntryEffect(), 0);
}

namespace {

// The timing tree of a slide whose title (2) flies in split horizontal out
// and whose text (3) flies in from the right paragraph by paragraph.
std::string Efecto(int id, int preset, int subtipo, int spid, const char* clase = "entr", int parrafo = -1) {
    // The effect's node takes `id` and the behaviour inside it `id` + 100, so 12 also uses 112.
    // Callers must keep their ids apart with that in mind. Preset 16 with subtype 42 reads as
    // 3585, and preset 2 with subtype 2 as 3331.
    std::string s = "<p:par><p:cTn id=\"" + std::to_string(id) + "\" presetID=\"" + std::to_string(preset) +
                    "\" presetClass=\"" + clase + "\" presetSubtype=\"" + std::to_string(subtipo) +
                    "\" fill=\"hold\" nodeType=\"clickEffect\"><p:childTnLst><p:set><p:cBhvr><p:cTn id=\"" +
                    std::to_string(id + 100) + "\" dur=\"1\"/><p:tgtEl><p:spTgt spid=\"" + std::to_string(spid) + "\"";
    // A paragraph of 0 or more limits the target to that one paragraph, counted from 0, with the
    // same start and end. With the default -1 the target is the whole shape.
    if (parrafo >= 0)
        s += "><p:txEl><p:pRg st=\"" + std::to_string(parrafo) + "\" en=\"" + std::to_string(parrafo) + "\"/></p:txEl></p:spTgt>";
    else
        s += "/>";
    return s + "</p:tgtEl></p:cBhvr></p:set></p:childTnLst></p:cTn></p:par>";
}

// One click of the main sequence: the outer node waits for the click through its indefinite delay,
// the inner one holds the effects. It uses `id` and `id` + 1, so the effects start at `id` + 2, as
// in 10, 11, 12.
std::string Clic(int id, const std::string& efectos) {
    return "<p:par><p:cTn id=\"" + std::to_string(id) + "\" fill=\"hold\"><p:stCondLst><p:cond delay=\"indefinite\"/>"
           "</p:stCondLst><p:childTnLst><p:par><p:cTn id=\"" + std::to_string(id + 1) +
           "\" fill=\"hold\"><p:childTnLst>" + efectos + "</p:childTnLst></p:cTn></p:par></p:childTnLst></p:cTn></p:par>";
}

// Ids 1 and 2 belong to the root and the main sequence, so the groups have to use higher ones. The
// build list lies outside the time nodes and needs its own entry per animated shape.
std::string Timing(const std::string& grupos, const std::string& construccion) {
    return "<p:timing><p:tnLst><p:par><p:cTn id=\"1\" dur=\"indefinite\" nodeType=\"tmRoot\"><p:childTnLst>"
           "<p:seq concurrent=\"1\" nextAc=\"seek\"><p:cTn id=\"2\" dur=\"indefinite\" nodeType=\"mainSeq\"><p:childTnLst>" +
           grupos + "</p:childTnLst></p:cTn></p:seq></p:childTnLst></p:cTn></p:par></p:tnLst><p:bldLst>" + construccion +
           "</p:bldLst></p:timing>";
}

// The shape ids are 2, 3 and 4 but their positions on the slide are 1, 2 and 3, so Item(1) in the
// tests is the shape with spid 2.
std::string Formas() {
    return prueba::Marcador(2, "Título 1", "type=\"title\"", {}, "<a:p><a:r><a:t>Resumen</a:t></a:r></a:p>") +
           prueba::Marcador(3, "Texto 2", "idx=\"1\"", {},
                            "<a:p><a:r><a:t>Uno</a:t></a:r></a:p><a:p><a:r><a:t>Dos</a:t></a:r></a:p>") +
           prueba::Forma(4, "Rectángulo 3", "<a:prstGeom prst=\"rect\"/>");
}

// Four clicks: the title, the text's two paragraphs and an emphasis on the rectangle. The last one
// is there to show that effects other than entrances aren't counted as one.
std::string Resumen() {
    return ConExtra(Formas(), Timing(Clic(10, Efecto(12, 16, 42, 2)) +
                                         Clic(20, Efecto(22, 2, 2, 3, "entr", 0)) + Clic(30, Efecto(32, 2, 2, 3, "entr", 1)) +
                                         Clic(40, Efecto(42, 10, 0, 4, "emph")),
                                     "<p:bldP spid=\"2\" grpId=\"0\"/><p:bldP spid=\"3\" grpId=\"0\" build=\"p\"/>"));
}

}  // namespace

TEST(AnimationSettings, EntranceEffectsOfTheMainSequence) {
    Presentation p("x.pptx", Resumen());
    auto shapes = p.Slides().Item(1).Shapes();
    struct Caso {
        long forma, anima, efecto, orden, nivel;
    };
    // The order counts animated shapes, not clicks: the text enters on clicks 2 and 3 but has the
    // single order 2.
    const Caso casos[] = {
        {1, -1, 3585, 1, 0},  // the title: split horizontal out
        {2, -1, 3331, 2, 1},  // the text, paragraph by paragraph: fly in from the right
        {3, 0, 0, 0, 0},      // only an emphasis: not an entrance
    };
    for (auto& c : casos) {
        auto a = shapes.Item(c.forma).AnimationSettings();
        EXPECT_EQ(a.Animate(), c.anima) << c.forma;
        EXPECT_EQ(a.EntryEffect(), c.efecto) << c.forma;
        EXPECT_EQ(a.AnimationOrder(), c.orden) << c.forma;
        EXPECT_EQ(a.TextLevelEffect(), c.nivel) << c.forma;
    }
}

// Taking away the title's effect has to clean up everything that refers to it, while the effects
// of the other shapes stay.
TEST(AnimationSettings, RemovingOneShapesEffectLeavesTheOthers) {
    Presentation p("x.pptx", Resumen());
    p.Slides().Item(1).Shapes().Item(1).AnimationSettings().Animate(msoFalse);
    Presentation q("x.pptx", Releida(p));
    auto shapes = q.Slides().Item(1).Shapes();
    EXPECT_EQ(shapes.Item(1).AnimationSettings().Animate(), msoFalse);
    EXPECT_EQ(shapes.Item(2).AnimationSettings().EntryEffect(), 3331);
    // The text was second; with the title gone it becomes first.
    EXPECT_EQ(shapes.Item(2).AnimationSettings().AnimationOrder(), 1);
    auto xml = q.Paquete().Bytes("/ppt/slides/slide1.xml");
    EXPECT_EQ(xml.find("spid=\"2\""), std::string::npos);  // its effect and its build entry
    EXPECT_EQ(xml.find("id=\"10\""), std::string::npos);   // and the click group it leaves empty
    EXPECT_NE(xml.find("presetClass=\"emph\""), std::string::npos);
}

// Run once on a slide without a timing tree, where the main sequence must be created, and once on
// a slide where the title already has a split effect to be replaced.
TEST(AnimationSettings, AddingAnEffectByItsNumber) {
    for (bool conTiming : {false, true}) {
        Presentation p("x.pptx", conTiming ? Resumen() : ConExtra(Formas(), ""));
        auto titulo = p.Slides().Item(1).Shapes().Item(1);
        titulo.AnimationSettings().EntryEffect(3331);
        EXPECT_EQ(NumeroDeError([&] { titulo.AnimationSettings().EntryEffect(2); }), err::LlamadaNoValida);
        Presentation q("x.pptx", Releida(p));
        auto a = q.Slides().Item(1).Shapes().Item(1).AnimationSettings();
        EXPECT_EQ(a.Animate(), msoTrue) << conTiming;
        EXPECT_EQ(a.EntryEffect(), 3331) << conTiming;
        // The replaced effect doesn't keep its old place: the title was first and now comes
        // second. On the slide without a timing tree it is the only entrance, so 1.
        EXPECT_EQ(a.AnimationOrder(), conTiming ? 2 : 1);  // after the text's effects
        auto xml = q.Paquete().Bytes("/ppt/slides/slide1.xml");
        EXPECT_NE(xml.find("nodeType=\"mainSeq\""), std::string::npos);
        // The timing element must follow the colour map override in the slide's XML, also when the
        // model has just created it.
        EXPECT_LT(xml.find("<p:clrMapOvr"), xml.find("<p:timing"));
    }
}

// A view that already read its shape's effect sees the effects added,
// replaced and removed afterwards through other views.
TEST(AnimationSettings, AViewThatReadSeesLaterEffects) {
    for (bool conTiming : {false, true}) {
        Presentation p("x.pptx", conTiming ? Resumen() : ConExtra(Formas(), ""));
        auto shapes = p.Slides().Item(1).Shapes();
        auto a = shapes.Item(3).AnimationSettings();
        // These first reads matter: a view that keeps its answer could only show a stale one if it
        // had read before the writes. The rectangle counts as not animated on both slides, as an
        // emphasis is no entrance.
        ASSERT_EQ(a.Animate(), msoFalse) << conTiming;
        ASSERT_EQ(a.EntryEffect(), 0) << conTiming;
        // Each write goes through a newly fetched view, so `a` learns of the change only by
        // looking at the slide again.
        shapes.Item(3).AnimationSettings().EntryEffect(3331);
        EXPECT_EQ(a.Animate(), msoTrue) << conTiming;
        EXPECT_EQ(a.EntryEffect(), 3331) << conTiming;
        shapes.Item(3).AnimationSettings().EntryEffect(3585);
        EXPECT_EQ(a.EntryEffect(), 3585) << conTiming;
        shapes.Item(3).AnimationSettings().Animate(msoFalse);
        EXPECT_EQ(a.Animate(), msoFalse) << conTiming;
        EXPECT_EQ(a.EntryEffect(), 0) << conTiming;
    }
}

// Switches advancing on click off, checks the saved copy, then switches it on again. An absent
// advClick counts as true, which is why two of the rows start at -1.
TEST(SlideShowTransition, AdvanceOnClickWrittenOnEveryForm) {
    struct Caso {
        std::string extra;
        long antes;
    };
    const Caso casos[] = {
        {"", -1},                                                          // no transition yet
        {"<p:transition advClick=\"0\"><p:plus/></p:transition>", 0},
        {Alterna("<p14:prism/>", "<p:fade/>"), -1},                        // both forms get it
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", ConExtra("", c.extra));
        auto t = p.Slides().Item(1).SlideShowTransition();
        EXPECT_EQ(t.AdvanceOnClick(), c.antes) << c.extra;
        // Taken before the write to compare after the save: 0 for the slide without a transition,
        // and 3849 for the alternate one, from its fallback.
        const long efecto = t.EntryEffect();
        t.AdvanceOnClick(msoFalse);
        Presentation q("x.pptx", Releida(p));
        auto u = q.Slides().Item(1).SlideShowTransition();
        EXPECT_EQ(u.AdvanceOnClick(), msoFalse) << c.extra;
        EXPECT_EQ(u.EntryEffect(), efecto) << c.extra;  // the effect is left alone
        auto xml = q.Paquete().Bytes("/ppt/slides/slide1.xml");
        // A plain transition must have the attribute once and alternate content twice, once per
        // form. If only one were written, readers that pick different forms would disagree.
        const auto formas = xml.find("AlternateContent") == std::string::npos ? 1 : 2;
        std::size_t n = 0;
        for (auto i = xml.find("advClick=\"0\""); i != std::string::npos; i = xml.find("advClick=\"0\"", i + 1)) ++n;
        EXPECT_EQ(n, static_cast<std::size_t>(formas)) << c.extra;
        u.AdvanceOnClick(msoTrue);
        EXPECT_EQ(u.AdvanceOnClick(), msoTrue) << c.extra;
        // Switching it on removes the attribute from every form instead of writing a 1, since true
        // is the default.
        EXPECT_EQ(q.Paquete().Bytes("/ppt/slides/slide1.xml").find("advClick"), std::string::npos) << c.extra;
    }
}

namespace {

// The effects of a slide's main sequence as (shape id, paragraph or -1,
// click group), in order; and whether every time node's id is unique.
struct Paso {
    // `parrafo` counts from 0 and is -1 for a whole shape; `clic` counts from 1. The defaulted
    // comparison is what lets whole vectors of steps be compared.
    int spid, parrafo, clic;
    bool operator==(const Paso&) const = default;
};
// Reads the XML directly with pugixml, so the tests don't rely on the model to confirm its own
// writes. Effects of any preset class are listed, which is why the rectangle's emphasis shows up
// as a step too.
std::vector<Paso> Pasos(Presentation& p) {
    pugi::xml_document doc;
    doc.load_string(p.Paquete().Bytes("/ppt/slides/slide1.xml").c_str());
    std::vector<Paso> r;
    auto sec = doc.select_node("//*[@nodeType='mainSeq']").node();
    int clic = 0;
    // Each direct child of the main sequence is one click. On a slide without a main sequence the
    // node is empty, the loop doesn't run and the result is an empty list.
    for (auto g : sec.child("p:childTnLst").children("p:par")) {
        ++clic;
        for (auto x : g.select_nodes(".//*[@presetClass]")) {
            auto tgt = x.node().select_node(".//p:spTgt").node();
            auto rango = tgt.child("p:txEl").child("p:pRg");
            r.push_back({tgt.attribute("spid").as_int(), rango ? rango.attribute("st").as_int() : -1, clic});
        }
    }
    return r;
}
// Stops at the first id seen twice. It catches a move or split that copies time nodes without
// giving the copies ids of their own.
bool IdsUnicos(Presentation& p) {
    pugi::xml_document doc;
    doc.load_string(p.Paquete().Bytes("/ppt/slides/slide1.xml").c_str());
    std::set<int> vistos;
    for (auto x : doc.select_nodes("//p:cTn[@id]"))
        if (!vistos.insert(x.node().attribute("id").as_int()).second) return false;
    return true;
}

// Title (2), text by paragraph (3) and rectangle (4) entering in that
// order; with `juntos` the rectangle enters with the title.
std::string TresAnimadas(bool juntos) {
    auto titulo = Efecto(12, 16, 42, 2);
    // Ids 14 and 114 are free both in the title's click, which uses 10, 11, 12 and 112, and in a
    // click of its own at 40.
    auto rect = Efecto(14, 10, 0, 4);
    return ConExtra(Formas(), Timing(Clic(10, juntos ? titulo + rect : titulo) + Clic(20, Efecto(22, 2, 2, 3, "entr", 0)) +
                                         Clic(30, Efecto(32, 2, 2, 3, "entr", 1)) + (juntos ? "" : Clic(40, rect)),
                                     "<p:bldP spid=\"2\" grpId=\"0\"/><p:bldP spid=\"3\" grpId=\"0\" build=\"p\"/>"));
}

}  // namespace

// Moves one shape, saves, and checks both the order every shape reports and the actual click
// groups in the XML.
TEST(AnimationSettings, AnimationOrderMovesTheShapesClickGroups) {
    struct Caso {
        bool juntos;
        long forma, orden;
        std::vector<long> ordenes;  // of the title, the text and the rectangle after
        std::vector<Paso> pasos;
    };
    // The target counts shapes and is taken with the moved shape lifted out. Title to 2: text and
    // rectangle remain, the title goes in after the text, and the steps read text, text, title,
    // rectangle. The text's two clicks travel together, so moving it to 1 pushes the title to
    // click 3.
    const Caso casos[] = {
        {false, 3, 1, {2, 3, 1}, {{4, -1, 1}, {2, -1, 2}, {3, 0, 3}, {3, 1, 4}}},
        {false, 2, 1, {2, 1, 3}, {{3, 0, 1}, {3, 1, 2}, {2, -1, 3}, {4, -1, 4}}},  // both of its clicks
        {false, 1, 2, {2, 1, 3}, {{3, 0, 1}, {3, 1, 2}, {2, -1, 3}, {4, -1, 4}}},
        {false, 1, 9, {3, 1, 2}, {{3, 0, 1}, {3, 1, 2}, {4, -1, 3}, {2, -1, 4}}},  // past the end: last
        {false, 1, 1, {1, 2, 3}, {{2, -1, 1}, {3, 0, 2}, {3, 1, 3}, {4, -1, 4}}},
        // Entering with the title: the rectangle leaves that click for one of its own.
        {true, 3, 1, {2, 3, 1}, {{4, -1, 1}, {2, -1, 2}, {3, 0, 3}, {3, 1, 4}}},
        {true, 3, 3, {1, 2, 3}, {{2, -1, 1}, {3, 0, 2}, {3, 1, 3}, {4, -1, 4}}},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", TresAnimadas(c.juntos));
        p.Slides().Item(1).Shapes().Item(c.forma).AnimationSettings().AnimationOrder(c.orden);
        Presentation q("x.pptx", Releida(p));
        auto shapes = q.Slides().Item(1).Shapes();
        for (long f = 1; f <= 3; ++f)
            EXPECT_EQ(shapes.Item(f).AnimationSettings().AnimationOrder(), c.ordenes[f - 1])
                << c.juntos << " " << c.forma << " -> " << c.orden << ": " << f;
        EXPECT_EQ(Pasos(q), c.pasos) << c.juntos << " " << c.forma << " -> " << c.orden;
        EXPECT_TRUE(IdsUnicos(q)) << c.juntos << " " << c.forma << " -> " << c.orden;
        // The text must still be built by paragraph, whichever shape was moved.
        EXPECT_EQ(shapes.Item(2).AnimationSettings().TextLevelEffect(), ppAnimateByFirstLevel);
    }
    Presentation p("x.pptx", ConExtra(Formas(), ""));
    auto titulo = p.Slides().Item(1).Shapes().Item(1).AnimationSettings();
    // There is nothing to move on a shape without an entrance, so the call is refused. Once it has
    // one, 0 is refused too, although a number past the end is accepted.
    EXPECT_EQ(NumeroDeError([&] { titulo.AnimationOrder(1); }), err::LlamadaNoValida);  // not animated
    titulo.EntryEffect(3331);
    EXPECT_EQ(NumeroDeError([&] { titulo.AnimationOrder(0); }), err::LlamadaNoValida);
}

TEST(AnimationSettings, TextLevelEffectSplitsAndJoinsTheParagraphs) {
    // Paragraphs 0 to 3: a first-level one, a second-level one, an empty one and another
    // first-level one. The empty one still counts in the numbering, so the last is 3.
    const std::string niveles =
        prueba::Marcador(2, "Título 1", "type=\"title\"", {}, "<a:p><a:r><a:t>Resumen</a:t></a:r></a:p>") +
        prueba::Marcador(3, "Texto 2", "idx=\"1\"", {},
                         "<a:p><a:r><a:t>Uno</a:t></a:r></a:p><a:p><a:pPr lvl=\"1\"/><a:r><a:t>Uno.a</a:t></a:r></a:p>"
                         "<a:p/><a:p><a:r><a:t>Dos</a:t></a:r></a:p>") +
        prueba::Forma(4, "Rectángulo 3", "<a:prstGeom prst=\"rect\"/>");
    struct Caso {
        std::string fixture;
        long forma, nivel;
        long leido, efecto;  // the shape's text level and entry effect after
        std::vector<Paso> pasos;
        const char* construccion;  // the shape's build entry after
    };
    // Joining the text turns its clicks 2 and 3 into click 2, and the rectangle's step moves up
    // from 4 to 3. Splitting the four-paragraph text puts 0 and 1 in one click and 3 in the next.
    // Shapes without an entrance get 3844; the rectangle still has one step afterwards, so its
    // entrance takes the place of the emphasis.
    const Caso casos[] = {
        // Joined: one effect for the whole text, in the place of the first.
        {Resumen(), 2, 0, 0, 3331, {{2, -1, 1}, {3, -1, 2}, {4, -1, 3}}, "<p:bldP spid=\"3\" grpId=\"0\"/>"},
        {Resumen(), 2, 1, 1, 3331, {{2, -1, 1}, {3, 0, 2}, {3, 1, 3}, {4, -1, 4}},
         "<p:bldP spid=\"3\" grpId=\"0\" build=\"p\"/>"},
        {Resumen(), 1, 1, 1, 3585, {{2, 0, 1}, {3, 0, 2}, {3, 1, 3}, {4, -1, 4}},
         "<p:bldP spid=\"2\" grpId=\"0\" build=\"p\"/>"},
        // A deeper paragraph enters with its parent; an empty one not at all.
        {ConExtra(niveles, Timing(Clic(10, Efecto(12, 16, 42, 3)), "")), 2, 1, 1, 3585, {{3, 0, 1}, {3, 1, 1}, {3, 3, 2}},
         "<p:bldP spid=\"3\" grpId=\"0\" build=\"p\"/>"},
        // Not animated: it appears first; a shape without text stays whole.
        {ConExtra(niveles, ""), 1, 1, 1, 3844, {{2, 0, 1}}, "<p:bldP spid=\"2\" grpId=\"0\" build=\"p\"/>"},
        {Resumen(), 3, 1, 0, 3844, {{2, -1, 1}, {3, 0, 2}, {3, 1, 3}, {4, -1, 4}}, "<p:bldP spid=\"4\" grpId=\"0\"/>"},
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", c.fixture);
        p.Slides().Item(1).Shapes().Item(c.forma).AnimationSettings().TextLevelEffect(c.nivel);
        Presentation q("x.pptx", Releida(p));
        // Level and effect are read from the saved copy. For the rectangle the level read is 0
        // although 1 was set, as it has no paragraphs to split.
        auto a = q.Slides().Item(1).Shapes().Item(c.forma).AnimationSettings();
        EXPECT_EQ(a.TextLevelEffect(), c.leido) << c.forma << " " << c.nivel;
        EXPECT_EQ(a.EntryEffect(), c.efecto) << c.forma << " " << c.nivel;
        EXPECT_EQ(Pasos(q), c.pasos) << c.forma << " " << c.nivel;
        EXPECT_TRUE(IdsUnicos(q)) << c.forma << " " << c.nivel;
        auto xml = q.Paquete().Bytes("/ppt/slides/slide1.xml");
        // The whole entry is searched for, closing included, so a shape that enters as one must
        // not keep a build attribute from an earlier split.
        EXPECT_NE(xml.find(c.construccion), std::string::npos) << c.forma << " " << c.nivel;
    }
    Presentation p("x.pptx", Resumen());
    // Levels 0 and 1 are the ones the table uses; 3 is refused as an invalid call, even on a text
    // that is already split.
    EXPECT_EQ(NumeroDeError([&] { p.Slides().Item(1).Shapes().Item(2).AnimationSettings().TextLevelEffect(3); }),
              err::LlamadaNoValida);
}
