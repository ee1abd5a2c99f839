/*
 * Grades item 29 on an Inventario sheet whose number formats are set in different ways, and
 * compares the score, the diagnosis and the log with what each case expects. A case carries a
 * function that changes the sheet; it runs after Escenario has loaded the workbook and before
 * Califica reads it. Cases that spoil a format start from a complete set written by Aplica, so the
 * expected text names just the spoilt part. The set kCorrectos also serves as the registered
 * solution, which keeps that solution and the "correcto" case the same.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const char* const kMoneda = "$#,##0.00";
const char* const kPorcentaje = "0.00%";
const char* const kMillares = "#,##0.00";
// Four sections split by semicolons: positive, negative in parentheses, zero shown as a dash, and
// text.
const char* const kContabilidad = "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)";
// The bracketed prefix is the language tag and ";@" the text section; "formatos_del_editor" leaves
// out both and still scores.
const char* const kFecha = "[$-80A]d\" de \"mmmm\" de \"yyyy;@";

// Number formats for D:J (rows 6 to 32) and H2; nullptr leaves one as it is.
struct Formatos {
    // Index 0 is column D and index 6 is column J, the order of the letters in Aplica.
    const char* columnas[7];
    const char* h2;
};
const Formatos kCorrectos{{kMoneda, kMoneda, kPorcentaje, kMillares, kMillares, kMillares, kContabilidad}, kFecha};

void Aplica(hoja::Worksheet& h, const Formatos& f) {
    const char* letras = "DEFGHIJ";
    // The one-letter std::string makes the + signs join text rather than move a pointer. For i = 2
    // the range is "F6:F32".
    for (int i = 0; i < 7; ++i)
        if (f.columnas[i]) h.Range(std::string(1, letras[i]) + "6:" + letras[i] + "32").NumberFormat(f.columnas[i]);
    if (f.h2) h.Range("H2").NumberFormat(f.h2);
}

// The initialiser runs for its side effect, the registration of the solution under number 29.
const bool kSolucion = RegistraSolucion(29, [](hoja::Application& app) {
    Aplica(app.ActiveWorkbook().Sheets().Item("Inventario"), kCorrectos);
});

// Lies in the unnamed namespace, so a Caso with other fields in another test does not clash with
// it.
struct Caso {
    const char* nombre;
    std::function<void(hoja::Worksheet&)> trabajo;
    int puntaje;
    const char* diagnostico;
};

class Item029 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item029, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(29);
    k.trabajo(b.Hoja("Inventario"));
    auto r = b.Califica(29, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    // ASSERT ends the test on a wrong row count, so the diagnosis is compared just when there is
    // exactly one row.
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    // An item that cannot be graded leaves a log entry; a wrong answer must not.
    EXPECT_TRUE(r.bitacora.empty());
}

// The last argument turns nombre into the test name, so a nombre must be unique here and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item029,
    ::testing::Values(
        Caso{"intacto", [](hoja::Worksheet&) {}, 0, "Reactivo NO resuelto"},
        Caso{"correcto", [](hoja::Worksheet& h) { Aplica(h, kCorrectos); }, 1, ""},
        // As the Spanish (Mexico) editor writes its own currency and long
        // date: a negative section that repeats the first, no text section,
        // no language tag.
        Caso{"formatos_del_editor",
             [](hoja::Worksheet& h) {
                 Aplica(h, {{"$#,##0.00;\"-$\"#,##0.00", "$#,##0.00;\"-$\"#,##0.00", kPorcentaje, kMillares,
                             kMillares, kMillares, kContabilidad},
                            "d\" de \"mmmm\" de \"yyyy"});
             },
             1, ""},
        Caso{"moneda_con_negativos_en_rojo",
             [](hoja::Worksheet& h) {
                 // Aplica has to come first, as it would overwrite D. The added red negative
                 // section is enough to fail COSTO, while the other columns stay right.
                 Aplica(h, kCorrectos);
                 h.Range("D6:D32").NumberFormat("$#,##0.00;[RED]-$#,##0.00");
             },
             0, "Error en el formato de la columna COSTO."},
        Caso{"moneda_como_contabilidad",
             [](hoja::Worksheet& h) {
                 Aplica(h, kCorrectos);
                 // An accounting format is accepted in the currency columns D and E, even with
                 // quotes and spaces around the sign.
                 h.Range("D6:E32").NumberFormat("_(\"$\" * #,##0.00_);_(\"$\" * (#,##0.00);_(\"$\" * \"-\"??_);_(@_)");
             },
             1, ""},
        Caso{"solo_costo_y_surtir_mal",
             [](hoja::Worksheet& h) {
                 // The reverse does not hold: the currency format in J, where accounting is
                 // expected, is reported as wrong.
                 Aplica(h, {{"0.00", kMoneda, kPorcentaje, kMillares, kMillares, kMillares, kMoneda}, kFecha});
             },
             0, "Error en el formato de la columna COSTO. Error en el formato de la columna SURTIR."},
        Caso{"porcentaje_sin_decimales_y_fecha_corta",
             [](hoja::Worksheet& h) {
                 Aplica(h, {{kMoneda, kMoneda, "0%", kMillares, kMillares, kMillares, kContabilidad}, "d/m/yyyy"});
             },
             0, "Error en el formato de la columna PORCENTAJE. Error en el formato de la celda H2."},
        Caso{"columnas_de_millares_sin_formato",
             [](hoja::Worksheet& h) {
                 // The null entry leaves H with the format of the scenario, which counts as wrong
                 // too.
                 Aplica(h, {{kMoneda, kMoneda, kPorcentaje, "0.00", nullptr, "0", kContabilidad}, kFecha});
             },
             0,
             "Error en el formato de la columna MÁXIMO. Error en el formato de la columna EXISTENCIA. Error en el "
             "formato de la columna REORDEN."},
        // A column whose cells carry different formats has none in common.
        Caso{"columna_a_medias",
             [](hoja::Worksheet& h) {
                 Aplica(h, kCorrectos);
                 // G6:G19 keep the right format, yet the column fails as a whole.
                 h.Range("G20:G32").NumberFormat("0.0");
             },
             0, "Error en el formato de la columna MÁXIMO."},
        // Only H2 decentred: no longer untouched, every column reported.
        Caso{"solo_h2_alineada",
             [](hoja::Worksheet& h) { h.Range("H2").HorizontalAlignment(hoja::xlLeft); }, 0,
             "Error en el formato de la columna COSTO. Error en el formato de la columna PRECIO. Error en el formato "
             "de la columna PORCENTAJE. Error en el formato de la columna MÁXIMO. Error en el formato de la columna "
             "EXISTENCIA. Error en el formato de la columna REORDEN. Error en el formato de la columna SURTIR. Error "
             "en el formato de la celda H2."}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
