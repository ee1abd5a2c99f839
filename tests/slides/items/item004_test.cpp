// Item 4: a return action button on slide 5 that moves to the first slide
// on mouse over, near the lower right corner; and the scenario "PC Office"
// as the other items on it need it.
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

struct Boton {
    long diapositiva = 5;
    double izq = 650, arriba = 440;
    long tipo = 133;  // return
    long alPasar = diapo::ppActionFirstSlide;
    long alHacerClic = diapo::ppActionNone;
};

std::function<void(BancoDiapo&)> Dibuja(Boton o) {
    return [=](BancoDiapo& b) {
        diapo::Shape s =
            b.Presentacion().Slides().Item(o.diapositiva).Shapes().AddShape(o.tipo, o.izq, o.arriba, 48, 48);
        if (o.alPasar != diapo::ppActionNone) s.ActionSettings(diapo::ppMouseOver).Action(o.alPasar);
        if (o.alHacerClic != diapo::ppActionNone) s.ActionSettings(diapo::ppMouseClick).Action(o.alHacerClic);
    };
}

Boton En(double izq, double arriba) { return Boton{5, izq, arriba}; }

const std::string kSinResolver =
    "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";
const std::string kSinVinculo = "El BOTÓN DE ACCIÓN VOLVER no vincula a la PRIMERA DIAPOSITIVA. ";
const std::string kLejosDeAbajo =
    "El Botón de ACCIÓN VOLVER que insertó se encuentra horizontalmente alejado del borde inferior de la diapositiva. ";
const std::string kLejosDeLaDerecha =
    "El Botón de ACCIÓN VOLVER que insertó se encuentra verticalmente alejado del borde derecho de la diapositiva.";
const std::string kEnLa2 = "No agregó El BOTÓN DE ACCIÓN en la diapositiva 5. Dispositiva (2)";

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"volver_al_pasar_el_mouse", Dibuja(Boton{}), 1, {""}},
    {"en_los_limites_verticales", Dibuja(En(609.125, 420)), 1, {""}},
    {"abajo_del_todo", Dibuja(En(689.875, 470)), 1, {""}},
    // Left must lie strictly inside 609..690.
    {"izquierda_en_609", Dibuja(En(609, 440)), 0, {kLejosDeLaDerecha}},
    {"izquierda_en_690", Dibuja(En(690, 440)), 0, {kLejosDeLaDerecha}},
    {"por_encima", Dibuja(En(650, 419.875)), 0, {Trim(kLejosDeAbajo)}},
    // The action read is the one on mouse over, as the task asks.
    {"solo_al_hacer_clic",
     Dibuja(Boton{5, 650, 440, 133, diapo::ppActionNone, diapo::ppActionFirstSlide}),
     0,
     {Trim(kSinVinculo)}},
    {"a_la_siguiente_y_arriba",
     Dibuja(Boton{5, 650, 300, 133, diapo::ppActionNextSlide}),
     0,
     {kSinVinculo + Trim(kLejosDeAbajo)}},
    {"todo_mal",
     Dibuja(Boton{5, 100, 100, 133, diapo::ppActionNone}),
     0,
     {kSinVinculo + kLejosDeAbajo + kLejosDeLaDerecha}},
    {"otro_boton",
     Dibuja(Boton{5, 650, 440, 130}),
     0,
     {"El BOTÓN DE ACCIÓN que agregó no corresponde con la acción VOLVER."}},
    {"en_la_diapositiva_2", Dibuja(Boton{2}), 0, {kEnLa2}},
    {"en_la_diapositiva_2_mal",
     Dibuja(Boton{2, 100, 300, 133, diapo::ppActionNone}),
     0,
     {kEnLa2 + kSinVinculo + kLejosDeAbajo + kLejosDeLaDerecha}},
    // Another shape on slide 5 is judged as the button.
    {"un_cuadro_en_la_5",
     [](BancoDiapo& b) { b.Presentacion().Slides().Item(5).Shapes().AddTextbox(1, 650, 440, 48, 48); },
     0,
     {"El BOTÓN DE ACCIÓN que agregó no corresponde con la acción VOLVER."}},
};

class Item004 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item004, Califica) { Comprueba(4, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item004, CasosDe(4, kCasos), NombreCaso);

std::string Titulo(diapo::Presentation& p, long i) {
    return UCase(p.Slides().Item(i).Shapes().Item(1).TextFrame().TextRange().TrimText());
}

// What the items on "PC Office" read of the untouched scenario: the five
// titles in order (the last on two lines), the two lists of five lines with
// picture bullets on one column at the first level, the title of slide 4
// under its own name.
TEST(EscenarioPcOffice, TieneLoQueLeenSusReactivos) {
    BancoDiapo b;
    b.Escenario(4);
    diapo::Presentation& p = b.Presentacion();
    ASSERT_EQ(p.Slides().Count(), 5);
    const std::string titulos[] = {"PC OFFICE", "ORDEN DEL DÍA", "FACTORES", "¿CÓMO LO HICIMOS?",
                                   "INFORMACIÓN GENERAL\vDE LA ORGANIZACIÓN"};
    for (long i = 1; i <= 5; ++i) EXPECT_EQ(Titulo(p, i), titulos[i - 1]) << i;

    const diapo::TextRange orden = p.Slides().Item(2).Shapes().Item(2).TextFrame().TextRange();
    const std::string lineas[] = {"PRESENTACIÓN", "CONTROL DE INVENTARIOS", "MANEJO DE SALIDAS", "EMBARQUES", "FLETES"};
    ASSERT_EQ(orden.LinesCount(), 5);
    for (long k = 1; k <= 5; ++k) EXPECT_EQ(UCase(orden.Lines(k).TrimText()), lineas[k - 1]);
    EXPECT_EQ(orden.Lines(1).ParagraphFormat().Bullet().Type(), diapo::ppBulletPicture);

    const diapo::Shape factores = p.Slides().Item(3).Shapes().Item(2);
    const diapo::TextRange f = factores.TextFrame().TextRange();
    ASSERT_EQ(f.LinesCount(), 5);
    EXPECT_EQ(f.ParagraphFormat().Bullet().Type(), diapo::ppBulletPicture);
    for (long k = 1; k <= 5; ++k) EXPECT_EQ(f.Lines(k).IndentLevel(), 1);
    EXPECT_EQ(factores.TextFrame2().Column().Number(), 1);

    EXPECT_EQ(p.Slides().Item(4).Shapes().Item("Rectangle 7").TextFrame().TextRange().Text(), "¿Cómo lo hicimos?");
    EXPECT_EQ(p.Slides().Item(5).Shapes().Count(), 2);
    EXPECT_EQ(p.Slides().Item(4).Shapes().Count(), 2);
}

}  // namespace
