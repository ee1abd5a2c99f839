#include "runtime/cadenas.hpp"
#include "text/items/ocho_tablas_prueba.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(textocal::kNoResuelto);
const std::string kModificada = "Modificó el contenido de la tabla.";

// Rows added at the end of table 4, copies of its last row; the first cell
// of the first one added holds `contenido` (runs of WordprocessingML).
std::function<void(BancoTexto&)> Filas(int cuantas, std::string contenido) {
    return [=](BancoTexto& b) {
        pugi::xml_node t = XmlDeTabla(b, 4);
        for (int i = 0; i < cuantas; ++i) {
            pugi::xml_node tr = t.append_copy(t.last_child());
            if (i > 0) continue;
            pugi::xml_node p = tr.child("w:tc").child("w:p");
            while (p.child("w:r")) p.remove_child(p.child("w:r"));
            AgregaRuns(p, contenido);
        }
        b.Documento().MarcarCambiado();
    };
}

class Item123 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item123, Califica) { Comprueba(123, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item123,
    CasosDe(123, {
        Caso{"intacto", {}, 0, {kIntacto}},
        Caso{"solo_mayusculas", CambiaCelda(4, 2, 2, "ALEMANIA"), 0, {kIntacto}},
        Caso{"celda_cambiada", CambiaCelda(4, 2, 2, "Alemania Federal"), 0, {kModificada}},
        Caso{"formula_suma", Filas(1, CampoEnRuns(" =SUM(ABOVE) ", "8")), 1, {""}},
        // As LibreOffice writes a table formula.
        Caso{"formula_de_writer", Filas(1, CampoEnRuns(" =sum &lt;A1:A9&gt; ", "8")), 1, {""}},
        Caso{"resultado_con_decimales", Filas(1, CampoEnRuns(" =SUM(ABOVE) \\# \"0.00\" ", "8.00")), 0,
             {"El resutado (8.00) no es correcto."}},
        Caso{"otro_campo", Filas(1, CampoEnRuns(" PAGE ", "8")), 0,
             {"El campo que insertó no corresponde a una Formula."}},
        Caso{"once_filas", Filas(2, CampoEnRuns(" =SUM(ABOVE) ", "8")), 0, {kModificada}},
        Caso{"nueve_tablas", ConTablas(9), 0, {"Agregó1 tabla(s) en el documento."}},
        // No field in the new row: the probe fails and the frame stores its rows.
        Caso{"fila_sin_campo", Filas(1, "<w:r><w:t>8</w:t></w:r>"), 0,
             {tervoxa::Trim(textocal::kNoEvaluable)}, {"CalificaReactivo3"}}}),
    NombreCaso);

}  // namespace
