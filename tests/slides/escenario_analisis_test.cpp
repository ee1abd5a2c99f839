// The "Análisis" presentation serves many items: each finds, after its own
// preparation, the state its check starts from, and the changes its task
// asks for can be made on it.
#include "office/slides/efectos.hpp"
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// The name becomes part of the test's name, so GoogleTest needs it unique and made of letters,
// digits and underscores. The check receives the open presentation and may change it.
struct Uso {
    std::string nombre;
    int item;
    std::function<void(diapo::Presentation&)> comprueba;
};
// GoogleTest finds this overload through the argument's type and prints the name in place of the
// object's raw bytes.
void PrintTo(const Uso& u, std::ostream* os) { *os << u.nombre; }

// Both indexes count from 1, as in the object model.
std::string Texto(diapo::Presentation& p, long diapositiva, long forma) {
    return p.Slides().Item(diapositiva).Shapes().Item(forma).TextFrame().TextRange().Text();
}

void CincoDiapositivasSinTransicion(diapo::Presentation& p) {
    // Fatal, since the loop below asks for slides 1 to 5 by number.
    ASSERT_EQ(p.Slides().Count(), 5);
    for (long i = 1; i <= 5; ++i) {
        EXPECT_EQ(p.Slides().Item(i).SlideShowTransition().EntryEffect(), diapo::ppEffectNone) << i;
        EXPECT_EQ(p.Slides().Item(i).SlideShowTransition().AdvanceTime(), 0) << i;
        EXPECT_GE(p.Slides().Item(i).Shapes().Count(), 1) << i;
    }
}

// Slides 3 and 4 moved onto the first slide's design by the preparation.
void UnSoloDiseno(diapo::Presentation& p) {
    EXPECT_TRUE(p.Slides().Item(3).Design() == p.Slides().Item(1).Design());
    EXPECT_TRUE(p.Slides().Item(4).Design() == p.Slides().Item(1).Design());
}

// Each row runs as a test of its own on a newly opened scenario, so what the rows for items 46 and
// 49 write does not reach the others.
const Uso kUsos[] = {
    {"animaciones_de_la_diapositiva_5", 8,
     [](diapo::Presentation& p) {
         diapo::Shapes f = p.Slides().Item(5).Shapes();
         // Upper-cased so that only the wording of the title counts, not its case.
         EXPECT_EQ(UCase(Texto(p, 5, 1)), "RESUMEN");
         EXPECT_EQ(f.Item(1).AnimationSettings().Animate(), diapo::msoTrue);
         EXPECT_EQ(f.Item(1).AnimationSettings().EntryEffect(), diapo::ppEffectSplitHorizontalOut);
         EXPECT_EQ(f.Item(2).AnimationSettings().Animate(), diapo::msoTrue);
         EXPECT_EQ(f.Item(2).AnimationSettings().EntryEffect(), diapo::ppEffectFlyFromRight);
     }},
    {"sin_intervalos", 14, CincoDiapositivasSinTransicion},
    {"sin_transiciones", 15, CincoDiapositivasSinTransicion},
    {"patron_de_titulo_en_tahoma_28", 19,
     [](diapo::Presentation& p) {
         UnSoloDiseno(p);
         // The title box is found by its shape name, so renaming it in the scenario breaks this
         // row even if the font is right.
         diapo::Font f = p.TitleMaster().Shapes().Item("Rectangle 8").TextFrame().TextRange().Font();
         EXPECT_EQ(f.Name(), "Tahoma");
         EXPECT_EQ(f.Size(), 28);
     }},
    {"horizontal_con_un_diseno", 21,
     [](diapo::Presentation& p) {
         UnSoloDiseno(p);
         EXPECT_EQ(p.PageSetup().SlideOrientation(), diapo::msoOrientationHorizontal);
     }},
    {"cinco_diapositivas_con_objetos", 26, CincoDiapositivasSinTransicion},
    {"pantalla_4_3", 34, [](diapo::Presentation& p) { EXPECT_EQ(p.PageSetup().SlideSize(), diapo::ppSlideSizeOnScreen); }},
    {"pie_del_diseno_de_titulo", 37,
     [](diapo::Presentation& p) {
         diapo::CustomLayouts disenos = p.SlideMaster().CustomLayouts();
         // Fatal, because everything after it works on layout 1.
         ASSERT_EQ(disenos.Count(), 1);
         EXPECT_EQ(UCase(disenos.Item(1).Name()), "DIAPOSITIVA DE TÍTULO");
         diapo::Shapes f = disenos.Item(1).Shapes();
         // The footer is looked for by placeholder type, so its position among the shapes does not
         // matter; there must be exactly one, and blank.
         long pies = 0;
         for (long k = 1; k <= f.Count(); ++k)
             if (f.Item(k).PlaceholderFormat().Type() == diapo::ppPlaceholderFooter) {
                 ++pies;
                 EXPECT_EQ(f.Item(k).TextFrame().TextRange().TrimText(), "");
             }
         EXPECT_EQ(pies, 1);
         // The layout's footer must not have been carried onto slide 1.
         for (long k = 1; k <= p.Slides().Item(1).Shapes().Count(); ++k)
             EXPECT_NE(p.Slides().Item(1).Shapes().Item(k).PlaceholderFormat().Type(), diapo::ppPlaceholderFooter);
     }},
    {"sin_presentaciones_personalizadas", 45,
     [](diapo::Presentation& p) {
         EXPECT_EQ(p.SlideShowSettings().NamedSlideShows().Count(), 0);
         // Custom shows refer to slides by ID rather than by position, so the first and last
         // slides must not share one.
         EXPECT_NE(p.Slides().Item(5).SlideID(), p.Slides().Item(1).SlideID());
     }},
    {"pies_vacios_y_patron_de_notas", 46,
     [](diapo::Presentation& p) {
         EXPECT_EQ(p.SlideMaster().HeadersFooters().Footer().Text(), "");
         ASSERT_TRUE(p.NotesMaster().Existe());
         EXPECT_EQ(p.NotesMaster().HeadersFooters().Footer().Text(), "");
         // Writing the notes footer and then reading both shows that the two masters keep separate
         // texts: the slide master's stays empty.
         p.NotesMaster().HeadersFooters().Footer().Text("Tervoxa Quenbry");
         EXPECT_EQ(p.NotesMaster().HeadersFooters().Footer().Text(), "Tervoxa Quenbry");
         EXPECT_EQ(p.SlideMaster().HeadersFooters().Footer().Text(), "");
     }},
    {"comentarios_visibles", 47,
     [](diapo::Presentation& p) {
         EXPECT_EQ(p.DisplayComments(), diapo::msoTrue);
         EXPECT_EQ(p.Slides().Item(2).Comments().Count(), 1);
     }},
    {"diseno_orientacion_y_vertice_disponible", 48,
     [](diapo::Presentation& p) {
         EXPECT_EQ(UCase(p.SlideMaster().Design().Name()), "ORIENTACIÓN DEL EMPLEADO");
         EXPECT_EQ(UCase(p.Slides().Item(1).Design().Name()), "ORIENTACIÓN DEL EMPLEADO");
         std::vector<std::string> nombres;
         for (long i = 1; i <= p.Designs().Count(); ++i) nombres.push_back(p.Designs().Item(i).Name());
         // The order counts here, and so does the case, unlike in the two checks above: the design
         // in use comes first and "Vértice" last.
         EXPECT_EQ(nombres, (std::vector<std::string>{"Orientación del empleado", "Nubes", "Mirador", "Competición",
                                                      "Viajes", "Vértice"}));
     }},
    {"numeros_ocultos_y_activables", 49,
     [](diapo::Presentation& p) {
         diapo::HeadersFooters h = p.SlideMaster().HeadersFooters();
         // Both flags start opposite to what the task leaves, so an untouched presentation cannot
         // pass for a solved one.
         EXPECT_EQ(h.SlideNumber().Visible(), diapo::msoFalse);
         EXPECT_EQ(h.DisplayOnTitleSlide(), diapo::msoTrue);
         // Numbers on every slide but the title slides: what the task asks.
         h.SlideNumber().Visible(diapo::msoTrue);
         h.DisplayOnTitleSlide(diapo::msoFalse);
         // Read back only after both writes, so a setter that disturbed the other flag would show.
         EXPECT_EQ(h.SlideNumber().Visible(), diapo::msoTrue);
         EXPECT_EQ(h.DisplayOnTitleSlide(), diapo::msoFalse);
     }},
};

// Holds no state of its own; it only gives the tests their parameter.
class EscenarioAnalisis : public ::testing::TestWithParam<Uso> {};

TEST_P(EscenarioAnalisis, TieneLoQueSuReactivoRevisa) {
    BancoDiapo b;
    // Opens and prepares the item's scenario, so it has to run before the presentation is handed
    // to the check.
    b.Escenario(GetParam().item);
    GetParam().comprueba(b.Presentacion());
}

// The last argument names each case after its row, for example ".../sin_intervalos" rather than
// ".../1", which lets a single item be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Reactivos, EscenarioAnalisis, ::testing::ValuesIn(kUsos),
                         [](const ::testing::TestParamInfo<Uso>& i) { return i.param.nombre; });

}  // namespace
