// Item 12: OFFICELOGO.bmp inserted on slide 1 as an object, not as an icon,
// in the upper left corner.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// `xml` (a shape element) appended to slide 1's shapes, as the editor
// writes what the candidate inserted.
std::function<void(BancoDiapo&)> Inserta(std::string xml) {
    // The fragment is parsed in a document of its own and then copied, so a malformed one is
    // noticed before the slide is touched.
    return [=](BancoDiapo& b) {
        diapo::Presentation& p = b.Presentacion();
        pugi::xml_document d;
        const std::string ns =
            " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
            " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
            " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
        // The wrapper x carries the namespace declarations and gives the fragment a root. On
        // failure ASSERT_TRUE leaves this lambda alone: the failure is recorded, nothing is
        // appended and the caller goes on.
        ASSERT_TRUE(d.load_string(("<x" + ns + ">" + xml + "</x>").c_str()));
        // The first child of x is the shape, so a second element in `xml` would be ignored.
        // append_copy makes a deep copy, which lets `d` be destroyed on return.
        p.RaizDe(p.Slides().Item(1).Parte())
            .child("p:cSld")
            .child("p:spTree")
            .append_copy(d.first_child().first_child());
        p.Cambio();
    };
}

// Gives the offset and extent without the element around them, since a graphic frame wants them in
// p:xfrm and a picture in a:xfrm. All four values are in points.
std::string Caja(double izq, double arriba, double ancho, double alto) {
    // The cast drops what is left after the product and keeps decimals out of the text: 88.5
    // points give 1123950 and 56.25 give 714375.
    const auto emu = [](double puntos) { return std::to_string(static_cast<long long>(puntos * 12700)); };
    return "<a:off x=\"" + emu(izq) + "\" y=\"" + emu(arriba) + "\"/><a:ext cx=\"" + emu(ancho) + "\" cy=\"" +
           emu(alto) + "\"/>";
}

// An embedded object of `programa` in a box of these points.
std::function<void(BancoDiapo&)> Objeto(std::string programa, double izq, double arriba, double ancho, double alto) {
    // The object carries no showAsIcon attribute, so the cases that tell an icon from an open
    // object differ in the size of the box and nothing else.
    return Inserta(
        "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"40\" name=\"Objeto 3\"/><p:cNvGraphicFramePr/><p:nvPr/>"
        "</p:nvGraphicFramePr><p:xfrm>" +
        Caja(izq, arriba, ancho, alto) +
        "</p:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/presentationml/2006/ole\">"
        "<p:oleObj progId=\"" +
        programa + "\" r:id=\"rId9\"><p:embed/></p:oleObj></a:graphicData></a:graphic></p:graphicFrame>");
}

// The bitmap inserted as a picture instead.
const auto kImagen = Inserta(
    "<p:pic><p:nvPicPr><p:cNvPr id=\"40\" name=\"Imagen 3\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill>"
    "<a:blip r:embed=\"rId9\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr><a:xfrm>" +
    Caja(0, 0, 150, 90) + "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr></p:pic>");

// Left and top may reach 50 points; a top of 50.5 or a left of 51 fails, and with both at 300 the
// top is the one reported. A box of 88.5 by 56.25 counts as an icon, while 88.5 by 60 does not, so
// both measures must match. Paint.Picture and Package are accepted as programs.
const Caso kCasos[] = {
    {"intacto",
     nullptr,
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"imagen_de_paint_en_la_esquina", Objeto("Paint.Picture", 10, 12, 150, 90), 1, {""}},
    {"paquete_en_el_origen", Objeto("Package", 0, 0, 150, 90), 1, {""}},
    {"en_los_limites", Objeto("Package", 50, 50, 150, 90), 1, {""}},
    {"como_icono_en_la_esquina",
     Objeto("Package", 0, 0, 88.5, 56.25),
     0,
     {"El objeto que insertó corresponde a un archivo imagen, pero seleccionó la casilla de mostrar como icono."}},
    {"solo_el_ancho_de_un_icono", Objeto("Package", 0, 0, 88.5, 60), 1, {""}},
    {"como_imagen", kImagen, 0, {"El elemento que agregó no fué insertado como objeto."}},
    {"otro_objeto",
     Objeto("Word.Document.12", 0, 0, 150, 90),
     0,
     {"El objeto que insertó no corresponde a un archivo de imagen."}},
    {"abajo",
     Objeto("Paint.Picture", 10, 50.5, 150, 90),
     0,
     {"El objeto se encuentra horizontalmente alejado del borde superior de la diapositiva."}},
    {"a_la_derecha",
     Objeto("Paint.Picture", 51, 10, 150, 90),
     0,
     {"El objeto se encuentra verticalmente alejado del borde izquierdo de la diapositiva."}},
    {"abajo_y_a_la_derecha",
     Objeto("Paint.Picture", 300, 300, 150, 90),
     0,
     {"El objeto se encuentra horizontalmente alejado del borde superior de la diapositiva."}},
    {"titulo_en_minusculas",
     [](BancoDiapo& b) {
         // Letter case in the title is forgiven here, unlike in item 10: "ofi-centro" still scores
         // 1 once a valid object is added.
         b.Presentacion().Slides().Item(1).Shapes().Item(1).TextFrame().TextRange().Text("ofi-centro");
         Objeto("Package", 0, 0, 150, 90)(b);
     },
     1,
     {""}},
    {"otro_titulo",
     [](BancoDiapo& b) { b.Presentacion().Slides().Item(1).Shapes().Item(1).TextFrame().TextRange().Text("Oficinas"); },
     0,
     {"La diapositiva 1 no corresponde con la diapositiva OFI-CENTRO."}},
};

class Item012 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item012, Califica) { Comprueba(12, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item012, CasosDe(12, kCasos), NombreCaso);

// The preparation leaves slide 1 alone, with its title and subtitle.
TEST(Item012Preparacion, QuedaSoloLaDiapositiva1) {
    // A fresh bench with nothing inserted, so the counts are those of the prepared scenario
    // itself.
    BancoDiapo b;
    b.Escenario(12);
    EXPECT_EQ(b.Presentacion().Slides().Count(), 1);
    EXPECT_EQ(b.Presentacion().Slides().Item(1).Shapes().Count(), 2);
}

}  // namespace
