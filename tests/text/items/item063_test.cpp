#include "text/grafico_prueba.hpp"
#include "text/items/objetos_prueba.hpp"
#include "text/maqueta_de_parrafos.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Paragraphs of the scenario (from 0): 2 is the heading "Su discografía",
// 3 the empty line after it, 4 the closing text.

// An object of class `clase` holding `datos` in paragraph `donde`; each
// paragraph is one line.
std::function<void(BancoTexto&)> Inserta(std::string clase, std::string datos, int donde = 3) {
    return [=](BancoTexto& b) {
        b.App().FabricaDeMaqueta = maqueta_de_parrafos::Fabrica();
        PonObjeto(b.Documento(), ParrafoDelCuerpo(b.Documento(), donde), clase, datos, "", false);
    };
}

class Item063 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item063, Califica) { Comprueba(63, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item063,
    CasosDe(63, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"grafico_bajo_el_titulo", Inserta("MSGraph.Chart.8", Grafico()), 1, {""}},
        Caso{"hoja_de_calculo", Inserta("Excel.Sheet.8", Grafico()), 0,
             {"En lugar de insertar un gráfico basado en los datos de la hoja de Excel, insertó la hoja de cálculo"}},
        Caso{"otro_objeto", Inserta("Package", Grafico()), 0,
             {"Insertó un objeto que no corresponde a un gráfico basado en los datos de la hoja de Excel"}},
        Caso{"otros_datos", Inserta("MSGraph.Chart.8", Grafico(6, 2, "35")), 0,
             {"No importó de forma correcta los datos del archivo Discos(Ruta-Solar).xls"}},
        // A chart whose data sheet cannot be read is not taken as right.
        Caso{"grafico_ilegible", Inserta("MSGraph.Chart.8", "no es un archivo compuesto"), 0,
             {"El componente Microsoft Graph instalado en su computadora no permite evaluar esta pregunta."},
             {"MSGraphObjectBearbeiten"}},
        Caso{"lejos_del_titulo", Inserta("MSGraph.Chart.8", Grafico(), 4), 0,
             {"No insertó el gráfico en la línea siguiente al título Su discografía."}},
        Caso{"dos_graficos", Luego(Inserta("MSGraph.Chart.8", Grafico()), Inserta("MSGraph.Chart.8", Grafico(), 4)),
             0, {"Insertó más de una gráfica."}}}),
    NombreCaso);

}  // namespace
