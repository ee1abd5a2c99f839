// Scenario of item 57: one floating picture near the top-left corner of its
// paragraph (0.05 pt down, 0.35 pt left, measured from the paragraph and the
// column); the candidate places it 2.5 cm below and 11 cm right of the
// margin.
#include "office/xml/relaciones.hpp"
#include "scenarios/lamina_png.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// A square-wrapped picture, 144 x 108 points, of the image @IMG@ names.
constexpr const char* kImagen =
    "<w:r><w:drawing>"
    "<wp:anchor xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\" relativeHeight=\"1\" "
    "behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
    "<wp:positionH relativeFrom=\"column\"><wp:posOffset>-4445</wp:posOffset></wp:positionH>"
    "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>635</wp:posOffset></wp:positionV>"
    "<wp:extent cx=\"1828800\" cy=\"1371600\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
    "<wp:wrapSquare wrapText=\"bothSides\"/><wp:docPr id=\"1\" name=\"Imagen 1\"/>"
    "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
    "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
    "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
    "<pic:nvPicPr><pic:cNvPr id=\"1\" name=\"Imagen 1\"/><pic:cNvPicPr/></pic:nvPicPr>"
    "<pic:blipFill><a:blip r:embed=\"@IMG@\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
    "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"1371600\"/></a:xfrm>"
    "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
    "</wp:anchor></w:drawing></w:r>";
}  // namespace

// Builds the body with a placeholder where the picture's relationship id belongs, then fills it in
// from the callback given to Documento, because the id exists only once the image part has been
// related to the document part.
void Escenario057(std::string& bytes) {
    // The picture run shares its paragraph with the text, so the vertical offset counts from that
    // paragraph and the square wrap acts on its sentences. Offsets are in EMU, 12700 to the point:
    // 635 is 0.05 pt and -4445 is -0.35 pt.
    const std::string cuerpo =
        Parrafo("Excursión a la sierra", "Ttulo1") +
        "<w:p>" + std::string(kImagen) +
        "<w:r><w:t>La excursión sale el sábado a las 7:00 desde la plaza principal y regresa el domingo por la "
        "tarde. Lleve ropa abrigadora, agua y calzado cómodo para caminar.</w:t></w:r></w:p>" +
        Parrafo("El costo incluye transporte, hospedaje y alimentos.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        opc::Paquete& p = d.Paquete();
        // 192 by 144 has the same 4:3 ratio as the extent in kImagen (1828800 by 1371600 EMU), so
        // the stretch fill does not distort the picture; change them together.
        p.PonerBytes("/word/media/image1.png", escenarios::lamina::Png(192, 144, 0xE2F0D9, 0xC5E0B4, 0x548235));
        // An OPC package needs a content type for every part, here given through the png
        // extension.
        p.PonerTipoPorExtension("png", "image/png");
        std::string tipo(xml::kRel);
        tipo.append("image");
        // The target must match the part name stored above.
        const std::string id = xml::Relacionar(p, d.ParteDocumento(), tipo, "/word/media/image1.png");
        // Takes the first a:blip in the body, which is the only one here. pugixml compares
        // prefixes literally, so the query depends on kImagen spelling it "a:".
        pugi::xml_node blip = d.Cuerpo().select_node(".//a:blip").node();
        // Replaces @IMG@; on a missing node or attribute pugixml does nothing, leaving the
        // placeholder without an error.
        blip.attribute("r:embed").set_value(id.c_str());
        // The id was written straight into the XML tree, so the document is told of the change
        // explicitly.
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
