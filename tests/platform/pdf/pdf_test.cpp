/*
 * Runs the PDF writer through whole documents and judges the result from outside, by reading the
 * file back with poppler as words with positions, document facts or pixels. The fixture's Nuevo
 * creates a writer with two fonts and remembers the file path, and Caja fills in a text box with
 * common defaults. A document is made in a fixed order: PDFCreate, then fonts and images, NewPage,
 * drawing, and PDFClose, which is the step that writes the file. Positions are in points from the
 * top left, so expected values follow directly from each box's Top, Left, Width and Height.
 * Separate tests cover number rounding, refused calls and the launching of the viewer.
 */
#include "platform/pdf/pdf.hpp"

#include "platform/pdf/ayudas.hpp"
#include "runtime/error.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <unistd.h>
#include <fstream>
#include <limits>

#include "support/errores.hpp"

namespace tervoxa::pdf {
namespace {

using namespace prueba;
namespace fs = std::filesystem;

// Colours as Windows colour values: red + 256 green + 65536 blue.
constexpr long kAzul = 0xCC6633;  // RGB 51, 102, 204
constexpr long kRojo = 255;
// The same value, 210, in all three channels gives a light grey, 0xD2D2D2.
constexpr long kGris = 210 + 256 * 210 + 65536 * 210;
// The largest valid colour; LlamadasNoValidas checks that the next value, 0x1000000, is refused.
constexpr long kBlanco = 0xFFFFFF;

using soporte::NumeroDeError;

// A writer whose Show only notes the file it was asked to open.
class EscritorPdf : public ::testing::Test {
protected:
    void SetUp() override {
        carpeta_ = CarpetaDePrueba(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    // PDFCreate has to come before the fonts, because Fonts() on a writer without a document is an
    // error. archivo_ holds only the latest name, so a second call in the same test makes the
    // checks look at the second file.
    std::unique_ptr<cPDF> Nuevo(const std::string& nombre) {
        auto pdf = std::make_unique<cPDF>([this](const std::string& ruta) { abiertos_.push_back(ruta); });
        archivo_ = carpeta_ / nombre;
        pdf->PDFCreate(archivo_.string());
        pdf->Fonts().Add("F1", Times_Italic, WinAnsiEncoding);
        pdf->Fonts().Add("F2", Helvetica, WinAnsiEncoding);
        return pdf;
    }

    // The font is F2, which Nuevo registers, and the height is 10 points, so with vMiddle the text
    // is centred on top + 5. Tests that need another font, height or margin change the returned
    // copy.
    static CajaDeTexto Caja(double top, double left, double width, std::string texto, int tam, int halign,
                            long color = 0, int valign = vMiddle) {
        CajaDeTexto c;
        c.Top = top;
        c.Left = left;
        c.Height = 10;
        c.Width = width;
        c.Text = std::move(texto);
        c.FontName = "F2";
        c.FontSize = tam;
        c.hAlign = halign;
        c.vAlign = valign;
        c.TextColor = color;
        c.Border = 0;
        c.BorderColor = kBlanco;
        c.FillBox = false;
        return c;
    }

    fs::path carpeta_;
    fs::path archivo_;
    std::vector<std::string> abiertos_;
};

// Halves go to the even neighbour: 169.5 and 170.5 both give 170, while 98.5 gives 98. Rounding
// halves away from zero would move images and boxes by a point.
TEST(EnteroDeParametro, RedondeaLaMitadAlPar) {
    const std::pair<double, long> casos[] = {
        {98.5, 98},  {99.5, 100}, {169.5, 170}, {170.5, 170}, {0.5, 0},   {-0.5, 0},
        {-1.5, -2},  {12.5, 12},  {87.5, 88},   {2.4999, 2},  {2.5001, 3}, {-2.6, -3},
    };
    for (auto [valor, esperado] : casos) EXPECT_EQ(EnteroDeParametro(valor), esperado) << valor;
}

TEST(EnteroDeParametro, FueraDeRangoEsDesbordamiento) {
    // 3e9 fits a 64-bit long but not a 32-bit one, so the limit has to be checked explicitly. NaN
    // needs its own care because it compares false with any bound.
    for (double v : {3e9, -3e9, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(NumeroDeError([&] { EnteroDeParametro(v); }), err::Desbordamiento) << v;
}

// The boxes of the certificate's header: left, right and centred texts land
// where their boxes put them, in top-down coordinates, accents intact.
TEST_F(EscritorPdf, CajasAlineadasCaenDondeSeEsperan) {
    auto pdf = Nuevo("cajas.pdf");
    pdf->NewPage(A4_Vertical);
    const double w = pdf->PageWidth();
    EXPECT_EQ(w, 595);
    pdf->WTextBox(Caja(140, 0, w, "Prueba Centrada", 24, hCenter));
    pdf->WTextBox(Caja(230, 40, w, "Nombre: José Peña", 14, hLeft));
    // The box runs from 0 to 595 - 40, so its right edge is at 555.
    pdf->WTextBox(Caja(230, 0, w - 40, "Fecha: 05/11/2026", 14, hRight));
    pdf->WTextBox(Caja(820, 80, w - 160, "Página " + std::to_string(pdf->PageCount()), 10, hCenter));
    pdf->WTextBox(Caja(3, 3, w - 20, "Versión 1.0.0    (06-11-2013)", 5, hLeft, kGris));
    pdf->PDFClose();

    const auto paginas = Palabras(archivo_);
    ASSERT_EQ(paginas.size(), 1u);
    const auto& p = paginas[0];
    EXPECT_EQ(p.ancho, 595);
    EXPECT_EQ(p.alto, 842);

    // Centred across the whole width.
    const auto& prueba = BuscaPalabra(p, "Prueba");
    const auto& centrada = BuscaPalabra(p, "Centrada");
    // pdftotext splits the line at the space, so the line's middle is taken from the left edge of
    // its first word and the right edge of its last, and must be 297.5.
    EXPECT_NEAR((prueba.xMin + centrada.xMax) / 2, 595 / 2.0, 0.5);
    // vMiddle: the glyphs' box is centred on the box's middle line (Top + 5).
    EXPECT_NEAR((prueba.yMin + prueba.yMax) / 2, 145, 0.5);

    // Left: starts at Left. Right: ends at Left + Width.
    EXPECT_NEAR(BuscaPalabra(p, "Nombre:").xMin, 40, 0.5);
    // Both words come from one box in one font size, so their tops must agree almost exactly; an
    // accent must not move the line.
    EXPECT_NEAR(BuscaPalabra(p, "Peña").yMin, BuscaPalabra(p, "Nombre:").yMin, 0.01);
    EXPECT_NEAR(BuscaPalabra(p, "05/11/2026").xMax, 555, 0.5);

    const auto& pagina = BuscaPalabra(p, "Página");
    // Only a whole word equal to "1" matches, so the "1.0.0" of the version line is not mistaken
    // for the page number.
    const auto& uno = BuscaPalabra(p, "1");
    // The box starts at 80 and is 435 wide, so its middle is 80 + 217.5 = 297.5, again the middle
    // of the page.
    EXPECT_NEAR((pagina.xMin + uno.xMax) / 2, 80 + (595 - 160) / 2.0, 0.5);
    EXPECT_NEAR((pagina.yMin + pagina.yMax) / 2, 825, 0.5);

    const auto& version = BuscaPalabra(p, "Versión");
    EXPECT_NEAR(version.xMin, 3, 0.5);
    // The version's box covers 3 to 13, so its small text has to stay near the top edge.
    EXPECT_LT(version.yMax, 15);

    const std::string info = Ejecuta("pdfinfo " + Entrecomillado(archivo_));
    EXPECT_THAT(info, ::testing::ContainsRegex("Pages: +1\n"));
    EXPECT_THAT(info, ::testing::HasSubstr("595 x 842 pts (A4)"));
}

TEST_F(EscritorPdf, AlineacionVerticalYMargen) {
    auto pdf = Nuevo("vertical.pdf");
    pdf->NewPage();
    auto caja = Caja(100, 50, 200, "Arriba", 12, hLeft, 0, vTop);
    // The box covers x 50 to 250 and y 100 to 140. With a margin of 4 the top left text starts at
    // 54, 104 and the bottom right text ends at 246, 136. The second text reuses the same box, so
    // the height and margin carry over.
    caja.Height = 40;
    caja.TextMargin = 4;
    pdf->WTextBox(caja);
    caja.Text = "Abajo";
    caja.vAlign = vBottom;
    caja.hAlign = hRight;
    pdf->WTextBox(caja);
    pdf->PDFClose();

    // Copied by value because the vector returned by Palabras is gone after this statement; a
    // reference to its page would dangle.
    const auto p = Palabras(archivo_).at(0);
    const auto& arriba = BuscaPalabra(p, "Arriba");
    EXPECT_NEAR(arriba.yMin, 104, 0.5);
    EXPECT_NEAR(arriba.xMin, 54, 0.5);
    const auto& abajo = BuscaPalabra(p, "Abajo");
    EXPECT_NEAR(abajo.yMax, 136, 0.5);
    EXPECT_NEAR(abajo.xMax, 246, 0.5);
}

// Windows-1252 in the WinAnsi fonts: the accented letters, ñ and the signs
// beyond Latin-1 come back as they went in.
TEST_F(EscritorPdf, TextosUtf8SalenEnWinAnsi) {
    auto pdf = Nuevo("acentos.pdf");
    pdf->NewPage();
    pdf->WTextBox(Caja(100, 40, 500, "Versión Página CATEGORÍAS año Ñandú ü €", 12, hLeft));
    pdf->PDFClose();
    // Kept in a variable so that the pages live through the loop below, which walks a list inside
    // them.
    const auto paginas = Palabras(archivo_);
    std::vector<std::string> textos;
    for (const auto& w : paginas.at(0).palabras) textos.push_back(w.texto);
    EXPECT_THAT(textos, ::testing::ElementsAre("Versión", "Página", "CATEGORÍAS", "año", "Ñandú", "ü", "€"));
}

TEST_F(EscritorPdf, DosPaginasConSuNumero) {
    auto pdf = Nuevo("paginas.pdf");
    // With a document open but no page yet the count is 0; without a document the same call is an
    // error, as LlamadasNoValidas shows.
    EXPECT_EQ(pdf->PageCount(), 0);
    for (int i = 0; i < 2; ++i) {
        // The new page is counted at once, so the text drawn next already carries its own number.
        pdf->NewPage(0);
        pdf->WTextBox(Caja(820, 80, pdf->PageWidth() - 160, "Página " + std::to_string(pdf->PageCount()), 10,
                           hCenter));
    }
    EXPECT_EQ(pdf->PageCount(), 2);
    pdf->PDFClose();

    const auto paginas = Palabras(archivo_);
    ASSERT_EQ(paginas.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(paginas[i].palabras.size(), 2u);
        // The returned words are ignored; the calls are made because BuscaPalabra fails the test
        // when a word is missing.
        BuscaPalabra(paginas[i], "Página");
        BuscaPalabra(paginas[i], std::to_string(i + 1));
    }
    EXPECT_THAT(Ejecuta("pdfinfo " + Entrecomillado(archivo_)), ::testing::ContainsRegex("Pages: +2\n"));
}

// The logo as the certificate draws it: lower edge at Top 130, left at
// PageWidth / 2 - 128 (169.5 -> 170), 256 wide and 98.5 -> 98 high. A JPEG
// beside it. Rendered at one pixel per point and kept in the build folder.
TEST_F(EscritorPdf, ImagenConSuBordeInferiorEnTop) {
    auto pdf = Nuevo("imagen.pdf");
    pdf->LoadImage(PngDeColor(64, 24, 0, 160, 0), "LOGO");
    // Loaded as "Foto" and drawn as "foto" below, so image names must be matched without regard to
    // case.
    pdf->LoadImage(JpegDeColor(32, 32, 0, 0, 255), "Foto", false, true);
    pdf->NewPage(0);
    const double w = pdf->PageWidth();
    // The arguments run Top, Left, Height, Width, with height before width. Top is the lower edge,
    // so the picture covers y 32 to 130 and x 170 to 426.
    pdf->WImage(130, w / 2 - 128, 394 * 0.25, 1024 * 0.25, "LOGO", 0);
    pdf->WImage(700, 20, 50, 40, "foto");
    pdf->WTextBox(Caja(140, 0, w, "Prueba de Entrenamiento Tervoxa Nalvora", 24, hCenter));
    pdf->WTextBox(Caja(230, 40, w, "Nombre: María Núñez", 14, hLeft));
    pdf->WTextBox(Caja(230, 0, w - 40, "Fecha: 05/11/2026", 14, hRight));
    pdf->WTextBox(Caja(255, 40, w - 95, "Resultado: NO APROBADO", 13, hLeft, kRojo));
    pdf->WTextBox(Caja(275, 40, w - 95, "Resultado: APROBADO", 13, hLeft, kAzul));
    pdf->WTextBox(Caja(290, 0, w, "RESULTADOS POR CATEGORIA", 14, hCenter));
    pdf->WTextBox(Caja(820, 80, w - 160, "Página 1", 10, hCenter));
    pdf->WTextBox(Caja(3, 3, w - 20, "Versión 1.0.0    (06-11-2013)", 5, hLeft, kGris));
    pdf->PDFClose();
    // For a look by eye: the page as a picture beside the file.
    Ejecuta("pdftoppm -r 100 -png -singlefile " + Entrecomillado(archivo_) + " " +
            Entrecomillado(carpeta_ / "vista"));

    const auto img = Renderiza(archivo_, 1, carpeta_ / "imagen-pagina1");
    ASSERT_EQ(img.ancho, 595);
    ASSERT_EQ(img.alto, 842);
    // Bounds of the pixels of one colour.
    auto limites = [&](auto esDelColor) {
        int x0 = img.ancho, y0 = img.alto, x1 = -1, y1 = -1;
        for (int y = 0; y < img.alto; ++y)
            for (int x = 0; x < img.ancho; ++x)
                if (esDelColor(img.Pixel(x, y))) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        return std::array<int, 4>{x0, y0, x1 + 1, y1 + 1};
    };
    // The rasteriser may colour one more pixel past the far edges.
    auto esperaLimites = [](std::array<int, 4> hallado, std::array<int, 4> esperado) {
        // The near edges must be exact, since a wrong rounding of 169.5 or 98.5 would show there
        // as a shift of one pixel.
        EXPECT_EQ(hallado[0], esperado[0]);
        EXPECT_EQ(hallado[1], esperado[1]);
        EXPECT_NEAR(hallado[2], esperado[2], 1);
        EXPECT_NEAR(hallado[3], esperado[3], 1);
    };
    esperaLimites(limites([](const unsigned char* p) { return p[0] < 40 && p[1] > 120 && p[2] < 40; }),
                  {170, 130 - 98, 170 + 256, 130});
    // The blue is matched with some slack because JPEG does not keep colours exactly. Top 700 less
    // a height of 50 gives 650, and Left 20 plus a width of 40 gives 60.
    esperaLimites(limites([](const unsigned char* p) { return p[0] < 40 && p[1] < 40 && p[2] > 200; }),
                  {20, 650, 60, 700});

    // The texts' colours: red in the first line, RGB 51,102,204 in the second.
    auto rojo = limites([](const unsigned char* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; });
    // The red box covers y 255 to 265 and the blue one 275 to 285; the bounds allow one pixel more
    // on each side.
    EXPECT_GE(rojo[1], 254);
    EXPECT_LE(rojo[3], 266);
    auto azul = limites([](const unsigned char* p) {
        // The tolerance of 12 skips most of the blended pixels at the edges of the letters and
        // also keeps out the pure blue of the JPEG. The channels are promoted to int before
        // subtracting, so a negative difference is handled.
        return std::abs(p[0] - 51) < 12 && std::abs(p[1] - 102) < 12 && std::abs(p[2] - 204) < 12;
    });
    EXPECT_GE(azul[1], 274);
    EXPECT_LE(azul[3], 286);
}

TEST_F(EscritorPdf, NadaSeEscribeAntesDePDFClose) {
    auto pdf = Nuevo("sin-cerrar.pdf");
    pdf->NewPage();
    pdf->WTextBox(Caja(100, 0, 200, "x", 10, hLeft));
    // Destroying the writer without PDFClose discards the document and must leave no file.
    pdf.reset();
    EXPECT_FALSE(fs::exists(archivo_));
}

TEST_F(EscritorPdf, ShowPideAbrirElArchivoTerminado) {
    auto pdf = Nuevo("mostrar.pdf");
    pdf->NewPage();
    // Before PDFClose there is no finished file, so Show reports it as not found and the opener is
    // not called.
    EXPECT_EQ(NumeroDeError([&] { pdf->Show(); }), err::ArchivoNoEncontrado);
    EXPECT_TRUE(abiertos_.empty());
    pdf->PDFClose();
    pdf->Show();
    EXPECT_THAT(abiertos_, ::testing::ElementsAre(archivo_.string()));
}

TEST_F(EscritorPdf, LlamadasNoValidas) {
    // Has no PDFCreate behind it, so even reading the page count must be refused.
    cPDF vacio([](const std::string&) {});
    EXPECT_EQ(NumeroDeError([&] { vacio.NewPage(); }), err::LlamadaNoValida);
    EXPECT_EQ(NumeroDeError([&] { vacio.Fonts().Add("F1", Helvetica, WinAnsiEncoding); }), err::LlamadaNoValida);
    EXPECT_EQ(NumeroDeError([&] { vacio.PageCount(); }), err::LlamadaNoValida);

    auto pdf = Nuevo("errores.pdf");
    // A valid picture. One case cuts it in half to break it, and others pass it whole so that only
    // the flag or the rotation can be at fault.
    const auto png = PngDeColor(4, 4, 1, 2, 3);
    struct Caso {
        const char* que;
        std::function<void()> llamada;
        long numero;
    };
    // The order matters, because all cases share one writer. Those before "nueva página" run with
    // no page open; that case expects 0, meaning no error, and opens the page that the drawing
    // cases after it need.
    const Caso casos[] = {
        {"sin página", [&] { pdf->PageWidth(); }, err::LlamadaNoValida},
        {"tamaño de página", [&] { pdf->NewPage(1); }, err::LlamadaNoValida},
        {"BaseFont", [&] { pdf->Fonts().Add("F3", 14, WinAnsiEncoding); }, err::LlamadaNoValida},
        {"Encoding", [&] { pdf->Fonts().Add("F3", Helvetica, 3); }, err::LlamadaNoValida},
        {"imagen rota", [&] { pdf->LoadImage(std::vector<unsigned char>{'G', 'I', 'F', '8'}, "X"); }, ImagenNoValida},
        {"PNG truncado",
         [&] { pdf->LoadImage(std::span(png).first(png.size() / 2), "X"); },
         ImagenNoValida},
        {"JPEG truncado",
         [&] { pdf->LoadImage(std::vector<unsigned char>{0xFF, 0xD8, 0xFF, 0xE0, 0, 16}, "X"); },
         ImagenNoValida},
        {"GrayScale", [&] { pdf->LoadImage(png, "X", true); }, err::LlamadaNoValida},
        {"nueva página", [&] { pdf->NewPage(); }, 0},
        {"fuente desconocida",
         [&] { auto c = Caja(10, 0, 100, "x", 10, hLeft); c.FontName = "F9"; pdf->WTextBox(c); },
         err::LlamadaNoValida},
        {"imagen desconocida", [&] { pdf->WImage(100, 0, 10, 10, "NoEsta"); }, err::LlamadaNoValida},
        {"rotación", [&] {
             // Loaded first so that the refusal comes from the rotation: an unknown image would
             // give the same error number and hide the difference.
             pdf->LoadImage(png, "P");
             pdf->WImage(100, 0, 10, 10, "P", 90);
         }, err::LlamadaNoValida},
        {"hAlign", [&] { auto c = Caja(10, 0, 100, "x", 10, 3); pdf->WTextBox(c); }, err::LlamadaNoValida},
        {"vAlign", [&] { auto c = Caja(10, 0, 100, "x", 10, 0, 0, 3); pdf->WTextBox(c); }, err::LlamadaNoValida},
        {"color", [&] { pdf->WTextBox(Caja(10, 0, 100, "x", 10, 0, 0x1000000)); }, err::LlamadaNoValida},
        {"FillBox", [&] { auto c = Caja(10, 0, 100, "x", 10, 0); c.FillBox = true; pdf->WTextBox(c); },
         err::LlamadaNoValida},
        {"Top desbordado", [&] { pdf->WTextBox(Caja(1e12, 0, 100, "x", 10, 0)); }, err::Desbordamiento},
    };
    for (const auto& c : casos) EXPECT_EQ(NumeroDeError(c.llamada), c.numero) << c.que;

    // After all those failures the document is still sound.
    pdf->PDFClose();
    // One page only: the NewPage with an unsupported size was refused without adding one.
    EXPECT_THAT(Ejecuta("pdfinfo " + Entrecomillado(archivo_)), ::testing::ContainsRegex("Pages: +1\n"));
}

TEST_F(EscritorPdf, CarpetaInexistenteEsErrorDeArchivo) {
    cPDF pdf([](const std::string&) {});
    const auto ruta = carpeta_ / "no-existe" / "x.pdf";
    // PDFCreate succeeds although the folder is missing, because the disk is first touched in
    // PDFClose.
    EXPECT_TRUE(pdf.PDFCreate(ruta.string()));
    pdf.NewPage();
    // A failed close has to keep the document in memory, otherwise the second PDFClose below would
    // have nothing to write.
    EXPECT_EQ(NumeroDeError([&] { pdf.PDFClose(); }), ErrorDeAccesoAArchivo);
    // Once the folder is there the same document is written.
    fs::create_directories(ruta.parent_path());
    pdf.PDFClose();
    EXPECT_TRUE(fs::exists(ruta));
}

TEST(AbridorDelEscritorio, LanzaElProgramaSinEsperarlo) {
    const auto carpeta = CarpetaDePrueba("abridor");
    const auto marca = carpeta / "abierto";
    // `touch <file>` stands for the viewer: the file it creates shows it ran
    // with the path as its one argument.
    AbridorDelEscritorio("touch")(marca.string());
    // The launcher returns without waiting, so the file may appear a little later. This polls
    // every 10 ms for up to about 2 seconds and stops as soon as it exists.
    for (int i = 0; i < 200 && !fs::exists(marca); ++i) usleep(10'000);
    EXPECT_TRUE(fs::exists(marca));

    // Although nobody waits for the program, failing to start it must still reach the caller as an
    // error.
    EXPECT_EQ(NumeroDeError([&] { AbridorDelEscritorio("/no/existe/visor")(marca.string()); }),
              err::ArchivoNoEncontrado);
}

}  // namespace
}  // namespace tervoxa::pdf
