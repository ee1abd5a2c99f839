// The application's state: open presentations, the active one, the view and
// its panes, the selection following Select, and the display of comments.
#include <gtest/gtest.h>

#include "office/opc/paquete.hpp"
#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// The first slide has one shape and the second has two, so a shape count of 1 or 2 tells the tests
// which slide they were given. The transition sits on the second slide alone.
std::string DosDiapositivas() {
    prueba::PresentacionAMano d;
    d.diapositivas = {{prueba::Forma(2, "Uno", "<a:prstGeom prst=\"rect\"/>"), 2, {}},
                      {prueba::Forma(2, "Dos", "<a:prstGeom prst=\"rect\"/>") + prueba::Forma(3, "Tres", "<a:prstGeom prst=\"rect\"/>"),
                       2, "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr><p:transition advTm=\"3000\"/>"}};
    return prueba::PresentacionBytes(d);
}

}  // namespace

TEST(Application, OpenPresentationsAndTheActiveOne) {
    soporte::CarpetaTemporal carpeta("diapo-app");
    auto ruta = carpeta.Escribe("CRONOGRAMA.pptx", DosDiapositivas());
    Application app;
    // With nothing open, asking for the active presentation raises an error; there is no empty
    // presentation to fall back on.
    EXPECT_EQ(NumeroDeError([&] { app.ActivePresentation(); }), errp::AccionNoAdmitida);
    app.Presentations().Add("Presentación1.pptx", DosDiapositivas());
    auto& abierta = app.Presentations().Open2007(ruta);
    EXPECT_EQ(app.Presentations().Count(), 2);
    // The addresses are compared, so it is the very object Open2007 returned that became active,
    // not an equal copy.
    EXPECT_EQ(&app.ActivePresentation(), &abierta);
    EXPECT_EQ(app.Presentations().Item("CRONOGRAMA.pptx").Slides().Count(), 2);
    EXPECT_EQ(app.Presentations().Item(1).Name(), "Presentación1.pptx");
    EXPECT_EQ(NumeroDeError([&] { app.Presentations().Item(3); }), errp::NoEncontrado);
    // Closing the active presentation takes it out of the collection and hands its role to the one
    // still open.
    abierta.Close();
    EXPECT_EQ(app.Presentations().Count(), 1);
    EXPECT_EQ(app.ActivePresentation().Name(), "Presentación1.pptx");
    app.Quit();
    EXPECT_EQ(app.Presentations().Count(), 0);
    EXPECT_EQ(NumeroDeError([&] { app.ActiveWindow(); }), errp::AccionNoAdmitida);
}

TEST(Application, ViewsPanesAndSelection) {
    Application app;
    auto& p = app.Presentations().Add("a.pptx", DosDiapositivas());
    auto& w = app.ActiveWindow();
    EXPECT_EQ(w.ViewType(), ppViewNormal);
    // A panel of 0 leaves the pane alone; activo is the view type the active pane must then
    // report.
    struct Caso {
        long vista, panel, activo;
    };
    // The normal view is the only row that picks a pane: its active pane answers 11 while the
    // window itself still answers ppViewNormal.
    const Caso casos[] = {{ppViewSlideSorter, 0, 7}, {ppViewNormal, ppViewThumbnails, 11}, {ppViewSlideMaster, 0, 2},
                          {ppViewNotesPage, 0, 3},   {ppViewOutline, 0, 6}};
    for (auto& c : casos) {
        w.ViewType(c.vista);
        // The view is set before the pane, because the pane is chosen within the view now showing.
        if (c.panel) w.PanelActivo(c.panel);
        EXPECT_EQ(w.ViewType(), c.vista);
        EXPECT_EQ(w.ActivePane().ViewType(), c.activo) << c.vista;
    }
    EXPECT_EQ(NumeroDeError([&] { w.ViewType(4); }), err::LlamadaNoValida);

    EXPECT_EQ(w.Selection().SlideRange().Shapes().Count(), 1);  // nothing selected: the first slide
    p.Slides().Item(2).Select();
    auto rango = w.Selection().SlideRange();
    EXPECT_EQ(rango.Count(), 1);
    EXPECT_EQ(rango.Shapes().Count(), 2);
    // The file's advTm is in milliseconds and AdvanceTime in seconds: 3000 is read as 3.
    EXPECT_DOUBLE_EQ(rango.SlideShowTransition().AdvanceTime(), 3);
    rango.Shapes().Item(2).Select();
    ASSERT_EQ(w.Selection().ShapeRange().size(), 1u);
    EXPECT_EQ(w.Selection().ShapeRange()[0].Name(), "Tres");
    // The selected shape is deleted through the slide, not through the selection, which must come
    // out empty instead of still naming "Tres".
    p.Slides().Item(2).Shapes().Item(2).Delete();
    EXPECT_TRUE(w.Selection().ShapeRange().empty());
    // The selected slide goes too, and the selection falls back to the first slide, whose only
    // shape is "Uno".
    p.Slides().Item(2).Delete();
    EXPECT_EQ(w.Selection().SlideRange().Shapes().Item(1).Name(), "Uno");
}

TEST(Application, DisplayCommentsFromTheFileElseTheWindow) {
    Presentation sin("a.pptx", DosDiapositivas());
    EXPECT_EQ(sin.DisplayComments(), msoTrue);
    sin.DisplayComments(msoFalse);
    EXPECT_EQ(sin.DisplayComments(), msoFalse);

    auto paq = opc::Paquete::DesdeMemoria(DosDiapositivas());
    opc::ParsearXmlSeguro(
        paq.NuevaXml("/ppt/viewProps.xml", "application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml"),
        prueba::Xml("p:viewPr", "<p:normalViewPr/>"), "vista");
    // The attribute goes on the root element after parsing, since prueba::Xml is given only the
    // root's name and its content.
    paq.Xml("/ppt/viewProps.xml").document_element().append_attribute("showComments") = "0";
    paq.AgregarRelacion("/ppt/presentation.xml",
                        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/viewProps", "viewProps.xml");
    Presentation con("a.pptx", paq.AMemoria());
    // The flag is set against the file's "0" on purpose: the msoFalse read next can then come only
    // from the part.
    con.ComentariosVisibles = msoTrue;
    EXPECT_EQ(con.DisplayComments(), msoFalse);  // the file's word stands
    con.DisplayComments(msoTrue);
    // Reading the saved bytes into another presentation shows that the setter changed the view
    // properties in the package, not just a value in memory.
    Presentation q("a.pptx", con.Paquete().AMemoria());
    EXPECT_EQ(q.DisplayComments(), msoTrue);
}

// A new presentation is the program's own: one master with its theme and
// the five layouts a new one offers, no slides; slides can be added to it.
TEST(Application, NewPresentationsWithoutBytes) {
    Application app;
    auto& p = app.Presentations().Add();
    auto& q = app.Presentations().Add();
    EXPECT_EQ(p.Name(), "Presentación1.pptx");
    EXPECT_EQ(q.Name(), "Presentación2.pptx");
    EXPECT_EQ(&app.ActivePresentation(), &q);
    EXPECT_EQ(p.Slides().Count(), 0);
    ASSERT_EQ(p.Designs().Count(), 1);
    EXPECT_EQ(p.Designs().Item(1).Name(), "Oficina");
    const char* nombres[] = {"Diapositiva de título", "Título y objetos", "Dos objetos", "Sólo el título", "En blanco"};
    auto disenos = p.SlideMaster().CustomLayouts();
    ASSERT_EQ(disenos.Count(), 5);
    // Item counts from 1 and the array from 0, hence i - 1.
    for (long i = 1; i <= 5; ++i) EXPECT_EQ(disenos.Item(i).Name(), nombres[i - 1]) << i;
    EXPECT_EQ(p.PageSetup().SlideSize(), ppSlideSizeOnScreen);
    auto s = p.Slides().Add(1, ppLayoutTitle);
    EXPECT_EQ(s.Shapes().PlaceholdersCount(), 2);
    // The slide's tie to its layout has to be in the saved bytes, for this second presentation
    // knows nothing else of the first.
    Presentation releida("x.pptx", p.Paquete().AMemoria());
    EXPECT_EQ(releida.Slides().Count(), 1);
    EXPECT_EQ(releida.Slides().Item(1).CustomLayout().Name(), "Diapositiva de título");
}
