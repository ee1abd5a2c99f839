/*
 * Grades item 55, where a straight arrow connector 3 points wide must join the decision shape to
 * the approval shape on the active sheet. Conecta draws the connector, and Conector wraps it as an
 * action for the table of cases. The cases go through the number of objects, the kind of figure,
 * the name of the line, its width and the shape at each end. A separate test covers a width whose
 * expected text is built at run time.
 */
#include "office/sheet/formas.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Draws the 18th shape: a connector named `nombre` of `peso` points from
// the shape named `desde` to the one named `hasta` ("" leaves that end
// loose), as the editor saves it.
void Conecta(hoja::Worksheet& h, const std::string& nombre, double peso, const std::string& desde,
             const std::string& hasta, long tipo = hoja::msoConnectorStraight) {
    // The fixed coordinates place the line as drawn, before either end is attached.
    hoja::Shape c = h.Shapes().AddConnector(tipo, 150, 400, 155, 440);
    c.Name(nombre);
    c.Line().Weight(peso);
    // The line leaves from connection site 3 and arrives at site 1; the cases change the shapes
    // but not the sites. An empty name skips the lookup as well as the connection.
    if (!desde.empty()) c.ConnectorFormat().BeginConnect(h.Shapes().Item(desde), 3);
    if (!hasta.empty()) c.ConnectorFormat().EndConnect(h.Shapes().Item(hasta), 1);
}

std::function<void(BancoHoja&)> Conector(std::string nombre, double peso, std::string desde, std::string hasta,
                                         long tipo = hoja::msoConnectorStraight) {
    // The active sheet is looked up when the action runs, not when the table is built.
    return [=](BancoHoja& b) { Conecta(b.App().ActiveSheet(), nombre, peso, desde, hasta, tipo); };
}

// These are shape names, used for the lookup. The diagnoses quote the text inside the shapes
// instead: this one reads as "Le gusta el diseño al cliente?".
const std::string kDecision = "9 Flowchart: Decision";
const std::string kAprobado = "10 Flowchart: Connector";
// Serves as the whole diagnosis in one case and as the first sentence of a longer one in another,
// so both change together.
const std::string kLineaRecta = "El conector que agrego no corresponde a una línea de flecha recta.";

const bool kSolucion = RegistraSolucion(55, [](hoja::Application& app) {
    Conecta(app.ActiveSheet(), "Conector recto de flecha 18", 3, kDecision, kAprobado);
});

class Item055 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item055, Califica) { Comprueba(55, GetParam()); }

// Widths are stored in units of 12700 to the point and 360 to a hundredth of a millimetre. Three
// points are 38100 units, or 105.83 hundredths, which round to 106: 38160 units, or 3.0047 points,
// accepted as 3. One hundredth more is 38520 units, or 3.0331 points, which is refused. The
// rectangle also brings the sheet to 18 shapes, so it passes the count and fails on its kind. One
// loose end is enough to be graded as having no connection.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item055,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"flecha_recta", Conector("Conector recto de flecha 18", 3, kDecision, kAprobado), 1, {""}},
        Caso{"flecha_recta_en_ingles", Conector("Straight Arrow Connector 18", 3, kDecision, kAprobado), 1, {""}},
        // An editor that keeps widths in hundredths of a millimetre saves 3
        // points as 3.0047; a width a hundredth of a millimetre off is not 3.
        Caso{"ancho_redondeado", Conector("Conector recto de flecha 18", 38160.0 / 12700, kDecision, kAprobado), 1,
             {""}},
        Caso{"ancho_de_otra_centesima", Conector("Conector recto de flecha 18", 38520.0 / 12700, kDecision, kAprobado),
             0, {"Establecio un ancho para el conector de (3.03307086614173 Pts.) en lugar de 3 Pts.)"}},
        Caso{"conector_angular",
             Conector("Conector angular de flecha 18", 3, kDecision, kAprobado, hoja::msoConnectorElbow), 0,
             {kLineaRecta}},
        Caso{"otro_extremo_derecho", Conector("Conector recto de flecha 18", 3, kDecision, "6 Flowchart: Process"),
             0,
             {"El extremo derecho del conector esta ligado a la forma (Elaborar la orden de trabajo) en lugar de "
              "la forma El diseño es aprobado."}},
        Caso{"extremos_invertidos", Conector("Conector recto de flecha 18", 3, kAprobado, kDecision), 0,
             {"El extremo izquierdo del conector esta ligado a la forma (El diseño es aprobado) en lugar de la "
              "forma Le gusta el diseño al cliente?. El extremo derecho del conector esta ligado a la forma (Le "
              "gusta el diseño al cliente?) en lugar de la forma El diseño es aprobado."}},
        // The sentence about the kind of line knows only the Spanish name.
        Caso{"en_ingles_con_otro_extremo",
             Conector("Straight Arrow Connector 18", 3, kDecision, "5 Flowchart: Process"), 0,
             {kLineaRecta + " El extremo derecho del conector esta ligado a la forma (Corregir el diseño) en "
                            "lugar de la forma El diseño es aprobado."}},
        Caso{"sin_conexion", Conector("Conector recto de flecha 18", 3, kDecision, ""), 0,
             {"El conector que agregó no tiene ninguna conexión con los objetos especificados."}},
        Caso{"rectangulo",
             [](BancoHoja& b) { b.App().ActiveSheet().Shapes().AddShape(hoja::msoShapeRectangle, 10, 10, 40, 20); },
             0, {"La figura que agregó no corresponde a un conector."}},
        Caso{"sin_objetos",
             [](BancoHoja& b) {
                 // Deletes the first shape until none is left; the rest move down after each
                 // deletion, so an index counting upwards would skip some.
                 auto h = b.App().ActiveSheet().Shapes();
                 while (h.Count() > 0) h.Item(1).Delete();
             },
             0,
             {"Se eliminarón todos los objetos de la hoja de cálculo, por lo tanto este ejercicio no se evalúa."}},
        Caso{"un_objeto_menos", [](BancoHoja& b) { b.App().ActiveSheet().Shapes().Item("17 Straight Arrow Connector").Delete(); },
             0,
             {"Se eliminarón algunos objetos de la hoja de cálculo, por lo tanto este ejercicio no se evalúa."}},
        Caso{"dos_objetos_de_mas",
             [](BancoHoja& b) {
                 // The sheet holds 17 shapes and one more is expected, so a second connector makes
                 // 19 and stops the grading, though the first one is correct.
                 Conecta(b.App().ActiveSheet(), "Conector recto de flecha 18", 3, kDecision, kAprobado);
                 Conecta(b.App().ActiveSheet(), "Conector recto de flecha 19", 3, kDecision, kAprobado);
             },
             0,
             {"Existen más objetos de los esperados en la hoja de cálculo, por lo tanto este ejercicio no se "
              "evalúa."}}),
    NombreCaso);

// A weight other than 3 points is spliced as the system prints the number.
TEST(Item055Ancho, AnchoDistinto) {
    BancoHoja b;
    b.Escenario(55);
    Conecta(b.App().ActiveSheet(), "Conector recto de flecha 18", 1.5, kDecision, kAprobado);
    auto r = b.Califica(55, 1);
    EXPECT_EQ(r.puntaje, 0);
    // The number goes through CStr so that the expected text follows its decimal mark instead of
    // fixing one here.
    EXPECT_EQ(r.Diagnostico(), "Establecio un ancho para el conector de (" + CStr(Variant(1.5)) +
                                   " Pts.) en lugar de 3 Pts.)");
}

}  // namespace
