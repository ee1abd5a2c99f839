// The presentation: opening, names, saving in the formats it writes, the
// round trip of what no view knows, refused packages, and the page set-up.
#include <gtest/gtest.h>

#include <filesystem>

#include "office/opc/paquete.hpp"
#include "office/opc/zip_de_prueba.hpp"
#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "presentacion_de_prueba.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::diapo;
using soporte::NumeroDeError;

namespace {

// Slide 1 uses the title layout and carries an element from a foreign namespace after its title,
// so the round trip has something unknown inside a part that the model does edit. Slide 2 has an
// empty title on layout 2.
std::string DosDiapositivas() {
    prueba::PresentacionAMano d;
    d.diapositivas = {
        {prueba::Marcador(2, "Título 1", "type=\"ctrTitle\"", {},
                          "<a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>Viajes</a:t></a:r></a:p>") +
             "<x:raro xmlns:x=\"urn:tervoxa:raro\" v=\"1\"/>",
         1, {}},
        {prueba::Marcador(2, "Título 1", "type=\"title\""), 2, {}}};
    return prueba::PresentacionBytes(d);
}

TEST(Presentation, NamesSlidesMasterAndTemplate) {
    soporte::CarpetaTemporal carpeta("diapo-pres");
    auto ruta = carpeta.Escribe("Viajes.pptx", DosDiapositivas());
    Presentation p(ruta);
    EXPECT_EQ(p.Name(), "Viajes.pptx");
    // Path is the folder alone, without the file name, and FullName is both together.
    EXPECT_EQ(p.Path(), carpeta.Ruta().string());
    EXPECT_EQ(p.FullName(), ruta.string());
    EXPECT_EQ(p.Slides().Count(), 2);
    EXPECT_EQ(p.Slides().Item(2).SlideIndex(), 2);
    // The id comes from the file, where the first slide is written as 255 + 1, and has nothing to
    // do with the slide's index.
    EXPECT_EQ(p.Slides().Item(1).SlideID(), 256);
    // Positions count from 1, so 0 fails in the same way as one past the end.
    EXPECT_EQ(NumeroDeError([&] { p.Slides().Item(3); }), errp::NoEncontrado);
    EXPECT_EQ(NumeroDeError([&] { p.Slides().Item(0); }), errp::NoEncontrado);
    EXPECT_EQ(p.SlideMaster().Parte(), "/ppt/slideMasters/slideMaster1.xml");
    EXPECT_EQ(p.Designs().Count(), 1);
    EXPECT_EQ(p.Designs().Item(1).Name(), "Oficina");
    EXPECT_EQ(p.TemplateName(), "Oficina");
    // There is no separate title master in the file: what comes back is the layout of type
    // "title", whose title placeholder is a ctrTitle.
    EXPECT_TRUE(p.HasTitleMaster());
    EXPECT_EQ(p.TitleMaster().Name(), "Diapositiva de título");
    EXPECT_EQ(p.TitleMaster().Shapes().Item("Título 1").PlaceholderFormat().Type(), ppPlaceholderCenterTitle);
}

TEST(Presentation, RoundTripKeepsWhatNoViewKnows) {
    soporte::CarpetaTemporal carpeta("diapo-ida");
    auto ruta = carpeta.Escribe("a.pptx", DosDiapositivas());
    {
        // The block ends the life of the first presentation before its output is opened again.
        Presentation p(ruta);
        // Changing slide 1 matters here, since the foreign element has to survive in a slide that
        // was edited and not merely copied.
        p.Slides().Item(1).Shapes().Item(1).TextFrame().TextRange().Font().Bold(msoTrue);
        p.SaveAs(carpeta / "b.pptx");
        EXPECT_EQ(p.Name(), "b.pptx");
    }
    Presentation q(carpeta / "b.pptx");
    auto t = q.Slides().Item(1).Shapes().Item(1).TextFrame().TextRange();
    EXPECT_EQ(t.Text(), "Viajes");
    EXPECT_EQ(t.Font().Bold(), msoTrue);
    EXPECT_EQ(q.Slides().Count(), 2);
    // The part no view reads must return byte for byte. In the edited slide only the presence of
    // the foreign namespace is checked, as its XML may be written out differently.
    EXPECT_EQ(q.Paquete().Bytes("/custom/desconocido.xml"), "<raro xmlns=\"urn:tervoxa:raro\">sin tocar</raro>");
    EXPECT_NE(q.Paquete().Bytes("/ppt/slides/slide1.xml").find("urn:tervoxa:raro"), std::string::npos);
}

TEST(Presentation, SavesPresentationsAndTemplatesOnly) {
    soporte::CarpetaTemporal carpeta("diapo-formatos");
    auto ruta = carpeta.Escribe("a.pptx", DosDiapositivas());
    Presentation p(ruta);
    // The name has no extension, and the format supplies it: "Plantilla" becomes "Plantilla.potx".
    // The content type of the main part must change as well, because that is what marks a template
    // inside the package.
    p.SaveAs(carpeta / "Plantilla", ppSaveAsOpenXMLTemplate);
    EXPECT_EQ(p.Name(), "Plantilla.potx");
    EXPECT_EQ(opc::Paquete::Abrir(carpeta / "Plantilla.potx").TipoDeContenido("/ppt/presentation.xml"),
              "application/vnd.openxmlformats-officedocument.presentationml.template.main+xml");
    for (long f : {ppSaveAsPresentation, ppSaveAsTemplate, ppSaveAsPDF}) {
        EXPECT_EQ(NumeroDeError([&] { p.SaveAs(carpeta / "x", f); }), errp::AccionNoAdmitida) << f;
    }
    // Convert2 writes a copy under another name: the presentation keeps its own.
    p.Convert2(carpeta / "Copia.pptx");
    EXPECT_EQ(p.Name(), "Plantilla.potx");
    // The presentation is a template by now, yet the .pptx copy must carry the ordinary
    // presentation type again.
    EXPECT_EQ(opc::Paquete::Abrir(carpeta / "Copia.pptx").TipoDeContenido("/ppt/presentation.xml"),
              "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml");
    p.Close();
    // After Close, even reading a count fails with the error for an object that is not set.
    EXPECT_EQ(NumeroDeError([&] { p.Slides().Count(); }), err::ObjetoNoEstablecido);
}

TEST(Presentation, RefusesWhatIsNotASoundPresentation) {
    // Takes away the part of the second slide from a package whose presentation.xml was written
    // with two slide entries.
    auto sinDiapositiva = [] {
        auto p = opc::Paquete::DesdeMemoria(DosDiapositivas());
        p.Eliminar("/ppt/slides/slide2.xml");
        return p.AMemoria();
    };
    // Leaves all the XML as it was and changes only the declared type, so the refusal must come
    // from the content type.
    auto otroTipo = [] {
        auto p = opc::Paquete::DesdeMemoria(DosDiapositivas());
        p.PonerTipoDeContenido("/ppt/presentation.xml", "application/xml");
        return p.AMemoria();
    };
    // The cases go from no zip at all to a sound zip with the wrong contents. Cutting at 300 bytes
    // loses the central directory, which a zip keeps at its end.
    const std::pair<const char*, std::string> casos[] = {
        {"no es un zip", "esto no es un paquete"},
        {"zip sin presentación", prueba::ZipCrudo({{"a.txt", "hola"}})},
        {"diapositiva ausente", sinDiapositiva()},
        {"tipo de contenido ajeno", otroTipo()},
        {"zip truncado", DosDiapositivas().substr(0, 300)},
    };
    for (auto& [caso, bytes] : casos) {
        // All of them must end in the same error, raised by the constructor itself and not by a
        // later call.
        EXPECT_EQ(NumeroDeError([&] { Presentation p("x.pptx", bytes); }), err::DefinidoPorAplicacion) << caso;
    }
}

TEST(Presentation, BrokenChainsEndWithDefaults) {
    // A slide whose layout is gone, a master without theme: shapes still read.
    auto p0 = opc::Paquete::DesdeMemoria(prueba::UnaDiapositiva(
        prueba::Marcador(2, "Título 1", "type=\"title\"", {}, "<a:p><a:r><a:t>Hola</a:t></a:r></a:p>")));
    // Layout 2 is the one UnaDiapositiva uses by default, so this breaks the slide's own chain to
    // the master.
    p0.Eliminar("/ppt/slideLayouts/slideLayout2.xml");
    p0.Eliminar("/ppt/theme/theme1.xml");
    Presentation p("x.pptx", p0.AMemoria());
    auto s = p.Slides().Item(1).Shapes().Item(1);
    EXPECT_EQ(s.TextFrame().TextRange().Text(), "Hola");
    // The title writes no position, and with the layout gone there is none to inherit, so it reads
    // as 0.
    EXPECT_EQ(s.Left(), 0);
    EXPECT_EQ(s.TextFrame().TextRange().Font().Size(), 18);
    // The fonts in the styles are references into the theme, such as "+mn-lt". Without a theme
    // they lead to no name, and the result is an empty string, not an error.
    EXPECT_EQ(s.TextFrame().TextRange().Font().Name(), "");
    EXPECT_EQ(p.Slides().Item(1).Layout(), ppLayoutCustom);
}

// Page set-up: the size's type when written, else the preset of exactly
// that size in either orientation.
TEST(PageSetup, SizesAndOrientationsFromTheFile) {
    // `tamano` and `orientacion` hold the raw enumeration values, with 1 for landscape and 2 for
    // portrait. `ancho` and `alto` are points.
    struct Caso {
        const char* sldSz;
        long tamano, orientacion;
        double ancho, alto;
    };
    // Points are EMU divided by 12700: 9144000 gives 720 and 10080625 gives 793.75. The comparison
    // is exact, and 6300788 / 12700 is about 496.12504, so that row passes only if the height is
    // rounded to 496.125. In the last row the written type decides the size.
    const Caso casos[] = {
        {"cx=\"9144000\" cy=\"6858000\" type=\"screen4x3\"", 1, 1, 720, 540},
        {"cx=\"9144000\" cy=\"6858000\"", 1, 1, 720, 540},
        {"cx=\"6858000\" cy=\"9144000\"", 1, 2, 540, 720},
        {"cx=\"9144000\" cy=\"5143500\"", 15, 1, 720, 405},
        {"cx=\"5143500\" cy=\"9144000\"", 15, 2, 405, 720},
        {"cx=\"9144000\" cy=\"5715000\"", 16, 1, 720, 450},
        {"cx=\"5715000\" cy=\"9144000\"", 16, 2, 450, 720},
        {"cx=\"10080625\" cy=\"6300788\"", 7, 1, 793.75, 496.125},
        {"cx=\"9144000\" cy=\"5715000\" type=\"screen16x10\"", 16, 1, 720, 450},
        {"cx=\"9906000\" cy=\"6858000\" type=\"A4\"", 3, 1, 780, 540},
    };
    for (auto& c : casos) {
        prueba::PresentacionAMano d;
        d.tamano = std::string("<p:sldSz ") + c.sldSz + "/>";
        Presentation p("x.pptx", prueba::PresentacionBytes(d));
        EXPECT_EQ(p.PageSetup().SlideSize(), c.tamano) << c.sldSz;
        EXPECT_EQ(p.PageSetup().SlideOrientation(), c.orientacion) << c.sldSz;
        EXPECT_EQ(p.PageSetup().SlideWidth(), c.ancho) << c.sldSz;
        EXPECT_EQ(p.PageSetup().SlideHeight(), c.alto) << c.sldSz;
    }
}

TEST(PageSetup, SettingSizeKeepsTheOrientation) {
    prueba::PresentacionAMano d;
    d.tamano = "<p:sldSz cx=\"6858000\" cy=\"9144000\"/>";
    Presentation p("x.pptx", prueba::PresentacionBytes(d));
    // The preset is 720 by 405 in landscape. As the page stands upright, the sides are swapped to
    // 405 by 720.
    p.PageSetup().SlideSize(ppSlideSizeOnScreen16x9);
    EXPECT_EQ(p.PageSetup().SlideWidth(), 405);
    EXPECT_EQ(p.PageSetup().SlideHeight(), 720);
    EXPECT_EQ(p.PageSetup().SlideSize(), ppSlideSizeOnScreen16x9);
    p.PageSetup().SlideOrientation(msoOrientationHorizontal);
    EXPECT_EQ(p.PageSetup().SlideWidth(), 720);
    // From 720 by 405, a width of 700 matches no preset, so the size must turn to custom by
    // itself.
    p.PageSetup().SlideWidth(700);
    EXPECT_EQ(p.PageSetup().SlideSize(), ppSlideSizeCustom);
    // A number outside the enumeration is refused as an invalid call.
    EXPECT_EQ(NumeroDeError([&] { p.PageSetup().SlideSize(99); }), err::LlamadaNoValida);
}

}  // namespace
