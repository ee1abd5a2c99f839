// The routines over the whole document: its properties against the
// references, and the built-in cover page it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/conversion.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "text/prueba_texto.hpp"
#include "text/rutinas_documento.hpp"

namespace {

using namespace prueba_texto;
namespace et = tervoxa::escenarios_texto;

// A table of `filas` x `columnas` empty cells, and a paragraph after it;
// the cells of its first row shaded by `sombreado` (a <w:shd>).
std::string Tabla(int filas, int columnas, const std::string& sombreado = {}) {
    std::string t = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>";
    for (int j = 0; j < columnas; ++j) t += "<w:gridCol w:w=\"1000\"/>";
    t += "</w:tblGrid>";
    for (int i = 0; i < filas; ++i) {
        t += "<w:tr>";
        // Only row 0 takes the shading. Each cell still gets an empty paragraph, since
        // WordprocessingML requires a cell to end in one.
        for (int j = 0; j < columnas; ++j)
            t += "<w:tc><w:tcPr><w:tcW w:w=\"1000\" w:type=\"dxa\"/>" + (i == 0 ? sombreado : "") + "</w:tcPr><w:p/></w:tc>";
        t += "</w:tr>";
    }
    // The empty paragraph keeps joined tables apart: Tabla(3, 1) + Tabla(1, 1) must count as two
    // tables, and Word shows two adjacent ones as one.
    return t + "</w:tbl>" + et::Parrafo("");
}
// The first row of the cover page "Austero": accent 2 darkened by a quarter.
const std::string kSombreadoAustero =
    "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"943634\" w:themeFill=\"accent2\" w:themeFillShade=\"BF\"/>";

// A paragraph anchoring a floating rectangle with the alternative text
// `descr` and `relleno` (its fill and line).
std::string Dibujo(int id, const std::string& descr, const std::string& relleno) {
    // The same number serves as the drawing's id and in its name, so shapes joined in one body
    // need different ids. `descr` goes into the XML unescaped: a quote, an ampersand or an angle
    // bracket in it would break the markup.
    const std::string i = std::to_string(id);
    return "<w:p><w:r><w:drawing>"
           "<wp:anchor xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
           "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" relativeHeight=\"1\" behindDoc=\"0\" "
           "locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
           "<wp:positionH relativeFrom=\"page\"><wp:posOffset>0</wp:posOffset></wp:positionH>"
           "<wp:positionV relativeFrom=\"page\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
           "<wp:extent cx=\"914400\" cy=\"914400\"/><wp:wrapNone/>"
           "<wp:docPr id=\"" + i + "\" name=\"Forma " + i + "\" descr=\"" + descr + "\"/>"
           "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
           "<a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
           "<wps:wsp xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
           "<wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"914400\" cy=\"914400\"/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>" + relleno + "</wps:spPr><wps:bodyPr/>"
           "</wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r></w:p>";
}
// A floating rectangle, white unless `color` (RRGGBB) names its pattern's
// background.
std::string Forma(int id, const std::string& descr = {}, const std::string& color = {}) {
    // The colour goes into the pattern's background, not into a solid fill: Forma(1, "", "FF0000")
    // is a 5 % black pattern over red. The empty default gives plain white instead.
    return Dibujo(id, descr,
                  color.empty() ? "<a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
                                : "<a:pattFill prst=\"pct5\"><a:fgClr><a:srgbClr val=\"000000\"/></a:fgClr>"
                                  "<a:bgClr><a:srgbClr val=\"" + color + "\"/></a:bgClr></a:pattFill>");
}
// A floating rectangle whose pattern's background is the system's
// background colour, outlined in `linea` (RRGGBB).
std::string FormaDelSistema(int id, const std::string& linea) {
    // The outline is 9525 EMU wide, that is 0.75 pt. Its colour is what separates Puzzle (FFFFFF)
    // from Mosaico (000000) when the shape stands alone; with two white shapes after it, the
    // colour no longer matters.
    return Dibujo(id, {},
                  "<a:pattFill prst=\"pct5\"><a:fgClr><a:srgbClr val=\"000000\"/></a:fgClr><a:bgClr>"
                  "<a:sysClr val=\"background\" lastClr=\"004E98\"/></a:bgClr></a:pattFill>"
                  "<a:ln w=\"9525\"><a:solidFill><a:srgbClr val=\"" + linea + "\"/></a:solidFill></a:ln>");
}
std::string Formas(int n) {
    std::string r;
    for (int i = 1; i <= n; ++i) r += Forma(i);
    return r;
}

struct Documento {
    // `app` has to stay declared before `doc`: members are initialised in that order, and the
    // initialiser of `doc` opens the document through `app`.
    texto::Application app;
    texto::Document* doc;
    explicit Documento(const std::string& cuerpo, const std::function<void(texto::Document&)>& ajusta = {})
        : doc(&app.Documents().Open("Portada.docx", et::Documento(cuerpo + et::Parrafo("Texto."), ajusta))) {}
};

TEST(TipodePortada, LaPortadaPorSusFormasTablasYColores) {
    // The message is compared whole, so this text must equal the routine's to the letter; a change
    // to one needs the same change to the other.
    const std::string m = "Mofdificó alguna de las características de la portada";
    const auto tipo = [](const char* n) { return std::string("Insertó una portada de tipo ") + n; };
    // With no shape, the number of tables and their sizes decide, and for a 2 x 2 table also the
    // first row's shading: it must be the theme's accent 2 with shade BF, as the same colour given
    // by value stays Anual. One shape is told by its alternative text, fill and line. With three,
    // the first shape's fill and the size of a single table count, while two tables still give
    // Exposición. Five are Contraste with or without a table. Two or six shapes match no cover and
    // expect `m`.
    const struct {
        const char* caso;
        std::string cuerpo;
        std::string veredicto;
    } casos[] = {
        {"sin_formas_ni_tablas", "", m},
        {"pilas", Tabla(3, 1), tipo("Pilas")},
        {"pilas_sin_una_fila", Tabla(2, 1), m},
        {"anual", Tabla(2, 2), tipo("Anual")},
        {"austero", Tabla(2, 2, kSombreadoAustero), tipo("Austero")},
        {"anual_de_acento_sin_oscurecer",
         Tabla(2, 2, "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"C0504D\" w:themeFill=\"accent2\"/>"), tipo("Anual")},
        {"anual_del_mismo_color_por_valor", Tabla(2, 2, "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"943634\"/>"),
         tipo("Anual")},
        {"pilas_sombreada_como_austero", Tabla(3, 1, kSombreadoAustero), tipo("Pilas")},
        {"una_tabla_de_otra_forma", Tabla(4, 3), m},
        {"conservador", Tabla(6, 1) + Tabla(1, 1), tipo("Conservador")},
        {"linea_lateral", Tabla(3, 1) + Tabla(1, 1), tipo("Línea lateral")},
        {"dos_tablas_de_otra_forma", Tabla(3, 1) + Tabla(2, 2), m},
        {"tres_tablas", Tabla(1, 1) + Tabla(1, 1) + Tabla(1, 1), m},
        {"alfabeto", Forma(1, "Relleno: " + textocal::RellenoAlfabeto()), tipo("Alfabeto")},
        {"alfabeto_en_mayusculas", Forma(1, UCase(textocal::RellenoAlfabeto())), tipo("Alfabeto")},
        {"cubiculos", Forma(1, "Portada"), tipo("Cubículos")},
        {"relleno_incompleto", Forma(1, textocal::RellenoAlfabeto().substr(1)), tipo("Cubículos")},
        {"una_forma_de_otro_color", Forma(1, "", "FF0000"), m},
        {"puzzle", FormaDelSistema(1, "FFFFFF"), tipo("Puzzle")},
        {"mosaico", FormaDelSistema(1, "000000"), tipo("Mosaico")},
        {"dos_formas", Formas(2), m},
        {"moderno", Formas(3) + Tabla(8, 1), tipo("Moderno")},
        {"sobrepasar", Formas(3) + Tabla(1, 1), tipo("Sobrepasar")},
        {"tres_formas_otra_tabla", Formas(3) + Tabla(2, 2), m},
        {"exposicion", Formas(3), tipo("Exposición")},
        {"exposicion_con_dos_tablas", Formas(3) + Tabla(1, 1) + Tabla(1, 1), tipo("Exposición")},
        {"tres_formas_de_otro_color", Forma(1, "", "C00000") + Forma(2) + Forma(3), m},
        {"movimiento", FormaDelSistema(1, "FFFFFF") + Forma(2) + Forma(3), tipo("Movimiento")},
        {"movimiento_sin_importar_la_linea", FormaDelSistema(1, "000000") + Forma(2) + Forma(3), tipo("Movimiento")},
        {"rayas", Formas(4), tipo("Rayas")},
        {"contraste", Formas(5), tipo("Contraste")},
        {"contraste_con_tablas", Formas(5) + Tabla(2, 2), tipo("Contraste")},
        {"seis_formas", Formas(6), m},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Documento d(k.cuerpo);
        BancoTexto b;
        // A leftover text, so that a routine that added to `mensaje` or left it alone would fail
        // the comparison.
        std::string mensaje = "anterior";
        textocal::TipodePortada(b.Ctx(), *d.doc, mensaje);
        EXPECT_EQ(mensaje, k.veredicto);
        EXPECT_EQ(b.Ctx().gsProcedimiento, "TipodePortada");
    }
}

TEST(TipodePortada, ElRellenoDelAlfabetoSonLasFilasDelTeclado) {
    // The three keyboard rows make 26 letters, so 18 full rounds reach position 468. There one
    // round lacks its "qwe" and has 23 letters, up to 491; a full round and 22 letters more (10 +
    // 9 + 3, ending in "zxc") give 539. Plain repetition would have "qwertyuiop" at 468 and fail.
    // The cover check depends on the whole string: without its first letter the shape reads as
    // Cubículos.
    const std::string r = textocal::RellenoAlfabeto();
    EXPECT_EQ(r.size(), 539u);
    EXPECT_TRUE(r.starts_with("qwertyuiopasdfghjklzxcvbnmqwerty"));
    EXPECT_EQ(r.substr(468, 23), "rtyuiopasdfghjklzxcvbnm");
    EXPECT_TRUE(r.ends_with("zxcvbnmqwertyuiopasdfghjklzxc"));
}

// Every property counts: the references against the document with each of
// the eight changed in turn, and with none changed.
TEST(EsElDocumentoOriginal, CadaPropiedadCuenta) {
    // Each value carries its property's number, so a reference read from the wrong property shows
    // at once.
    const auto estampa = [](texto::Document& d) {
        for (long n : {1L, 2L, 3L, 4L, 5L, 18L, 21L}) d.BuiltInDocumentProperties(n, "valor " + std::to_string(n));
    };
    Documento d("", estampa);
    BancoTexto b;
    const textocal::PropiedadesDocumento referencias = textocal::PropiedadesDe(*d.doc);
    // The array does not follow the numeric order: property 3 comes first and property 1 last.
    // Stored references depend on these positions.
    EXPECT_EQ(referencias[0], "valor 3");
    EXPECT_EQ(referencias[7], "valor 1");
    // The unchanged set must match first; otherwise the refusals in the loop would prove nothing.
    EXPECT_TRUE(textocal::EsElDocumentoOriginal(b.Ctx(), *d.doc, referencias));
    for (std::size_t k = 0; k < referencias.size(); ++k) {
        SCOPED_TRACE(k);
        // A fresh copy in each pass leaves exactly one entry altered. Appending a letter changes
        // an entry even when it is empty, so the check also holds for a property the document was
        // not given.
        textocal::PropiedadesDocumento otras = referencias;
        otras[k] += "x";
        EXPECT_FALSE(textocal::EsElDocumentoOriginal(b.Ctx(), *d.doc, otras));
    }
    // Never set references are no match for a document that has properties.
    EXPECT_FALSE(textocal::EsElDocumentoOriginal(b.Ctx(), *d.doc, {}));
}

}  // namespace
