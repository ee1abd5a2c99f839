/*
 * Checks the grading of items 71 and 72, both about the stripes of the table Tabla1: 71 is solved
 * by switching row stripes off, 72 by switching column stripes on. One suite serves both, since
 * each case carries its item number. The test opens the scenario, prepares it, lets the case act
 * and only then grades.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// What the engine does when it opens the scenarios of items 71 and 72.
void Prepara(hoja::Application& app, int id) {
    hoja::ListObject t = app.ActiveSheet().ListObjects().Item("Tabla1");
    t.TableStyle("TableStyleMedium2");
    // Row stripes start switched off in 72, so the case that turns them on makes a real change and
    // still scores 0.
    if (id == 72) t.ShowTableStyleRowStripes(false);
}

hoja::ListObject Tabla(BancoHoja& b) { return b.Hoja("Calificaciones").ListObjects().Item("Tabla1"); }

// Cleaned by motor::LimpiaMensaje, so the expected text is the function's result and not the
// literal as typed.
const std::string kSinTabla = motor::LimpiaMensaje(
    "No existe la tabla 'ALUMNOS' en este libro de trabajo, por lo tanto este ejercicio no se evalúa");

const bool kSolucion71 = RegistraSolucion(71, [](hoja::Application& app) {
    app.ActiveSheet().ListObjects().Item("Tabla1").ShowTableStyleRowStripes(false);
});
const bool kSolucion72 = RegistraSolucion(72, [](hoja::Application& app) {
    app.ActiveSheet().ListObjects().Item("Tabla1").ShowTableStyleColumnStripes(true);
});

struct CasoFranjas {
    const char* nombre;
    int item;
    // A plain function pointer is enough because the lambdas of the cases capture nothing; nullptr
    // stands for a candidate who did no work.
    void (*trabajo)(BancoHoja&);
    int puntaje;
    std::string diagnostico;
};
void PrintTo(const CasoFranjas& c, std::ostream* os) { *os << c.nombre; }

class Franjas : public ::testing::TestWithParam<CasoFranjas> {};

TEST_P(Franjas, DiagnosticoYPuntaje) {
    const CasoFranjas& k = GetParam();
    BancoHoja b;
    b.Escenario(k.item);
    Prepara(b.App(), k.item);
    // Has to follow Prepara, which looks Tabla1 up on the active sheet: one case renames the table
    // and another adds a sheet.
    if (k.trabajo) k.trabajo(b);
    auto r = b.Califica(k.item, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    // Stops the test on any other row count, as the diagnosis is compared for a single row.
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// The missing-table message is reached in two ways: by renaming the table in 71, and by adding a
// sheet in 72 while the table stays in Calificaciones.
INSTANTIATE_TEST_SUITE_P(
    Casos, Franjas,
    ::testing::Values(
        CasoFranjas{"i71_intacto", 71, nullptr, 0, "Reactivo NO resuelto"},
        CasoFranjas{"i71_sin_filas_con_bandas", 71, [](BancoHoja& b) { Tabla(b).ShowTableStyleRowStripes(false); }, 1,
                    ""},
        // Banded columns are not what item 71 asks for.
        CasoFranjas{"i71_columnas_con_bandas", 71, [](BancoHoja& b) { Tabla(b).ShowTableStyleColumnStripes(true); }, 0,
                    "Reactivo NO resuelto"},
        CasoFranjas{"i71_tabla_renombrada", 71, [](BancoHoja& b) { Tabla(b).Name("Alumnos"); }, 0, kSinTabla},
        CasoFranjas{"i72_intacto", 72, nullptr, 0, "Reactivo NO resuelto"},
        CasoFranjas{"i72_columnas_con_bandas", 72, [](BancoHoja& b) { Tabla(b).ShowTableStyleColumnStripes(true); }, 1,
                    ""},
        CasoFranjas{"i72_filas_con_bandas", 72, [](BancoHoja& b) { Tabla(b).ShowTableStyleRowStripes(true); }, 0,
                    "Reactivo NO resuelto"},
        CasoFranjas{"i72_sin_tabla_en_la_hoja_activa", 72, [](BancoHoja& b) { b.App().Sheets().Add(); }, 0,
                    kSinTabla}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
