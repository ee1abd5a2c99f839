/*
 * Checks the helpers that work on links between package parts: relative targets, lookups by
 * relationship id or type, adding and removing links, and choosing an unused part name. Most tests
 * build a package in memory and write its relationships as raw XML, so a target that names no part
 * or an external link can be put before the lookups. The tests that add links read them back
 * through the package and through ParteDeRelacion, so writing and reading have to agree on ids and
 * paths.
 */
#include "office/xml/relaciones.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

using tervoxa::opc::Paquete;
namespace xml = tervoxa::xml;

namespace {

constexpr const char* kTipoImagen = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

std::string Rel(const std::string& id, const std::string& tipo, const std::string& destino) {
    return "<Relationship Id='" + id + "' Type='" + tipo + "' Target='" + destino + "'/>";
}

// A package with the given parts (empty bytes) and the relationships of
// `origen` written as they are given.
Paquete ConRelaciones(std::string_view origen, std::string relaciones, std::initializer_list<const char*> partes) {
    Paquete p;
    p.PonerBytes(origen, "<x/>");
    // Empty content is enough because the lookups depend on the part being there, not on what it
    // holds.
    for (auto n : partes) p.PonerBytes(n, "");
    // The package derives the name itself, so the XML lands where its own lookups read. For
    // /xl/worksheets/sheet1.xml that is /xl/worksheets/_rels/sheet1.xml.rels.
    p.PonerBytes(Paquete::NombreDeRelaciones(origen),
                 "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" +
                     std::move(relaciones) + "</Relationships>");
    return p;
}

}  // namespace

TEST(RutaRelativa, DeUnaParteAOtraYDeVuelta) {
    struct Caso {
        const char* origen;
        const char* destino;
        const char* ruta;
    } casos[] = {
        {"/xl/workbook.xml", "/xl/styles.xml", "styles.xml"},                                      // same folder
        {"/xl/workbook.xml", "/xl/worksheets/sheet1.xml", "worksheets/sheet1.xml"},                // a folder below
        {"/xl/worksheets/sheet1.xml", "/xl/drawings/drawing1.xml", "../drawings/drawing1.xml"},    // a sibling folder
        {"/xl/drawings/drawing1.xml", "/xl/media/fotos/image1.png", "../media/fotos/image1.png"},  // nested
        {"/ppt/slides/sub/slide1.xml", "/ppt/media/image1.png", "../../media/image1.png"},         // two up
        {"/xl/workbook.xml", "/docProps/core.xml", "../docProps/core.xml"},  // to the root's folders
        {"/word/document.xml", "/foto.png", "../foto.png"},                  // a part at the root
        {"/", "/xl/workbook.xml", "xl/workbook.xml"},                        // the package's own
        {"xl/workbook.xml", "xl/theme/theme1.xml", "theme/theme1.xml"},      // names without the slash
        {"/xl/a.xml", "/xl/a.xml", "a.xml"},                                 // itself
    };
    // Every row is checked both ways: the path is computed, then resolved again from the same
    // source. From /xl/worksheets/sheet1.xml to /xl/drawings/drawing1.xml the shared folder is
    // /xl, so one folder is left with ".." before going down into drawings.
    for (const auto& c : casos) {
        EXPECT_EQ(xml::RutaRelativa(c.origen, c.destino), c.ruta) << c.origen << " -> " << c.destino;
        // The expected side is normalized because one row gives its names without the leading
        // slash, while the resolved name is in the package's canonical form.
        EXPECT_EQ(Paquete::Resolver(c.origen, c.ruta), Paquete::Normalizar(c.destino)) << c.origen << " -> " << c.ruta;
    }
}

TEST(Relaciones, ParteDeRelacionPorIdSoloSiLaParteEsta) {
    auto p = ConRelaciones("/xl/drawings/drawing1.xml",
                           "<Relationship Id='rId1' Type='t' Target='../media/image1.png'/>"
                           "<Relationship Id='rId2' Type='t' Target='/xl/media/image2.png'/>"  // from the root
                           "<Relationship Id='rId3' Type='t' Target='../media/falta.png'/>"
                           "<Relationship Id='rId4' Type='t' Target='https://ejemplo.mx/' TargetMode='External'/>",
                           {"/xl/media/image1.png", "/xl/media/image2.png"});
    // Relative targets start from the folder of this part, so "../media/image1.png" leaves
    // /xl/drawings and gives /xl/media/image1.png.
    const std::string origen = "/xl/drawings/drawing1.xml";
    EXPECT_EQ(xml::ParteDeRelacion(p, origen, "rId1"), "/xl/media/image1.png");
    EXPECT_EQ(xml::ParteDeRelacion(p, origen, "rId2"), "/xl/media/image2.png");
    EXPECT_EQ(xml::ParteDeRelacion(p, origen, "rId3"), std::nullopt);  // names no part
    EXPECT_EQ(xml::ParteDeRelacion(p, origen, "rId4"), std::nullopt);  // external
    // An id that is not in the list gives no value, the same answer as a missing or external
    // target.
    EXPECT_EQ(xml::ParteDeRelacion(p, origen, "rId9"), std::nullopt);
    // A source without a relationships part is not an error either; it simply has no links.
    EXPECT_EQ(xml::ParteDeRelacion(p, "/xl/sin_relaciones.xml", "rId1"), std::nullopt);
}

TEST(Relaciones, ParteRelacionadaPorTipo) {
    // The common prefix of the relationship types, held as a std::string so that the short names
    // can be appended with +.
    const std::string oficina(xml::kRel);
    // Three entries are of type theme, and the first two lead nowhere: rId2 is external and rId3
    // names a part that is absent. The search has to go on to rId4, whose type uses another
    // namespace but ends in the same segment.
    auto p = ConRelaciones(
        "/xl/workbook.xml",
        Rel("rId1", "urn:x/customXmlProps", "props.xml") +
            Rel("rId2", oficina + "theme", "https://x/' TargetMode='External") +
            Rel("rId3", oficina + "theme", "theme/falta.xml") +
            Rel("rId4", "http://purl.oclc.org/ooxml/officeDocument/relationships/theme", "theme/theme1.xml") +
            Rel("rId5", oficina + "styles", "styles.xml"),
        {"/xl/props.xml", "/xl/theme/theme1.xml", "/xl/styles.xml"});
    // The first one that leads to a part, whatever namespace its type is in.
    EXPECT_EQ(xml::ParteRelacionada(p, "/xl/workbook.xml", "theme"), "/xl/theme/theme1.xml");
    EXPECT_EQ(xml::ParteRelacionada(p, "/xl/workbook.xml", "styles"), "/xl/styles.xml");
    // The name is a whole last segment of the type.
    EXPECT_EQ(xml::ParteRelacionada(p, "/xl/workbook.xml", "les"), std::nullopt);
    // The last segment of rId1's type is customXmlProps, so a match on its ending alone would
    // wrongly return props.xml.
    EXPECT_EQ(xml::ParteRelacionada(p, "/xl/workbook.xml", "Props"), std::nullopt);
    // The full type text is not accepted as a name, even though it equals the stored type exactly.
    EXPECT_EQ(xml::ParteRelacionada(p, "/xl/workbook.xml", "urn:x/customXmlProps"), std::nullopt);
    EXPECT_EQ(xml::ParteRelacionada(p, "/xl/workbook.xml", "chart"), std::nullopt);
    // The plural form skips the same external and absent targets, so three theme entries leave one
    // part.
    EXPECT_EQ(xml::PartesRelacionadas(p, "/xl/workbook.xml", "theme"),
              std::vector<std::string>{"/xl/theme/theme1.xml"});
    EXPECT_TRUE(xml::PartesRelacionadas(p, "/xl/workbook.xml", "chart").empty());
}

TEST(Relaciones, PartesRelacionadasEnElOrdenDeLasRelaciones) {
    auto p = ConRelaciones("/xl/worksheets/sheet1.xml",
                           "<Relationship Id='rId3' Type='urn:t/table' Target='../tables/table2.xml'/>"
                           "<Relationship Id='rId1' Type='urn:t/drawing' Target='../drawings/drawing1.xml'/>"
                           "<Relationship Id='rId2' Type='urn:t/table' Target='../tables/table1.xml'/>"
                           "<Relationship Id='rId4' Type='urn:t/table' Target='../tables/falta.xml'/>",
                           {"/xl/tables/table1.xml", "/xl/tables/table2.xml", "/xl/drawings/drawing1.xml"});
    // The order is that of the entries in the XML, not of ids or part names: rId3 with table2
    // comes before rId2 with table1. The drawing is left out by its type and rId4 because its part
    // is absent.
    EXPECT_EQ(xml::PartesRelacionadas(p, "/xl/worksheets/sheet1.xml", "table"),
              (std::vector<std::string>{"/xl/tables/table2.xml", "/xl/tables/table1.xml"}));
}

TEST(Relaciones, RelacionarDaUnIdNuevoYUnaRutaRelativa) {
    struct Caso {
        const char* ids;  // the ids the part uses already
        const char* nuevo;
    } casos[] = {
        {"", "rId1"},
        {"rId1 rId2", "rId3"},
        {"rId2 rId7 rId3", "rId8"},     // past the highest, not into a gap
        {"rIdFoto R5 imagen", "rId1"},  // ids of other shapes do not count
        {"rId0009 rId2", "rId10"},
        {"rId2147483647", "rId2147483648"},        // beyond a 32-bit count
        {"rId18446744073709551615 rId1", "rId2"},  // a number too big to step past
        {"rId99999999999999999999999 rId4", "rId5"},
    };
    // The new id is one more than the highest usable number among ids of the form rId plus digits.
    // "rId0009 rId2" reads as 9 and 2 and gives rId10.
    for (const auto& c : casos) {
        std::string rels, ids = c.ids;
        std::set<std::string> usados;
        // Splits the ids at spaces. find returns npos for the last word, so min cuts it back to
        // the size and the step past it ends the loop. "rId1 rId2" gives the ranges 0 to 4 and 5
        // to 9, then stops at 10; an empty text adds no relationships.
        for (std::size_t i = 0; i < ids.size();) {
            auto j = std::min(ids.find(' ', i), ids.size());
            usados.insert(ids.substr(i, j - i));
            rels += "<Relationship Id='" + ids.substr(i, j - i) + "' Type='t' Target='otra.xml'/>";
            i = j + 1;
        }
        auto p = ConRelaciones("/xl/drawings/drawing1.xml", rels, {"/xl/drawings/otra.xml", "/xl/media/image1.png"});
        auto id = xml::Relacionar(p, "/xl/drawings/drawing1.xml", kTipoImagen, "/xl/media/image1.png");
        EXPECT_EQ(id, c.nuevo) << c.ids;
        // Holds whatever the expected column says: the new id must not be one the part already
        // uses.
        EXPECT_EQ(usados.count(id), 0u) << c.ids;
        auto r = p.RelacionPorId("/xl/drawings/drawing1.xml", id);
        // Ends the test here when nothing is found, because r is dereferenced below.
        ASSERT_TRUE(r) << c.ids;
        // The stored target is relative to the drawing, although the call was given an absolute
        // part name.
        EXPECT_EQ(r->destino, "../media/image1.png");
        EXPECT_EQ(r->tipo, kTipoImagen);
        EXPECT_FALSE(r->externo);
        EXPECT_EQ(xml::ParteDeRelacion(p, "/xl/drawings/drawing1.xml", id), "/xl/media/image1.png");
    }
}

TEST(Relaciones, RelacionarVariasVecesNoRepiteIds) {
    Paquete p;
    // The sheet starts with no relationships part, so the first call has to create it and each
    // later call has to see the ids written before.
    p.PonerBytes("/xl/worksheets/sheet1.xml", "<x/>");
    std::set<std::string> ids;
    for (int i = 0; i < 5; ++i) {
        std::string parte = "/xl/media/image" + std::to_string(i) + ".png";
        p.PonerBytes(parte, "");
        auto id = xml::Relacionar(p, "/xl/worksheets/sheet1.xml", kTipoImagen, parte);
        // insert reports false in second when the id was already in the set.
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_EQ(xml::ParteDeRelacion(p, "/xl/worksheets/sheet1.xml", id), parte);
    }
    // The relationships part was created with its content type.
    EXPECT_EQ(p.TipoDeContenido("/xl/worksheets/_rels/sheet1.xml.rels"),
              "application/vnd.openxmlformats-package.relationships+xml");
}

TEST(Relaciones, ParteLibreTomaElPrimerNumeroSinUsar) {
    Paquete p;
    // Numbering starts at 1 when no such part exists.
    EXPECT_EQ(xml::ParteLibre(p, "/xl/charts/chart", ".xml"), "/xl/charts/chart1.xml");
    p.PonerBytes("/xl/charts/chart1.xml", "");
    p.PonerBytes("/xl/charts/chart3.xml", "");
    // Unlike relationship ids, part numbers fill gaps: with chart1 and chart3 present, chart2 is
    // the answer.
    EXPECT_EQ(xml::ParteLibre(p, "/xl/charts/chart", ".xml"), "/xl/charts/chart2.xml");
    p.PonerBytes("/xl/charts/chart2.xml", "");
    EXPECT_EQ(xml::ParteLibre(p, "/xl/charts/chart", ".xml"), "/xl/charts/chart4.xml");
    p.PonerBytes("/XL/Media/Image1.PNG", "");  // part names ignore case
    EXPECT_EQ(xml::ParteLibre(p, "/xl/media/image", ".png"), "/xl/media/image2.png");
}

TEST(Relaciones, QuitarRelacionSoloQuitaEsaId) {
    auto p = ConRelaciones("/ppt/presentation.xml",
                           Rel("rId1", kTipoImagen, "media/a.png") + Rel("rId2", kTipoImagen, "media/b.png"),
                           {"/ppt/media/a.png", "/ppt/media/b.png"});
    xml::QuitarRelacion(p, "/ppt/presentation.xml", "rId1");
    xml::QuitarRelacion(p, "/ppt/presentation.xml", "rId9");  // not there: nothing happens
    xml::QuitarRelacion(p, "/ppt/otra.xml", "rId1");          // no relationships at all
    auto rels = p.Relaciones("/ppt/presentation.xml");
    // Stops before rels[0] is read if the removal took too much or too little.
    ASSERT_EQ(rels.size(), 1u);
    EXPECT_EQ(rels[0].id, "rId2");
    EXPECT_TRUE(p.Existe("/ppt/media/a.png"));  // the part itself stays
}
