/*
 * Checks the grading of item 76, where the workbook must take the colours of the built-in scheme
 * Metro. Aplica finds a scheme by name and applies it, both for the solution and for the cases.
 * The test prepares the table, runs the case, grades, and then confirms that grading left the
 * candidate's own workbook with the colours it had.
 */
#include "office/sheet/tablas.hpp"
#include "office/sheet/temas.hpp"
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Applies the built-in colour scheme named `nombre` to the active workbook.
void Aplica(hoja::Application& app, const std::string& nombre) {
    for (const auto& e : hoja::EsquemasIntegrados()) {
        if (e.nombre == nombre) {
            app.ActiveWorkbook().Theme().ThemeColorScheme().Aplicar(e);
            return;
        }
    }
    // Reached when no scheme has that name. FAIL leaves only Aplica, which must return void for it
    // to compile; the calling test goes on and grades.
    FAIL() << "no scheme " << nombre;
}

const bool kSolucion = RegistraSolucion(76, [](hoja::Application& app) { Aplica(app, "Metro"); });

struct CasoTema {
    const char* nombre;
    // Takes the application and not the bench, so a case can call Aplica directly; a null one does
    // nothing.
    std::function<void(hoja::Application&)> trabajo;
    int puntaje;
    std::string diagnostico;
};
void PrintTo(const CasoTema& c, std::ostream* os) { *os << c.nombre; }

class Item076 : public ::testing::TestWithParam<CasoTema> {};

TEST_P(Item076, Califica) {
    const CasoTema& k = GetParam();
    BancoHoja b;
    b.Escenario(76);
    // The engine's preparation of the item.
    b.App().ActiveSheet().ListObjects().Item("ALUMNOS").TableStyle("TableStyleMedium2");
    if (k.trabajo) k.trabajo(b.App());
    auto& libro = b.App().ActiveWorkbook();
    // Read after the candidate's work and before grading. Taken any earlier, it would hold the
    // scenario's colour and the last check could fail for a case that changes the theme.
    const long antes = libro.Theme().ThemeColorScheme().Colors(hoja::msoThemeAccent1);
    auto r = b.Califica(76, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    // The schemes are tried on the pristine copy only.
    EXPECT_EQ(libro.Theme().ThemeColorScheme().Colors(hoja::msoThemeAccent1), antes);
}

const std::string kEnLugar = " al rango de celdas B1:F17 en lugar de aplicar los colores del tema METRO.";

// Applying Office again is judged as an untouched item: what counts is the resulting colours, not
// that a scheme was applied.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item076,
    ::testing::Values(
        CasoTema{"intacto", nullptr, 0, "Reactivo NO resuelto"},
        CasoTema{"metro", [](hoja::Application& a) { Aplica(a, "Metro"); }, 1, ""},
        CasoTema{"flujo", [](hoja::Application& a) { Aplica(a, "Flujo"); }, 0,
                 "Aplicó los colores del tema Flujo" + kEnLugar},
        CasoTema{"viajes", [](hoja::Application& a) { Aplica(a, "Viajes"); }, 0,
                 "Aplicó los colores del tema Viajes" + kEnLugar},
        CasoTema{"office_otra_vez", [](hoja::Application& a) { Aplica(a, "Office"); }, 0, "Reactivo NO resuelto"},
        // Colours of the candidate's own: no built-in scheme is named.
        CasoTema{"colores_propios",
                 [](hoja::Application& a) {
                     // A copy, so the changes below leave the list of built-in schemes alone.
                     // Index 10 requires at least eleven of them.
                     hoja::EsquemaDeColor propio = hoja::EsquemasIntegrados()[10];
                     propio.nombre = propio.nombreXml = "Personalizado";
                     // One replaced colour is enough for the scheme to match none of the built-in
                     // ones.
                     propio.colores[4] = 0x336699;
                     a.ActiveWorkbook().Theme().ThemeColorScheme().Aplicar(propio);
                 },
                 0,
                 "Aplicó colores de tema que no corresponden a ninguno de los temas integrados al rango de celdas "
                 "B1:F17 en lugar de aplicar los colores del tema METRO."}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
