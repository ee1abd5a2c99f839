/*
 * Runs the click that makes an exam certificate and judges it by what comes out: the words and
 * their places in the PDF, the message boxes, the files handed to the viewer and the log. A test
 * builds a MundoConstancia, puts in result rows or its own Cat, sets the context, and calls Clic
 * last, since the click reads what is there at that moment. Clic returns the path of the written
 * file, or nothing when no certificate came out, so tests that read the PDF assert the path first.
 * Layout is checked in points from the top left corner, with TextoDeFila gathering the words near
 * a given height. RevisaEncabezado holds the header checks that the layout tests share.
 */
#include "candidate/constancia/constancia.hpp"

#include "candidate/constancia/ayudas_constancia.hpp"
#include "core/bitacora.hpp"
#include "platform/files/files.hpp"
#include "support/archivos.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tervoxa::constancia {
namespace {

using namespace prueba;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using pdf::prueba::Palabras;

// The name serves as the scratch folder's name. In a parameterized test it carries the case's
// suffix, as in TituloResultadoYColor/puntaje_700, so the cases of one test do not share a name.
std::string NombreDePrueba() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The header every page carries, whatever the run.
void RevisaEncabezado(const Pagina& p, int numero, const std::string& version = VersionDelPrograma()) {
    // The name and date expected here are those of an unchanged MundoConstancia; a test that sets
    // another gsNombreCompleto cannot use this helper.
    EXPECT_EQ(TextoDeFila(p, 180), "Microsoft Word");
    EXPECT_THAT(TextoDeFila(p, 230), HasSubstr("Nombre: María Fernanda Núñez López"));
    EXPECT_THAT(TextoDeFila(p, 230), HasSubstr("Fecha: 06/11/2013"));
    EXPECT_THAT(TextoDeFila(p, 255), HasSubstr("Puntaje:"));
    EXPECT_EQ(TextoDeFila(p, 290), "RESULTADOS POR CATEGORÍA");
    EXPECT_EQ(TextoDeFila(p, 317), "CATEGORÍAS Porcentaje");
    EXPECT_EQ(TextoDeFila(p, 820), "Página " + std::to_string(numero));
    EXPECT_EQ(TextoDeFila(p, 3), "Versión " + version + " (06-11-2013)");
    // Right-aligned boxes end 40 points from the page's right edge.
    const auto fecha = Todas(p, "06/11/2013");
    // There must be exactly one match: the version line writes the same day with dashes and in
    // parentheses, so it does not count. A failed ASSERT leaves this helper but not the calling
    // test, which goes on with its own checks.
    ASSERT_EQ(fecha.size(), 1u);
    EXPECT_NEAR(fecha[0].xMax, p.ancho - 40, 2);
    const auto porcentaje = Todas(p, "Porcentaje");
    ASSERT_EQ(porcentaje.size(), 1u);
    EXPECT_NEAR(porcentaje[0].xMax, p.ancho - 120, 2);
    // The plural picks the table's header; the title above it has the singular CATEGORÍA, which is
    // another word.
    EXPECT_NEAR(Todas(p, "CATEGORÍAS").at(0).xMin, 120, 2);
}

// Follows one training run from its rows to the viewer. The first argument of Clic is the number
// of the run's rows: 8 for Fuentes, 8 for Párrafos and 3 for Bordes make 19.
TEST(CertificadoEntrenamiento, EncabezadoTablaPorcentajesMensajeYShow) {
    MundoConstancia m(NombreDePrueba());
    // A nonzero value marks training, which changes the title and adds the time used to the
    // score's line; the simulation tests set 0 and expect neither.
    m.ctx->gbEntrenamiento = -1;
    // The two halves pin the rounding: a tie goes to the even neighbour, so 12.5 falls to 12 while
    // 87.5 rises to 88. Rounding halves up would print 13 for Fuentes.
    m.AgregaRes("Formato", "Fuentes", 1, 7);     // 12.5 -> 12
    m.AgregaRes("Formato", "Párrafos", 7, 1);    // 87.5 -> 88
    m.AgregaRes("Tablas", "Bordes", 2, 1);       // 66.67 -> 67
    // This row belongs to another voucher and must stay out of the table, which the search for
    // "Nada" below confirms.
    m.AgregaRes("Otro examen", "Nada", 1, 0, "0000-0000-0000-0000");

    const auto ruta = m.Clic(19, 850);
    ASSERT_TRUE(ruta);
    EXPECT_EQ(ruta->filename().string(), "Constancia Word María Fernanda Núñez López.pdf");
    EXPECT_EQ(ruta->parent_path(), m.Constancias());
    ASSERT_TRUE(fs::exists(*ruta));

    const auto paginas = Palabras(*ruta);
    ASSERT_EQ(paginas.size(), 1u);
    const auto& p = paginas[0];
    EXPECT_NEAR(p.ancho, 595, 1);
    EXPECT_NEAR(p.alto, 842, 1);
    RevisaEncabezado(p, 1);
    EXPECT_EQ(TextoDeFila(p, 140), "Prueba de Entrenamiento Tervoxa Nalvora");
    EXPECT_THAT(TextoDeFila(p, 255), HasSubstr("Tiempo Utilizado: 25:07"));
    EXPECT_THAT(TextoDeFila(p, 255), HasSubstr("Puntaje: 850 de 1000"));

    // Rows at iFila * 14 + 320: heading, its sub-categories, next heading.
    EXPECT_EQ(TextoDeFila(p, 334), "Formato");
    EXPECT_EQ(TextoDeFila(p, 348), "Fuentes 12 %");
    EXPECT_EQ(TextoDeFila(p, 362), "Párrafos 88 %");
    EXPECT_EQ(TextoDeFila(p, 376), "Tablas");
    EXPECT_EQ(TextoDeFila(p, 390), "Bordes 67 %");
    // The x positions tell the three columns apart: headings at 100, sub-categories indented to
    // 120, percentages at 430.
    EXPECT_NEAR(Todas(p, "Formato").at(0).xMin, 100, 2);
    EXPECT_NEAR(Todas(p, "Fuentes").at(0).xMin, 120, 2);
    EXPECT_NEAR(Todas(p, "12").at(0).xMin, 430, 2);
    EXPECT_EQ(TextoDePagina(p).find("Nada"), std::string::npos);

    // A single box means the success message came without any failure box beside it, and the
    // viewer must get the very path that the message names.
    ASSERT_EQ(m.headless->Cajas().size(), 1u);
    const auto& caja = m.headless->Cajas()[0];
    EXPECT_EQ(caja.estilo, forms::vbInformation);
    EXPECT_EQ(caja.titulo, "Tervoxa Nalvora");
    EXPECT_EQ(caja.texto, "Se generó el archivo " + ruta->string() +
                              "\r\nEn caso de no poder visualizarlo, verifique que la aplicación para leer archivos "
                              "PDF esté instalada de forma adecuada\r\nSolicite la ayuda del Administrador del "
                              "Centro de Certificación. ");
    EXPECT_THAT(m.abiertos, ElementsAre(ruta->string()));
}


// ---------------------------------------------------------------------------
// Simulation runs: the result line by the score, in its colour; the logo
// centred above the title.

struct CasoSimulacion {
    std::int16_t puntaje;
    const char* resultado;
    unsigned char r, g, b;
};

// The fixture holds no state of its own; it exists to carry the score with its expected wording
// and colour.
class CertificadoSimulacion : public ::testing::TestWithParam<CasoSimulacion> {};

// The colour of the most saturated or darkest pixel inside a word's box.
std::array<int, 3> TintaDe(const pdf::prueba::Imagen& img, const Palabra& w) {
    // White is the answer for a box without pixels. The box is in points and is used directly as
    // pixel indexes, so the image must be rendered at one pixel per point.
    std::array<int, 3> mejor{255, 255, 255};
    int distancia = -1;
    for (int y = static_cast<int>(w.yMin); y <= static_cast<int>(w.yMax) && y < img.alto; ++y)
        for (int x = static_cast<int>(w.xMin); x <= static_cast<int>(w.xMax) && x < img.ancho; ++x) {
            const unsigned char* p = img.Pixel(x, y);
            // The distance from white is the sum over the channels: 510 for pure red, 408 for (51,
            // 102, 204). Smoothed edge pixels are blends with white and score lower, so a pixel of
            // solid ink wins.
            const int d = (255 - p[0]) + (255 - p[1]) + (255 - p[2]);
            if (d > distancia) {
                distancia = d;
                mejor = {p[0], p[1], p[2]};
            }
        }
    return mejor;
}

TEST_P(CertificadoSimulacion, TituloResultadoYColor) {
    const auto caso = GetParam();
    MundoConstancia m(NombreDePrueba());
    m.ctx->gbEntrenamiento = 0;
    m.version = "2.0.5";  // as the window's version line has it
    m.AgregaRes("Formato", "Fuentes", 7, 3);
    const auto ruta = m.Clic(10, caso.puntaje);
    ASSERT_TRUE(ruta);
    const auto paginas = Palabras(*ruta);
    ASSERT_EQ(paginas.size(), 1u);
    const auto& p = paginas[0];
    RevisaEncabezado(p, 1, "2.0.5");
    EXPECT_EQ(TextoDeFila(p, 140), "Simulador Tervoxa Nalvora - Microsoft Office 2010");
    // The whole line is compared, so the result must come before the score and nothing may follow
    // it.
    EXPECT_EQ(TextoDeFila(p, 255),
              std::string(caso.resultado) + " Puntaje: " + std::to_string(caso.puntaje) + " de 1000");
    EXPECT_EQ(TextoDePagina(p).find("Tiempo"), std::string::npos);
    EXPECT_EQ(TextoDeFila(p, 348), "Fuentes 70 %");

    const auto img = pdf::prueba::Renderiza(*ruta, 1, m.carpeta / "pagina");
    const auto tinta = TintaDe(img, Todas(p, "Resultado:").at(0));
    // The margin of 40 per channel leaves room for smoothing in the rendering, yet keeps the blue
    // of a pass and the red of a failure well apart.
    EXPECT_NEAR(tinta[0], caso.r, 40);
    EXPECT_NEAR(tinta[1], caso.g, 40);
    EXPECT_NEAR(tinta[2], caso.b, 40);
    const auto negro = TintaDe(img, Todas(p, "Puntaje:").at(0));
    // The score shares its line with the coloured result but must be black itself. The limit of
    // 120 excludes both result colours, whose channels add up to 357 and 255.
    EXPECT_LT(negro[0] + negro[1] + negro[2], 120);

    // The logo: everything drawn above the title lies between 130 - 98 and
    // 130, centred on the page, 256 points wide.
    int xMin = img.ancho, xMax = -1, yMin = img.alto, yMax = -1;
    // The scan starts at 20 to skip the version line at the top edge and stops before the title's
    // row at 140.
    for (int y = 20; y < 133; ++y)
        for (int x = 0; x < img.ancho; ++x) {
            const unsigned char* px = img.Pixel(x, y);
            // Nearly white pixels, with an average of 235 or more, count as background. The bounds
            // start inverted, so the first drawn pixel sets all four; if none is drawn, xMax stays
            // at -1 and the assertion below stops the test.
            if (px[0] + px[1] + px[2] < 3 * 235) {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
                yMin = std::min(yMin, y);
                yMax = std::max(yMax, y);
            }
        }
    ASSERT_GE(xMax, 0) << "no logo drawn";
    EXPECT_NEAR((xMin + xMax) / 2.0, img.ancho / 2.0, 40);
    EXPECT_GE(yMin, 130 - 99);
    EXPECT_LE(yMax, 131);
    EXPECT_LE(xMax - xMin, 257);

    // A look at the page: build/salida-pruebas/pdf/constancia_.../constancia-1.png
    pdf::prueba::Ejecuta("pdftoppm -r 100 -png -f 1 -l 1 " + pdf::prueba::Entrecomillado(*ruta) + " " +
                         pdf::prueba::Entrecomillado(m.carpeta / "constancia"));
}

// The two scores stand on either side of the pass mark: 700 passes and 699 does not.
INSTANTIATE_TEST_SUITE_P(Puntajes, CertificadoSimulacion,
                         ::testing::Values(CasoSimulacion{700, "Resultado: APROBADO", 51, 102, 204},
                                           CasoSimulacion{699, "Resultado: NO APROBADO", 255, 0, 0}),
                         [](const auto& info) { return "puntaje_" + std::to_string(info.param.puntaje); });

// ---------------------------------------------------------------------------
// Pages: a heading that would lie below 750 opens a new page with the whole
// header; so does a sub-category row of a long category.

std::string Tema(int i) {
    // Two digits keep text order and number order the same, so a topic's row follows from its
    // number. Under one heading in row 1, topic i of the first page lies at (i + 1) * 14 + 320:
    // Tema 01 at 348, Tema 29 at 740.
    return std::string("Tema ") + (i < 10 ? "0" : "") + std::to_string(i);
}

// No word of the page lies between the table's last row and the page number.
void SinTextoSobreElPie(const Pagina& p) {
    // The band lies between the last row at 740 and the page number at 820. ADD_FAILURE does not
    // stop the loop, so each stray word is reported with its height.
    for (const auto& w : p.palabras) {
        if (w.yMin > 760 && w.yMin < 815) ADD_FAILURE() << "'" << w.texto << "' at " << w.yMin;
    }
}

// The heading Alfa and its 29 topics fill rows 1 to 30. Beta would be row 31, at 31 * 14 + 320 =
// 754, which is past 750, so it moves to page 2, where the rows count from 1 again and Beta lies
// at 334.
TEST(CertificadoPaginas, EncabezadoEnLaFila31AbrePagina2) {
    MundoConstancia m(NombreDePrueba());
    m.ctx->gbEntrenamiento = 0;
    for (int i = 1; i <= 29; ++i) m.AgregaRes("Alfa", Tema(i), 1, 0);
    m.AgregaRes("Beta", "Tema 01", 1, 1);
    const auto ruta = m.Clic(31, 967);
    ASSERT_TRUE(ruta);
    const auto paginas = Palabras(*ruta);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(TextoDeFila(paginas[0], 334), "Alfa");
    EXPECT_EQ(TextoDeFila(paginas[0], 348), "Tema 01 100 %");
    EXPECT_EQ(TextoDeFila(paginas[0], 740), "Tema 29 100 %");  // row 30
    SinTextoSobreElPie(paginas[0]);
    RevisaEncabezado(paginas[1], 2);
    EXPECT_EQ(TextoDeFila(paginas[1], 140), "Simulador Tervoxa Nalvora - Microsoft Office 2010");
    EXPECT_EQ(TextoDeFila(paginas[1], 334), "Beta");
    EXPECT_EQ(TextoDeFila(paginas[1], 348), "Tema 01 50 %");
    // Nothing may follow Beta's one topic, such as a row carried over from page 1.
    EXPECT_EQ(TextoDeFila(paginas[1], 362), "");
}

// Tema 30 would be row 31, at 754, so the break falls inside the category. Page 2 starts directly
// with that topic at 334, without repeating the heading Alfa, and Tema 35 comes sixth, at 6 * 14 +
// 320 = 404.
TEST(CertificadoPaginas, CategoriaLargaSigueEnPagina2) {
    MundoConstancia m(NombreDePrueba());
    for (int i = 1; i <= 35; ++i) m.AgregaRes("Alfa", Tema(i), 0, 1);
    const auto ruta = m.Clic(35, 0);
    ASSERT_TRUE(ruta);
    const auto paginas = Palabras(*ruta);
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(TextoDeFila(paginas[0], 740), "Tema 29 0 %");
    SinTextoSobreElPie(paginas[0]);
    RevisaEncabezado(paginas[1], 2);
    EXPECT_EQ(TextoDeFila(paginas[1], 334), "Tema 30 0 %");
    EXPECT_EQ(TextoDeFila(paginas[1], 404), "Tema 35 0 %");
}

// Fifteen headings with one topic each make exactly 30 rows, the last at 740. A full page must not
// open an empty second one.
TEST(CertificadoPaginas, TablaDe30FilasCabeEnUnaPagina) {
    MundoConstancia m(NombreDePrueba());
    for (int i = 1; i <= 15; ++i) m.AgregaRes("Cat " + Tema(i), "Sub", 1, 0);
    const auto ruta = m.Clic(15, 1000);
    ASSERT_TRUE(ruta);
    const auto paginas = Palabras(*ruta);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(TextoDeFila(paginas[0], 726), "Cat Tema 15");
    EXPECT_EQ(TextoDeFila(paginas[0], 740), "Sub 100 %");
}

// ---------------------------------------------------------------------------
// Shapes of Cat: missing count columns, nulls, both counts 0, a column
// named in another letter case.

struct CasoCat {
    // This text becomes part of the test's name, so it is limited to letters, digits and
    // underscores.
    const char* nombre;
    const char* columnas;
    // The values follow the order of `columnas`, because the INSERT names no columns.
    const char* valores;  // after IdExamen, categoria, SubCategoria
    const char* porcentaje;
};

class CertificadoCat : public ::testing::TestWithParam<CasoCat> {};

TEST_P(CertificadoCat, Porcentaje) {
    const auto caso = GetParam();
    MundoConstancia m(NombreDePrueba());
    m.CatComoTabla(caso.columnas);
    // The row goes straight into the table that replaced the view, under the run's voucher so that
    // the click finds it. The comma is added when there are values to follow; with none it would
    // leave a broken INSERT.
    m.Ejecuta(std::string("INSERT INTO Cat VALUES ('") + kVoucher + "', 'Formato', 'Fuentes'" +
              (std::string(caso.valores).empty() ? "" : ", ") + caso.valores + ")");
    const auto ruta = m.Clic(3, 1000);
    ASSERT_TRUE(ruta);
    const auto paginas = Palabras(*ruta);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(TextoDeFila(paginas[0], 334), "Formato");
    EXPECT_EQ(TextoDeFila(paginas[0], 348), std::string("Fuentes ") + caso.porcentaje);
    // The one box is the success message: odd shapes of Cat must not raise an error along the way.
    EXPECT_EQ(m.headless->Cajas().size(), 1u);
}

// A missing or null count is taken as 0, and 0 of 0 gives 0 % instead of a division error. Column
// names match by exact case: "correcto" is not found, so the result is 0 of 5 and not 50 %. The
// last case swaps the columns: by name it is 1 of 8, 12.5 rounded to 12, where reading by position
// would give 88.
INSTANTIATE_TEST_SUITE_P(
    Formas, CertificadoCat,
    ::testing::Values(CasoCat{"sin_incorrecto", "Correcto INTEGER", "3", "100 %"},
                      CasoCat{"sin_conteos", "", "", "0 %"},
                      CasoCat{"ambos_cero", "Correcto INTEGER, Incorrecto INTEGER", "0, 0", "0 %"},
                      CasoCat{"nulos", "Correcto INTEGER, Incorrecto INTEGER", "NULL, NULL", "0 %"},
                      CasoCat{"correcto_nulo", "Correcto INTEGER, Incorrecto INTEGER", "NULL, 4", "0 %"},
                      CasoCat{"otra_mayuscula", "correcto INTEGER, Incorrecto INTEGER", "5, 5", "0 %"},
                      CasoCat{"uno_de_ocho", "Incorrecto INTEGER, Correcto INTEGER", "7, 1", "12 %"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Res has a row, but for another voucher, so the run itself is empty. The click then ends quietly,
// unlike a failure, which also returns nothing but shows a box.
TEST(CertificadoSinFilas, NiArchivoNiCajaNiVisor) {
    MundoConstancia m(NombreDePrueba());
    m.AgregaRes("Formato", "Fuentes", 1, 0, "0000-0000-0000-0000");
    EXPECT_FALSE(m.Clic(1, 1000));
    EXPECT_TRUE(m.ArchivosEnConstancias().empty());
    EXPECT_TRUE(m.headless->Cajas().empty());
    EXPECT_TRUE(m.abiertos.empty());
}

// ---------------------------------------------------------------------------
// File names.

TEST(CertificadoArchivo, CopiasNumeradasYHuecoRellenado) {
    MundoConstancia m(NombreDePrueba());
    m.AgregaRes("Formato", "Fuentes", 1, 0);
    const std::string base = std::string("Constancia Word ") + kNombre;
    std::vector<std::string> nombres;
    for (int i = 0; i < 3; ++i) {
        const auto r = m.Clic(1, 1000);
        ASSERT_TRUE(r);
        nombres.push_back(r->filename().string());
    }
    EXPECT_THAT(nombres, ElementsAre(base + ".pdf", base + " (Copia 1).pdf", base + " (Copia 2).pdf"));
    // With the first copy gone, the next click takes the lowest free number instead of counting on
    // to 3. Four clicks thus leave three files, while the viewer was asked four times.
    fs::remove(m.Constancias() / (base + " (Copia 1).pdf"));
    const auto r = m.Clic(1, 1000);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->filename().string(), base + " (Copia 1).pdf");
    EXPECT_EQ(m.ArchivosEnConstancias().size(), 3u);
    EXPECT_EQ(m.abiertos.size(), 4u);
    // Each file is a whole certificate of its own.
    EXPECT_EQ(Palabras(*r).size(), 1u);
}

// Separators, control characters and pairs of dots become underscores, while a single dot, as in
// "J. R.", stays. A replaced character leaves an underscore instead of vanishing, so two dots with
// a formatting character between them cannot close up into "..".
TEST(CertificadoArchivo, NombreLimpio) {
    const std::string enie = "ñ";
    std::string largo;
    for (int i = 0; i < 150; ++i) largo += enie;  // 300 bytes
    // The limit is 200 bytes, cut at a character's start: 150 two-byte letters keep 100 of them,
    // but with "a" in front byte 200 would be half a letter, so 199 bytes remain. The name with a
    // zero byte gives its length, since a plain literal would end there. One literal is split
    // before "fdp" because f would be read as part of the hex escape.
    struct Caso {
        std::string nombre, esperado;
    } casos[] = {
        {"Ana María Pérez", "Ana María Pérez"},
        {"J. R. López", "J. R. López"},
        {"../../../etc/x", "_________etc_x"},
        {"a\\b/c", "a_b_c"},
        {"..", "__"},
        {"Ana\tMaría\r\nPérez", "Ana_María__Pérez"},
        {std::string("x\0y", 3), "x_y"},
        {largo, largo.substr(0, 200)},
        {"a" + largo, "a" + largo.substr(0, 198)},  // never half a character
        // Bidirectional formatting characters would show the name reordered.
        {"Ana\xE2\x80\xAE" "fdp.exe", "Ana_fdp.exe"},
        {"\xE2\x81\xA6x\xE2\x81\xA9y\xE2\x80\x8Fz\xE2\x80\x8E", "_x_y_z_"},
        {"\xE2\x80\xAA.\xE2\x80\xAB.", "_._."},
        {"\xE2\x80\x94", "\xE2\x80\x94"},  // a dash of the same block stays
    };
    for (const auto& c : casos) EXPECT_EQ(NombreParaArchivo(c.nombre), c.esperado) << c.nombre;
}

// A certificate that cannot be written says so: the failure's box and log
// line, never a silent nothing.
TEST(CertificadoArchivo, UnNombreQueNoCabeFallaConMensaje) {
    MundoConstancia m(NombreDePrueba());
    m.AgregaRes("Formato", "Fuentes", 1, 0);
    // Set after the world is built, to replace the name it was given.
    m.ctx->gsNombreCompleto = std::string(65534, 'a');
    EXPECT_FALSE(m.Clic(1, 1000));
    EXPECT_TRUE(m.ArchivosEnConstancias().empty());
    EXPECT_TRUE(m.abiertos.empty());
    // The empty result alone could also mean a run without rows; the box and the log line are what
    // tell a failure apart.
    ASSERT_EQ(m.headless->Cajas().size(), 1u);
    EXPECT_NE(m.headless->Cajas()[0].texto.find("frmResultados: CmdGen_Click"), std::string::npos)
        << m.headless->Cajas()[0].texto;
    EXPECT_NE(tervoxa::soporte::Lee(RutaBitacora(*m.ctx)).find("; frmResultados; CmdGen_Click; 64; 0\r\n"),
              std::string::npos);
}

TEST(CertificadoArchivo, NombreConRutaNoSaleDeConstancias) {
    MundoConstancia m(NombreDePrueba());
    m.AgregaRes("Formato", "Fuentes", 1, 0);
    std::string largo;
    for (int i = 0; i < 200; ++i) largo += "é";
    // The names share one folder on purpose. "../../fuera" and its backslash form both clean to
    // "______fuera", so the second becomes "(Copia 1)"; four clicks still give four files.
    for (const std::string& nombre : std::vector<std::string>{"../../fuera", "/tmp/fuera", "..\\..\\fuera", largo}) {
        m.ctx->gsNombreCompleto = nombre;
        const auto r = m.Clic(1, 1000);
        ASSERT_TRUE(r) << nombre;
        EXPECT_EQ(r->parent_path(), m.Constancias());
        EXPECT_TRUE(fs::exists(*r));
        // 255 bytes is the usual limit for a file name on Linux, and it has to hold the prefix,
        // the cleaned name, a copy number and the extension together.
        EXPECT_LE(r->filename().string().size(), 255u);
    }
    // From Constancias, one folder up is programa and two up is carpeta, the places a name with
    // ".." would aim at.
    EXPECT_FALSE(fs::exists(m.carpeta / "fuera"));
    EXPECT_FALSE(fs::exists(m.carpeta / "programa" / "fuera"));
    EXPECT_EQ(m.ArchivosEnConstancias().size(), 4u);
    // The certificate prints the name as the candidate gave it.
    m.ctx->gsNombreCompleto = "../../fuera";
    const auto r = m.Clic(1, 1000);
    ASSERT_TRUE(r);
    // The third file with this cleaned name, after the two from the loop, hence "(Copia 2)".
    EXPECT_EQ(r->filename().string(), "Constancia Word ______fuera (Copia 2).pdf");
    EXPECT_THAT(TextoDeFila(Palabras(*r).at(0), 230), HasSubstr("Nombre: ../../fuera"));
}

// A long name stays on the page and clear of the date and of the rows
// around it: whole, shrunk or over more lines as it needs, at a size one can
// read. The short name of the other tests stays on the date's line at 14.
TEST(CertificadoNombre, UnNombreLargoNoTocaLaFechaNiSaleDeLaPagina) {
    std::string nombre200;
    while (nombre200.size() < 200) nombre200 += "Gutiérrez Hernández de la Fuente ";
    // The phrase takes 35 bytes, so byte 200 is the blank after "de" in the sixth repeat. The cut
    // splits no accented letter, and the blank becomes an "a", which makes the last word "dea".
    nombre200.resize(200);
    nombre200.back() = 'a';  // a registered name is trimmed
    // From short to hard: a name that fits, a common long one, two unbroken words of the widest
    // letters, and 200 bytes of many words.
    const std::string nombres[] = {kNombre, "María de los Ángeles Gutiérrez Hernández de la Fuente",
                                   std::string(50, 'W') + " " + std::string(50, 'M'), nombre200};
    for (const std::string& nombre : nombres) {
        SCOPED_TRACE(nombre);
        MundoConstancia m(NombreDePrueba());
        m.ctx->gsNombreCompleto = nombre;
        m.AgregaRes("Formato", "Fuentes", 1, 1);
        const auto ruta = m.Clic(2, 500);
        ASSERT_TRUE(ruta);
        const auto p = Palabras(*ruta).at(0);
        const auto fecha = Todas(p, "Fecha:");
        ASSERT_EQ(fecha.size(), 1u);
        // The name's words: between the program's name and the next row, not the date's.
        std::vector<Palabra> delNombre, otras;
        for (const Palabra& w : p.palabras) {
            // The band lies between the row at 180 and the score's row at 255. A word must fit in
            // it entirely; one that leaves it lands in `otras`, and the comparison of the full
            // name below fails.
            const bool enFranja = w.yMin >= 198 && w.yMax <= 254 && w.texto != "Fecha:" && w.texto != "06/11/2013";
            (enFranja ? delNombre : otras).push_back(w);
        }
        std::string leido;
        for (const Palabra& w : delNombre) leido += (leido.empty() ? "" : " ") + w.texto;
        // Words are joined with one blank, so the name may wrap between words, but a word broken
        // in two, cut short or out of order shows up here.
        EXPECT_EQ(leido, "Nombre: " + nombre);
        for (const Palabra& w : delNombre) {
            EXPECT_GE(w.xMin, 0);
            EXPECT_LE(w.xMax, p.ancho);
            EXPECT_GE(w.yMax - w.yMin, 5) << w.texto;  // 6 points or more
            // Two boxes overlap when they cross on both axes. The comparisons are strict, so boxes
            // that merely share an edge pass.
            for (const Palabra& o : otras)
                EXPECT_FALSE(w.xMin < o.xMax && o.xMin < w.xMax && w.yMin < o.yMax && o.yMin < w.yMax)
                    << w.texto << " toca " << o.texto;
            // This holds for each line of a wrapped name, including lines above or below the
            // date's own.
            EXPECT_LT(w.xMax, fecha[0].xMin) << w.texto;
        }
    }
}

}  // namespace
}  // namespace tervoxa::constancia
