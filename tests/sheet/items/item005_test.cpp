/*
 * Grades item 5 after different comments have been put on Precios!E6. Each case adds its text, or
 * none, to a newly opened scenario, turns on the display of comments, grades, and then checks
 * score, diagnosis and the display setting the grader leaves behind.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

const bool kSolucion = RegistraSolucion(5, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Precios").Range("E6").AddComment("Usuario:\nActualizar el precio de lista");
});

struct Caso {
    const char* nombre;
    const char* comentario;  // nullptr: no comment on E6
    int puntaje;
    const char* diagnostico;
};

class Item005 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item005, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(5);
    if (k.comentario) b.Hoja("Precios").Range("E6").AddComment(k.comentario);
    // Set to a value other than the one expected at the end; otherwise the last check could pass
    // without the grader having reset anything.
    b.App().DisplayCommentIndicator = hoja::xlCommentAndIndicator;
    auto r = b.Califica(5, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    // The grader puts the comment display back to indicators only.
    EXPECT_EQ(b.App().DisplayCommentIndicator, hoja::xlCommentIndicatorOnly);
}

// Letter case does not count, and neither does a leading author line: "Usuario:\nRevisar" is
// quoted in the diagnosis as just Revisar. The rest must be the whole text, so a shortened version
// scores 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item005,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, "Reactivo NO resuelto"},
        Caso{"correcto_con_autor", "Usuario:\nActualizar el precio de lista", 1, ""},
        Caso{"correcto_sin_autor_en_mayusculas", "ACTUALIZAR EL PRECIO DE LISTA", 1, ""},
        Caso{"otro_texto", "Usuario:\nRevisar", 0, "El comentario agregado (Revisar) es diferente al solicitado."},
        Caso{"otro_texto_sin_autor", "Precio vigente", 0,
             "El comentario agregado (Precio vigente) es diferente al solicitado."},
        Caso{"texto_incompleto", "Usuario:\nActualizar el precio", 0,
             "El comentario agregado (Actualizar el precio) es diferente al solicitado."}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
