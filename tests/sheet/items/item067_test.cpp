#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// The host's copy (or move) of a sheet into another workbook: a sheet of the
// same name and contents before the sheet at `antes` (0: at the end).
void CopiaHoja(hoja::Worksheet& origen, hoja::Workbook& destino, long antes) {
    hoja::Sheets hojas = destino.Sheets();
    hoja::Worksheet& nueva = antes > 0 ? hojas.Add(&hojas.Item(antes)) : hojas.Add(nullptr, &hojas.Item(hojas.Count()));
    nueva.Name(origen.Name());
    for (long f = 1; f <= 10; ++f)
        for (long c = 1; c <= 6; ++c) {
            hoja::Range celda = origen.Cells(f, c);
            if (CBool(celda.HasFormula())) nueva.Cells(f, c).Formula(CStr(celda.Formula()));
            else if (!celda.Value().EsVacio()) nueva.Cells(f, c).Value(celda.Value());
        }
}

hoja::Workbook& Libro(hoja::Application& app) { return app.Workbooks().Item("TERVOXA.XLSX"); }
hoja::Workbook& Respaldo(hoja::Application& app) { return app.Workbooks().Item("RESPALDO.XLSX"); }

const bool kSolucion = RegistraSolucion(67, [](hoja::Application& app) {
    CopiaHoja(Libro(app).Sheets().Item("Septiembre"), Respaldo(app), 0);
});

// The scenario as the engine prepares it: RESPALDO.XLSX (auxiliary 302)
// open beside the candidate's workbook, which stays active.
void AbreEscenario(BancoHoja& b) {
    b.Escenario(67);
    escenarios::Abre(b.App(), *escenarios::Busca("AUXILIARES", 302), "RESPALDO.XLSX");
    Libro(b.App()).Activate();
}

struct Caso67 {
    const char* nombre;
    void (*trabajo)(hoja::Application&);  // nullptr: untouched
    int puntaje;
    const char* diagnostico;
};
void PrintTo(const Caso67& c, std::ostream* os) { *os << c.nombre; }

const Caso67 kCasos[] = {
    {"intacto", nullptr, 0, "Reactivo NO resuelto"},
    {"copiada_al_final", [](hoja::Application& a) { CopiaHoja(Libro(a).Sheets().Item("Septiembre"), Respaldo(a), 0); },
     1, ""},
    {"copiada_entre_julio_y_agosto",
     [](hoja::Application& a) { CopiaHoja(Libro(a).Sheets().Item("Septiembre"), Respaldo(a), 2); }, 0,
     "No copió la hoja de cálculo (SEPTIEMBRE) al final del libro de trabajo (RESPALDO.XLSX)."},
    {"copiada_la_otra_hoja", [](hoja::Application& a) { CopiaHoja(Libro(a).Sheets().Item("Baile"), Respaldo(a), 0); },
     0, "Reactivo NO resuelto"},
    {"hoja_renombrada", [](hoja::Application& a) { Libro(a).Sheets().Item("Baile").Name("Clases"); }, 0,
     "Falta la hoja de cálculo (CLASES) en el libro de trabajo TERVOXA.XLSX"},
    // A third sheet or a moved sheet: the workbook no longer has the two
    // sheets the check works on; the sub-item is not counted as right.
    {"tercera_hoja",
     [](hoja::Application& a) {
         CopiaHoja(Libro(a).Sheets().Item("Septiembre"), Respaldo(a), 0);
         Libro(a).Sheets().Add();
     },
     0, "El libro de trabajo (TERVOXA.XLSX) no conserva solo las hojas de cálculo Baile y Septiembre. Se suspendió la "
        "revisión."},
    {"movida",
     [](hoja::Application& a) {
         CopiaHoja(Libro(a).Sheets().Item("Septiembre"), Respaldo(a), 0);
         Libro(a).Sheets().Item("Septiembre").Delete();
     },
     0, "Movió la hoja de cálculo (SEPTIEMBRE) al libro de trabajo (RESPALDO.XLSX) en lugar de copiarla."},
};

class Item067 : public ::testing::TestWithParam<Caso67> {};

TEST_P(Item067, Califica) {
    const Caso67& caso = GetParam();
    BancoHoja b;
    AbreEscenario(b);
    if (caso.trabajo) caso.trabajo(b.App());
    auto r = b.Califica(67, 1, "EC07Q67");
    EXPECT_EQ(r.puntaje, caso.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), caso.diagnostico);
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
}

INSTANTIATE_TEST_SUITE_P(Casos, Item067, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Without RESPALDO.XLSX open the item cannot be graded: every row says so.
TEST(Item067SinRespaldo, NoSeEvalua) {
    BancoHoja b;
    b.Escenario(67);
    auto r = b.Califica(67, 1, "EC07Q67");
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), motor::LimpiaMensaje(kNoEvaluable));
}

}  // namespace
