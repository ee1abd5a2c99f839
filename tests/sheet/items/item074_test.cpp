/*
 * Checks the grading of item 74, which is solved by deleting the custom properties of the
 * workbook. Borra removes the properties named and BorraTodas whatever the workbook lists; the
 * solution and the full-score case share the latter. A separate test reads back the properties the
 * scenario writes, on which the partial cases depend.
 */
#include "office/sheet/propiedades.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The candidate deletes the custom properties named.
std::function<void(BancoHoja&)> Borra(std::vector<std::string> nombres) {
    return [nombres](BancoHoja& b) {
        for (const auto& n : nombres) hoja::BorraPropiedadPersonalizada(b.App().ActiveWorkbook(), n);
    };
}

void BorraTodas(hoja::Application& app) {
    hoja::Workbook& libro = app.ActiveWorkbook();
    // The names come from the workbook itself, so no list here has to match the scenario.
    for (const auto& [nombre, valor] : libro.CustomDocumentProperties()) hoja::BorraPropiedadPersonalizada(libro, nombre);
}

const bool kSolucion = RegistraSolucion(74, BorraTodas);

constexpr const char* kQuedan = "No eliminó todas las Propiedades del documento e información personal.";

class Item074 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item074, Califica) { Comprueba(74, GetParam()); }

// The scenario has six properties, so deleting four leaves two and deleting five leaves one. The
// lower-case "cliente" counts on names being matched without regard to capitals, because an
// unknown name raises an error. Adding a seventh property gets the same message as an incomplete
// deletion, not the one for an untouched item.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item074,
    ::testing::Values(Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
                      Caso{"todas", [](BancoHoja& b) { BorraTodas(b.App()); }, 1, {""}},
                      Caso{"quedan_dos", Borra({"Departamento", "Revisado por", "Cliente", "Vigente"}), 0, {kQuedan}},
                      Caso{"queda_una", Borra({"Departamento", "Revisado por", "cliente", "Vigente", "Número de lista"}),
                           0, {kQuedan}},
                      Caso{"una_de_mas",
                           [](BancoHoja& b) {
                               hoja::AgregaPropiedadPersonalizada(b.App().ActiveWorkbook(), "Sucursal",
                                                                  Variant("Centro"));
                           },
                           0, {kQuedan}}),
    NombreCaso);

// What the scenario writes reads back as six typed properties, and a property
// that is not there cannot be deleted.
TEST(Item074Propiedades, LasSeisDelEscenarioYSuBorrado) {
    BancoHoja b;
    b.Escenario(74);
    const auto props = b.App().ActiveWorkbook().CustomDocumentProperties();
    // Fatal on purpose: the lines below index up to props[5], which needs all six entries.
    ASSERT_EQ(props.size(), 6u);
    EXPECT_EQ(props[0].first, "Departamento");
    EXPECT_EQ(CStr(props[0].second), "Ventas de mayoreo");
    EXPECT_EQ(CLng(props[3].second), 27);
    EXPECT_TRUE(props[4].second.EsBooleano());
    EXPECT_DOUBLE_EQ(CDbl(props[5].second), 0.12);
    try {
        hoja::BorraPropiedadPersonalizada(b.App().ActiveWorkbook(), "Inexistente");
        // Reached only if the deletion raises nothing. FAIL records the failure and returns, so a
        // silent success cannot pass for the expected error.
        FAIL() << "deleted a property that does not exist";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), err::LlamadaNoValida);
    }
}

}  // namespace
