// Scenario of item 11: an article with one floating picture aligned left
// relative to the margin; the candidate aligns it right.
#include "office/opc/paquete.hpp"
#include "office/xml/relaciones.hpp"
#include "scenarios/lamina_png.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// The paragraph that anchors the picture (its relationship id is put in for @IMG@).
constexpr const char* kAncla =
    "<w:p><w:r><w:drawing xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
    "<wp:anchor distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\" relativeHeight=\"2\" "
    "behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">"
    "<wp:simplePos x=\"0\" y=\"0\"/>"
    "<wp:positionH relativeFrom=\"margin\"><wp:align>left</wp:align></wp:positionH>"
    "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
    "<wp:extent cx=\"1524000\" cy=\"1143000\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
    "<wp:wrapSquare wrapText=\"bothSides\"/><wp:docPr id=\"1\" name=\"Imagen 1\"/>"
    "<wp:cNvGraphicFramePr/>"
    "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
    "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
    "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
    "<pic:nvPicPr><pic:cNvPr id=\"1\" name=\"Imagen 1\"/><pic:cNvPicPr/></pic:nvPicPr>"
    "<pic:blipFill><a:blip r:embed=\"@IMG@\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
    "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1524000\" cy=\"1143000\"/></a:xfrm>"
    "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
    "</wp:anchor></w:drawing></w:r>"
    "<w:r><w:t xml:space=\"preserve\">El colibrí es el ave más pequeña del continente americano: algunas especies "
    "pesan menos de dos gramos y baten las alas hasta ochenta veces por segundo.</w:t></w:r></w:p>";
}  // namespace

// The body is assembled as text first, with the picture's anchor still holding the @IMG@ mark. The
// real relationship id exists only after the image is stored in the package, so the callback
// passed to Documento stores it, relates it and then replaces the mark.
void Escenario011(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Los colibríes", "Ttulo1") + kAncla +
        Parrafo("Su metabolismo es el más rápido entre los animales de sangre caliente; para sostenerlo visitan "
                "cientos de flores al día y beben néctar varias veces su propio peso.") +
        Parrafo("En México viven más de cincuenta especies, muchas de ellas migratorias, que recorren miles de "
                "kilómetros entre los bosques del norte y las selvas del sur.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        opc::Paquete& p = d.Paquete();
        const std::string imagen = "/word/media/image1.png";
        // The bitmap is 160 by 120 pixels, matching the extent in kAncla: 1524000 / 9525 = 160 and
        // 1143000 / 9525 = 120, at 9525 EMU per pixel (96 dpi). Changing one size without the
        // other scales or distorts the picture.
        p.PonerBytes(imagen, escenarios::lamina::Png(160, 120, 0x3A7D44, 0xE3B23C, 0x1F3B57));
        // An OPC package must declare a content type for its parts; this covers the image through
        // its extension.
        p.PonerTipoPorExtension("png", "image/png");
        std::string tipo(xml::kRel);  // appended: GCC's bounds warnings dislike + on temporaries
        tipo += "image";
        // The relationship belongs to the document part because r:embed is looked up among the
        // relationships of the part that contains it.
        const std::string id = xml::Relacionar(p, d.ParteDocumento(), tipo, imagen);
        // pugixml matches names as written, prefix included, so this query depends on kAncla using
        // exactly a:blip and r:embed. The node set is collected before the loop, so overwriting
        // the attribute it was matched by does not disturb the iteration.
        for (pugi::xpath_node n : d.Cuerpo().select_nodes("//a:blip[@r:embed='@IMG@']"))
            n.node().attribute("r:embed").set_value(id.c_str());
        // The id was written straight into the XML tree, so the document is told of the change
        // explicitly.
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
