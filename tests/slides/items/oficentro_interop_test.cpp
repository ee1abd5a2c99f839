// Item 16 done in LibreOffice Impress as a candidate does it: the text box
// VACANTES of slide 5 copied and pasted on slide 1 with the editor's own
// commands, moved, saved by the editor, and graded on that file. Skipped
// when soffice or python3-uno is missing.
#include <cstdlib>

#include "slides/prueba_diapo.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

namespace {

using namespace prueba_diapo;

TEST(Item016EnImpress, ElTextoPegadoConSuFormatoSeCalificaPorSuPosicion) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const soporte::CarpetaTemporal dir("item016_impress");
    fs::path escenario;
    {
        BancoDiapo b;
        b.Escenario(16);
        escenario = dir.Ruta() / "PC03Q16.ppt";
        fs::copy_file(b.MisDocumentos() / "PC03Q16.ppt", escenario);
    }
    std::string cmd = "timeout 240 /usr/bin/python3 ";
    std::string script = TERVOXA_SOURCE_DIR;
    script.append("/tests/slides/items/pega_en_impress.py");
    cmd.append(soporte::Comillas(script));
    const std::string pasos =
        "{\"abajo\": {\"de\": [5, 2], \"en\": 1, \"y_cm\": 16.0},"
        " \"arriba\": {\"de\": [5, 2], \"en\": 1, \"y_cm\": 8.0}}";
    for (const std::string& a :
         {escenario.string(), dir.Ruta().string(), soporte::PerfilDeEditor(dir.Ruta() / "perfil").string(), pasos})
        cmd.append(" ").append(soporte::Comillas(a));
    cmd.append(" >/dev/null 2>&1");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "LibreOffice no guardó las presentaciones";

    struct Caso {
        const char* archivo;
        int puntaje;
        std::string diagnostico;
    };
    const Caso casos[] = {
        {"abajo", 1, ""},
        {"arriba", 0, "El texto se encuentra horizontalmente alejado del borde inferior de la diapositiva."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        BancoDiapo b;
        b.Escenario(16);
        // The candidate's presentation is the one the editor saved.
        b.App().Close(b.Presentacion());
        const fs::path candidato = b.MisDocumentos() / "PC03Q16.ppt";
        fs::copy_file(dir.Ruta() / (std::string(c.archivo) + ".pptx"), candidato, fs::copy_options::overwrite_existing);
        b.App().Open(candidato);
        const Calificacion r = b.Califica(16);
        EXPECT_EQ(r.puntaje, c.puntaje);
        EXPECT_EQ(r.Diagnostico(1), c.diagnostico);
    }
}

}  // namespace
