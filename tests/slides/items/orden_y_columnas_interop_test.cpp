// Items on the slides' order and size and on text columns, done in
// LibreOffice Impress through its own commands on each item's scenario as
// the candidate gets it, saved by it as .pptx and graded as "Evaluar" grades
// them; one editor for all. Skipped when soffice or python3-uno is missing.
#include <filesystem>
#include <map>
#include <string>

#include "slides/prueba_diapo.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

namespace {

using namespace prueba_diapo;
namespace pp = motor::powerpoint;

struct CasoEditor {
    std::string nombre;
    int item;
    std::string pasos;  // JSON list of the player's steps
    int puntaje;
    std::string diagnostico;
    long panel = pp::ppViewThumbnails;  // the pane the editor reports at "Evaluar"
};

const CasoEditor kCasos[] = {
    // Item 28: slide 3 moved up one place (Mover diapositiva hacia arriba);
    // the slide sorter is the editor's live state.
    {"item28_intercambiadas", 28, R"([{"sube": 3}])", 1, "", pp::ppViewSlideSorter},
    {"item28_intercambiadas_en_la_vista_normal", 28, R"([{"sube": 3}])", 0,
     "No dejó activa la vista Clasificador de diapositivas."},
    {"item28_intacto", 28, "[]", 0, std::string(diapocal::kSinResolver)},
    // Item 30: the arrow 6.5 cm wide (Posición y tamaño).
    {"item30_6_5_cm", 30, R"([{"ancho": 1, "forma": 31, "cm": 6.5}])", 1, ""},
    {"item30_7_cm", 30, R"([{"ancho": 1, "forma": 31, "cm": 7}])", 0,
     "El ancho establecido (7.0) no es el ancho solicitadó (6.5 cm.)."},
    {"item30_intacto", 30, "[]", 0, std::string(diapocal::kSinResolver)},
    // Item 35: Diapositiva nueva after FACTORES, then "Solo el título".
    {"item35_solo_el_titulo", 35, R"([{"nueva_tras": 3, "numero": 19}])", 1, ""},
    {"item35_tras_el_orden_del_dia", 35, R"([{"nueva_tras": 2, "numero": 19}])", 0,
     "Agregó la diapositiva nueva después de la diapositiva ORDEN DEL DÍA en lugar de insertarla después de la "
     "diapositiva FACTORES"},
    {"item35_intacto", 35, "[]", 0, std::string(diapocal::kSinResolver)},
    // Item 38: two columns 1.3 cm apart (Columnas).
    {"item38_dos_a_1_3_cm", 38, R"([{"columnas": 3, "forma": 2, "numero": 2, "cm": 1.3}])", 1, ""},
    {"item38_dos_a_1_cm", 38, R"([{"columnas": 3, "forma": 2, "numero": 2, "cm": 1}])", 0,
     "El espacio entre las columnas (1 ) no corresponde a 1.3 cm"},
    {"item38_intacto", 38, "[]", 0, std::string(diapocal::kSinResolver)},
};

TEST(OrdenYColumnasEnEditor, CalificaLoQueGuarda) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const soporte::CarpetaTemporal dir("tervoxa-orden-columnas");
    // Each item's scenario as prepared, under its own name.
    std::map<int, fs::path> escenarios;
    for (const CasoEditor& c : kCasos) {
        if (escenarios.count(c.item)) continue;
        BancoDiapo b;
        b.Escenario(c.item);
        const fs::path carpeta = dir / ("item" + std::to_string(c.item));
        fs::create_directories(carpeta);
        b.Presentacion().SaveAs(carpeta / "preparado.pptx");
        escenarios[c.item] = carpeta / "preparado.pptx";
    }
    std::string salidas;
    for (const CasoEditor& c : kCasos)
        salidas += (salidas.empty() ? "{" : ", ") + ("\"" + c.nombre + "\": {\"origen\": \"" +
                                                      escenarios[c.item].string() + "\", \"pasos\": " + c.pasos + "}");
    salidas += "}";
    const fs::path guion = fs::path(TERVOXA_SOURCE_DIR) / "tests/slides/items/impress_candidato.py";
    int estado = -1;
    soporte::Salida("timeout 300 /usr/bin/python3 " + soporte::Comillas(guion.string()) + " " +
                        soporte::Comillas(escenarios.begin()->second.string()) + " " +
                        soporte::Comillas(dir.Ruta().string()) + " " +
                        soporte::Comillas(soporte::PerfilDeEditor(dir / "perfil").string()) + " " +
                        soporte::Comillas(salidas),
                    &estado);
    ASSERT_EQ(estado, 0);
    for (const CasoEditor& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        BancoDiapo b;
        b.Escenario(c.item);
        b.App().Close(b.Presentacion());
        b.App().Open(dir / (c.nombre + ".pptx"));
        b.App().ActivePaneViewType = c.panel;
        const Calificacion r = b.Califica(c.item, 1);
        EXPECT_EQ(r.puntaje, c.puntaje);
        EXPECT_EQ(r.Diagnostico(1), c.diagnostico);
        EXPECT_TRUE(r.bitacora.empty()) << r.bitacora.front();
    }
}

}  // namespace
