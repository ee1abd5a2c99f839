// Every scenario of the presentation program reads the same after
// LibreOffice opened it under its ".ppt" name and stored it again unchanged:
// the slides, each slide's shapes with their texts and kinds. Skipped when
// soffice is not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "office/slides/modelo.hpp"
#include "scenarios/presentaciones/escenarios.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;

// What an item can read of a presentation: per slide, per shape, its kind,
// whether it is a placeholder (and of which kind) and its text.
std::vector<std::string> Lectura(diapo::Presentation& p) {
    std::vector<std::string> r;
    for (const diapo::Slide& s : p.Slides().Range()) {
        r.push_back("diapositiva " + std::to_string(s.SlideIndex()));
        const diapo::Shapes formas = s.Shapes();
        for (long i = 1; i <= formas.Count(); ++i) {
            const diapo::Shape f = formas.Item(i);
            std::string linea = "  " + std::to_string(f.Type());
            if (f.EsMarcador()) linea += " marcador " + std::to_string(f.PlaceholderFormat().Type());
            if (f.HasTextFrame()) linea += " «" + f.TextFrame().TextRange().Text() + "»";
            r.push_back(linea);
        }
    }
    return r;
}

TEST(EscenariosDiapo, SeLeenIgualTrasGuardarlosLibreOffice) {
    if (!soporte::HaySoffice(false)) GTEST_SKIP() << "soffice no está instalado";
    const soporte::CarpetaTemporal dir("escenarios_diapo");
    const fs::path salida = dir.Ruta() / "salida";
    fs::create_directories(salida);
    std::string archivos;
    std::vector<std::string> nombres;
    for (const auto& e : escenarios_diapo::Todos()) {
        if (e.tipo != "ESCENARIOS") continue;
        const std::string nombre = "escenario" + std::to_string(e.id) + ".ppt";
        archivos += " '" + dir.Escribe(nombre, escenarios_diapo::Construye(e)).string() + "'";
        nombres.push_back(nombre);
    }
    ASSERT_FALSE(nombres.empty());
    const std::string cmd = "timeout 240 soffice --headless --norestore -env:UserInstallation=file://" +
                            (dir.Ruta() / "perfil").string() +
                            " --convert-to 'pptx:Impress MS PowerPoint 2007 XML' --outdir '" + salida.string() + "'" +
                            archivos + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const std::string& nombre : nombres) {
        SCOPED_TRACE(nombre);
        diapo::Presentation original(dir.Ruta() / nombre);
        diapo::Presentation guardada(salida / (fs::path(nombre).stem().string() + ".pptx"));
        // The editor never holds a presentation without slides: it opens
        // one with an empty first slide.
        if (original.Slides().Count() == 0) {
            EXPECT_EQ(guardada.Slides().Count(), 1);
            continue;
        }
        EXPECT_EQ(Lectura(guardada), Lectura(original));
        EXPECT_EQ(guardada.Slides().Count(), original.Slides().Count());
    }
}

}  // namespace
