// Items 118, 125 and 135 graded on documents LibreOffice Writer produced
// from their shared scenario, the candidate's change made through Writer,
// all in one editor; pages and lines are the editor's answers (its layout
// of the saved file), and the player checks that the editor itself lays
// the box's anchor on the page the grader is to find. Item 118's snapshot
// is taken, as the host takes it, on the scenario as the editor holds it
// (here: as Writer saved it untouched). Skipped without soffice and its
// bridge.
#include "text/estilo_capturado.hpp"
#include "text/items/resuelve_en_writer.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(textocal::kNoResuelto);

const std::vector<CasoWriter> kCasos = {
    {"item125_intacto", 125, "[]", 0, {kIntacto}},
    {"item125_cita_al_final", 125, R"([{"corchetes": "La cita del texto", "pagina": 4}])", 1, {""}},
    {"item125_cita_en_la_pagina_1", 125, R"([{"corchetes": "La cita del texto", "parrafo": 4, "pagina": 1}])", 0,
     {"Insertó el cuadro de texto en la página 1, en lugar de insertaló al final del documento."}},
    {"item135_intacto", 135, "[]", 0, {kIntacto}},
    {"item135_sin_espacio_tras_la_pagina_1", 135, R"([{"espaciado_desde_pagina": 2, "antes_pt": 0}])", 1, {""}},
    {"item135_6_pt_en_la_pagina_1", 135,
     R"([{"espaciado_desde_pagina": 1, "hasta_pagina": 1, "antes_pt": 6}, {"espaciado_desde_pagina": 2, "antes_pt": 0}])",
     0, {"El espaciado anterior que aplicó (6 pto.) no es correcto."}},
};

TEST(EstiloCuadroEspaciadoConWriter, CalificaLoQueWriterGuarda) { CompruebaEnWriter("tervoxa_cuadro_writer", kCasos); }

// Item 118: the candidate's Writer file graded against the style noted on
// Writer's own save of the untouched scenario.
TEST(EstiloCuadroEspaciadoConWriter, TituloDosSobreElEscenarioQueTieneElEditor) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    soporte::CarpetaTemporal carpeta("tervoxa_titulo2_writer");
    carpeta.ConservaSiFalla();
    const struct {
        const char* nombre;
        const char* pasos;
        int puntaje;
        std::string diagnostico;
    } casos[] = {
        {"intacto", "[]", 0, kIntacto},
        {"titulo2_16_centrado", R"([{"modifica_estilo": "Heading 2", "puntos": 16, "centrado": true}])", 1, ""},
        {"titulo2_16_centrado_cursiva",
         R"([{"modifica_estilo": "Heading 2", "puntos": 16, "centrado": true, "cursiva": true}])", 0,
         "Modificó más caracteristicas del estilo Título2"},
        {"titulo2_solo_centrado", R"([{"modifica_estilo": "Heading 2", "centrado": true}])", 0,
         "Modificó más caracteristicas del estilo Título2"},
    };
    std::vector<TrabajoWriter> trabajos;
    for (const auto& k : casos) trabajos.push_back({k.nombre, 118, k.pasos});
    ASSERT_NO_FATAL_FAILURE(ResuelveEnWriter(carpeta.Ruta(), trabajos));
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        BancoTexto b;
        b.Escenario(118);
        const std::string ruta = b.Documento().FullName();
        b.Documento().Close(false);
        b.App().Documents().Open(ruta, soporte::Lee(carpeta.Ruta() / "salida" / "intacto.docx"));
        b.Tablas().EstiloOriginal = textocal::CapturaEstilo(b.Documento().Styles().Item("Título 2"));
        b.Documento().Close(false);
        b.App().Documents().Open(ruta, soporte::Lee(carpeta.Ruta() / "salida" / (std::string(k.nombre) + ".docx")));
        const auto r = b.Califica(118);
        EXPECT_EQ(r.puntaje, k.puntaje);
        EXPECT_EQ(r.Diagnostico(1), k.diagnostico);
        EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    }
}

}  // namespace
