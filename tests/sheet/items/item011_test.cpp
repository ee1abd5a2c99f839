/*
 * Checks how item 11 grades the left page header, which must consist of the sheet name field &A.
 * Encabezado wraps one change to a sheet's page set-up as the work of a case, while Resuelve gives
 * the full answer on both sheets and also serves as the registered solution. A last test takes
 * away the sheet that the grading needs.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Work on the page set-up of a sheet.
std::function<void(BancoHoja&)> Encabezado(std::string hoja, std::function<void(hoja::PageSetup&)> f) {
    // Name and change are captured by value because the returned function runs after this call has
    // ended. The parameter hoja does not get in the way of hoja::PageSetup, since a name before ::
    // is looked up among namespaces and types only.
    return [hoja, f](BancoHoja& b) {
        // A named object is needed because the change takes it by non-const reference. It acts on
        // the sheet's own set-up, as the cases that score through it show.
        hoja::PageSetup p = b.Hoja(hoja).PageSetup();
        f(p);
    };
}

void Resuelve(hoja::Application& app) {
    for (const char* h : {"Empleados", "Directorio"}) app.ActiveWorkbook().Sheets().Item(h).PageSetup().LeftHeader("&A");
}
const bool kSolucion = RegistraSolucion(11, &Resuelve);

constexpr const char* kAmbas = "La sección izquierda del encabezado en ambas hojas no contiene el nombre de la hoja.";

class Item011 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item011, Califica) { Comprueba(11, GetParam()); }

// In &A&& the doubled ampersand stands for a literal one, so the header holds more than the field
// and is refused. Text in the centre section alone already counts as an attempt and gets the
// message, not the "not solved" text.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item011,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"ambas_hojas", [](BancoHoja& b) { Resuelve(b.App()); }, 1, {""}},
        // Only the sheet Empleados is read; the other sheet's header does not count.
        Caso{"solo_empleados", Encabezado("Empleados", [](hoja::PageSetup& p) { p.LeftHeader("&A"); }), 1, {""}},
        Caso{"solo_directorio", Encabezado("Directorio", [](hoja::PageSetup& p) { p.LeftHeader("&A"); }), 0,
             {"Reactivo NO resuelto"}},
        Caso{"nombre_escrito", Encabezado("Empleados", [](hoja::PageSetup& p) { p.LeftHeader("Empleados"); }), 0,
             {kAmbas}},
        Caso{"en_el_centro", Encabezado("Empleados", [](hoja::PageSetup& p) { p.CenterHeader("&A"); }), 0, {kAmbas}},
        // The font an editor writes before the field is no part of it.
        Caso{"con_la_fuente_del_editor",
             Encabezado("Empleados", [](hoja::PageSetup& p) { p.LeftHeader("&\"Arial,Regular\"&10&A"); }), 1, {""}},
        Caso{"nombre_escrito_con_fuente",
             Encabezado("Empleados", [](hoja::PageSetup& p) { p.LeftHeader("&\"Arial,Bold\"&12Empleados"); }), 0,
             {kAmbas}},
        Caso{"campo_y_ampersand",
             Encabezado("Empleados", [](hoja::PageSetup& p) { p.LeftHeader("&\"Arial,Regular\"&A&&"); }), 0, {kAmbas}},
        Caso{"con_otro_texto", Encabezado("Empleados", [](hoja::PageSetup& p) { p.LeftHeader("Hoja: &A"); }), 0,
             {kAmbas}},
        // The item selects the sheet itself, whichever sheet is active.
        Caso{"otra_hoja_activa",
             [](BancoHoja& b) {
                 Resuelve(b.App());
                 b.Hoja("Directorio").Select();
             },
             1, {""}}),
    NombreCaso);

TEST(Item011Falla, SinLaHojaEmpleados) {
    BancoHoja b;
    b.Escenario(11);
    Resuelve(b.App());
    // The renaming follows Resuelve, which finds the sheet by its old name. The header is right by
    // then, so the failure comes from the missing sheet alone.
    b.Hoja("Empleados").Name("Personal");
    auto r = b.Califica(11, 1);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(), Trim(hojacal::kNoEvaluable));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
