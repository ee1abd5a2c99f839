// Support routines: the code tables, the colour schemes and the row stripes.
#include "sheet/prueba_hoja.hpp"

#include "office/sheet/tablas.hpp"
#include "office/sheet/temas.hpp"
#include "sheet/soporte.hpp"

namespace {

using namespace prueba_hoja;

// Each row puts one 16-bit code through three independent lookups, so a code can have a name in
// one table and none in another: 6 is "menor que" as an operator, "" as a validation type and
// "Ángulo" as a bevel. A code without a name gives an empty string, not an error.
TEST(Soporte, TablasDeCodigos) {
    struct Fila {
        std::int16_t v;
        const char* operador;
        const char* validacion;
        const char* bisel;
    };
    const Fila filas[] = {
        {-2, "", "", "Efecto 3D mezclado"}, {0, "", "", ""},
        {1, "entre", "Número entero", "Sin efecto 3D"}, {2, "no está entre", "Decimal", "Bajorrelieve medio"},
        {3, "igual a", "Lista", "Círculo"}, {5, "mayor que", "Hora", "Cruz"},
        {6, "menor que", "", "Ángulo"}, {7, "mayor o igual que", "Personalizada", "Redondo suave"},
        {8, "menor o igual que", "", "Convexo"}, {9, "", "", "Inclinación especial"},
        {13, "", "", "Art Decó"}, {14, "", "", ""},
    };
    for (const auto& f : filas) {
        EXPECT_EQ(hojacal::TipoOperador(f.v), f.operador) << f.v;
        EXPECT_EQ(hojacal::TipoValidacion(f.v), f.validacion) << f.v;
        EXPECT_EQ(hojacal::Efecto3D(f.v), f.bisel) << f.v;
    }
    // The name is built from the number, and 20 is the last one accepted; 0 and 21 fall just
    // outside either end.
    EXPECT_EQ(hojacal::TipoSombra(7), "Sombra 7");
    EXPECT_EQ(hojacal::TipoSombra(20), "Sombra 20");
    EXPECT_EQ(hojacal::TipoSombra(0), "");
    EXPECT_EQ(hojacal::TipoSombra(21), "");
}

// Spellings of one format that show a value alike, and codes that do not.
TEST(Soporte, FormatosNumericosQueSeVenIgual) {
    struct Caso {
        const char* uno;
        const char* otro;
        bool igual;
    };
    // In the equal pairs, a negative section that only puts a minus before the first adds nothing,
    // quotes or a backslash around a literal $ or dash do not count, and neither does a closing ;@
    // on a date. The last row marks the limit: "0;-0;0;@" spells out every section and is still
    // not "0".
    const Caso casos[] = {
        {"$#,##0.00;\"-$\"#,##0.00", "$#,##0.00", true},
        {"$#,##0.00;-$#,##0.00", "$#,##0.00", true},
        {"\\$#,##0.00", "$#,##0.00", true},
        {"_($* #,##0.00_);_($* (#,##0.00);_($* -??_);_(@_)", "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)",
         true},
        {"d\" de \"mmmm\" de \"yyyy", "d\" de \"mmmm\" de \"yyyy;@", true},
        // A different negative section, text that needs its quotes, another
        // number of decimals or another language tag are other formats.
        {"$#,##0.00;[RED]-$#,##0.00", "$#,##0.00", false},
        {"$#,##0.00;($#,##0.00)", "$#,##0.00", false},
        {"\"TQ\"0", "TQ0", false},
        {"$#,##0.0", "$#,##0.00", false},
        {"[$-409]d\" de \"mmmm", "[$-80A]d\" de \"mmmm", false},
        {"0;-0;0;@", "0", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(hojacal::MismoFormatoNumerico(c.uno, c.otro), c.igual) << c.uno;
}

TEST(Soporte, CondIniReescribeLasTablasEsperadas) {
    hojacal::TablasForma t;
    // Two slots are spoiled first, so a routine that filled only the blank ones would fail. Slot 0
    // stays empty; the expected values sit in 1 to 4.
    t.PosicionesEsperadas[2] = "basura";
    t.CeldasEsperadas[4] = "Z9";
    hojacal::CondIni(t);
    EXPECT_EQ(t.PosicionesEsperadas, (std::array<std::string, 5>{"", "83.25", "98.25", "188.25", "263.25"}));
    EXPECT_EQ(t.CeldasEsperadas, (std::array<std::string, 5>{"", "C3", "C6", "C15", "C17"}));
}

TEST(Soporte, TemasCargaElEsquemaYDevuelveSuNombre) {
    BancoHoja b;
    auto& libro = b.Escenario(33);
    // Reads the first accent colour afresh on every call. The calls expected to leave it alone (1
    // and the unknown 22) must come before 11, which changes it for good.
    auto colores = [&] { return hoja::Theme(libro).ThemeColorScheme().Colors(hoja::msoThemeAccent1); };
    const long office = colores();
    EXPECT_EQ(hojacal::Temas(b.App(), 1, "TERVOXA.XLSX"), "Office");
    EXPECT_EQ(colores(), office);
    EXPECT_EQ(hojacal::Temas(b.App(), 22, "TERVOXA.XLSX"), "");
    EXPECT_EQ(colores(), office);
    EXPECT_EQ(hojacal::Temas(b.App(), 11, "TERVOXA.XLSX"), "Metro");
    EXPECT_NE(colores(), office);
    // A workbook that is not open: the name all the same, no failure.
    EXPECT_EQ(hojacal::Temas(b.App(), 21, "NOESTA.XLSX"), "Viajes");
}

TEST(Soporte, ColorDeLaFranjaDeFilas) {
    BancoHoja b;
    auto& libro = b.Escenario(33);
    auto& h = b.Hoja("Objetivos");
    auto tabla = h.ListObjects().Item("Tabla1");
    tabla.TableStyle("TableStyleMedium2");
    tabla.ShowTableStyleRowStripes(true);
    // The type is compared as well as the value, because CLng would hide a -1 of another integer
    // type.
    const Variant menos1 = Variant::Entero16(-1);
    // The expected colour comes from the style itself, not from a literal.
    const auto franja1 = libro.TableStyles().Item("TableStyleMedium2").TableStyleElements(hoja::xlRowStripe1);
    ASSERT_TRUE(franja1.HasFormat());
    const long color1 = CLng(franja1.Interior().Color());
    auto en = [&](const char* celda) { return hojacal::GetTableRowStripeColour(b.App(), "TERVOXA.XLSX", celda); };
    EXPECT_EQ(CLng(en("B3")), color1);  // first data row: first stripe
    // The header is row 2, so rows 3, 4 and 5 take the first, second and first stripe.
    EXPECT_EQ(CLng(en("B5")), color1);
    // Header row, outside any table, the second stripe (no format of its own).
    for (const char* celda : {"B2", "H3", "B4"}) {
        const Variant v = en(celda);
        EXPECT_EQ(v.Tipo(), menos1.Tipo()) << celda;
        EXPECT_EQ(CLng(v), -1) << celda;
    }
    // B3 gave a colour a moment ago; only the table's flag has changed.
    tabla.ShowTableStyleRowStripes(false);
    EXPECT_EQ(CLng(en("B3")), -1);
    EXPECT_THROW(en("no es celda"), ErrorDeEjecucion);
}

}  // namespace
