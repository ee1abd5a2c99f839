// Item 52: the presentation packaged into Respaldos of the documents folder,
// judged on the file system alone.
#include <fstream>

#include "platform/files/files.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolver =
    "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";
const std::string kFaltan = "No empaquetó de forma correcta la presentación. (Faltan archivos)";

// Files written into a folder of the documents folder (made if missing), as
// a packaging or the candidate's file manager leaves them.
std::function<void(BancoDiapo&)> Escribe(std::string carpeta, std::vector<std::string> archivos) {
    return [=](BancoDiapo& b) {
        const fs::path d = b.MisDocumentos() / carpeta;
        fs::create_directories(d);
        for (const std::string& a : archivos) std::ofstream(d / a) << "x";
    };
}

// Several steps in turn.
std::function<void(BancoDiapo&)> Y(std::vector<std::function<void(BancoDiapo&)>> pasos) {
    return [=](BancoDiapo& b) {
        for (const auto& p : pasos) p(b);
    };
}

// The archive attribute of a file of Respaldos cleared.
std::function<void(BancoDiapo&)> SinArchivar(std::string archivo) {
    return [=](BancoDiapo& b) { archivos::FijaArchivado(b.Ctx().gsMisDocumentos + "\\Respaldos\\" + archivo, false); };
}

// `n` empty folders "Carpeta 001" ... in the documents folder.
std::function<void(BancoDiapo&)> Carpetas(int n) {
    return [=](BancoDiapo& b) {
        for (int i = 1; i <= n; ++i) {
            const std::string ceros = i < 10 ? "00" : i < 100 ? "0" : "";
            fs::create_directories(b.MisDocumentos() / ("Carpeta " + ceros + std::to_string(i)));
        }
    };
}

std::string EnOtraCarpeta(const std::string& carpeta) {
    return "Empaquetó la presentación, pero en una carpeta llamada " + carpeta + " en lugar de la solicitada Respaldos";
}

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"empaquetada", Escribe("Respaldos", {"PC03Q52.ppt", "AUTORUN.INF", "pptview.exe"}), 1, {""}},
    {"nombres_en_minusculas", Escribe("respaldos", {"pc03q52.ppt", "autorun.inf"}), 1, {""}},
    {"respaldos_vacia", Escribe("Respaldos", {}), 0, {kFaltan}},
    {"sin_autorun", Escribe("Respaldos", {"PC03Q52.ppt", "LEAME.txt"}), 0, {kFaltan}},
    {"copiados_sin_atributo_de_archivo",
     Y({Escribe("Respaldos", {"PC03Q52.ppt", "AUTORUN.INF"}), SinArchivar("PC03Q52.ppt"), SinArchivar("AUTORUN.INF")}),
     0,
     {kFaltan}},
    {"uno_sin_atributo_de_archivo",
     Y({Escribe("Respaldos", {"PC03Q52.ppt", "AUTORUN.INF"}), SinArchivar("AUTORUN.INF")}),
     0,
     {kFaltan}},
    {"en_otra_carpeta", Escribe("Copia CD", {"PC03Q52.ppt", "AUTORUN.INF"}), 0, {EnOtraCarpeta("Copia CD")}},
    {"otra_carpeta_sin_la_presentacion", Escribe("Copia CD", {"AUTORUN.INF"}), 0, {kSinResolver}},
    {"dos_carpetas_sin_la_presentacion",
     Y({Escribe("Uno", {}), Escribe("Dos", {"AUTORUN.INF"})}),
     0,
     {"Generó 2 carpetas adicionales dentro de la carpeta mis documentos pero en niguna empaquetó la presentación"}},
    // In name order without regard to case, "a" comes before "B".
    {"la_primera_por_nombre",
     Y({Escribe("B", {"PC03Q52.ppt"}), Escribe("a", {"PC03Q52.ppt"}), Escribe("C", {})}),
     0,
     {EnOtraCarpeta("a")}},
    {"la_segunda_la_tiene",
     Y({Escribe("Anterior", {}), Escribe("Posterior", {"pc03q52.PPT"})}),
     0,
     {EnOtraCarpeta("Posterior")}},
    // Only the pictures folder spelled exactly as ours is passed over.
    {"mis_imagenes_en_minusculas",
     Y({Escribe("Mis imágenes", {"PC03Q52.ppt"}), Escribe("mis imágenes", {"PC03Q52.ppt"})}),
     0,
     {EnOtraCarpeta("mis imágenes")}},
    {"una_carpeta_con_el_nombre_de_la_presentacion", Escribe("PC03Q52.PPT", {"PC03Q52.ppt"}), 0, {kSinResolver}},
    {"doscientas_carpetas",
     Carpetas(200),
     0,
     {"Generó 200 carpetas adicionales dentro de la carpeta mis documentos pero en niguna empaquetó la presentación"}},
    // The list of extra folders holds 200: one more fails the item, stored
    // wrong with the frame's text and logged.
    {"doscientas_una_carpetas",
     Carpetas(201),
     0,
     {"No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la "
      "tarea."},
     {"CalificaReactivo2"}},
};

class Item052 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item052, Califica) { Comprueba(52, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item052, CasosDe(52, kCasos), NombreCaso);

// The scenario serves item 30 too: slide 1's arrow as its 31st shape, at the
// size and place that item takes for untouched.
TEST(EscenarioCronograma, LaFlechaDeHoyEsLaForma31) {
    BancoDiapo b;
    b.Escenario(52);
    const diapo::Shapes formas = b.Presentacion().Slides().Item(1).Shapes();
    EXPECT_EQ(formas.Item(1).TextFrame().TextRange().Text(), "Cronograma anual");
    const diapo::Shape flecha = formas.Item(31);
    EXPECT_EQ(flecha.AutoShapeType(), 33);
    EXPECT_EQ(flecha.Left(), 463.5);
    EXPECT_EQ(flecha.Top(), 398.25);
    EXPECT_EQ(flecha.Width(), 56.625);
    EXPECT_EQ(flecha.Height(), 18);
}

}  // namespace
