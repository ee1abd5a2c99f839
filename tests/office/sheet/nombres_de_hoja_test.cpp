// Sheet names inside references. Every writer of a reference (formulas after
// a rename, FormulaLocal, chart series, defined names, print areas, external
// addresses) quotes a name the same way, and every reader (the formula
// parser, named ranges, chart data, hyperlink targets) finds the sheet again.
#include "objetos/comun.hpp"
#include "office/sheet/formula/nombre_hoja.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;
using namespace tervoxa::prueba;

namespace {

struct Caso {
    const char* nombre;
    const char* citado;  // as a reference writes it
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

const Caso kCasos[] = {
    {"Hoja1", "Hoja1"},
    {"Año.2024", "Año.2024"},  // accented letters and "." need no quotes
    {"O'Brien", "'O''Brien'"},
    {"Mi hoja", "'Mi hoja'"},
    {"1er trimestre", "'1er trimestre'"},
    {"2024", "'2024'"},
    {"A1", "'A1'"},
    {"xfd10", "'xfd10'"},
    {"R1C1", "'R1C1'"},
    {"R", "'R'"},
    {"c3", "'c3'"},
    {"Gasto-Total", "'Gasto-Total'"},
    {"€uros", "'€uros'"},
    {"Nº_1", "Nº_1"},
    {"¡Uno!Dos", "'¡Uno!Dos'"},  // a "!" inside the quotes belongs to the name
};

TEST(NombresDeHoja, SeCitanComoLosEscribeLaAplicacion) {
    for (const auto& c : kCasos) {
        EXPECT_EQ(formula::NombreDeHojaEnFormula(c.nombre), c.citado) << c.nombre;
        EXPECT_EQ(formula::HojaNecesitaComillas(c.nombre), std::string(c.nombre) != c.citado) << c.nombre;
        EXPECT_EQ(formula::NombreDeHojaSinComillas(c.citado), c.nombre) << c.citado;
    }
    // A cell-like name needs a letter part of one to three letters.
    EXPECT_EQ(formula::NombreDeHojaEnFormula("ABCD1"), "ABCD1");
    EXPECT_EQ(formula::NombreDeHojaEnFormula("RC2a"), "RC2a");
    // External form: quoted as a whole when either name needs it.
    EXPECT_EQ(formula::NombreDeHojaEnFormula("Hoja1", "Libro1.xlsx"), "[Libro1.xlsx]Hoja1");
    EXPECT_EQ(formula::NombreDeHojaEnFormula("Hoja1", "Mi libro.xlsx"), "'[Mi libro.xlsx]Hoja1'");
    EXPECT_EQ(formula::NombreDeHojaEnFormula("O'Brien", "Libro1.xlsx"), "'[Libro1.xlsx]O''Brien'");
}

// Every reader of a reference splits it the same way: the sheet part ends at
// the first "!" outside quotes.
TEST(NombresDeHoja, UnaReferenciaSeSeparaEnHojaYDireccion) {
    const struct {
        const char* referencia;
        std::optional<std::string> hoja;
        const char* direccion;
    } casos[] = {
        {"Hoja1!A1", "Hoja1", "A1"},
        {"'Mi hoja'!$A$1:$B$2", "Mi hoja", "$A$1:$B$2"},
        {"'O''Brien'!B2", "O'Brien", "B2"},
        {"'Uno!Dos'!C3", "Uno!Dos", "C3"},
        {"'It''s!'!D4", "It's!", "D4"},
        {"'''Citada'''!E5", "'Citada'", "E5"},
        {"[Libro1.xlsx]Hoja1!A1", "[Libro1.xlsx]Hoja1", "A1"},
        {"!A1", "", "A1"},
        {"A1:B2", std::nullopt, "A1:B2"},
        {"Precio", std::nullopt, "Precio"},
        {"'Mi hoja'", std::nullopt, "'Mi hoja'"},
        {"", std::nullopt, ""},
    };
    for (const auto& c : casos) {
        const auto r = formula::SeparaHoja(c.referencia);
        EXPECT_EQ(r.hoja, c.hoja) << c.referencia;
        EXPECT_EQ(r.direccion, c.direccion) << c.referencia;
    }
}

// A workbook with the sheets "Origen" (renamed to the case's name) and
// "Datos", whose formulas, names, chart and hyperlink point at Origen.
class ReferenciasAHoja : public LibroNuevo, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        app.SheetsInNewWorkbook = 2;
        libro = &app.Workbooks().Add();
        hoja = &libro->Worksheets().Item(1L);
        hoja->Name("Origen");
        datos = &libro->Worksheets().Item(2L);
        datos->Name("Datos");
        Llenar(1, 1, {{"Mes", "Ventas"}, {"Ene", 10.0}, {"Feb", 5.0}, {"Mar", 3.0}});
    }
    std::string Citado() const { return GetParam().citado; }
    void Reabrir() {
        LibroNuevo::Reabrir();
        datos = &libro->Worksheets().Item("Datos");
    }
    // The "f" texts of the chart's series references.
    std::vector<std::string> ReferenciasDelGrafico() {
        std::vector<std::string> r;
        auto g = hoja->ChartObjects().Item(1L).Chart();
        for (auto x : g.Xml().select_nodes("//*[local-name()='f']")) r.push_back(x.node().text().get());
        return r;
    }
    Worksheet* datos = nullptr;
};

TEST_P(ReferenciasAHoja, FormulasTrasRenombrar) {
    datos->Range("A1").Formula("=SUM(Origen!B2:B3)");
    hoja->Name(GetParam().nombre);
    const std::string c = Citado();
    EXPECT_EQ(datos->Range("A1").Formula().Texto(), "=SUM(" + c + "!B2:B3)");
    EXPECT_EQ(datos->Range("A1").FormulaLocal().Texto(), "=SUMA(" + c + "!B2:B3)");
    // What was written is read back as a reference to the same sheet.
    datos->Range("A2").FormulaLocal("=SUMA(" + c + "!B2;" + c + "!B4)*2");
    EXPECT_EQ(datos->Range("A2").Formula().Texto(), "=SUM(" + c + "!B2," + c + "!B4)*2");
    EXPECT_EQ(Num(datos->Range("A1").Value()), 15);
    EXPECT_EQ(Num(datos->Range("A2").Value()), 26);

    Reabrir();
    hoja->Range("B2").Value(Variant(20.0));
    EXPECT_EQ(datos->Range("A1").Formula().Texto(), "=SUM(" + c + "!B2:B3)");
    EXPECT_EQ(Num(datos->Range("A1").Value()), 25);
    EXPECT_EQ(Num(datos->Range("A2").Value()), 46);
}

TEST_P(ReferenciasAHoja, NombresDefinidos) {
    libro->Names().Add("Precio", "=Origen!$B$2");
    hoja->Name(GetParam().nombre);
    hoja->PageSetup().PrintArea("A1:B4");
    hoja->Range("A1:B4").AutoFilter(1, Variant(std::string("Ene")));
    const std::string c = Citado();
    EXPECT_EQ(libro->Names().Item("Precio").RefersTo(), "=" + c + "!$B$2");
    EXPECT_EQ(libro->Names().Item(c + "!Print_Area").RefersTo(), "=" + c + "!$A$1:$B$4");
    EXPECT_EQ(libro->Names().Item(c + "!_FilterDatabase").RefersTo(), "=" + c + "!$A$1:$B$4");

    Reabrir();
    auto precio = libro->Names().Item("Precio").RefersToRange();
    EXPECT_EQ(&precio.Worksheet(), hoja);
    EXPECT_EQ(precio.Address(), "$B$2");
    auto area = libro->Names().Item(c + "!Print_Area");
    EXPECT_EQ(area.Nombre(), c + "!Print_Area");
    EXPECT_EQ(&area.RefersToRange().Worksheet(), hoja);
    EXPECT_EQ(hoja->PageSetup().PrintArea(), "$A$1:$B$4");
    datos->Range("A1").Formula("=Precio*2");
    EXPECT_EQ(Num(datos->Range("A1").Value()), 20);
}

TEST_P(ReferenciasAHoja, SeriesDeGrafico) {
    hoja->Name(GetParam().nombre);
    hoja->ChartObjects().Add(hoja->Range("A1:B4"), xlColumnClustered, 0, 0, 300, 200);
    const std::string c = Citado();
    auto refs = ReferenciasDelGrafico();
    ASSERT_EQ(refs.size(), 3u);  // series name, categories, values
    for (const auto& r : refs) EXPECT_EQ(r.substr(0, c.size() + 1), c + "!") << r;

    Reabrir();
    auto g = hoja->ChartObjects().Item(1L).Chart();
    EXPECT_EQ(g.SeriesCollection(1).Name(), "Ventas");
    // The axis takes the format of the cells the values reference read back.
    hoja->Range("B2:B4").NumberFormat("0.0%");
    EXPECT_EQ(g.Axes(xlValue).TickLabels().NumberFormat(), "0.0%");
}

TEST_P(ReferenciasAHoja, HipervinculosYDireccionExterna) {
    hoja->Name(GetParam().nombre);
    const std::string c = Citado();
    datos->Hyperlinks().Add(datos->Range("C1"), "", c + "!B2");

    Reabrir();
    const std::string destino = datos->Hyperlinks().Item(1).SubAddress();
    EXPECT_EQ(destino, c + "!B2");
    auto r = datos->Range(destino);
    EXPECT_EQ(&r.Worksheet(), hoja);
    EXPECT_EQ(Num(r.Value()), 10);
    // External: the workbook joins the sheet inside the same quotes.
    const std::string externo = c[0] == '\'' ? "'[libro.xlsx]" + c.substr(1) : "[libro.xlsx]" + c;
    EXPECT_EQ(hoja->Range("B2").Address(true, true, xlA1, true), externo + "!$B$2");
}

INSTANTIATE_TEST_SUITE_P(Casos, ReferenciasAHoja, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "caso" + std::to_string(i.index); });

}  // namespace
