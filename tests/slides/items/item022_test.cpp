// Item 22: "Plan de lanzamiento" on slide 3 circled with the felt-tip pen in
// blue ink during the slide show, the annotation kept.
#include <cstdio>

#include "office/opc/paquete.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// EMU per point: 914400 to the inch over 72 points to the inch, so the default left edge of 90
// points is written as 1143000.
constexpr long long kEmuPorPunto = 12700;

// An ink annotation as the slide show keeps it: its box in points, its
// brush width in cm (1.5 points is 0.05292 cm) and colour (#RRGGBB).
struct Tinta {
    // The defaults pass the item as they stand, so a case names only the measures it puts out.
    // Designated initialisers must follow this member order.
    double arriba = 100, izquierda = 90, ancho = 350, alto = 45;
    std::string grosorCm = "0.05292";
    std::string color = "#0070C0";
};

// Writes the annotation straight into the package in three linked steps: the ink part, a
// relationship from slide 3 to it, and a content part in the shape tree that carries the
// relationship id. The trace is the same small rectangle for every Tinta; the box goes only into
// the content part's offset and extent.
void Dibuja(BancoDiapo& b, const Tinta& t) {
    using namespace tervoxa;
    diapo::Presentation& p = b.Presentacion();
    const diapo::Slide s = p.Slides().Item(3);
    opc::Paquete& pk = p.Paquete();
    // Takes the first free number, so a second annotation does not overwrite the first: with
    // ink1.xml present, n ends at 2 and the shape id below is 102.
    int n = 1;
    while (pk.Existe("/ppt/ink/ink" + std::to_string(n) + ".xml")) ++n;
    const std::string parte = "/ppt/ink/ink" + std::to_string(n) + ".xml";
    // The trace picks its brush through the id br0, so the width and colour reach it only while
    // both names match.
    opc::ParsearXmlSeguro(pk.NuevaXml(parte, "application/inkml+xml"),
                          "<inkml:ink xmlns:inkml=\"http://www.w3.org/2003/InkML\"><inkml:definitions><inkml:brush "
                          "xml:id=\"br0\"><inkml:brushProperty name=\"width\" value=\"" + t.grosorCm +
                              "\" units=\"cm\"/><inkml:brushProperty name=\"color\" value=\"" + t.color +
                              "\"/></inkml:brush></inkml:definitions><inkml:trace brushRef=\"#br0\">0 0, 100 0, 100 "
                              "30, 0 30, 0 0</inkml:trace></inkml:ink>",
                          parte);
    // The relationship starts at the slide's own part, because an r:id is looked up among the
    // relationships of the part that contains it.
    const std::string rid = pk.AgregarRelacion(
        s.Parte(), "http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXml", parte);
    // The cast drops any fraction of an EMU. The cases use whole points, so they lose nothing: 350
    // becomes 4445000.
    const auto emu = [](double puntos) { return std::to_string(static_cast<long long>(puntos * kEmuPorPunto)); };
    // The fragment declares its own namespaces so that it can be parsed apart from the slide. The
    // empty fallback means that a reader without p14 support shows nothing in its place.
    const std::string xml =
        "<mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><mc:Choice "
        "xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\" Requires=\"p14\"><p:contentPart "
        "p14:bwMode=\"auto\" r:id=\"" + rid + "\"><p14:nvContentPartPr><p14:cNvPr id=\"" + std::to_string(100 + n) +
        "\" name=\"Entrada de lápiz " + std::to_string(n) + "\"/><p14:cNvContentPartPr/><p14:nvPr/>"
        "</p14:nvContentPartPr><p14:xfrm><a:off x=\"" + emu(t.izquierda) + "\" y=\"" + emu(t.arriba) +
        "\"/><a:ext cx=\"" + emu(t.ancho) + "\" cy=\"" + emu(t.alto) +
        "\"/></p14:xfrm></p:contentPart></mc:Choice><mc:Fallback/></mc:AlternateContent>";
    pugi::xml_document d;
    d.load_string(xml.c_str());
    // A pugixml node belongs to its document, so the fragment is deep-copied before `d` goes away.
    // Appending places the ink after the shapes already in the tree, an order the cases with two
    // additions depend on.
    p.RaizDe(s.Parte()).child("p:cSld").child("p:spTree").append_copy(d.first_child());
    p.Cambio();
}

// The annotation is copied into the closure because the case table is built before any of its
// edits run.
std::function<void(BancoDiapo&)> Encierra(Tinta t) {
    return [t](BancoDiapo& b) { Dibuja(b, t); };
}

// The scenario's seven shapes and one more that is no annotation.
void OtraForma(BancoDiapo& b) { b.Presentacion().Slides().Item(3).Shapes().AddShape(9, 500, 100, 80, 80); }

// Ends in a blank so that it can be joined with kColor. The thin pen case expects this text alone
// and spells it without the blank.
const std::string kPluma = "No utilizó el comando opción de puntero rotulador. ";
const std::string kColor = "No aplicó el color de tinta azul.";
// The first text is for a top edge beyond 150 points, the second for one short of 95.
const std::string kArribaPrimero =
    "El límite superior de la selección esta sobre ó debajo del texto Plan de lanzamiento.";
const std::string kArribaSegundo = "El límite superior de la selección esta por arriba del texto Plan de lanzamiento.";
// The first text is for a left edge beyond 120 points, the second for one short of 80.
const std::string kIzquierdaPrimero =
    "El límite izquierdo de la selección no se encuentra al inicio del texto Plan de lanzamiento.";
const std::string kIzquierdaSegundo =
    "El límite izquierdo de la selección se encuentra antes del texto Plan de lanzamiento.";
// These go by the width of the box: 329 points expects the first text and 400 the second, while
// 331 and 399 pass.
const std::string kDerechoPrimero = "El límite derecho de la de selección NO cubre el texto Plan de lanzamiento.";
const std::string kDerechoSegundo = "El límite derecho de la de selección sobrepasó el texto Plan de lanzamiento.";
// These go by the height of the box: 30 points expects the first text and 60 the second, while 31
// and 59 pass.
const std::string kInferiorPrimero =
    "El límite inferior de la de selección NO cubre por completo el texto Plan de lanzamiento.";
const std::string kInferiorSegundo = "El límite inferior de la de selección sobrepasó el texto Plan de lanzamiento.";
const std::string kIntacto = "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";

// Most measures are tried just inside and just outside a limit with the others at their defaults,
// so a failing row points to one limit.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kIntacto}},
    {"correcta", Encierra({}), 1, {""}},
    // The box's bounds, on both sides of each.
    {"arriba_en_95", Encierra({.arriba = 95}), 1, {""}},
    {"arriba_en_150", Encierra({.arriba = 150}), 1, {""}},
    {"arriba_en_94", Encierra({.arriba = 94}), 0, {kArribaSegundo}},
    {"arriba_en_151", Encierra({.arriba = 151}), 0, {kArribaPrimero}},
    // The first measure out decides, whatever the others.
    {"arriba_en_160_y_todo_mal", Encierra({.arriba = 160, .izquierda = 10, .ancho = 10, .alto = 10, .color = "#FF0000"}),
     0, {kArribaPrimero}},
    {"izquierda_en_80", Encierra({.izquierda = 80}), 1, {""}},
    {"izquierda_en_120", Encierra({.izquierda = 120}), 1, {""}},
    {"izquierda_en_79", Encierra({.izquierda = 79}), 0, {kIzquierdaSegundo}},
    {"izquierda_en_121", Encierra({.izquierda = 121}), 0, {kIzquierdaPrimero}},
    {"ancho_de_330", Encierra({.ancho = 330}), 0, {kDerechoSegundo}},
    {"ancho_de_329", Encierra({.ancho = 329}), 0, {kDerechoPrimero}},
    {"ancho_de_331", Encierra({.ancho = 331}), 1, {""}},
    {"ancho_de_399", Encierra({.ancho = 399}), 1, {""}},
    {"ancho_de_400", Encierra({.ancho = 400}), 0, {kDerechoSegundo}},
    {"alto_de_30", Encierra({.alto = 30}), 0, {kInferiorPrimero}},
    {"alto_de_25", Encierra({.alto = 25}), 0, {kInferiorPrimero}},
    {"alto_de_31", Encierra({.alto = 31}), 1, {""}},
    {"alto_de_59", Encierra({.alto = 59}), 1, {""}},
    {"alto_de_60", Encierra({.alto = 60}), 0, {kInferiorSegundo}},
    {"alto_de_70", Encierra({.alto = 70}), 0, {kInferiorSegundo}},
    // The two colours: pure blue is not the ink asked for.
    {"azul_puro", Encierra({.color = "#0000FF"}), 0, {kPluma + kColor}},
    {"rojo", Encierra({.color = "#FF0000"}), 0, {kPluma + kColor}},
    {"boligrafo_fino", Encierra({.grosorCm = "0.03528"}), 0, {"No utilizó el comando opción de puntero rotulador."}},
    {"otra_forma_sin_tinta", OtraForma, 0, {kIntacto}},
    // Only the first annotation counts.
    {"dos_anotaciones",
     [](BancoDiapo& b) {
         // The wrong ink goes in first and the right one second, so a score of 1 here would mean
         // that the grader had read past the first.
         Dibuja(b, {.color = "#FF0000"});
         Dibuja(b, {});
     },
     0, {kPluma + kColor}},
    {"tinta_tras_otra_forma",
     [](BancoDiapo& b) {
         // The plain shape becomes the eighth and the ink the ninth, so passing requires finding
         // the ink rather than taking the eighth shape for it.
         OtraForma(b);
         Dibuja(b, {});
     },
     1, {""}},
    // With seven shapes or fewer no annotation was added.
    {"una_forma_borrada_y_tinta",
     [](BancoDiapo& b) {
         // Deleting one of seven shapes and adding the ink brings the count back to seven, which
         // reads as an untouched slide.
         b.Presentacion().Slides().Item(3).Shapes().Item(7).Delete();
         Dibuja(b, {});
     },
     0, {kIntacto}},
    {"otro_titulo",
     [](BancoDiapo& b) {
         // This differs from the scenario's title only in its capitals, so the row pins a title
         // check that is sensitive to case, unlike the one in item 23.
         b.Presentacion().Slides().Item(3).Shapes().Item(1).TextFrame().TextRange().Text("ESTRATEGIAS DE LANZAMIENTO");
         Dibuja(b, {});
     },
     0, {"La diapositiva 3 no corresponde con la diapositiva ESTRATEGIAS DE LANZAMIENTO."}},
};

class Item022 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item022, Califica) { Comprueba(22, GetParam()); }
// NombreCaso supplies each test's suffix, which GoogleTest requires to be unique and made of ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Item022, CasosDe(22, kCasos), NombreCaso);

// What items 9 and 22 need of "MKT": the title as slide 1's 33rd shape and
// no comment; slide 3 with exactly seven shapes, the text to circle inside
// the box the item accepts for the annotation.
TEST(EscenarioMkt, LoQueLosReactivosLeen) {
    BancoDiapo b;
    b.Escenario(22);
    diapo::Presentation& p = b.Presentacion();
    const diapo::Slide s1 = p.Slides().Item(1);
    // Asserted rather than expected, because the next line reads shape 33.
    ASSERT_EQ(s1.Shapes().Count(), 33);
    EXPECT_EQ(s1.Shapes().Item(33).TextFrame().TextRange().Text(), "Plan de mercadotecnia");
    EXPECT_EQ(s1.Comments().Count(), 0);
    const diapo::Shapes s3 = p.Slides().Item(3).Shapes();
    ASSERT_EQ(s3.Count(), 7);
    EXPECT_EQ(s3.Item(1).TextFrame().TextRange().Text(), "Estrategias de lanzamiento");
    const diapo::Shape texto = s3.Item(2);
    EXPECT_EQ(texto.TextFrame().TextRange().Text(), "Plan de lanzamiento");
    // The limits from here on are those of the case table: top from 95, left from 80 to 120, width
    // under 400.
    EXPECT_GE(texto.Top(), 95);
    EXPECT_GE(texto.Left(), 80);
    EXPECT_LE(texto.Left(), 120);
    EXPECT_LT(texto.Width(), 400);
    // An accepted box starts at 150 at the lowest and is less than 60 high, so its bottom edge
    // stays above 210 and the text must end before that.
    EXPECT_LT(texto.Top() + texto.Height(), 150 + 60);
}

}  // namespace
