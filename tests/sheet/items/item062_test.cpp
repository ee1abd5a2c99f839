/*
 * Tests how item 62 grades a sheet that must be protected with a given password while H4:H5 stay
 * editable. Protege builds the usual change from a range and a password, and the cases vary both.
 * A second test looks at what grading itself does to the sheet, which depends on whether the sheet
 * was protected.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(62, [](hoja::Application& app) {
    hoja::Worksheet& h = app.ActiveWorkbook().Worksheets().Item(1);
    // Unlocking comes before protecting, since Excel refuses to change Locked on a protected
    // sheet.
    h.Range("H4:H5").Locked(false);
    h.Protect("PRISMA");
});

// The candidate unlocks `celdas` (none: "") of the first sheet and protects
// it with `contrasena`.
std::function<void(BancoHoja&)> Protege(std::string celdas, std::string contrasena) {
    return [celdas, contrasena](BancoHoja& b) {
        hoja::Worksheet& h = b.App().ActiveWorkbook().Worksheets().Item(1);
        // An empty string is no range address, so the unlocking step is skipped for it.
        if (!celdas.empty()) h.Range(celdas).Locked(false);
        h.Protect(contrasena);
    };
}

constexpr const char* kBloqueadas =
    "La hoja está protegida pero el rango de celdas H4:H5 no fué desbloqueado para permitir su edición.";

class Item062 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item062, Califica) { Comprueba(62, GetParam()); }

// Unlocking more than asked passes, as G3:H6 contains H4:H5, but unlocking H5 alone does not. The
// password comparison is case sensitive, and unlocking without protecting counts as untouched.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item062,
    ::testing::Values(Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
                      Caso{"correcto", Protege("H4:H5", "PRISMA"), 1, {""}},
                      Caso{"desbloqueo_de_mas", Protege("G3:H6", "PRISMA"), 1, {""}},
                      Caso{"sin_desbloquear", Protege("", "PRISMA"), 0, {kBloqueadas}},
                      Caso{"solo_h5", Protege("H5", "PRISMA"), 0, {kBloqueadas}},
                      Caso{"otra_contrasena", Protege("H4:H5", "prisma"), 0,
                           {"No estableció la contraseña PRISMA para proteger la hoja."}},
                      Caso{"desbloqueo_sin_proteger",
                           [](BancoHoja& b) { b.App().ActiveSheet().Range("H4:H5").Locked(false); }, 0,
                           {"Reactivo NO resuelto"}}),
    NombreCaso);

// The probe of an unprotected sheet clears A1:H6 (the workbook is never
// saved after grading); a protected sheet is left unprotected when the
// password matched.
TEST(Item062Escrituras, LimpiaLaHojaSinProteccionYDesprotegeConLaContrasena) {
    {
        // Each block has its own BancoHoja, so the cells cleared in the first cannot affect the
        // second.
        BancoHoja b;
        b.Escenario(62);
        b.Califica(62, 1);
        EXPECT_EQ(CStr(b.App().ActiveSheet().Range("A1").Value()), "");
        EXPECT_EQ(CStr(b.App().ActiveSheet().Range("H4").Value()), "");
    }
    {
        BancoHoja b;
        b.Escenario(62);
        Protege("H4:H5", "PRISMA")(b);
        b.Califica(62, 1);
        EXPECT_FALSE(b.App().ActiveSheet().ProtectContents());
        // H4 keeps its value, which shows that the clearing did not reach the protected sheet.
        EXPECT_EQ(CStr(b.App().ActiveSheet().Range("H4").Value()), "25000");
    }
}

}  // namespace
