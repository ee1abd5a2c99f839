// Items 6 and 17 share one check: one table, graded under both identifiers.
#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

diapo::Shape Organigrama(BancoDiapo& b) { return b.Presentacion().Slides().Item(1).Shapes().Item(2); }

// Removes the chart's items `k` (numbers as the chart has them before any goes).
std::function<void(BancoDiapo&)> Quita(std::vector<long> k) {
    return [=](BancoDiapo& b) {
        // The shapes are all fetched before the first is deleted, since deleting renumbers the
        // rest. With {9, 1, 8}, once 9 and 1 are gone only seven items remain and number 8 would
        // find nothing.
        std::vector<diapo::Shape> quitar;
        for (long i : k) quitar.push_back(Organigrama(b).GroupItems().Item(i));
        for (diapo::Shape& f : quitar) f.Delete();
    };
}

std::function<void(BancoDiapo&)> Escribe(long k, std::string texto) {
    return [=](BancoDiapo& b) { Organigrama(b).GroupItems().Item(k).TextFrame().TextRange().Text(texto); };
}

// Joins steps into one edit, run from left to right. The order matters: Escribe(9, ...) has to
// come before kSinGerente, which takes out two lower items and so shifts the assistant's number.
template <class... F>
std::function<void(BancoDiapo&)> Y(F... pasos) {
    return [=](BancoDiapo& b) { (pasos(b), ...); };
}

std::function<void(BancoDiapo&)> Titulo(std::string texto) {
    return [=](BancoDiapo& b) {
        b.Presentacion().Slides().Item(1).Shapes().Item(1).TextFrame().TextRange().Text(texto);
    };
}

// The assistant's box (9) and its connector (1); a manager's box (6) and its connector (3).
const auto kSinAsistente = Quita({9, 1});
// Leaves seven items, as many as the right answer does, so the count alone cannot tell the two
// apart.
const auto kSinGerente = Quita({6, 3});
const std::string kOtraForma = "El organigrama se modificó de una forma distinta a la solicitada.";
const std::string kNoElimino = "No eliminó la figura de la asistente VELMIRA T. C.";

// The chart starts with nine items and the right answer leaves seven. Six or four left give the
// message with the number removed (9 - 6 = 3, 9 - 4 = 5), while eight or ten give kOtraForma.
// These closures are copied from the constants above, which must stay defined before the table.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
    {"correcta", kSinAsistente, 1, {""}},
    {"titulo_en_minusculas", Y(kSinAsistente, Titulo("estructura kvb")), 1, {""}},
    {"titulo_cambiado", Y(kSinAsistente, Titulo("Organigrama")), 0,
     {"El título de la diapositiva (Organigrama) no corresponde a ESTRUCTURA KVB"}},
    {"asistente_renombrada", Escribe(9, "Marta L. P."), 0,
     {"Modificó el contenido de la figura de la asistente VELMIRA T. C. por: Marta L. P."}},
    {"otro_cuadro_eliminado", kSinGerente, 0, {kNoElimino}},
    {"otro_cuadro_eliminado_asistente_en_minusculas", Y(Escribe(9, "velmira t. c."), kSinGerente), 0, {kNoElimino}},
    {"seis_figuras", Quita({9, 1, 8}), 0, {"Elimino 3figuras del organigrama"}},
    {"cuatro_figuras", Quita({9, 1, 8, 7, 2}), 0, {"Elimino 5figuras del organigrama"}},
    // Counts the check leaves open: never stored as right.
    {"solo_el_cuadro_de_la_asistente", Quita({9}), 0, {kOtraForma}},
    {"una_figura_de_mas",
     [](BancoDiapo& b) {
         // The copy goes under the same parent as item 5, which makes ten items. Cambio follows
         // because the XML is edited directly here.
         pugi::xml_node caja = Organigrama(b).GroupItems().Item(5).Xml();
         caja.parent().append_copy(caja);
         b.Presentacion().Cambio();
     },
     0, {kOtraForma}},
    {"organigrama_borrado", [](BancoDiapo& b) { Organigrama(b).Delete(); }, 0,
     {std::string(Trim(diapocal::kNoEvaluable))}, {"CalificaReactivo"}},
};

class Item006 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item006, Califica) { Comprueba(6, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item006, CasosDe(6, kCasos), NombreCaso);

// A suite of its own lets the same table run under identifier 17; a case added to kCasos has to
// hold for both items.
class Item017 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item017, Califica) { Comprueba(17, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item017, CasosDe(17, kCasos), NombreCaso);

}  // namespace
