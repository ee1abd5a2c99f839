// Comments (positions in eighths of a point, authors, dates that are no
// dates) and the links of character ranges and shapes.
#include <gtest/gtest.h>

#include "office/opc/paquete.hpp"
#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "runtime/fechas.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// Common start of the relationship types used below; "commentAuthors", "comments" or "hyperlink"
// is appended to it.
const std::string kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// One slide with the comments `cms` (inside <p:cmLst>) by two authors.
std::string ConComentarios(const std::string& cms) {
    auto p = opc::Paquete::DesdeMemoria(prueba::UnaDiapositiva(""));
    opc::ParsearXmlSeguro(p.NuevaXml("/ppt/commentAuthors.xml", "application/vnd.openxmlformats-officedocument."
                                                                "presentationml.commentAuthors+xml"),
                          prueba::Xml("p:cmAuthorLst", "<p:cmAuthor id=\"0\" name=\"Ana Ruiz\" initials=\"AR\" lastIdx=\"2\" "
                                                       "clrIdx=\"0\"/><p:cmAuthor id=\"1\" name=\"Luis\" initials=\"L\" "
                                                       "lastIdx=\"1\" clrIdx=\"1\"/>"),
                          "autores");
    // The authors hang from the presentation, being shared by its slides, while the comments part
    // hangs from the slide it belongs to.
    p.AgregarRelacion("/ppt/presentation.xml", kRel + "commentAuthors", "commentAuthors.xml");
    opc::ParsearXmlSeguro(
        p.NuevaXml("/ppt/comments/comment1.xml", "application/vnd.openxmlformats-officedocument.presentationml.comments+xml"),
        prueba::Xml("p:cmLst", cms), "comentarios");
    // The target is relative to the folder of the slide, so it climbs out of /ppt/slides before
    // going down to /ppt/comments.
    p.AgregarRelacion("/ppt/slides/slide1.xml", kRel + "comments", "../comments/comment1.xml");
    return p.AMemoria();
}

// Builds one comment element. The position is given in the file's eighths of a point, idx is 1 for
// each comment, and the text goes in unescaped, so it must already be valid XML content.
std::string Cm(int autor, const char* fecha, int x, int y, const char* texto) {
    return "<p:cm authorId=\"" + std::to_string(autor) + "\" dt=\"" + fecha + "\" idx=\"1\"><p:pos x=\"" +
           std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"/><p:text>" + texto + "</p:text></p:cm>";
}

}  // namespace

TEST(Comments, TextAuthorsPositionsAndDates) {
    // The three dates are a good one with a fraction of a second, one made of zeros, and a 30th of
    // February, which has the right form but names no day.
    Presentation p("x.pptx", ConComentarios(Cm(0, "2006-08-28T17:26:44.129", 10, 10, "Revisar") +
                                            Cm(1, "00-00-00T00:00:00.000000000", 0, 0, "Sin fecha") +
                                            Cm(1, "2024-02-30T10:00:00", 800, 4, "Día imposible")));
    auto cs = p.Slides().Item(1).Comments();
    ASSERT_EQ(cs.Count(), 3);
    // What the model must answer for one comment, with positions in points; fecha tells whether a
    // date is expected at all.
    struct Caso {
        const char *texto, *autor, *iniciales;
        double izquierda, arriba;
        bool fecha;
    };
    // Positions are the file's divided by 8: 10 gives 1.25, 800 gives 100 and 4 gives 0.5. Both
    // unusable dates must leave the comment readable, with its DateTime empty.
    const Caso casos[] = {
        {"Revisar", "Ana Ruiz", "AR", 1.25, 1.25, true},
        {"Sin fecha", "Luis", "L", 0, 0, false},
        {"Día imposible", "Luis", "L", 100, 0.5, false},
    };
    for (long i = 1; i <= 3; ++i) {
        auto c = cs.Item(i);
        auto& e = casos[i - 1];
        EXPECT_EQ(c.Text(), e.texto);
        EXPECT_EQ(c.Author(), e.autor) << i;
        EXPECT_EQ(c.AuthorInitials(), e.iniciales) << i;
        EXPECT_DOUBLE_EQ(c.Left(), e.izquierda) << i;
        EXPECT_DOUBLE_EQ(c.Top(), e.arriba) << i;
        EXPECT_EQ(c.DateTime().has_value(), e.fecha) << i;
    }
    // The fraction .129 is dropped: the value is the day plus the time in whole seconds. A
    // remainder of 0.129 s would be far too large for this comparison to let through.
    EXPECT_DOUBLE_EQ(*cs.Item(1).DateTime(), DateSerial(2006, 8, 28) + TimeSerial(17, 26, 44));
    EXPECT_EQ(NumeroDeError([&] { cs.Item(4); }), errp::NoEncontrado);
}

TEST(Comments, AddAndDeleteSurviveTheRoundTrip) {
    // Run once on a slide without comments, where the first Add has to create the part and its
    // relationship, and once on a slide that already has them.
    for (bool conParte : {false, true}) {
        Presentation p("x.pptx", conParte ? ConComentarios(Cm(0, "2006-08-28T17:26:44", 10, 10, "Revisar"))
                                          : prueba::UnaDiapositiva(""));
        auto cs = p.Slides().Item(1).Comments();
        cs.Add(1.25, 1.25, "Luis", "L", "Nuevo");
        cs.Add(10, 20, "Marta", "M", "Otro");
        // Deleting "Revisar" leaves the two added comments in both runs, so the same checks serve
        // for each.
        if (conParte) cs.Item(1).Delete();
        Presentation q("x.pptx", p.Paquete().AMemoria());
        auto rs = q.Slides().Item(1).Comments();
        ASSERT_EQ(rs.Count(), 2) << conParte;
        EXPECT_EQ(rs.Item(1).Text(), "Nuevo");
        EXPECT_EQ(rs.Item(1).Author(), "Luis");
        EXPECT_DOUBLE_EQ(rs.Item(1).Left(), 1.25);
        // Add takes no date, so the one found here was supplied by the model itself.
        EXPECT_TRUE(rs.Item(1).DateTime().has_value());
        EXPECT_EQ(rs.Item(2).Author(), "Marta");
        EXPECT_DOUBLE_EQ(rs.Item(2).Top(), 20);
        // The closing quote matters: it matches the end of the relationship's type, whereas a
        // target such as "../comments/comment1.xml" has a slash after the word.
        EXPECT_NE(q.Paquete().Bytes("/ppt/slides/_rels/slide1.xml.rels").find("/comments\""), std::string::npos);
    }
}

// A view that already counted its comments sees the ones added and
// deleted afterwards, through itself or through another view of the slide.
TEST(Comments, AViewThatCountedSeesLaterAddsAndDeletes) {
    for (bool conParte : {false, true}) {
        Presentation p("x.pptx", conParte ? ConComentarios(Cm(0, "2006-08-28T17:26:44", 10, 10, "Revisar"))
                                          : prueba::UnaDiapositiva(""));
        // This view is kept for the whole pass, while each further call to Comments() below gives
        // another view of the same slide.
        auto cs = p.Slides().Item(1).Comments();
        const long antes = conParte ? 1 : 0;
        // Counting here, before anything is added, is the point of the test: a count remembered by
        // the view would be stale from the next line on.
        ASSERT_EQ(cs.Count(), antes);
        p.Slides().Item(1).Comments().Add(5, 5, "Luis", "L", "Desde otra vista");
        ASSERT_EQ(cs.Count(), antes + 1) << conParte;
        EXPECT_EQ(cs.Item(antes + 1).Text(), "Desde otra vista");
        cs.Add(10, 20, "Marta", "M", "Desde esta");
        ASSERT_EQ(cs.Count(), antes + 2) << conParte;
        EXPECT_EQ(cs.Item(antes + 2).Author(), "Marta");
        // With a part the list is "Revisar", "Desde otra vista", "Desde esta", and without one it
        // lacks the first. Deleting item 1 moves the rest up, so "Desde esta" goes from antes + 2
        // to antes + 1.
        p.Slides().Item(1).Comments().Item(1).Delete();
        ASSERT_EQ(cs.Count(), antes + 1) << conParte;
        EXPECT_EQ(cs.Item(antes + 1).Text(), "Desde esta");
        // The position that held the last comment before the deletion is now out of range.
        EXPECT_EQ(NumeroDeError([&] { cs.Item(antes + 2); }), errp::NoEncontrado);
    }
}

namespace {

// A shape whose second paragraph holds a link on "web" and whose click and
// mouse-over jump to the first slide.
std::string ConEnlaces() {
    // The button's jumps have an empty r:id because the action names the destination by itself;
    // the links on the text need rId7 and rId8 in the slide's relationships. The shape's
    // mouse-over element is hlinkHover, the run's is hlinkMouseOver.
    auto p = opc::Paquete::DesdeMemoria(prueba::UnaDiapositiva(
        "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Botón\"><a:hlinkClick r:id=\"\" action=\"ppaction://hlinkshowjump?jump=firstslide\"/>"
        "<a:hlinkHover r:id=\"\" action=\"ppaction://hlinkshowjump?jump=firstslide\"/></p:cNvPr><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
        "<p:spPr><a:prstGeom prst=\"actionButtonReturn\"/></p:spPr></p:sp>"
        "<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"Texto\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr><p:spPr/>"
        "<p:txBody><a:bodyPr/><a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>Uno</a:t></a:r></a:p>"
        "<a:p><a:r><a:t>Ver </a:t></a:r><a:r><a:rPr lang=\"es-ES\"><a:hlinkClick r:id=\"rId7\" tooltip=\"Sitio\"/>"
        "<a:hlinkMouseOver r:id=\"rId8\"/></a:rPr><a:t>web</a:t></a:r></a:p></p:txBody></p:sp>",
        5));
    auto& rels = p.Xml("/ppt/slides/_rels/slide1.xml.rels");
    // The ids must be those written in the run above. The first address carries a fragment after
    // "#", to show that it is read apart from the address.
    for (auto [id, destino] : {std::pair{"rId7", "http://www.ejemplo.mx/viajes#precios"}, {"rId8", "http://otro.mx/"}}) {
        auto r = rels.document_element().append_child("Relationship");
        r.append_attribute("Id") = id;
        r.append_attribute("Type") = (kRel + "hyperlink").c_str();
        r.append_attribute("Target") = destino;
        // Marks the target as lying outside the package, so that it is not resolved as the name of
        // a part.
        r.append_attribute("TargetMode") = "External";
    }
    return p.AMemoria();
}

}  // namespace

TEST(ActionSettings, TheThreePlacesOfALink) {
    Presentation p("x.pptx", ConEnlaces());
    auto boton = p.Slides().Item(1).Shapes().Item(1);
    auto texto = p.Slides().Item(1).Shapes().Item(2).TextFrame().TextRange();
    // "Uno\rVer web": positions 9-11 are the link, 5-8 are not.
    struct Caso {
        // The index is 1 for the click and 2 for the mouse-over, the values of ppMouseClick and
        // ppMouseOver.
        long posicion, indice;
        const char *direccion, *sub, *consejo;
        long accion;
    };
    // The paragraph break counts as position 4, so "V" is 5 and "web" starts at 9. The address is
    // cut at "#": "precios" becomes the sub-address and the sign itself belongs to neither piece.
    const Caso casos[] = {
        {9, 1, "http://www.ejemplo.mx/viajes", "precios", "Sitio", ppActionHyperlink},
        {11, 2, "http://otro.mx/", "", "", ppActionHyperlink},
        {5, 1, "", "", "", ppActionNone},
        {1, 2, "", "", "", ppActionNone},
    };
    for (auto& c : casos) {
        auto a = texto.Characters(c.posicion, 1).ActionSettings(c.indice);
        EXPECT_EQ(a.Action(), c.accion) << c.posicion;
        // A character without a link still gives a Hyperlink object, which answers empty strings
        // and raises no error.
        EXPECT_EQ(a.Hyperlink().Address(), c.direccion) << c.posicion;
        EXPECT_EQ(a.Hyperlink().SubAddress(), c.sub) << c.posicion;
        EXPECT_EQ(a.Hyperlink().ScreenTip(), c.consejo) << c.posicion;
    }
    EXPECT_EQ(boton.ActionSettings(ppMouseClick).Action(), ppActionFirstSlide);
    EXPECT_EQ(boton.ActionSettings(ppMouseOver).Action(), ppActionFirstSlide);
    // This shape has links in its text only; they must not show up as an action of the shape
    // itself.
    EXPECT_EQ(p.Slides().Item(1).Shapes().Item(2).ActionSettings(ppMouseClick).Action(), ppActionNone);
    EXPECT_EQ(NumeroDeError([&] { boton.ActionSettings(3); }), errp::NoEncontrado);
}

TEST(ActionSettings, WrittenLinksSurviveTheRoundTrip) {
    Presentation p("x.pptx", ConEnlaces());
    auto formas = p.Slides().Item(1).Shapes();
    auto texto = formas.Item(2).TextFrame().TextRange();
    // A link is a property of a whole run, so linking two letters of "Uno" means dividing that
    // run: "U" must stay outside it.
    auto enlace = texto.Characters(2, 2).ActionSettings(ppMouseClick).Hyperlink();  // "no" of "Uno"
    enlace.Address("http://www.sep.gob.mx");
    enlace.ScreenTip("Secretaría");
    // These actions belong to the shape that holds the text, and are stored apart from the link
    // just written on two of its characters.
    formas.Item(2).ActionSettings(ppMouseClick).Action(ppActionLastSlide);
    formas.Item(2).ActionSettings(ppMouseOver).Action(ppActionNextSlide);
    formas.Item(1).ActionSettings(ppMouseOver).Action(ppActionNone);

    Presentation q("x.pptx", p.Paquete().AMemoria());
    auto f = q.Slides().Item(1).Shapes();
    auto t = f.Item(2).TextFrame().TextRange();
    // Dividing the run must neither lose nor repeat a character, nor disturb the paragraph break.
    EXPECT_EQ(t.Text(), "Uno\rVer web");
    EXPECT_EQ(t.Characters(1, 1).ActionSettings(1).Action(), ppActionNone);
    for (long pos : {2, 3}) {
        auto h = t.Characters(pos, 1).ActionSettings(1).Hyperlink();
        EXPECT_EQ(h.Address(), "http://www.sep.gob.mx") << pos;
        EXPECT_EQ(h.ScreenTip(), "Secretaría") << pos;
    }
    // The link that came with the file still finds its address after a new hyperlink was added to
    // the same slide.
    EXPECT_EQ(t.Characters(9, 1).ActionSettings(1).Hyperlink().Address(), "http://www.ejemplo.mx/viajes");
    EXPECT_EQ(f.Item(2).ActionSettings(1).Action(), ppActionLastSlide);
    EXPECT_EQ(f.Item(2).ActionSettings(2).Action(), ppActionNextSlide);
    // Taking the button's mouse-over away left its click as it was.
    EXPECT_EQ(f.Item(1).ActionSettings(1).Action(), ppActionFirstSlide);
    EXPECT_EQ(f.Item(1).ActionSettings(2).Action(), ppActionNone);
    // The schema wants hlinkClick before hlinkHover inside the shape's properties, an order the
    // model's getters cannot show, so it is checked in the saved text.
    auto xml = q.Paquete().Bytes("/ppt/slides/slide1.xml");
    EXPECT_LT(xml.find("hlinkClick r:id=\"\" action=\"ppaction://hlinkshowjump?jump=lastslide\""),
              xml.find("hlinkHover r:id=\"\" action=\"ppaction://hlinkshowjump?jump=nextslide\""));
}

TEST(CommentAuthors, AuthorsAndTheIndexesOfTheirComments) {
    // Luis's lastIdx (1) lags behind the index his comment carries (5).
    const std::string cms = "<p:cm authorId=\"0\" dt=\"2006-08-28T17:26:44.129\" idx=\"2\"><p:pos x=\"10\" y=\"10\"/>"
                            "<p:text>Revisar</p:text></p:cm><p:cm authorId=\"1\" dt=\"2006-08-28T17:26:44.129\" idx=\"5\">"
                            "<p:pos x=\"0\" y=\"0\"/><p:text>Ver</p:text></p:cm>";
    Presentation p("x.pptx", ConComentarios(cms));
    auto autores = p.CommentAuthors();
    ASSERT_EQ(autores.Count(), 2);
    EXPECT_EQ(autores.Item(1).Name(), "Ana Ruiz");
    EXPECT_EQ(autores.Item(2).Initials(), "L");
    EXPECT_EQ(NumeroDeError([&] { autores.Item(3); }), errp::NoEncontrado);
    // Add looks for the author first and returns the existing one; that is why the count below is
    // 3 and not 4 after two calls.
    EXPECT_EQ(autores.Add("Luis", "L").Id(), 1);  // an author already there
    EXPECT_EQ(autores.Add("Eva Sol", "ES").Id(), 2);
    EXPECT_EQ(autores.Count(), 3);

    auto cs = p.Slides().Item(1).Comments();
    // The author as passed to Add, then the author id and the comment index expected in the saved
    // XML.
    struct Caso {
        const char *autor, *iniciales;
        long long id, indice;
    };
    // The next index is one past the greater of the author's lastIdx and the indexes of his
    // comments. Ana has 2 and 2, so she gets 3 and, the next time, 4; Luis has 1 and 5, so he gets
    // 6. New authors start at 1.
    const Caso casos[] = {
        {"Ana Ruiz", "AR", 0, 3},
        {"Luis", "L", 1, 6},     // past the index his comment carries
        {"Ana Ruiz", "AR", 0, 4},
        {"Eva Sol", "ES", 2, 1},
        {"Nuevo", "N", 3, 1},    // a new author with the next id
    };
    for (auto& c : casos) cs.Add(5, 5, c.autor, c.iniciales, c.autor);
    // This removes the comment just added for "Nuevo", whose index was 1; his next one must
    // therefore get 2.
    cs.Item(cs.Count()).Delete();
    cs.Add(5, 5, "Nuevo", "N", "Otra vez");  // a deleted comment's index is not given again

    Presentation q("x.pptx", p.Paquete().AMemoria());
    pugi::xml_document doc;
    // The part is parsed directly because authorId and idx are wanted as they were written.
    // load_string copies its input, so the document does not depend on the string passed.
    doc.load_string(q.Paquete().Bytes("/ppt/comments/comment1.xml").c_str());
    auto cms2 = doc.document_element().select_nodes("p:cm");
    // The two original comments plus five: the deleted comment was made up for by "Otra vez".
    ASSERT_EQ(cms2.size(), 2 + std::size(casos));
    // Stops one short of the last case, since that comment was deleted and its replacement, with
    // index 2, is checked after the loop. The offset of 2 skips the comments that came with the
    // file.
    for (std::size_t i = 0; i + 1 < std::size(casos); ++i) {
        auto cm = cms2[2 + i].node();
        EXPECT_EQ(cm.attribute("authorId").as_llong(), casos[i].id) << casos[i].autor;
        EXPECT_EQ(cm.attribute("idx").as_llong(), casos[i].indice) << casos[i].autor;
    }
    EXPECT_EQ(cms2[cms2.size() - 1].node().attribute("idx").as_llong(), 2);
    auto a = q.CommentAuthors();
    ASSERT_EQ(a.Count(), 4);
    // Each author keeps the highest index given out: Luis's 1 was raised to 6, and "Nuevo" stays
    // at 2 although only one of his comments is left.
    const long long ultimos[] = {4, 6, 1, 2};
    for (long i = 1; i <= 4; ++i) EXPECT_EQ(a.Item(i).UltimoIndice(), ultimos[i - 1]) << i;
    EXPECT_EQ(q.Slides().Item(1).Comments().Item(3).Author(), "Ana Ruiz");
}

TEST(CommentAuthors, APresentationWithoutAuthorsGetsItsPart) {
    Presentation p("x.pptx", prueba::UnaDiapositiva(""));
    EXPECT_EQ(p.CommentAuthors().Count(), 0);
    EXPECT_EQ(NumeroDeError([&] { p.CommentAuthors().Item(1); }), errp::NoEncontrado);
    // Added through a temporary view: the author must land in the package's own part, not in the
    // view, to be found after saving.
    p.CommentAuthors().Add("Ana Ruiz", "AR");
    Presentation q("x.pptx", p.Paquete().AMemoria());
    ASSERT_EQ(q.CommentAuthors().Count(), 1);
    EXPECT_EQ(q.CommentAuthors().Item(1).Name(), "Ana Ruiz");
    // Ids start at 0, whereas positions in the collection start at 1.
    EXPECT_EQ(q.CommentAuthors().Item(1).Id(), 0);
}
