/*
 * Checks the grading of a WordArt object resized to 12.5 by 5 cm on slide 5. ArteDe finds the
 * object and Mide sets its size in points; the other actions move, rename or delete it. Of two
 * wrong measures one is reported, the height.
 */
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// Found by position, the fourth shape, so it still works after the rename case changes the name.
diapo::Shape ArteDe(BancoDiapo& b) { return b.Presentacion().Slides().Item(5).Shapes().Item(4); }

std::function<void(BancoDiapo&)> Mide(double ancho, double alto) {
    return [=](BancoDiapo& b) {
        diapo::Shape w = ArteDe(b);
        w.Width(ancho);
        w.Height(alto);
    };
}

// 12.5 cm are 354.33 points, so 354.25 and 354.4 are accepted, both 354 when rounded.
const std::string kAncho = "El ancho del objeto WORDART no corresponde a la medida solicitada de 12.5 cm.";
// 5 cm are 141.73 points; 141.6 and 141.75 both round to 142.
const std::string kAlto = "El alto del objeto WORDART no corresponde a la medida solicitada de 5 cm.";

class Item018 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item018, Califica) { Comprueba(18, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item018,
    CasosDe(18, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"correcta", Mide(354.25, 141.75), 1, {""}},
        Caso{"puntos_enteros_mas_cercanos", Mide(354.4, 141.6), 1, {""}},
        Caso{"con_tres_incisos", Mide(354.25, 141.75), 1, {"", "", ""}},
        Caso{"ancho_erroneo", Mide(360, 141.75), 0, {kAncho}},
        // The height that rounds right is not blamed for a wrong width.
        Caso{"ancho_erroneo_alto_redondeado", Mide(360, 141.6), 0, {kAncho}},
        Caso{"alto_erroneo", Mide(354.25, 150), 0, {kAlto}},
        Caso{"ambos_erroneos", Mide(360, 150), 0, {kAlto}},
        Caso{"solo_movido", [](BancoDiapo& b) { ArteDe(b).Left(10); }, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"otra_forma_en_su_lugar", [](BancoDiapo& b) { ArteDe(b).Name("Rectángulo 4"); }, 0,
             {"Debido a que ha modificado la estructura del ejercicio, este inciso no se evalúa."}},
        Caso{"forma_borrada", [](BancoDiapo& b) { ArteDe(b).Delete(); }, 0,
             {std::string(Trim(diapocal::kNoEvaluable))}, {"CalificaReactivo"}}}),
    NombreCaso);

}  // namespace
