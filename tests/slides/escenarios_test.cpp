// What the shared presentation scenarios give the exercises that open them,
// after each exercise's preparation: "Sismos" (the seismic report) and
// "Vacia" (no slides).
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

std::string Titulo(diapo::Presentation& p, long diapositiva) {
    return p.Slides().Item(diapositiva).Shapes().Item(1).TextFrame().TextRange().Text();
}

// Slide 4 holds a text, a table without a style and the comment to edit.
TEST(EscenarioSismos, LaDiapositiva4TieneLaTablaYElComentario) {
    for (int id : {23, 44}) {
        SCOPED_TRACE(id);
        BancoDiapo b;
        b.Escenario(id);
        diapo::Presentation& p = b.Presentacion();
        ASSERT_EQ(p.Slides().Count(), 5);
        const diapo::Slide s = p.Slides().Item(4);
        EXPECT_EQ(Titulo(p, 4), "Sismos más importantes");
        ASSERT_EQ(s.Shapes().Count(), 3);
        const diapo::Shape tabla = s.Shapes().Item(3);
        ASSERT_EQ(tabla.HasTable(), diapo::msoTrue);
        EXPECT_EQ(tabla.Table().Style().Name(), "");
        EXPECT_EQ(tabla.Table().RowsCount(), 4);
        ASSERT_EQ(s.Comments().Count(), 1);
        EXPECT_EQ(s.Comments().Item(1).Text(), "Este es el sismo de mayor intensidad presentado este año");
    }
}

// The titles the exercises find their slides by; on slide 1 a band comes
// before the title, so that the preparation that keeps every other shape
// keeps the title.
TEST(EscenarioSismos, LosTitulosDeLasDiapositivas) {
    BancoDiapo b;
    b.Escenario(1);
    diapo::Presentation& p = b.Presentacion();
    const diapo::Shapes primera = p.Slides().Item(1).Shapes();
    ASSERT_EQ(primera.Count(), 4);
    EXPECT_EQ(primera.Item(1).Type(), diapo::msoAutoShape);
    EXPECT_EQ(primera.Item(2).TextFrame().TextRange().Text(), "¡Fenómenos naturales!");
    EXPECT_EQ(Titulo(p, 2), "Reporte sismológico");
    EXPECT_EQ(p.Slides().Item(2).Layout(), diapo::ppLayoutObject);
    EXPECT_EQ(p.Slides().Item(2).Shapes().Count(), 2);
    EXPECT_EQ(Titulo(p, 3), "Últimos sismos");
    EXPECT_EQ(Titulo(p, 4), "Sismos más importantes");
}

// Empty until a preparation adds slides: the blank slide with three shapes
// of items 39 to 43, the blank slide of item 51; a 4:3 page.
TEST(EscenarioVacia, SinDiapositivasHastaLaPreparacion) {
    struct Caso {
        int id;
        long diapositivas;
        long formas;  // on slide 1
    };
    for (const Caso& c : {Caso{11, 0, 0}, Caso{39, 1, 3}, Caso{51, 1, 0}}) {
        SCOPED_TRACE(c.id);
        BancoDiapo b;
        b.Escenario(c.id);
        diapo::Presentation& p = b.Presentacion();
        ASSERT_EQ(p.Slides().Count(), c.diapositivas);
        if (c.diapositivas) {
            EXPECT_EQ(p.Slides().Item(1).Shapes().Count(), c.formas);
        }
        EXPECT_EQ(p.PageSetup().SlideWidth(), 720);
        EXPECT_EQ(p.PageSetup().SlideHeight(), 540);
    }
}

}  // namespace
