/*
 * Checks the grading of exercise 18, where a mail hyperlink has to be put on a picture. Each case
 * pairs a change to the scenario with the score and diagnosis it must get, and Comprueba receives
 * the pair. The picture is looked up on a sheet whose name carries an accent, so the renaming step
 * has to run before any lookup.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The engine renames the scenario's sheet before the candidate sees it.
void Prepara(hoja::Application& app) { app.ActiveWorkbook().Sheets().Item("Nomina").Name("Nómina"); }

hoja::Shape Logo(hoja::Application& app) { return app.ActiveWorkbook().Sheets().Item("Nómina").Shapes().Item("Picture 2"); }

std::function<void(BancoHoja&)> EnElLogo(std::string direccion) {
    return [=](BancoHoja& b) {
        // The rename comes first because both lookups below ask for Nómina, a name the sheet does
        // not have until then.
        Prepara(b.App());
        b.Hoja("Nómina").Hyperlinks().Add(Logo(b.App()), direccion);
    };
}

// Initialising this constant is what performs the registration. The answer does no renaming of its
// own, so it needs a workbook whose sheet is already called Nómina.
const bool kSolucion = RegistraSolucion(18, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Nómina").Hyperlinks().Add(Logo(app), "mailto:nomina@corporativoalcena.com.mx");
});

class Item018 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item018, Califica) { Comprueba(18, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item018,
    ::testing::Values(
        Caso{"intacto", [](BancoHoja& b) { Prepara(b.App()); }, 0, {"Reactivo NO resuelto"}},
        Caso{"en_el_logo", EnElLogo("mailto:nomina@corporativoalcena.com.mx"), 1, {""}},
        Caso{"en_mayusculas", EnElLogo("MAILTO:NOMINA@CORPORATIVOALCENA.COM.MX"), 1, {""}},
        Caso{"otra_direccion", EnElLogo("mailto:rh@corporativoalcena.com.mx"), 0,
             {"El hipervínculo agregado (rh@corporativoalcena.com.mx) no es el solicitado."}},
        // Only the lower-case scheme is taken out of the diagnosis.
        Caso{"otra_direccion_en_mayusculas", EnElLogo("MAILTO:RH@CORPORATIVOALCENA.COM.MX"), 0,
             {"El hipervínculo agregado (MAILTO:RH@CORPORATIVOALCENA.COM.MX) no es el solicitado."}},
        Caso{"sin_imagen",
             [](BancoHoja& b) {
                 Prepara(b.App());
                 // Without the picture the diagnosis says that the question is not evaluated, yet
                 // the expected score is still 0.
                 Logo(b.App()).Delete();
             },
             0, {"No existe un gráfico en el libro por lo tanto esta pregunta no se evalúa"}}),
    NombreCaso);

}  // namespace
