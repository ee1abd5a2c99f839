// Custom shows: slides by their ids through the shows' relationships,
// repeated and reordered; added and deleted.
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

// Three slides (ids 256-258, relationships rId3-rId5) and two shows: one
// reordered with a repeat, one through a relationship of its own.
std::string ConPresentaciones() {
    prueba::PresentacionAMano d;
    d.diapositivas = {{}, {}, {}};
    auto paq = opc::Paquete::DesdeMemoria(prueba::PresentacionBytes(d));
    // Gives slide2.xml a second relationship. The show "Solo dos" names the slide by this id while
    // the slide list uses another, so a show's slides have to be found through the part a
    // relationship leads to, not by comparing relationship ids.
    auto rid = paq.AgregarRelacion("/ppt/presentation.xml",
                                   "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide",
                                   "slides/slide2.xml");
    auto raiz = paq.Xml("/ppt/presentation.xml").document_element();
    pugi::xml_document frag;
    opc::ParsearXmlSeguro(frag,
                          "<p:custShowLst xmlns:p=\"urn:p\" xmlns:r=\"urn:r\"><p:custShow name=\"Corto\" id=\"0\"><p:sldLst>"
                          "<p:sld r:id=\"rId5\"/><p:sld r:id=\"rId3\"/><p:sld r:id=\"rId5\"/></p:sldLst></p:custShow>"
                          "<p:custShow name=\"Solo dos\" id=\"1\"><p:sldLst><p:sld r:id=\"" + rid +
                              "\"/></p:sldLst></p:custShow></p:custShowLst>",
                          "frag");
    // The list goes in ahead of p:defaultTextStyle to keep the schema's order of children. The
    // base presentation must have that element: pugixml inserts nothing before a null node.
    auto lista = raiz.insert_copy_before(frag.document_element(), raiz.child("p:defaultTextStyle"));
    // The two declarations serve the fragment while it stands alone. Left on the copy, they would
    // bind p and r inside it to other namespaces than the rest of presentation.xml uses.
    lista.remove_attribute("xmlns:p");
    lista.remove_attribute("xmlns:r");
    return paq.AMemoria();
}

}  // namespace

TEST(NamedSlideShows, SlidesByTheirIdsInTheShowsOrder) {
    Presentation p("x.pptx", ConPresentaciones());
    auto shows = p.SlideShowSettings().NamedSlideShows();
    ASSERT_EQ(shows.Count(), 2);
    struct Caso {
        const char* nombre;
        std::vector<long> ids;
    };
    // rId3 to rId5 lead to ids 256 to 258, so rId5, rId3, rId5 reads as 258, 256, 258 with the
    // repeat kept; the added relationship reads as 257.
    const Caso casos[] = {{"Corto", {258, 256, 258}}, {"Solo dos", {257}}};
    for (long i = 1; i <= 2; ++i) {
        auto& c = casos[i - 1];
        EXPECT_EQ(shows.Item(i).Name(), c.nombre);
        EXPECT_EQ(shows.Item(c.nombre).SlideIDs(), c.ids);
        EXPECT_EQ(shows.Item(i).Count(), static_cast<long>(c.ids.size()));
    }
    EXPECT_EQ(NumeroDeError([&] { shows.Item(3); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { shows.Item("Largo"); }), errp::NoEncontrado);
}

TEST(NamedSlideShows, AddDeleteAndTheRoundTrip) {
    Presentation p("x.pptx", ConPresentaciones());
    auto shows = p.SlideShowSettings().NamedSlideShows();
    shows.Add("Repaso", {257, 256, 257});
    // An id that no slide has is refused and leaves no show behind: two shows plus "Repaso" less
    // "Corto" make the two counted after reopening.
    EXPECT_EQ(NumeroDeError([&] { shows.Add("Mal", {999}); }), errp::NoEncontrado);
    shows.Item("Corto").Delete();
    p.Slides().Item(1).MoveTo(3);  // the shows follow their slides, not positions

    Presentation q("x.pptx", p.Paquete().AMemoria());
    auto s = q.SlideShowSettings().NamedSlideShows();
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Item(1).Name(), "Solo dos");
    EXPECT_EQ(s.Item(2).Name(), "Repaso");
    EXPECT_EQ(s.Item("Repaso").SlideIDs(), (std::vector<long>{257, 256, 257}));
    // Positions close up after a deletion, so deleting item 1 twice empties the list. The
    // p:custShowLst element goes with the last show.
    s.Item(1).Delete();
    s.Item(1).Delete();
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(q.Paquete().Bytes("/ppt/presentation.xml").find("custShowLst"), std::string::npos);
}
