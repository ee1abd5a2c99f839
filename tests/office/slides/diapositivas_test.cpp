// Slides, layouts, masters and designs: the program's layout numbers,
// adding, deleting and moving slides, deleting layouts and designs, and
// moving slides onto another design.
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

// The number table is checked in both directions, then against a deck whose five slides each sit
// on one of the fixture's five layouts. An empty type and an unknown word both read as 32, the
// number of "cust".
TEST(Layouts, TypesReadAsTheProgramsNumbers) {
    const std::pair<const char*, long> casos[] = {
        {"title", 1}, {"tx", 2}, {"twoColTx", 3}, {"titleOnly", 11}, {"blank", 12}, {"obj", 16},
        {"twoObj", 29}, {"cust", 32}, {"", 32}, {"secHead", 33}, {"picTx", 36}, {"objOnly", 15},
        {"vertTitleAndTx", 27}, {"desconocido", 32},
    };
    for (auto& [tipo, numero] : casos) {
        EXPECT_EQ(NumeroDeDiseno(tipo), numero) << tipo;
        // 32 stands for several words, so it can't lead back to a single one; the reverse lookup
        // is checked only where the number belongs to one type.
        if (*tipo && numero != 32) {
            EXPECT_EQ(TipoDeDiseno(numero), tipo);
        }
    }
    prueba::PresentacionAMano d;
    // The second field is the layout's position in the master, counted from 1. Positions 1 to 5
    // read as 1, 16, 29, 11 and 12, so slide 2 reports 16.
    d.diapositivas = {{"", 1, {}}, {"", 2, {}}, {"", 3, {}}, {"", 4, {}}, {"", 5, {}}};
    Presentation p("x.pptx", prueba::PresentacionBytes(d));
    const long esperados[] = {1, 16, 29, 11, 12};
    for (long i = 1; i <= 5; ++i) EXPECT_EQ(p.Slides().Item(i).Layout(), esperados[i - 1]) << i;
    EXPECT_EQ(p.Slides().Item(2).CustomLayout().Name(), "Título y objetos");
}

TEST(Slides, AddTakesTheFirstLayoutOfThatNumberWithItsPlaceholders) {
    Presentation p("x.pptx", prueba::UnaDiapositiva(""));
    auto nueva = p.Slides().Add(1, ppLayoutObject);
    EXPECT_EQ(nueva.SlideIndex(), 1);
    EXPECT_EQ(p.Slides().Count(), 2);
    EXPECT_EQ(nueva.Layout(), ppLayoutObject);
    // Slide ids start at 256 in the format and don't follow position: the new slide is first in
    // the deck, yet gets 257.
    EXPECT_EQ(nueva.SlideID(), 257);
    // The layout's placeholders, empty; no footer comes with them.
    ASSERT_EQ(nueva.Shapes().Count(), 2);
    EXPECT_EQ(nueva.Shapes().Item(1).PlaceholderFormat().Type(), ppPlaceholderTitle);
    EXPECT_EQ(nueva.Shapes().Item(2).PlaceholderFormat().Type(), ppPlaceholderObject);
    EXPECT_EQ(nueva.Shapes().Item(2).Top(), 126);  // from the master's body
    // With two slides present, index 3 is one past the last, so this appends; the blank slide
    // added next at index 2 goes between the two existing ones.
    auto titulo = p.Slides().Add(3, ppLayoutTitle);
    EXPECT_EQ(titulo.Shapes().Count(), 2);
    EXPECT_EQ(p.Slides().Add(2, ppLayoutBlank).Shapes().Count(), 0);
    // The fixture has no layout numbered 33, and with four slides index 9 lies beyond the end.
    // Both requests give the same error.
    EXPECT_EQ(NumeroDeError([&] { p.Slides().Add(1, 33); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { p.Slides().Add(9, ppLayoutBlank); }), errp::NoEncontrado);
    // What the model added reads the same after a save.
    Presentation q("y.pptx", p.Paquete().AMemoria());
    // Four is the original slide plus the three added, so the two refused calls left nothing
    // behind.
    ASSERT_EQ(q.Slides().Count(), 4);
    // Object slide put first, blank put second, the original pushed to third, title slide last.
    const long esperados[] = {16, 12, 16, 1};
    for (long i = 1; i <= 4; ++i) EXPECT_EQ(q.Slides().Item(i).Layout(), esperados[i - 1]) << i;
}

TEST(Slides, DeleteMoveAndChangeLayout) {
    prueba::PresentacionAMano d;
    d.diapositivas = {{prueba::Marcador(2, "A", "type=\"title\""), 2, {}},
                      {prueba::Marcador(2, "B", "type=\"title\""), 2, {}},
                      {prueba::Marcador(2, "C", "type=\"title\""), 4, {}}};
    Presentation p("x.pptx", prueba::PresentacionBytes(d));
    // Reads the deck again on each call, joining the name of every slide's first shape, so the
    // string shows the current slide order.
    auto nombres = [&] {
        std::string s;
        for (auto& sl : p.Slides().Range()) s += sl.Shapes().Item(1).Name();
        return s;
    };
    // The argument is the position the slide ends up in. C goes from 3 to 1 and gives CAB; sending
    // it from 1 to 3 then restores ABC.
    p.Slides().Item(3).MoveTo(1);
    EXPECT_EQ(nombres(), "CAB");
    p.Slides().Item(1).MoveTo(3);
    EXPECT_EQ(nombres(), "ABC");
    auto b = p.Slides().Item(2);
    // The part name is taken before the slide goes, because the check after Delete needs it.
    auto parte = b.Parte();
    b.Delete();
    EXPECT_EQ(nombres(), "AC");
    EXPECT_FALSE(p.Paquete().Existe(parte));
    // The presentation's relationship has to go along with the part, or it would point at nothing.
    EXPECT_EQ(p.Paquete().RelacionPorId("/ppt/presentation.xml", "rId4"), std::nullopt);
    p.Slides().Item(1).Layout(ppLayoutTwoObjects);
    EXPECT_EQ(p.Slides().Item(1).Layout(), ppLayoutTwoObjects);
    EXPECT_EQ(p.Slides().Item(1).CustomLayout().Name(), "Dos objetos");
    EXPECT_EQ(NumeroDeError([&] { p.Slides().Item(1).Layout(33); }), errp::NoEncontrado);
}

TEST(CustomLayouts, DeleteRefusesALayoutInUseAndFooterComesFromTheMaster) {
    Presentation p("x.pptx", prueba::UnaDiapositiva("", 1));
    auto disenos = p.SlideMaster().CustomLayouts();
    EXPECT_EQ(disenos.Count(), 5);
    EXPECT_EQ(disenos.Item(5).Name(), "En blanco");
    // The only slide uses layout 1, so that layout can't go; layout 5 has no slide and can.
    EXPECT_EQ(NumeroDeError([&] { disenos.Item(1).Delete(); }), errp::NoEncontrado);
    disenos.Item(5).Delete();
    // The same collection object is asked before and after the deletion, so its count has to
    // follow the package.
    EXPECT_EQ(disenos.Count(), 4);
    EXPECT_FALSE(p.Paquete().Existe("/ppt/slideLayouts/slideLayout5.xml"));
    // The title-only layout gets the master's footer, text and all.
    auto soloTitulo = disenos.Item(4);
    auto pie = soloTitulo.Shapes().AddPlaceholder(ppPlaceholderFooter);
    EXPECT_EQ(pie.PlaceholderFormat().Type(), ppPlaceholderFooter);
    EXPECT_EQ(pie.TextFrame().TextRange().Text(), "Pie del patrón");
    EXPECT_EQ(pie.Top(), 500.5);
    EXPECT_EQ(pie.Id(), 3);
    // One footer per layout: the second request must fail, whatever the error number. A slide
    // refuses the call too, with its own error.
    EXPECT_NE(NumeroDeError([&] { soloTitulo.Shapes().AddPlaceholder(ppPlaceholderFooter); }), 0);
    EXPECT_EQ(NumeroDeError([&] { p.Slides().Item(1).Shapes().AddPlaceholder(ppPlaceholderFooter); }),
              errp::AccionNoAdmitida);
}

std::string DosDisenos() {
    prueba::PresentacionAMano d;
    // The second design has layouts for types 2 and 5 only, so the title-only slide finds no match
    // there, while the other two do.
    d.diapositivas = {{"", 2, {}}, {"", 4, {}}, {"", 5, {}}};
    // Its layouts are slideLayout6.xml (title and content) and slideLayout7.xml (blank).
    return prueba::ConOtroPatron(prueba::PresentacionBytes(d), "Segundo", {2, 5});
}

TEST(Designs, NamesComeFromTheThemeAndSlidesMoveBetweenDesigns) {
    Presentation p("x.pptx", DosDisenos());
    ASSERT_EQ(p.Designs().Count(), 2);
    EXPECT_EQ(p.Designs().Item(2).Name(), "Segundo");
    EXPECT_EQ(p.Slides().Item(1).Design().Name(), "Oficina");
    // Onto the second design: the layout of the same type, else its first.
    p.Slides().Item(1).Design(p.Designs().Item(2));
    // Slide 1 finds its type in slideLayout6; slide 2 is title-only, has no match and falls back
    // to the first layout, which is also slideLayout6. Slide 3 stays behind for the deletion
    // below.
    p.Slides().Item(2).Design(p.Designs().Item(2));
    EXPECT_EQ(p.Slides().Item(1).Design().Name(), "Segundo");
    EXPECT_EQ(p.Slides().Item(1).CustomLayout().Parte(), "/ppt/slideLayouts/slideLayout6.xml");
    EXPECT_EQ(p.Slides().Item(2).CustomLayout().Parte(), "/ppt/slideLayouts/slideLayout6.xml");
    // Deleting the first design takes its layouts and theme; its slides
    // move to the matching layout of the design left.
    p.Designs().Item(1).Delete();
    EXPECT_EQ(p.Designs().Count(), 1);
    EXPECT_EQ(p.Slides().Item(3).CustomLayout().Parte(), "/ppt/slideLayouts/slideLayout7.xml");
    EXPECT_EQ(p.Slides().Item(3).Layout(), ppLayoutBlank);
    EXPECT_FALSE(p.Paquete().Existe("/ppt/slideMasters/slideMaster1.xml"));
    EXPECT_FALSE(p.Paquete().Existe("/ppt/slideLayouts/slideLayout1.xml"));
    EXPECT_FALSE(p.Paquete().Existe("/ppt/theme/theme1.xml"));
    // The design left becomes the presentation's master and keeps its part name; nothing is
    // renumbered.
    EXPECT_EQ(p.SlideMaster().Parte(), "/ppt/slideMasters/slideMaster2.xml");
    // The last design can't be deleted, as its slides would have no layout to move to.
    EXPECT_EQ(NumeroDeError([&] { p.Designs().Item(1).Delete(); }), errp::NoEncontrado);
    // The package written reads back whole.
    Presentation q("y.pptx", p.Paquete().AMemoria());
    EXPECT_EQ(q.Slides().Count(), 3);
    EXPECT_EQ(q.Slides().Item(1).Design().Name(), "Segundo");
    q.Designs().Item(1).Name("Nuevo");
    EXPECT_EQ(q.Slides().Item(2).Design().Name(), "Nuevo");
}

}  // namespace
