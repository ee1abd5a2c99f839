// Item 11: five slides made from the outline "Ventas por zonas.doc", titled
// with its heading and its four zones in order.
#include <vector>

#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// A slide on the title-only layout per text, appended, titled with it.
std::function<void(BancoDiapo&)> Diapositivas(std::vector<std::string> titulos) {
    return [titulos](BancoDiapo& b) {
        diapo::Slides s = b.Presentacion().Slides();
        for (const std::string& t : titulos)
            s.Add(s.Count() + 1, diapo::ppLayoutTitleOnly).Shapes().Item(1).TextFrame().TextRange().Text(t);
    };
}
const std::vector<std::string> kEsquema = {"ZONAS DE VENTAS", "ZONA NORTE", "ZONA SUR", "ZONA OESTE", "ZONA ESTE"};

const std::string kIntacto = "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";
// As stored: the results drop the quotes around the command's name.
const std::string kSinComando = "No utilizó el comando Diapositivas del Esquema";

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kIntacto}},
    // What the editor saves of a presentation without slides: one empty
    // slide, its placeholders without text, or no shape at all.
    {"una_diapositiva_vacia",
     [](BancoDiapo& b) { b.Presentacion().Slides().Add(1, diapo::ppLayoutTitle); }, 0, {kIntacto}},
    {"una_diapositiva_en_blanco",
     [](BancoDiapo& b) { b.Presentacion().Slides().Add(1, diapo::ppLayoutBlank); }, 0, {kIntacto}},
    {"una_diapositiva_con_titulo", Diapositivas({"ZONAS DE VENTAS"}), 0, {kSinComando}},
    {"una_diapositiva_con_un_dibujo",
     [](BancoDiapo& b) {
         b.Presentacion().Slides().Add(1, diapo::ppLayoutBlank).Shapes().AddShape(1, 10, 10, 100, 100)
             .TextFrame().TextRange().Text("Ventas");
     },
     0, {kSinComando}},
    {"del_esquema", Diapositivas(kEsquema), 1, {""}},
    {"cuatro_diapositivas", Diapositivas({"ZONAS DE VENTAS", "ZONA NORTE", "ZONA SUR", "ZONA OESTE"}), 0,
     {kSinComando}},
    {"seis_diapositivas",
     Diapositivas({"ZONAS DE VENTAS", "ZONA NORTE", "ZONA SUR", "ZONA OESTE", "ZONA ESTE", "ZONA CENTRO"}), 0,
     {kSinComando}},
    // Compared exactly: letter case counts.
    {"zona_sur_en_minusculas", Diapositivas({"ZONAS DE VENTAS", "ZONA NORTE", "Zona sur", "ZONA OESTE", "ZONA ESTE"}),
     0, {"La diapositiva 3 (Zona sur) no forma parte del esquema en la presentación por lo que esta pregunta no se evalúa."}},
    {"en_otro_orden", Diapositivas({"ZONAS DE VENTAS", "ZONA SUR", "ZONA NORTE", "ZONA OESTE", "ZONA ESTE"}), 0,
     {"La diapositiva 2 (ZONA SUR) no forma parte del esquema en la presentación por lo que esta pregunta no se "
      "evalúa."}},
};

class Item011 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item011, Califica) { Comprueba(11, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item011, CasosDe(11, kCasos), NombreCaso);

// The candidate gets a presentation without slides, the outline document in
// the documents folder, and the grader the outline's five texts.
TEST(Item011Preparacion, PresentacionSinDiapositivasYElEsquemaEnMisDocumentos) {
    BancoDiapo b;
    b.Escenario(11);
    EXPECT_EQ(b.Presentacion().Slides().Count(), 0);
    EXPECT_TRUE(fs::exists(b.MisDocumentos() / "Ventas por zonas.doc"));
    for (std::size_t i = 0; i < kEsquema.size(); ++i) EXPECT_EQ(b.Forma().msZonas[i + 1], kEsquema[i]);
}

}  // namespace
