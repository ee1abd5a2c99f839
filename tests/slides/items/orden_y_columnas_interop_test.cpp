// Items on the slides' order and size and on text columns, done in
// LibreOffice Impress through its own commands on each item's scenario as
// the candidate gets it, saved by it as .pptx and graded as "Evaluar" grades
// them; one editor for all. Skipped when soffice or python3-uno is missing.
#include <string>
#include <vector>

#include "slides/items/en_editor.hpp"

namespace {

using namespace prueba_diapo;
namespace pp = motor::powerpoint;

const std::vector<CasoEditor> kCasos = {
    // Item 28: slide 3 moved up one place (Mover diapositiva hacia arriba);
    // the slide sorter is the editor's live state.
    {"item28_intercambiadas", R"([{"sube": 3}])", 1, "", 28, pp::ppViewSlideSorter},
    {"item28_intercambiadas_en_la_vista_normal", R"([{"sube": 3}])", 0,
     "No dejó activa la vista Clasificador de diapositivas.", 28},
    {"item28_intacto", "[]", 0, std::string(diapocal::kSinResolver), 28},
    // Item 30: the arrow 6.5 cm wide (Posición y tamaño).
    {"item30_6_5_cm", R"([{"ancho": 1, "forma": 31, "cm": 6.5}])", 1, "", 30},
    {"item30_7_cm", R"([{"ancho": 1, "forma": 31, "cm": 7}])", 0,
     "El ancho establecido (7.0) no es el ancho solicitadó (6.5 cm.).", 30},
    {"item30_intacto", "[]", 0, std::string(diapocal::kSinResolver), 30},
    // Item 35: Diapositiva nueva after FACTORES, then "Solo el título".
    {"item35_solo_el_titulo", R"([{"nueva_tras": 3, "numero": 19}])", 1, "", 35},
    {"item35_tras_el_orden_del_dia", R"([{"nueva_tras": 2, "numero": 19}])", 0,
     "Agregó la diapositiva nueva después de la diapositiva ORDEN DEL DÍA en lugar de insertarla después de la "
     "diapositiva FACTORES", 35},
    {"item35_intacto", "[]", 0, std::string(diapocal::kSinResolver), 35},
    // Item 38: two columns 1.3 cm apart (Columnas).
    {"item38_dos_a_1_3_cm", R"([{"columnas": 3, "forma": 2, "numero": 2, "cm": 1.3}])", 1, "", 38},
    {"item38_dos_a_1_cm", R"([{"columnas": 3, "forma": 2, "numero": 2, "cm": 1}])", 0,
     "El espacio entre las columnas (1 ) no corresponde a 1.3 cm", 38},
    {"item38_intacto", "[]", 0, std::string(diapocal::kSinResolver), 38},
};

TEST(OrdenYColumnasEnEditor, CalificaLoQueGuarda) { CompruebaEnEditor(kCasos); }

}  // namespace
