// Item 47 in a running LibreOffice Impress: the comments hidden through the
// editor's own menu command (Ver > Comentarios) on the prepared scenario,
// the window's state taken into the model as the host takes it at
// "Evaluar", the presentation read back from the copy the editor saves
// (which keeps no view state). Skipped when soffice or python3-uno is
// missing.
#include <filesystem>
#include <optional>

#include "engine/host_editor.hpp"
#include "office/editor/sesion.hpp"
#include "slides/prueba_diapo.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

namespace {

using namespace prueba_diapo;

TEST(ComentariosEnEditor, Item047SeCalificaPorLaVentanaDelEditor) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const soporte::CarpetaTemporal dir("tervoxa-comentarios");
    const fs::path escenario = dir / "PC03Q47.pptx";
    {
        BancoDiapo b;
        b.Escenario(47);
        b.Presentacion().SaveAs(escenario);
    }
    editor::OpcionesSesion o;
    o.sinPantalla = true;
    motor::SesionLibreOffice sesion(o, ".pptx");
    sesion.Abre(escenario);

    struct Paso {
        const char* nombre;
        const char* orden;  // the menu command played before grading; nullptr: none
        int puntaje;
        std::string diagnostico;
    };
    const Paso pasos[] = {
        {"intacto", nullptr, 0, std::string(diapocal::kSinResolver)},
        {"ocultos", ".uno:ShowAnnotations", 1, ""},
        {"mostrados_otra_vez", ".uno:ShowAnnotations", 0, std::string(diapocal::kSinResolver)},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        if (p.orden) sesion.Editor().OrdenPresentacion(p.orden);
        const std::vector<editor::DocumentoEditor> docs = sesion.Documentos();
        ASSERT_EQ(docs.size(), 1u);
        const fs::path copia = dir / (std::string(p.nombre) + ".pptx");
        sesion.GuardaCopia(docs.front(), copia);

        BancoDiapo b;
        b.Escenario(47);
        b.App().Close(b.Presentacion());
        b.App().Open(copia);
        motor::powerpoint::ModeloDiapositivas::TomaAjustes(b.App(), sesion);
        const Calificacion r = b.Califica(47, 1);
        EXPECT_EQ(r.puntaje, p.puntaje);
        EXPECT_EQ(r.Diagnostico(1), p.diagnostico);
        EXPECT_TRUE(r.bitacora.empty()) << r.bitacora.front();
    }
}

}  // namespace
