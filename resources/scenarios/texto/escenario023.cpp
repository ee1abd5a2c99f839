// Scenario of item 23: a one-page portrait report with a picture in a
// paragraph of its own in the middle; the bookmark "e12" stands just before
// it. The candidate puts the picture alone on a landscape page (page breaks
// before and after it, the picture's page landscape): three pages.
#include "office/xml/relaciones.hpp"
#include "scenarios/lamina_png.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// An inline picture, 180 x 120 points, of the image the relationship @IMG@ names.
constexpr const char* kImagen =
    "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:bookmarkStart w:id=\"0\" w:name=\"e12\"/>"
    "<w:bookmarkEnd w:id=\"0\"/><w:r><w:drawing>"
    "<wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"2286000\" cy=\"1524000\"/>"
    "<wp:docPr id=\"1\" name=\"Imagen 1\"/>"
    "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
    "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
    "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
    "<pic:nvPicPr><pic:cNvPr id=\"1\" name=\"Imagen 1\"/><pic:cNvPicPr/></pic:nvPicPr>"
    "<pic:blipFill><a:blip r:embed=\"@IMG@\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
    "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2286000\" cy=\"1524000\"/></a:xfrm>"
    "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
    "</wp:inline></w:drawing></w:r></w:p>";
}  // namespace

void Escenario023(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Informe de ventas del primer trimestre", "Ttulo1") +
        Parrafo("Las ventas del primer trimestre crecieron un 12 % respecto del mismo periodo del año anterior. "
                "La región norte aportó la mayor parte del crecimiento.") +
        Parrafo("La gráfica siguiente resume las ventas de cada mes:") + kImagen +
        Parrafo("Comentarios", "Ttulo2") +
        Parrafo("Para el segundo trimestre se espera mantener el ritmo de crecimiento con la apertura de dos "
                "sucursales nuevas.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        opc::Paquete& p = d.Paquete();
        p.PonerBytes("/word/media/image1.png",
                     escenarios::lamina::Png(240, 160, 0xDEEAF6, 0xBDD7EE, 0x2F5597));
        p.PonerTipoPorExtension("png", "image/png");
        std::string tipo(xml::kRel);  // built by appending: chains of + upset GCC's bounds warnings
        tipo.append("image");
        const std::string id =
            xml::Relacionar(p, d.ParteDocumento(), tipo, "/word/media/image1.png");
        pugi::xml_node blip = d.Cuerpo().select_node(".//a:blip").node();
        blip.attribute("r:embed").set_value(id.c_str());
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
