/*
 * Grades item 40, where the sheets Baile and Respaldo must be renamed CURSOS and CALIFICACIONES
 * for a single point. Nombres builds the function that renames one or both, and a separate test
 * covers a workbook whose second sheet is gone.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

std::function<void(BancoHoja&)> Nombres(std::string baile, std::string respaldo) {
    return [baile, respaldo](BancoHoja& b) {
        // Sheets are taken by position, so renaming the first does not affect finding the second.
        // An empty name leaves a sheet as it is.
        hoja::Sheets hojas = b.App().ActiveWorkbook().Sheets();
        if (!baile.empty()) hojas.Item(1).Name(baile);
        if (!respaldo.empty()) hojas.Item(2).Name(respaldo);
    };
}

const bool kSolucion = RegistraSolucion(40, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Baile").Name("CURSOS");
    app.ActiveWorkbook().Sheets().Item("Respaldo").Name("CALIFICACIONES");
});

class Item040 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item040, Califica) { Comprueba(40, GetParam()); }

// Letter case is ignored. If Baile keeps its name, that alone is reported; if it got a wrong name,
// the second sheet is judged too and both texts are joined.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item040,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"correcto", Nombres("CURSOS", "CALIFICACIONES"), 1, {""}},
        Caso{"minusculas", Nombres("Cursos", "calificaciones"), 1, {""}},
        Caso{"solo_la_primera", Nombres("Cursos", ""), 0, {"No cambió el nombre de la hoja Respaldo."}},
        // The second sheet's right name adds nothing when the first is wrong.
        Caso{"solo_la_segunda", Nombres("", "Calificaciones"), 0, {"No cambió el nombre de la hoja Baile."}},
        Caso{"primera_mal_escrita", Nombres("Curso", ""), 0,
             {"El nombre (Curso) no es correcto. No cambió el nombre de la hoja Respaldo."}},
        Caso{"segunda_mal_escrita", Nombres("CURSOS", "Notas"), 0, {"El nombre (Notas) no es correcto."}},
        Caso{"ambas_mal_escritas", Nombres("Clases", "Notas"), 0,
             {"El nombre (Clases) no es correcto. El nombre (Notas) no es correcto."}}),
    NombreCaso);

// A workbook left with one sheet cannot be graded: logged, stored as wrong.
TEST(Item040Falla, SinSegundaHoja) {
    BancoHoja b;
    b.Escenario(40);
    // The first sheet is right, so the failure comes from the deleted second one.
    b.Hoja("Baile").Name("CURSOS");
    b.Hoja("Respaldo").Delete();
    auto r = b.Califica(40, 1);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(), Trim(hojacal::kNoEvaluable));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
