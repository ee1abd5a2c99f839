// Items 15 to 18 graded on documents LibreOffice Writer produced from their
// scenarios, the candidate's change made through Writer's own commands, all
// documents in one editor: a link pointed at a bookmark, a table cell's
// formula, the table's background and borders, a paragraph moved up (its
// lines laid out by the editor). Skipped without soffice and its bridge.
#include <cstdlib>

#include "support/archivos.hpp"
#include "support/sistema.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

struct CasoWriter {
    const char* nombre;
    int item;
    const char* pasos;  // JSON list of resuelve_en_writer.py's steps
    int puntaje;
    const char* diagnostico;
};

constexpr const char* kIntacto =
    "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada.";

const CasoWriter kCasos[] = {
    {"item15_intacto", 15, "[]", 0, kIntacto},
    {"item15_al_marcador", 15, R"([{"vinculo": 1, "destino": "#Alcohol"}])", 1, ""},
    {"item16_intacto", 16, "[]", 0, kIntacto},
    {"item16_formula_de_la_celda", 16, R"([{"formula_celda": "B6", "formula": "sum <B2:B5>"}])", 1, ""},
    {"item16_otra_suma", 16, R"([{"formula_celda": "B6", "formula": "sum <B2:B4>"}])", 0,
     "El resutado (1343) no es correcto."},
    {"item17_intacto", 17, "[]", 0, kIntacto},
    {"item17_resuelto", 17, R"([{"fondo_tabla": "FFFF00"}, {"bordes_tabla": "002060", "ancho_pt": 3}])", 1, ""},
    {"item17_bordes_sin_fondo", 17, R"([{"bordes_tabla": "002060", "ancho_pt": 3}])", 0,
     "No aplicó un color de fondo a la tabla."},
    {"item17_azul_oscuro_del_editor", 17, R"([{"fondo_tabla": "FFFF00"}, {"bordes_tabla": "000080", "ancho_pt": 3}])",
     0, "No aplicó un borde azul oscuro de tres puntos a toda la tabla."},
    {"item18_intacto", 18, "[]", 0, kIntacto},
    {"item18_resuelto", 18, R"([{"sube_parrafo": "Con objeto de", "veces": 3}])", 1, ""},
    {"item18_sobre_el_subtitulo", 18, R"([{"sube_parrafo": "Con objeto de", "veces": 4}])", 0,
     "No movió de forma correcta el párrafo."},
};

TEST(ItemsConWriter, CalificaLoQueWriterGuarda) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    soporte::CarpetaTemporal carpeta("tervoxa_items_writer");
    carpeta.ConservaSiFalla();
    const fs::path dir = carpeta.Ruta();
    fs::create_directories(dir / "salida");
    std::string trabajos;  // the script's JSON object: name -> {origen, pasos}
    for (const CasoWriter& k : kCasos) {
        const auto* e = escenarios_texto::Busca("ESCENARIOS", 1000 + k.item);
        ASSERT_NE(e, nullptr) << k.item;
        const fs::path origen = dir / ("escenario" + std::to_string(k.item) + ".docx");
        if (!fs::exists(origen)) soporte::Escribe(origen, escenarios_texto::Construye(*e));
        trabajos += (trabajos.empty() ? "{\"" : ", \"") + std::string(k.nombre) + "\": {\"origen\": \"" +
                    origen.string() + "\", \"pasos\": " + k.pasos + "}";
    }
    const std::string cmd = "timeout 300 /usr/bin/python3 " +
                            soporte::Comillas(std::string(TERVOXA_SOURCE_DIR) + "/tests/text/items/resuelve_en_writer.py") +
                            " " + soporte::Comillas((dir / "salida").string()) + " " +
                            soporte::Comillas(soporte::PerfilDeEditor(dir / "perfil").string()) + " " +
                            soporte::Comillas(trabajos + "}");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    for (const CasoWriter& k : kCasos) {
        SCOPED_TRACE(k.nombre);
        const std::string guardado = soporte::Lee(dir / "salida" / (std::string(k.nombre) + ".docx"));
        ASSERT_FALSE(guardado.empty());
        BancoTexto b;
        b.Escenario(k.item);
        // What Writer saved stands for the candidate's document, under its name.
        const std::string ruta = b.Documento().FullName();
        b.Documento().Close(false);
        b.App().Documents().Open(ruta, guardado);
        const auto r = b.Califica(k.item);
        EXPECT_EQ(r.puntaje, k.puntaje);
        EXPECT_EQ(r.Diagnostico(1), k.diagnostico);
        EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    }
}

}  // namespace
