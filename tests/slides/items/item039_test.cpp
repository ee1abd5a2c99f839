// Item 39: the rectangle of slide 1 without its outline; and the guard on
// the number of shapes that items 39 to 43 share.
#include "slides/items/tres_formas_de_prueba.hpp"

namespace {

using namespace prueba_diapo;

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sinresolver"}},
    {"sin_contorno", [](BancoDiapo& b) { Forma(b, 1).Line().Visible(0); }, 1, {""}},
    // Invisible whatever its colour or weight.
    {"sin_contorno_rojo_y_grueso",
     [](BancoDiapo& b) {
         Forma(b, 1).Line().ForeColor().RGB(255);
         Forma(b, 1).Line().Weight(6);
         Forma(b, 1).Line().Visible(0);
     },
     1, {""}},
    {"contorno_de_otro_color", [](BancoDiapo& b) { Forma(b, 1).Line().ForeColor().RGB(255); }, 0,
     {"Ejercicio sinresolver"}},
    {"sin_contorno_el_circulo", [](BancoDiapo& b) { Forma(b, 3).Line().Visible(0); }, 0, {"Ejercicio sinresolver"}},
};

class Item039 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item039, Califica) { Comprueba(39, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item039, CasosDe(39, kCasos), NombreCaso);

// Every item on the three shapes first counts them: a shape deleted or
// added ends it with the count, whatever was done to the shapes.
struct Guarda {
    std::string nombre;
    std::function<void(BancoDiapo&)> trabajo;
    std::string diagnostico;
};
void PrintTo(const Guarda& g, std::ostream* os) { *os << g.nombre; }

const std::string kUnaMenos =
    "Elimino 1 figura(s) de la diapositiva, por lo tanto el ejercicio no se evalúa";
const Guarda kGuardas[] = {
    {"una_borrada", [](BancoDiapo& b) { Forma(b, 3).Delete(); }, kUnaMenos},
    // The shape-specific check is not made, even when the rectangle is right.
    {"una_borrada_y_el_rectangulo_hecho",
     [](BancoDiapo& b) {
         Forma(b, 1).Line().Visible(0);
         PonRelleno(b, 1, Degradado(Rgb("FFFFFF"), DeTema("accent3")));
         Forma(b, 1).TextFrame().Orientation(3);
         Forma(b, 2).Delete();
     },
     kUnaMenos},
    {"todas_borradas",
     [](BancoDiapo& b) {
         for (int i = 0; i < 3; ++i) Forma(b, 1).Delete();
     },
     "Elimino 3 figura(s) de la diapositiva, por lo tanto el ejercicio no se evalúa"},
    {"dos_agregadas",
     [](BancoDiapo& b) {
         b.Presentacion().Slides().Item(1).Shapes().AddShape(1, 10, 10, 50, 50);
         b.Presentacion().Slides().Item(1).Shapes().AddTextbox(1, 10, 400, 200, 40);
         Forma(b, 1).Line().Visible(0);
     },
     "Existen 2 figura(s) más de las esperadas en la diapositiva, por lo tanto el ejercicio no se evalúa"},
};

class TresFormas : public ::testing::TestWithParam<std::tuple<int, Guarda>> {};
TEST_P(TresFormas, CuentaLasFormasAntesQueNada) {
    const auto& [id, g] = GetParam();
    Comprueba(id, {g.nombre, g.trabajo, 0, {g.diagnostico}});
}
INSTANTIATE_TEST_SUITE_P(Guardas, TresFormas,
                         ::testing::Combine(::testing::Range(39, 44), ::testing::ValuesIn(kGuardas)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Guarda>>& i) {
                             return "item" + std::to_string(std::get<0>(i.param)) + "_" + std::get<1>(i.param).nombre;
                         });

// The preparation: a blank slide 1 before the scenario's slides, with the
// rectangle, the triangle and the oval where the items expect them.
TEST(Item039Preparacion, TresFormasEnUnaDiapositivaEnBlanco) {
    BancoDiapo b;
    b.Escenario(39);
    diapo::Presentation& p = b.Presentacion();
    ASSERT_EQ(p.Slides().Count(), 1);
    EXPECT_EQ(p.Slides().Item(1).Layout(), diapo::ppLayoutBlank);
    const struct {
        long tipo;
        double izquierda, arriba, ancho, alto;
        const char* texto;
    } kFormas[] = {{1, 100, 100, 120, 250, "Innovación"},
                   {7, 300, 200, 200, 250, "Tecnología"},
                   {9, 400, 100, 250, 250, "Globalización"}};
    ASSERT_EQ(p.Slides().Item(1).Shapes().Count(), 3);
    for (long k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const auto& e = kFormas[k - 1];
        const diapo::Shape f = Forma(b, k);
        EXPECT_EQ(f.AutoShapeType(), e.tipo);
        EXPECT_EQ(f.Left(), e.izquierda);
        EXPECT_EQ(f.Top(), e.arriba);
        EXPECT_EQ(f.Width(), e.ancho);
        EXPECT_EQ(f.Height(), e.alto);
        EXPECT_EQ(f.TextFrame().TextRange().Text(), e.texto);
        EXPECT_EQ(f.Fill().Type(), diapo::msoFillSolid);
        EXPECT_EQ(f.Line().Visible(), diapo::msoTrue);
        EXPECT_EQ(f.TextFrame().Orientation(), 1);
    }
}

}  // namespace
