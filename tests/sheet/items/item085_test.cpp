/*
 * Tests item 85, in which the cells that break their validation rule are to be circled. Each case
 * opens the scenario, resets the bench's tables with CondIni, plays its work, and checks the
 * score, the first diagnosis and that nothing was logged. The test body is written out instead of
 * calling Comprueba because the CondIni step has to come before grading. The failing cases vary
 * the place, kind and number of the shapes.
 */
#include "office/sheet/formas.hpp"
#include "office/sheet/operadores.hpp"
#include "office/sheet/validacion.hpp"
#include "sheet/prueba_hoja.hpp"
#include "sheet/soporte.hpp"

namespace {

using namespace prueba_hoja;

// The bool exists only so that its initialiser stores the solution in the map before any test
// runs.
const bool kSolucion = RegistraSolucion(85, [](hoja::Application& app) { app.ActiveSheet().CircleInvalid(); });

void Circula(BancoHoja& b) { b.App().ActiveSheet().CircleInvalid(); }

// Shared by the cases with too few circles and with too many.
const std::string kNumero = "El número de círculos no es el esperado.";

class Item085 : public ::testing::TestWithParam<Caso> {};

// The engine resets the expected positions before every item.
TEST_P(Item085, Califica) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(85);
    CondIni(b.Tablas());
    if (k.trabajo) k.trabajo(b);
    auto r = b.Califica(85, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    // Only sub-item 1 is compared; at(0) throws if a case lists no diagnosis.
    EXPECT_EQ(r.Diagnostico(), k.diagnosticos.at(0));
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Item085,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"cuatro_circulos", Circula, 1, {""}},
        Caso{"tercero_en_otro_sitio",
             [](BancoHoja& b) {
                 Circula(b);
                 // The third circle can only be moved once Circula has drawn it.
                 b.App().ActiveSheet().Shapes().Item(3).Top(150);
             },
             0, {"La celda C15 no tiene una Marca de dato no válido. Se suspendió el análisis."}},
        // C3 corrected: a rectangle stands where its circle was.
        Caso{"rectangulo_primero",
             [](BancoHoja& b) {
                 // Drawn before circling, the rectangle takes place 1. Correcting C3 removes one
                 // circle, so the total is still four shapes and the kind of shape decides the
                 // diagnosis, not the count.
                 auto& h = b.App().ActiveSheet();
                 h.Range("C3").Value(Variant(100));
                 h.Shapes().AddShape(hoja::msoShapeRectangle, 90, 83.25, 60, 19.5);
                 Circula(b);
             },
             0, {"El círculo 1 no corresponde a una Marca de dato no válido. Se suspendió el análisis."}},
        // A connector has no single autoshape type: it is passed over, and
        // each oval is then compared with the entry of its own position.
        Caso{"forma_mixta_primero",
             [](BancoHoja& b) {
                 // The connector becomes shape 1 and pushes the circle of C3 to place 2, whose
                 // entry is C6; hence the cell named in the diagnosis.
                 b.App().ActiveSheet().Shapes().AddConnector(hoja::msoConnectorStraight, 300, 20, 380, 60);
                 Circula(b);
             },
             0, {"La celda C6 no tiene una Marca de dato no válido. Se suspendió el análisis."}},
        Caso{"dos_formas_mixtas",
             [](BancoHoja& b) {
                 // Two corrected cells leave two circles, and the two connectors drawn first bring
                 // the total back to four.
                 auto& h = b.App().ActiveSheet();
                 h.Range("C3").Value(Variant(100));
                 h.Range("C6").Value(Variant(100));
                 h.Shapes().AddConnector(hoja::msoConnectorStraight, 300, 20, 380, 60);
                 h.Shapes().AddConnector(hoja::msoConnectorStraight, 300, 80, 380, 90);
                 Circula(b);
             },
             0, {"El círculo 2 no corresponde a una Marca de dato no válido. Se suspendió el análisis."}},
        Caso{"tres_circulos",
             [](BancoHoja& b) {
                 b.App().ActiveSheet().Range("C3").Value(Variant(100));
                 Circula(b);
             },
             0, {kNumero}},
        // A fifth circle, below the four expected ones.
        Caso{"quinto_circulo",
             [](BancoHoja& b) {
                 auto& h = b.App().ActiveSheet();
                 // The rule has to be added as well as the value: 300 is circled because it lies
                 // outside 0 to 100.
                 h.Range("C20").Value(Variant(300));
                 h.Range("C20").Validation().Add(hoja::xlValidateWholeNumber, hoja::xlValidAlertStop, hoja::xlBetween,
                                                 "0", "100");
                 Circula(b);
             },
             0, {kNumero}}),
    NombreCaso);

}  // namespace
