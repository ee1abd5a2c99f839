// Presentations LibreOffice saved (it opens presentations written here and
// saves them again as .pptx) read as the program reads what it measured:
// one test per thing LibreOffice writes its own way. Skipped when soffice is
// not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;

namespace {

std::string Caja(int id, const char* nombre, std::string_view xfrm, std::string_view cuerpo) {
    return prueba::Forma(id, nombre, std::string("<a:xfrm><a:off x=\"457200\" y=\"457200\"/><a:ext cx=\"3657600\" cy=\"914400\"/></a:xfrm>"
                                                 "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/>") + std::string(xfrm),
                         {}, cuerpo, "<p:cNvSpPr txBox=\"1\"/>");
}

std::string Principal() {
    prueba::PresentacionAMano d;
    const char* r = "<a:rPr lang=\"es-ES\" dirty=\"0\"/>";
    auto par = [&](std::string pPr, const char* texto) {
        return "<a:p>" + pPr + "<a:r>" + r + "<a:t>" + texto + "</a:t></a:r></a:p>";
    };
    d.diapositivas = {
        {prueba::Marcador(2, "Título 1", "type=\"ctrTitle\"", {}, par("", "Viajes")), 1, {}},
        {prueba::Marcador(2, "Título 1", "type=\"title\"", {}, par("", "Agenda")) +
             prueba::Marcador(3, "Marcador de contenido 2", "idx=\"1\"", {},
                              par("", "Uno") + par("<a:pPr lvl=\"1\"/>", "Dos") +
                                  par("<a:pPr><a:buFont typeface=\"Wingdings\" pitchFamily=\"2\" charset=\"2\"/><a:buChar char=\"q\"/></a:pPr>",
                                      "Tres") +
                                  par("<a:pPr marL=\"514350\" indent=\"-514350\"><a:buFont typeface=\"+mj-lt\"/><a:buAutoNum type=\"arabicParenR\"/></a:pPr>",
                                      "Cuatro")),
         2, {}},
        {prueba::Forma(2, "Flecha", "<a:xfrm rot=\"16200000\"><a:off x=\"3810000\" y=\"1841500\"/><a:ext cx=\"2339975\" cy=\"228600\"/></a:xfrm>"
                                    "<a:prstGeom prst=\"rightArrow\"><a:avLst/></a:prstGeom>") +
             prueba::Forma(3, "Rayas", "<a:xfrm><a:off x=\"457200\" y=\"4572000\"/><a:ext cx=\"1828800\" cy=\"914400\"/></a:xfrm>"
                                       "<a:prstGeom prst=\"stripedRightArrow\"><a:avLst/></a:prstGeom><a:ln><a:noFill/></a:ln>") +
             Caja(4, "Columnas", "", "<a:bodyPr wrap=\"square\" numCol=\"2\" spcCol=\"468000\"/><a:lstStyle/>" + par("", "a b c")) +
             Caja(5, "Arte", "", std::string("<a:bodyPr wrap=\"square\"/><a:lstStyle/><a:p><a:r><a:rPr lang=\"es-ES\" sz=\"5400\" normalizeH=\"1\"/>") +
                                     "<a:t>Arte</a:t></a:r></a:p>") +
             Caja(6, "Saltos", "", std::string("<a:bodyPr wrap=\"square\"/><a:lstStyle/><a:p><a:r>") + r + "<a:t>Línea</a:t></a:r><a:br>" + r +
                                       "</a:br><a:r>" + r + "<a:t>dos</a:t></a:r></a:p><a:p><a:fld id=\"{B1A3C2D4-0000-4000-8000-000000000001}\" "
                                       "type=\"slidenum\">" + r + "<a:t>3</a:t></a:fld></a:p>"),
         5, {}},
    };
    return prueba::PresentacionBytes(d);
}

std::string ConTamano(const char* sldSz) {
    prueba::PresentacionAMano d;
    d.tamano = std::string("<p:sldSz ") + sldSz + "/>";
    return prueba::PresentacionBytes(d);
}

std::string SinDiapositivas() {
    prueba::PresentacionAMano d;
    d.diapositivas.clear();
    return prueba::PresentacionBytes(d);
}

class GuardadoPorLibreOffice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice(false)) return;
        carpeta_.emplace("slides_interop");
        const std::pair<const char*, std::string> originales[] = {
            {"principal.pptx", Principal()},
            {"cuatro_tercios.pptx", ConTamano("cx=\"9144000\" cy=\"6858000\" type=\"screen4x3\"")},
            {"dieciseis_diez.pptx", ConTamano("cx=\"9144000\" cy=\"5715000\" type=\"screen16x10\"")},
            {"vertical.pptx", ConTamano("cx=\"6858000\" cy=\"9144000\"")},
            {"vacia.pptx", SinDiapositivas()},
        };
        std::string archivos;
        for (auto& [nombre, bytes] : originales) archivos += " '" + carpeta_->Escribe(nombre, bytes).string() + "'";
        auto salida = carpeta_->Ruta() / "salida";
        std::filesystem::create_directories(salida);
        std::string cmd = "timeout 240 soffice --headless --norestore -env:UserInstallation=file://" +
                          (carpeta_->Ruta() / "perfil").string() +
                          " --convert-to 'pptx:Impress MS PowerPoint 2007 XML' --outdir '" + salida.string() + "'" + archivos +
                          " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) salida_ = salida;
    }
    static void TearDownTestSuite() {
        abiertas_.clear();
        carpeta_.reset();
    }
    void SetUp() override {
        if (!soporte::HaySoffice(false)) GTEST_SKIP() << "soffice no está instalado";
        ASSERT_FALSE(salida_.empty()) << "LibreOffice no guardó las presentaciones";
    }
    static Presentation& Guardada(const std::string& nombre) {
        auto& p = abiertas_[nombre];
        if (!p) p = std::make_unique<Presentation>(salida_ / nombre);
        return *p;
    }
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline std::filesystem::path salida_;
    static inline std::map<std::string, std::unique_ptr<Presentation>> abiertas_;
};

TEST_F(GuardadoPorLibreOffice, EveryUsedLayoutBecomesAMasterWithTwelveLayouts) {
    auto& p = Guardada("principal.pptx");
    ASSERT_GE(p.Designs().Count(), 3);
    for (long i = 1; i <= p.Designs().Count(); ++i) {
        EXPECT_EQ(p.Designs().Item(i).SlideMaster().CustomLayouts().Count(), 12) << i;
    }
    auto disenos = p.SlideMaster().CustomLayouts();
    std::vector<std::string> nombres;
    for (long i = 1; i <= disenos.Count(); ++i) nombres.push_back(disenos.Item(i).Name());
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "Blank Slide"), nombres.end());
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "Title Slide"), nombres.end());
}

TEST_F(GuardadoPorLibreOffice, LayoutTypesAsTheEditorWritesThem) {
    auto& p = Guardada("principal.pptx");
    // The title-and-content slide comes back on a blank layout; the editor's
    // "Title Only" and "Title, 2 Content" layouts keep their types.
    EXPECT_EQ(p.Slides().Item(2).Layout(), ppLayoutBlank);
    auto disenos = p.SlideMaster().CustomLayouts();
    std::map<std::string, long> tipos;
    for (long i = 1; i <= disenos.Count(); ++i) tipos[disenos.Item(i).Name()] = disenos.Item(i).Tipo();
    EXPECT_EQ(tipos["Title Only"], ppLayoutTitleOnly);
    EXPECT_EQ(tipos["Title, 2 Content"], ppLayoutTwoObjects);
    EXPECT_EQ(tipos["Blank Slide"], ppLayoutBlank);
    // A slide moved to another layout as the editor names it reads its number.
    for (long i = 1; i <= disenos.Count(); ++i) {
        if (disenos.Item(i).Name() == "Title, 2 Content") p.Slides().Item(3).CustomLayout(disenos.Item(i));
    }
    EXPECT_EQ(p.Slides().Item(3).Layout(), ppLayoutTwoObjects);
}

TEST_F(GuardadoPorLibreOffice, ImportedThemeKeepsItsNameAndColours) {
    auto& p = Guardada("principal.pptx");
    for (long i = 1; i <= p.Slides().Count(); ++i) EXPECT_EQ(p.Slides().Item(i).Design().Name(), "Oficina") << i;
    // Accent 3 is still the theme's colour.
    auto forma = p.Slides().Item(3).Shapes().AddShape(1, 0, 0, 10, 10);
    forma.Fill().ForeColor().ObjectThemeColor(7);
    EXPECT_EQ(forma.Fill().ForeColor().RGB(), 0x59BB9B);
}

TEST_F(GuardadoPorLibreOffice, PlaceholdersAreRenamedOtherShapesKeepTheirNames) {
    auto& p = Guardada("principal.pptx");
    auto shapes = p.Slides().Item(2).Shapes();
    ASSERT_GE(shapes.Count(), 2);
    EXPECT_EQ(shapes.Item(1).Name().rfind("PlaceHolder ", 0), 0u) << shapes.Item(1).Name();
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Flecha").Type(), msoAutoShape);
}

// Not in what was measured before: the editor writes the text boxes of a
// file it opened as autoshapes (no txBox mark), so they read as Type 1.
TEST_F(GuardadoPorLibreOffice, TextBoxesOfTheFileComeBackAsAutoshapes) {
    auto& p = Guardada("principal.pptx");
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Saltos").Type(), msoAutoShape);
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Saltos").AutoShapeType(), 1);
}

TEST_F(GuardadoPorLibreOffice, TextKeepsItsInheritedFormatNowWrittenOnEveryRun) {
    auto& p = Guardada("principal.pptx");
    auto t = p.Slides().Item(1).Shapes().Item(1).TextFrame().TextRange();
    EXPECT_EQ(t.Text(), "Viajes");
    EXPECT_EQ(t.Font().Size(), 44);
    EXPECT_EQ(t.Font().Name(), "Cambria");
    auto cuerpo = p.Slides().Item(2).Shapes().Item(2).TextFrame().TextRange();
    EXPECT_EQ(cuerpo.Paragraphs(1).Font().Size(), 32);
    EXPECT_EQ(cuerpo.Paragraphs(2).Font().Size(), 28);
}

TEST_F(GuardadoPorLibreOffice, GeometryInHundredthsOfAMillimetreReadsAsMeasured) {
    auto& p = Guardada("principal.pptx");
    auto f = p.Slides().Item(3).Shapes().Item("Flecha");
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Top(), 145);
    EXPECT_EQ(f.Width(), 184.25);
    EXPECT_EQ(f.Height(), 18);
    EXPECT_EQ(f.Rotation(), 270);
}

TEST_F(GuardadoPorLibreOffice, PresetsFromTheFileKeepTheirGeometry) {
    auto& p = Guardada("principal.pptx");
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Flecha").AutoShapeType(), 33);
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Rayas").AutoShapeType(), 49);
}

TEST_F(GuardadoPorLibreOffice, NoOutlineIsALineWithoutFill) {
    auto& p = Guardada("principal.pptx");
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Rayas").Line().Visible(), msoFalse);
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Flecha").Line().Visible(), msoFalse);
}

TEST_F(GuardadoPorLibreOffice, SlideSizeLosesItsTypeAndReadsByItsMeasures) {
    EXPECT_EQ(Guardada("cuatro_tercios.pptx").PageSetup().SlideSize(), ppSlideSizeOnScreen);
    EXPECT_EQ(Guardada("dieciseis_diez.pptx").PageSetup().SlideSize(), ppSlideSizeOnScreen16x10);
    EXPECT_EQ(Guardada("vertical.pptx").PageSetup().SlideOrientation(), msoOrientationVertical);
    EXPECT_EQ(Guardada("vertical.pptx").PageSetup().SlideSize(), ppSlideSizeOnScreen);
}

TEST_F(GuardadoPorLibreOffice, APresentationWithoutSlidesGetsOne) {
    EXPECT_EQ(Guardada("vacia.pptx").Slides().Count(), 1);
}

// The slide-number field is stored as "<number>": it reads as the number shown.
TEST_F(GuardadoPorLibreOffice, LineBreaksAndFieldsAreKept) {
    auto& p = Guardada("principal.pptx");
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Saltos").TextFrame().TextRange().Text(), "Línea\vdos\r3");
}

TEST_F(GuardadoPorLibreOffice, BulletsLevelsAndColumnsAsTheProgramReadsThem) {
    auto& p = Guardada("principal.pptx");
    auto cuerpo = p.Slides().Item(2).Shapes().Item(2).TextFrame().TextRange();
    EXPECT_EQ(cuerpo.Paragraphs(2).IndentLevel(), 2);
    // The symbol font's "q" comes back as U+F071 and still reads 113.
    EXPECT_EQ(cuerpo.Paragraphs(3).ParagraphFormat().Bullet().Character(), 113);
    EXPECT_EQ(cuerpo.Paragraphs(4).ParagraphFormat().Bullet().Type(), ppBulletNumbered);
    EXPECT_EQ(cuerpo.Paragraphs(4).ParagraphFormat().Bullet().Style(), 2);
    auto columnas = p.Slides().Item(3).Shapes().Item("Columnas").TextFrame2().Column();
    EXPECT_EQ(columnas.Number(), 2);
    EXPECT_NEAR(columnas.Spacing(), 36.85, 0.01);
}

TEST_F(GuardadoPorLibreOffice, NormalizedHeightIsDropped) {
    auto& p = Guardada("principal.pptx");
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Arte").TextEffect().NormalizedHeight(), msoFalse);
    EXPECT_EQ(p.Slides().Item(3).Shapes().Item("Arte").TextEffect().FontSize(), 54);
}

}  // namespace
