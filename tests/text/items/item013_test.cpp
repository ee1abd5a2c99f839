/*
 * Grades item 13, which has two rows: the SmartArt graphic with its added shapes, and the text
 * INICIO in the right shape. SmartArt builds the drawing part, relates it to the document and then
 * has GraficoEnLinea place the graphic in the first paragraph. The other cases put a picture or
 * bare text there, to separate a wrong graphic from none.
 */
#include <map>

#include "office/opc/paquete.hpp"
#include "office/xml/relaciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// An inline graphic in the document's first paragraph (`datos` goes inside
// its <a:graphicData uri="...">).
void GraficoEnLinea(texto::Document& d, std::string_view uri, std::string_view datos) {
    const std::string run = "<w:r><w:drawing><wp:inline><wp:extent cx=\"5486400\" cy=\"3200400\"/>"
                            "<wp:docPr id=\"1\" name=\"Diagrama 1\"/><a:graphic><a:graphicData uri=\"" +
                            std::string(uri) + "\">" + std::string(datos) +
                            "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
    // The fragment is parsed directly into the paragraph. Its wp: and a: prefixes are not declared
    // in it, which pugixml accepts because it treats them as plain parts of the names.
    d.Cuerpo().child("w:p").append_buffer(run.data(), run.size());
    d.MarcarCambiado();
}

// A SmartArt graphic whose drawing has `formas` shapes, the text of each
// given by `textos` (shape number → text; the rest have none).
std::function<void(BancoTexto&)> SmartArt(int formas, std::map<int, std::string> textos) {
    // The map is captured by value, so the function still owns its texts when the test runs it
    // later.
    return [formas, textos](BancoTexto& b) {
        auto& d = b.Documento();
        std::string dibujo = "<dsp:drawing xmlns:dsp=\"http://schemas.microsoft.com/office/drawing/2008/diagram\" "
                             "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><dsp:spTree>";
        // Counting starts at 1 because `i` is both the shape's id and its key in `textos`.
        // SmartArt(13, {{13, "INICIO"}}) writes thirteen shapes with text in the last one only; a
        // key above `formas` would be ignored.
        for (int i = 1; i <= formas; ++i) {
            dibujo += "<dsp:sp><dsp:nvSpPr><dsp:cNvPr id=\"" + std::to_string(i) +
                      "\" name=\"\"/></dsp:nvSpPr><dsp:spPr><a:prstGeom prst=\"ellipse\"/></dsp:spPr>"
                      "<dsp:txBody><a:bodyPr/><a:p>";
            // The lookup comes first because at() throws for a shape without text. The text is
            // inserted unescaped, so it must not contain & or an opening angle bracket.
            if (textos.count(i)) dibujo += "<a:r><a:t>" + textos.at(i) + "</a:t></a:r>";
            dibujo += "</a:p></dsp:txBody></dsp:sp>";
        }
        dibujo += "</dsp:spTree></dsp:drawing>";
        const std::string parte = "/word/diagrams/drawing1.xml";
        opc::ParsearXmlSeguro(d.Paquete().NuevaXml(parte, "application/vnd.ms-office.drawingml.diagramDrawing+xml"),
                              dibujo, parte);
        xml::Relacionar(d.Paquete(), d.ParteDocumento(),
                        "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing", parte);
        // The r:dm written here is empty, so the graphic itself names no part; the drawing is tied
        // to the document by the relationship added above.
        GraficoEnLinea(d, "http://schemas.openxmlformats.org/drawingml/2006/diagram", "<dgm:relIds r:dm=\"\"/>");
    };
}

// Expected in the second row when the first fails on the graphic. With nine shapes the score is 0
// although INICIO stands in the ninth, since the text is then not graded.
constexpr const char* kIncisoAnterior = "Al haber un error en el inciso anterior, este inciso no se evalúa.";

class Item013 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item013, Califica) { Comprueba(13, GetParam()); }

// Each row with an empty diagnosis is worth one point: {"", ""} goes with 2, and a right graphic
// with the text "Fin" goes with 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item013,
    CasosDe(13, {
        Caso{"intacto",
             nullptr,
             0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada.",
              "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"ciclo_con_dos_formas_e_inicio", SmartArt(13, {{13, "INICIO"}}), 2, {"", ""}},
        Caso{"inicio_en_minusculas", SmartArt(13, {{13, "inicio"}}), 2, {"", ""}},
        Caso{"otro_texto", SmartArt(13, {{13, "Fin"}}), 1, {"", "El texto agregado (Fin) no es el solicitado."}},
        Caso{"texto_en_otra_forma", SmartArt(13, {{1, "INICIO"}}), 1,
             {"", "No agregó el texto INICIO o no lo hizo en el lugar indicado."}},
        Caso{"sin_agregar_formas", SmartArt(9, {{9, "INICIO"}}), 0,
             {"No agregó dos formas al gráfico SmartArt.", kIncisoAnterior}},
        Caso{"una_imagen_en_lugar_del_grafico",
             [](BancoTexto& b) {
                 // Same inline frame as the SmartArt cases but with the picture URI, so a graphic
                 // is found and fails by its type.
                 GraficoEnLinea(b.Documento(), "http://schemas.openxmlformats.org/drawingml/2006/picture",
                                "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"Imagen\"/></pic:nvPicPr></pic:pic>");
             },
             0, {"El gráfico SmartArt que agregó no es de tipo CICLO RADIAL.", kIncisoAnterior}},
        // Text and no graphic: nothing to inspect, both sub-items wrong and logged.
        Caso{"solo_texto",
             [](BancoTexto& b) {
                 b.Documento().Cuerpo().child("w:p").append_child("w:r").append_child("w:t").text().set("INICIO");
                 b.Documento().MarcarCambiado();
             },
             0,
             {"No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que trabaja "
              "la tarea.",
              "No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que trabaja "
              "la tarea."},
             {"no existe"}}}),
    NombreCaso);

}  // namespace
