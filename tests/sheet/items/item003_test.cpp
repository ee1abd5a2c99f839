/*
 * Grades item 3 after tables, table styles or plain cell formatting have been applied to
 * Empleados. Each case carries its own work as a function, which runs on a newly opened scenario
 * before grading; score, row count, diagnosis and an empty log are then checked. A separate test
 * covers the scenario whose sheet cannot be found by name.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(3, [](hoja::Application& app) {
    auto& h = app.ActiveWorkbook().Sheets().Item("Empleados");
    h.ListObjects().Add(h.Range("A2:E27")).TableStyle("TableStyleDark4");
});

struct Caso {
    const char* nombre;
    // Called without a check, and an empty std::function would throw, so the untouched case passes
    // a lambda that does nothing.
    std::function<void(hoja::Worksheet&)> trabajo;
    int puntaje;
    const char* diagnostico;
};

// Stored diagnoses lose their apostrophes (the result rows are cleaned).
class Item003 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item003, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(3);
    k.trabajo(b.Hoja("Empleados"));
    auto r = b.Califica(3, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// One point needs a single table on exactly A2:E27 with TableStyleDark4. Formatting cells by hand
// scores 0, and the diagnosis may go on to name what was changed.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item003,
    ::testing::Values(
        Caso{"intacto", [](hoja::Worksheet&) {}, 0, "Reactivo NO resuelto"},
        Caso{"correcto", [](hoja::Worksheet& h) { h.ListObjects().Add(h.Range("A2:E27")).TableStyle("TableStyleDark4"); },
             1, ""},
        Caso{"otro_estilo",
             [](hoja::Worksheet& h) { h.ListObjects().Add(h.Range("A2:E27")).TableStyle("TableStyleMedium2"); }, 0,
             "No aplicó el estilo de tabla oscuro 4"},
        Caso{"otro_rango",
             [](hoja::Worksheet& h) {
                 // Rows 28 to 30 get values before the table takes them in. The style is the right
                 // one, so only the range is reported.
                 h.Range("A28:E30").Value(Variant(1));
                 h.ListObjects().Add(h.Range("A2:E30")).TableStyle("TableStyleDark4");
             },
             0, "Aplicó el estilo al rango A2:E30 en lugar del rango A2:E27"},
        Caso{"dos_tablas",
             [](hoja::Worksheet& h) {
                 // The two tables do not overlap, and the diagnosis gives their count instead of
                 // judging range or style.
                 h.ListObjects().Add(h.Range("A2:E10"));
                 h.Range("H2:I4").Value(Variant(3));
                 h.ListObjects().Add(h.Range("H2:I4"));
             },
             0, "Existen 2 listas definidas en la hoja activa"},
        Caso{"encabezado_negrita_gris",
             [](hoja::Worksheet& h) {
                 // Bold with this grey (192 in each channel) adds nothing to the diagnosis, while
                 // italic with blue in the next case adds a sentence for each.
                 h.Range("A2:E2").Font().Bold(true);
                 h.Range("A2:E2").Interior().Color(12632256);
             },
             0, "No aplicó nigún estilo a la tabla."},
        Caso{"encabezado_cursiva_azul",
             [](hoja::Worksheet& h) {
                 h.Range("A2:E2").Font().Italic(true);
                 h.Range("A2:E2").Interior().Color(12611584);
             },
             0, "No aplicó nigún estilo a la tabla. Modificó el estilo de la fuente a Cursiva. Modificó el color de relleno."},
        Caso{"cuerpo_relleno_y_fuente",
             [](hoja::Worksheet& h) {
                 h.Range("A3:E27").Interior().Color(65535);
                 h.Range("A3:E27").Font().Name("Arial");
             },
             0, "No aplicó nigún estilo a la tabla. Modificó el color de relleno. Modificó el formato de fuente a Arial"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Item003Falla, SinHojaEmpleadosGuardaLasFilasComoNoEvaluables) {
    BancoHoja b;
    b.Escenario(3);
    // Renaming the sheet makes the item impossible to grade: the test expects score 0, one row
    // with some diagnosis and one log entry, without fixing the wording.
    b.Hoja("Empleados").Name("Personal");
    auto r = b.Califica(3, 1);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_FALSE(r.Diagnostico().empty());
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
