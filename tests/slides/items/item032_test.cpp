// Item 32: the presentation saved as CRONOGRAMA in the XML format in the
// documents folder.
#include <fstream>
#include <iterator>

#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Save As: the presentation written under `nombre` in `carpeta` (relative to
// the documents folder; empty: the documents folder itself), the host then
// holding it under that name in place of the scenario.
std::function<void(BancoDiapo&)> GuardaComo(std::string nombre, std::string carpeta = "") {
    return [=](BancoDiapo& b) {
        diapo::Presentation& p = b.Presentacion();
        std::ifstream f(p.FullName(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty());
        const fs::path destino = b.MisDocumentos() / carpeta;
        fs::create_directories(destino);
        std::ofstream(destino / nombre, std::ios::binary) << bytes;
        b.App().Close(p);
        b.App().Open(destino / nombre);
    };
}

const Caso kCasos[] = {
    {"intacto",
     nullptr,
     0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"cronograma_xml", GuardaComo("CRONOGRAMA.xml"), 1, {""}},
    {"en_minusculas", GuardaComo("cronograma.xml"), 1, {""}},
    {"como_pptx",
     GuardaComo("CRONOGRAMA.pptx"),
     0,
     {"No guardó la presentación como Presentación XML de PowerPoint(*.xml)."}},
    {"con_otro_nombre",
     GuardaComo("AGENDA.xml"),
     0,
     {"El nombre de la página web (AGENDA) no corresponde al nombre CRONOGRAMA."}},
    // The base name ends at the first period.
    {"con_dos_puntos",
     GuardaComo("Agenda.2024.xml"),
     0,
     {"El nombre de la página web (Agenda) no corresponde al nombre CRONOGRAMA."}},
    // A name without a period has no base name to read.
    {"sin_punto",
     GuardaComo("CRONOGRAMAXML"),
     0,
     {"No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la "
      "tarea."},
     {"CalificaReactivo"}},
};

class Item032 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item032, Califica) { Comprueba(32, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item032, CasosDe(32, kCasos), NombreCaso);

// Saved in another folder: the diagnosis names that folder.
TEST(Item032Carpeta, EnOtraCarpetaLaNombra) {
    BancoDiapo b;
    b.Escenario(32);
    GuardaComo("CRONOGRAMA.xml", "Proyectos")(b);
    const soporte::Calificacion r = b.Califica(32, 1);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(1), "No guardó la presentación (" + (b.MisDocumentos() / "Proyectos").string() +
                                    ") en el directorio de Mis documentos.");
}

}  // namespace
