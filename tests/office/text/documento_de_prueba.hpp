#pragma once
// Documents written by hand as an editor writes them: the body given as
// XML (inside <w:body>), with a styles part, an external hyperlink
// relationship (rId9) and a part no view knows about.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "office/opc/paquete.hpp"
#include "office/opc/zip_de_prueba.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::prueba {

inline constexpr const char* kNsDocumento =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:x=\"urn:tervoxa:raro\"";

// `estilos` goes inside <w:styles> after a default "Normal" style;
// `numeracion` and `tema` are whole parts, left out when empty.
inline std::string DocumentoAMano(std::string_view cuerpo, std::string_view estilos = {},
                                  std::string_view tipoPrincipal =
                                      "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
                                  std::string_view numeracion = {}, std::string_view tema = {}) {
    std::string tipos =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"";
    tipos.append(tipoPrincipal).append("\"/>"
        "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "</Types>");
    const char* rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
        "</Relationships>";
    std::string docRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" Target=\"http://ejemplo.com/\" TargetMode=\"External\"/>";
    if (!numeracion.empty()) {
        docRels += "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering\" Target=\"numbering.xml\"/>";
    }
    if (!tema.empty()) {
        docRels += "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme\" Target=\"theme/theme1.xml\"/>";
    }
    docRels += "</Relationships>";
    // Built by appending (chains of + on temporaries upset GCC's bounds warnings).
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document ";
    doc.append(kNsDocumento).append("><w:body>").append(cuerpo);
    doc.append("<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/></w:sectPr></w:body></w:document>");
    std::string est = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                      "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                      "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>";
    est.append(estilos).append("</w:styles>");
    std::vector<std::pair<std::string, std::string>> partes = {{"[Content_Types].xml", tipos},
                     {"_rels/.rels", rels},
                     {"word/_rels/document.xml.rels", docRels},
                     {"word/document.xml", doc},
                     {"word/styles.xml", est},
                     {"custom/desconocido.xml", "<raro xmlns=\"urn:tervoxa:raro\">sin tocar</raro>"}};
    if (!numeracion.empty()) partes.emplace_back("word/numbering.xml", std::string(numeracion));
    if (!tema.empty()) partes.emplace_back("word/theme/theme1.xml", std::string(tema));
    return ZipCrudo(partes);
}

// A package with one more XML part, related from the main part
// (`desdeDocumento`) or from the package.
inline std::string ConParte(const std::string& bytes, const std::string& parte, const std::string& xmlTexto,
                            const std::string& tipoRel, bool desdeDocumento) {
    auto p = opc::Paquete::DesdeMemoria(bytes);
    opc::ParsearXmlSeguro(p.NuevaXml(parte, "application/xml"), xmlTexto, parte);
    if (desdeDocumento) xml::Relacionar(p, "/word/document.xml", tipoRel, parte);
    else p.AgregarRelacion("/", tipoRel, parte.substr(1));
    return p.AMemoria();
}

// A package with custom properties: the mark of a final document and
// "Cuenta" = 7.
inline std::string ConPropiedadesPersonalizadas(const std::string& bytes) {
    return ConParte(bytes, "/docProps/custom.xml",
                    "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties\" "
                    "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">"
                    "<property fmtid=\"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}\" pid=\"2\" name=\"_MarkAsFinal\"><vt:bool>true</vt:bool></property>"
                    "<property fmtid=\"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}\" pid=\"3\" name=\"Cuenta\"><vt:i4>7</vt:i4></property>"
                    "</Properties>",
                    std::string(opc::tipos::RelPropiedadesPersonalizadas), false);
}

// A package with more XML parts related from the main part, each by a
// relationship of type kRel + `tipo` ("header", "footnotes"); every
// `marca` written in the main part ("@H1@") becomes that relationship's id.
struct ParteNueva {
    std::string marca;
    std::string parte;
    std::string xml;
    std::string tipo;
};
inline std::string ConPartes(const std::string& bytes, const std::vector<ParteNueva>& partes) {
    auto p = opc::Paquete::DesdeMemoria(bytes);
    auto doc = p.Bytes("/word/document.xml");
    for (const auto& n : partes) {
        opc::ParsearXmlSeguro(p.NuevaXml(n.parte, "application/xml"), n.xml, n.parte);
        auto id = xml::Relacionar(p, "/word/document.xml", std::string(xml::kRel) + n.tipo, n.parte);
        for (auto i = doc.find(n.marca); !n.marca.empty() && i != std::string::npos; i = doc.find(n.marca, i)) {
            doc.replace(i, n.marca.size(), id);
        }
    }
    p.PonerBytes("/word/document.xml", doc);
    return p.AMemoria();
}

// A document of `antes` (body XML) followed by a paragraph holding an
// embedded object of program `progId` shown as an icon: `datos` is its
// embedded file, `imagen` its picture (a part named image1.<extension>).
inline std::string ConObjetoIncrustado(std::string_view antes, const std::string& progId, const std::string& datos,
                                       const std::string& imagen, const std::string& extension) {
    std::string cuerpo(antes);
    cuerpo += "<w:p><w:r><w:object w:dxaOrig=\"1440\" w:dyaOrig=\"960\"><v:shape id=\"_x0000_i1025\" type=\"#_x0000_t75\" "
              "style=\"width:72pt;height:48pt\" o:ole=\"\"><v:imagedata r:id=\"@IMG@\" o:title=\"\"/></v:shape>"
              "<o:OLEObject Type=\"Embed\" ProgID=\"";
    cuerpo += progId;
    cuerpo += "\" ShapeID=\"_x0000_i1025\" DrawAspect=\"Icon\" ObjectID=\"_1234\" r:id=\"@OLE@\"/></w:object></w:r></w:p>";
    auto p = opc::Paquete::DesdeMemoria(DocumentoAMano(cuerpo));
    auto imagenParte = "/word/media/image1." + extension;
    p.PonerBytes("/word/embeddings/oleObject1.bin", datos);
    p.PonerTipoPorExtension("bin", "application/vnd.openxmlformats-officedocument.oleObject");
    p.PonerBytes(imagenParte, imagen);
    p.PonerTipoPorExtension(extension, extension == "png" ? "image/png" : "image/x-" + extension);
    std::string tipoOle(xml::kRel), tipoImagen(xml::kRel);
    tipoOle += "oleObject";
    tipoImagen += "image";
    auto doc = p.Bytes("/word/document.xml");
    doc.replace(doc.find("@IMG@"), 5, xml::Relacionar(p, "/word/document.xml", tipoImagen, imagenParte));
    doc.replace(doc.find("@OLE@"), 5, xml::Relacionar(p, "/word/document.xml", tipoOle, "/word/embeddings/oleObject1.bin"));
    p.PonerBytes("/word/document.xml", doc);
    return p.AMemoria();
}

// A paragraph of plain runs: P("Hola") is <w:p><w:r><w:t>Hola</w:t></w:r></w:p>.
inline std::string P(std::string_view texto) {
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + std::string(texto) + "</w:t></w:r></w:p>";
}

// An OLE compound file with one entry named `entrada`: as a directory
// entry (a 128-byte entry after the 512-byte header, its name length 64
// bytes in), or with `comoEntrada` false only as text inside a stream's
// data. CompuestoCon("EncryptionInfo") is how an encrypted package (a
// document with a password to open) begins.
inline std::string CompuestoCon(const char* entrada, bool comoEntrada = true) {
    std::string ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    ole.resize(comoEntrada ? 512 : 520, '\0');  // the header; a stream's data need not be aligned
    std::string e;
    for (const char* c = entrada; *c; ++c) e += std::string{*c, '\0'};
    std::size_t largo = e.size() + 2;
    e.resize(128, '\0');
    if (comoEntrada) e[64] = static_cast<char>(largo);
    return ole + e;
}

}  // namespace tervoxa::prueba
