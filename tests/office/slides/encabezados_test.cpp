// Headers and footers: slide numbers in the states the slides' placeholders
// tell apart, footers of masters and slides, "apply to all", and the notes
// and handout masters (present or not).
#include <gtest/gtest.h>

#include "office/opc/paquete.hpp"
#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// The number is a field of type slidenum whose stored text is only ‹#›, so no digit is fixed in
// the XML. The id comes from the caller because shape ids must not repeat within a slide.
std::string Numero(int id) {
    return prueba::Marcador(id, "Número de diapositiva", "type=\"sldNum\" sz=\"quarter\" idx=\"12\"", {},
                            "<a:p><a:fld id=\"{B6F15528-21DE-4FAA-801E-634DDDAF4B2B}\" type=\"slidenum\"><a:rPr lang=\"es-ES\"/>"
                            "<a:t>‹#›</a:t></a:fld></a:p>");
}

// Three slides on the layouts `disenos`; those in `numeradas` (1-based) carry a slide number.
std::string Tres(std::vector<int> disenos, std::vector<int> numeradas) {
    prueba::PresentacionAMano d;
    // The helper brings its own slides, so they are dropped first; the result then holds exactly
    // one slide for each entry of `disenos`.
    d.diapositivas.clear();
    for (std::size_t i = 0; i < disenos.size(); ++i) {
        // `i` counts from 0 and `numeradas` from 1, hence the + 1: {2, 3} marks the slides at
        // indexes 1 and 2.
        bool numerada = std::find(numeradas.begin(), numeradas.end(), static_cast<int>(i + 1)) != numeradas.end();
        // A slide outside `numeradas` gets no shape from here, and that absence is what the tests
        // expect to read as a hidden number.
        d.diapositivas.push_back({numerada ? Numero(9) : "", disenos[i], {}});
    }
    return prueba::PresentacionBytes(d);
}

}  // namespace

// The presentations differ only in their layouts and in which slides hold a number, so the two
// answers of the master have to come from combining those. With layouts 1, 2, 2 and numbers on 2
// and 3, the title slide is the one left out: visible reads -1 and the title slide 0.
TEST(HeadersFooters, SlideNumbersInTheirThreeStates) {
    struct Caso {
        std::vector<int> disenos, numeradas;
        long visible, enTitulo;
    };
    // -1 and 0 are the Office true and false. The title answer is 0 only where other slides show a
    // number and the title slide does not; with no numbers at all, or with one on the title slide
    // alone, it stays -1.
    const Caso casos[] = {
        {{1, 2, 2}, {}, 0, -1},          // no numbers
        {{1, 2, 2}, {1, 2, 3}, -1, -1},  // on every slide
        {{1, 2, 2}, {2, 3}, -1, 0},      // not on the title slide
        {{2, 2, 2}, {2, 3}, -1, 0},      // no title layout: the first slide stands for it
        {{2, 1, 2}, {1, 3}, -1, 0},      // the title slide need not be the first
        {{1, 2, 2}, {1}, 0, -1},         // only the title slide: not shown
    };
    for (auto& c : casos) {
        Presentation p("x.pptx", Tres(c.disenos, c.numeradas));
        auto hf = p.SlideMaster().HeadersFooters();
        EXPECT_EQ(hf.SlideNumber().Visible(), c.visible) << c.numeradas.size();
        EXPECT_EQ(hf.DisplayOnTitleSlide(), c.enTitulo) << c.numeradas.size();
        // A slide answers for its own placeholder only. In the last case slide 1 reads -1 although
        // the master, which weighs the slides together, reads 0.
        for (int i = 1; i <= 3; ++i) {
            bool numerada = std::find(c.numeradas.begin(), c.numeradas.end(), i) != c.numeradas.end();
            EXPECT_EQ(p.Slides().Item(i).HeadersFooters().SlideNumber().Visible(), numerada ? -1 : 0) << i;
        }
    }
}

// Changes are made on `p`, and the checks run on `q`, opened from the bytes of `p`, so they cover
// what reached the package and not just what the first model holds in memory.
TEST(HeadersFooters, ApplyToAllWritesPlaceholdersAndTheMastersFlags) {
    Presentation p("x.pptx", Tres({1, 2, 2}, {}));
    auto hf = p.SlideMaster().HeadersFooters();
    // Nothing has been written yet: this is the footer text of the master in the hand-made
    // presentation.
    EXPECT_EQ(hf.Footer().Text(), "Pie del patrón");
    // The number is switched on first and the title slide excluded afterwards. Together they leave
    // slide 1, on the title layout, without a number and slides 2 and 3 with one.
    hf.SlideNumber().Visible(msoTrue);
    hf.DisplayOnTitleSlide(msoFalse);
    hf.Footer().Text("Viajes 2024");
    hf.Footer().Visible(msoTrue);

    Presentation q("x.pptx", p.Paquete().AMemoria());
    auto h = q.SlideMaster().HeadersFooters();
    EXPECT_EQ(h.SlideNumber().Visible(), msoTrue);
    EXPECT_EQ(h.DisplayOnTitleSlide(), msoFalse);
    EXPECT_EQ(h.Footer().Visible(), msoTrue);
    EXPECT_EQ(h.Footer().Text(), "Viajes 2024");
    EXPECT_EQ(q.Slides().Item(1).HeadersFooters().SlideNumber().Visible(), msoFalse);
    EXPECT_EQ(q.Slides().Item(2).HeadersFooters().SlideNumber().Visible(), msoTrue);
    EXPECT_EQ(q.Slides().Item(3).HeadersFooters().Footer().Text(), "Viajes 2024");
    EXPECT_EQ(q.Slides().Item(3).HeadersFooters().SlideNumber().Text(), "3");  // the field shows the slide's number
    // A plain text search, so the order of the attributes counts as well as their values.
    EXPECT_NE(q.Paquete().Bytes("/ppt/slideMasters/slideMaster1.xml").find("<p:hf sldNum=\"1\" hdr=\"0\" ftr=\"1\" dt=\"0\"/>"),
              std::string::npos);

    // Switching off at the master must also reach slides that received their number from an
    // earlier "apply to all", here slide 2 after a reopening.
    q.SlideMaster().HeadersFooters().SlideNumber().Visible(msoFalse);
    EXPECT_EQ(q.Slides().Item(2).HeadersFooters().SlideNumber().Visible(), msoFalse);
    // The same property set through one slide instead of the master, and read back from the same
    // object.
    auto diapo = q.Slides().Item(1).HeadersFooters();
    diapo.DateAndTime().Visible(msoTrue);
    EXPECT_EQ(diapo.DateAndTime().Visible(), msoTrue);
}

TEST(HeadersFooters, NotesAndHandoutMasters) {
    // None in the file: the default ones, shown and empty.
    Presentation p("x.pptx", Tres({1, 2, 2}, {}));
    // The braced list compiles because both calls return the same type; the two absent masters
    // must behave alike.
    for (auto m : {p.NotesMaster(), p.HandoutMaster()}) {
        EXPECT_FALSE(m.Existe());
        EXPECT_EQ(m.HeadersFooters().Footer().Text(), "");
        EXPECT_EQ(m.HeadersFooters().Footer().Visible(), msoTrue);
        // An absent master can be read but not written: the attempt gives an error number instead
        // of creating the part.
        EXPECT_EQ(NumeroDeError([&] { m.HeadersFooters().Footer().Text("x"); }), errp::AccionNoAdmitida);
    }

    // The notes master is assembled in the package by hand: a part with its content type, its XML,
    // and below it the relationship through which the presentation reaches it.
    auto paq = opc::Paquete::DesdeMemoria(Tres({1, 2, 2}, {}));
    opc::ParsearXmlSeguro(
        paq.NuevaXml("/ppt/notesMasters/notesMaster1.xml",
                     "application/vnd.openxmlformats-officedocument.presentationml.notesMaster+xml"),
        prueba::Xml("p:notesMaster", "<p:cSld><p:spTree>" + std::string(prueba::kGrupo) +
                                         prueba::Marcador(2, "Pie 1", "type=\"ftr\" idx=\"2\"", {},
                                                          "<a:p><a:r><a:t>Notas del curso</a:t></a:r></a:p>") +
                                         "</p:spTree></p:cSld><p:hf hdr=\"0\" ftr=\"0\"/>"),
        "notas");
    // The target is relative to the folder of /ppt/presentation.xml, so it resolves to the part
    // created above.
    paq.AgregarRelacion("/ppt/presentation.xml",
                        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesMaster",
                        "notesMasters/notesMaster1.xml");
    Presentation q("x.pptx", paq.AMemoria());
    auto hf = q.NotesMaster().HeadersFooters();
    EXPECT_EQ(hf.Footer().Text(), "Notas del curso");
    // The placeholder exists and has text, but ftr="0" in the p:hf element hides it: text and
    // visibility are read from different places.
    EXPECT_EQ(hf.Footer().Visible(), msoFalse);
    EXPECT_EQ(hf.SlideNumber().Visible(), msoFalse);  // no placeholder for it
    hf.Footer().Visible(msoTrue);
    hf.Footer().Text("Notas 2024");
    // A third model, opened from the saved bytes, shows that the edits to an existing notes master
    // are stored.
    Presentation r("x.pptx", q.Paquete().AMemoria());
    EXPECT_EQ(r.NotesMaster().HeadersFooters().Footer().Text(), "Notas 2024");
    EXPECT_EQ(r.NotesMaster().HeadersFooters().Footer().Visible(), msoTrue);
}
