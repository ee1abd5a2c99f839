// Item 10: the workbook inserted on slide 2 as an object shown as an icon,
// near the lower right corner.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// An inch is 72 points or 914400 EMU, so a point is 12700: the defaults 650 and 480 become 8255000
// and 6096000, the offsets written out in the picture case below.
constexpr long kEmuPorPunto = 12700;

// An object of `progId` shown as an icon at (izquierda, arriba) points on
// slide 2, as an editor writes one.
std::function<void(BancoDiapo&)> Inserta(std::string progId, double izquierda = 650, double arriba = 480) {
    // Captures by value, because the function sits in the case table and runs long after progId
    // and the coordinates have gone out of scope.
    return [=](BancoDiapo& b) {
        diapo::Presentation& p = b.Presentacion();
        pugi::xml_node arbol = p.RaizDe(p.Slides().Item(2).Parte()).child("p:cSld").child("p:spTree");
        // The products are cast to an integer before to_string, which would print a double as
        // 8255000.000000. The fragment declares no namespaces: pugixml takes p:, a: and r: as
        // plain parts of the names.
        const std::string xml =
            "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"20\" name=\"Objeto 19\"/><p:cNvGraphicFramePr>"
            "<a:graphicFrameLocks noChangeAspect=\"1\"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr><p:xfrm>"
            "<a:off x=\"" + std::to_string(static_cast<long long>(izquierda * kEmuPorPunto)) + "\" y=\"" +
            std::to_string(static_cast<long long>(arriba * kEmuPorPunto)) +
            "\"/><a:ext cx=\"1123950\" cy=\"714375\"/></p:xfrm><a:graphic><a:graphicData "
            "uri=\"http://schemas.openxmlformats.org/presentationml/2006/ole\"><p:oleObj showAsIcon=\"1\" "
            "name=\"Hoja de cálculo\" r:id=\"rId9\" imgW=\"1123950\" imgH=\"714375\" progId=\"" + progId +
            "\"><p:embed/></p:oleObj></a:graphicData></a:graphic></p:graphicFrame>";
        arbol.append_buffer(xml.data(), xml.size());
        // Called by hand because the edit was made directly on the tree; the text box case, which
        // goes through AddTextbox, has no such call.
        p.Cambio();
    };
}

// Expected on both sides of the vertical range, at a top of 501 and at 459. It must stay above
// kCasos, which reads it while being initialised.
const std::string kLejosAbajo =
    "El icono que insertó se encuentra horizontalmente alejado del borde inferior de la diapositiva.";
// The same for the horizontal range, expected at a left of 629 and at 671.
const std::string kLejosDerecha =
    "El icono que insertó se encuentra verticalmente alejado del borde derecho de la diapositiva.";

// The accepted range is 630 to 670 points from the left and 460 to 500 from the top, ends
// included. muy_abajo breaks both limits, with 600 and 501, and expects the vertical text alone.
// Excel.Sheet.8 passes where Excel.Sheet.12 does not.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"correcta", Inserta("Excel.Sheet.8"), 1, {""}},
    {"en_los_bordes", Inserta("Excel.Sheet.8", 630, 500), 1, {""}},
    {"en_los_otros_bordes", Inserta("Excel.Sheet.8", 670, 460), 1, {""}},
    // The first failing check decides: the left edge is not looked at.
    {"muy_abajo", Inserta("Excel.Sheet.8", 600, 501), 0, {kLejosAbajo}},
    {"muy_arriba", Inserta("Excel.Sheet.8", 650, 459), 0, {kLejosAbajo}},
    {"muy_a_la_izquierda", Inserta("Excel.Sheet.8", 629, 480), 0, {kLejosDerecha}},
    {"muy_a_la_derecha", Inserta("Excel.Sheet.8", 671, 480), 0, {kLejosDerecha}},
    {"libro_actual", Inserta("Excel.Sheet.12"), 0, {"El objeto que insertó no corresponde a un archivo de Excel."}},
    {"documento", Inserta("Word.Document.8"), 0, {"El objeto que insertó no corresponde a un archivo de Excel."}},
    {"imagen",
     [](BancoDiapo& b) {
         diapo::Presentation& p = b.Presentacion();
         // Same place and size as the object that scores 1 (650 and 480 points, 88.5 by 56.25), so
         // being a picture is what fails it.
         const std::string xml =
             "<p:pic><p:nvPicPr><p:cNvPr id=\"21\" name=\"Imagen 20\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill>"
             "<a:blip r:embed=\"rId9\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr><a:xfrm><a:off "
             "x=\"8255000\" y=\"6096000\"/><a:ext cx=\"1123950\" cy=\"714375\"/></a:xfrm><a:prstGeom prst=\"rect\">"
             "<a:avLst/></a:prstGeom></p:spPr></p:pic>";
         p.RaizDe(p.Slides().Item(2).Parte()).child("p:cSld").child("p:spTree").append_buffer(xml.data(), xml.size());
         p.Cambio();
     },
     0, {"El elemento que agregó no fué insertado como objeto."}},
    {"cuadro_de_texto",
     [](BancoDiapo& b) { b.Presentacion().Slides().Item(2).Shapes().AddTextbox(1, 650, 480, 60, 40); }, 0,
     {"El elemento que agregó no fué insertado como objeto."}},
    // The title is compared exactly.
    {"titulo_en_mayusculas",
     [](BancoDiapo& b) {
         // The object added next is the one that scores 1, which leaves the title as the sole
         // cause of the failure.
         b.Presentacion().Slides().Item(2).Shapes().Item(1).TextFrame().TextRange().Text("REPORTE SISMOLÓGICO");
         Inserta("Excel.Sheet.8")(b);
     },
     0, {"La diapositiva 2 no corresponde con la diapositiva REPORTE SISMOLÓGICO"}},
};

class Item010 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item010, Califica) { Comprueba(10, GetParam()); }
// gtest needs the generated names to be unique in the suite and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Item010, CasosDe(10, kCasos), NombreCaso);

// The preparation puts the workbook to insert in the candidate's documents.
TEST(Item010Preparacion, ElLibroEstaEnMisDocumentos) {
    BancoDiapo b;
    b.Escenario(10);
    EXPECT_TRUE(fs::exists(b.MisDocumentos() / "Datos sísmicos.xls"));
}

}  // namespace
