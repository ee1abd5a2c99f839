// Item 16: VACANTES copied from slide 5 to the bottom of slide 1 with its
// source format.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// The text box of slide 5 pasted on slide `diapositiva` as it is (the
// source format kept), then moved to `arriba` points from the top.
std::function<void(BancoDiapo&)> Pega(long diapositiva, double arriba) {
    return [=](BancoDiapo& b) {
        diapo::Presentation& p = b.Presentacion();
        const pugi::xml_node origen = p.Slides().Item(5).Shapes().Item(2).Xml();
        const diapo::Slide s = p.Slides().Item(diapositiva);
        pugi::xml_node copia = p.RaizDe(s.Parte()).child("p:cSld").child("p:spTree").append_copy(origen);
        copia.child("p:nvSpPr").child("p:cNvPr").attribute("id").set_value(90);
        p.Cambio();
        s.Shapes().Item(s.Shapes().Count()).Top(arriba);
    };
}

// A text typed in a new box of slide `diapositiva`, in the slide's own
// format (pasted keeping the destination's format).
std::function<void(BancoDiapo&)> Escribe(long diapositiva, double arriba, std::string texto) {
    return [=](BancoDiapo& b) {
        b.Presentacion()
            .Slides()
            .Item(diapositiva)
            .Shapes()
            .AddTextbox(1, 162, arriba, 396, 84)
            .TextFrame()
            .TextRange()
            .Text(texto);
    };
}

std::function<void(BancoDiapo&)> Titulo(std::string texto) {
    return
        [=](BancoDiapo& b) { b.Presentacion().Slides().Item(1).Shapes().Item(1).TextFrame().TextRange().Text(texto); };
}

const std::string kSinFormato = "No utilizó el botón de opciones de pegado para mantener el formato de origen.";
const std::string kLejos = "El texto se encuentra horizontalmente alejado del borde inferior de la diapositiva.";
const std::string kOtraDiapositiva = "No agregó el texto VACANTES en la diapositiva 1. Dispositiva (3)";

const Caso kCasos[] = {
    {"intacto",
     nullptr,
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"pegado_con_formato_abajo", Pega(1, 450), 1, {""}},
    {"en_el_limite_superior", Pega(1, 430), 1, {""}},
    {"en_el_limite_inferior", Pega(1, 475), 1, {""}},
    {"por_encima_del_intervalo", Pega(1, 429.5), 0, {kLejos}},
    {"por_debajo_del_intervalo", Pega(1, 475.5), 0, {kLejos}},
    {"con_el_formato_de_destino", Escribe(1, 450, "VACANTES"), 0, {kSinFormato}},
    {"con_formato_pero_arriba", Pega(1, 300), 0, {kLejos}},
    {"otro_texto_sin_formato_y_arriba",
     Escribe(1, 300, "Vacantes"),
     0,
     {"El texto pegado (Vacantes) no corresponde al esperado VACANTES. " + kSinFormato + " " + kLejos}},
    {"en_la_diapositiva_3_con_formato", Pega(3, 450), 0, {kOtraDiapositiva}},
    {"en_la_diapositiva_3_sin_formato_y_arriba",
     Escribe(3, 300, "VACANTES"),
     0,
     {kOtraDiapositiva + kSinFormato +
      " El texto se encuentra verticalmente alejado del borde inferior de la diapositiva."}},
    {"otra_copia_solo_en_la_5",
     Pega(5, 450),
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"titulo_cambiado", Titulo("OFI-CENTRO"), 0, {"La diapositiva 1 no corresponde a la esperada OFI-CENTRO."}},
    // The slide's shapes deleted: nothing left to probe, the item is stored
    // wrong with the frame's text and the failure logged.
    {"diapositiva_1_vacia",
     [](BancoDiapo& b) {
         diapo::Shapes f = b.Presentacion().Slides().Item(1).Shapes();
         for (long i = f.Count(); i >= 1; --i) f.Item(i).Delete();
     },
     0,
     {"No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la "
      "tarea."},
     {"CalificaReactivo"}},
};

class Item016 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item016, Califica) { Comprueba(16, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item016, CasosDe(16, kCasos), NombreCaso);

// The scenario's slide 5 holds the text in the format the item asks to keep,
// and the five titles are in the order item 28 takes for untouched.
TEST(Item016Escenario, LaDiapositiva5LlevaVacantesConSuFormato) {
    BancoDiapo b;
    b.Escenario(16);
    diapo::Presentation& p = b.Presentacion();
    ASSERT_EQ(p.Slides().Count(), 5);
    const char* titulos[] = {"Ofi-Centro", "Enseñanza", "Revisiones", "Mejora del Rendimiento", "Contratación"};
    for (long i = 1; i <= 5; ++i)
        EXPECT_EQ(p.Slides().Item(i).Shapes().Item(1).TextFrame().TextRange().Text(), titulos[i - 1]);
    EXPECT_EQ(p.Slides().Item(1).Shapes().Count(), 2);
    const diapo::Font f = p.Slides().Item(5).Shapes().Item(2).TextFrame().TextRange().Font();
    EXPECT_EQ(f.Name(), "Showcard Gothic");
    EXPECT_EQ(f.Size(), 60);
    EXPECT_EQ(f.Bold(), diapo::msoTrue);
    EXPECT_EQ(f.Color().RGB(), 16777062);
}

}  // namespace
