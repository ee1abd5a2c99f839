/*
 * Grades item 32, which asks for one comment removed, one added and the comments displayed.
 * Resuelve does the whole job and is both the registered solution and the starting point of the
 * cases that then damage one detail. Cases about a skipped step do the remaining steps by hand,
 * since Resuelve would do the skipped one as well. The score is a single point, and each wrong
 * case expects one diagnosis.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

void Resuelve(hoja::Application& app) {
    auto& h = app.ActiveWorkbook().Sheets().Item("Proveedores");
    // Needs the comment of the scenario still on H5, as the pointer is used at once; call Resuelve
    // just once per loaded workbook.
    h.Range("H5").Comment()->Delete();
    h.Range("B6").AddComment("Usuario:\nProveedor nuevo");
    // This setting belongs to the application, not to the sheet, which is why the case functions
    // receive both objects.
    app.DisplayCommentIndicator = hoja::xlCommentAndIndicator;
}

const bool kSolucion = RegistraSolucion(32, &Resuelve);

struct Caso {
    const char* nombre;
    std::function<void(hoja::Application&, hoja::Worksheet&)> trabajo;
    int puntaje;
    const char* diagnostico;
};

class Item032 : public ::testing::TestWithParam<Caso> {};

TEST_P(Item032, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(32);
    // Must run between Escenario and Califica: it needs the loaded comments, and the grader has to
    // see its changes.
    k.trabajo(b.App(), b.Hoja("Proveedores"));
    auto r = b.Califica(32, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), k.diagnostico);
    EXPECT_TRUE(r.bitacora.empty());
}

// When several things are wrong, one is reported: "comentario_en_otra_celda" also leaves H5 in
// place and B6 empty, yet the text speaks just of the added comment.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item032,
    ::testing::Values(
        Caso{"intacto", [](hoja::Application&, hoja::Worksheet&) {}, 0, "Reactivo NO resuelto"},
        Caso{"correcto", [](hoja::Application& app, hoja::Worksheet&) { Resuelve(app); }, 1, ""},
        Caso{"comentario_en_otra_celda",
             [](hoja::Application&, hoja::Worksheet& h) { h.Range("C7").AddComment("Usuario:\nRevisar"); }, 0,
             "Agregó 1 comentarios a la hoja de calculo, pero no en la celda B6."},
        Caso{"uno_de_mas",
             [](hoja::Application& app, hoja::Worksheet& h) {
                 // Resuelve removes one comment and adds one, so the count in the diagnosis, 1, is
                 // the extra comment on C7 and leaves out B6.
                 Resuelve(app);
                 h.Range("C7").AddComment("Usuario:\nRevisar");
             },
             0, "Agregó 1 comentarios a la hoja de calculo, además de la celda B6."},
        Caso{"sin_H4",
             [](hoja::Application& app, hoja::Worksheet& h) {
                 Resuelve(app);
                 h.Range("H4").Comment()->Delete();
             },
             0, "Eliminó el comentario de la celda H4."},
        Caso{"H4_modificado",
             [](hoja::Application& app, hoja::Worksheet& h) {
                 Resuelve(app);
                 // Replaces the text but keeps the comment, so the diagnosis says modified where
                 // "sin_H4" says removed.
                 h.Range("H4").Comment()->Text("Coordinación:\nActualizar cada lunes");
             },
             0, "Modificó el comentario de la celda H4."},
        Caso{"sin_B5",
             [](hoja::Application& app, hoja::Worksheet& h) {
                 Resuelve(app);
                 h.Range("B5").Comment()->Delete();
             },
             0, "Eliminó el comentario de la celda B5."},
        Caso{"B5_modificado",
             [](hoja::Application& app, hoja::Worksheet& h) {
                 Resuelve(app);
                 h.Range("B5").Comment()->Text("Coordinación:\nSin descuento");
             },
             0, "Modificó el comentario de la celda B5."},
        Caso{"H5_conservado",
             [](hoja::Application& app, hoja::Worksheet& h) {
                 // The steps of Resuelve without the removal of H5.
                 h.Range("B6").AddComment("Usuario:\nProveedor nuevo");
                 app.DisplayCommentIndicator = hoja::xlCommentAndIndicator;
             },
             0, "No eliminó el comentario de la celda H5."},
        Caso{"sin_B6",
             [](hoja::Application& app, hoja::Worksheet& h) {
                 // The steps of Resuelve without the new comment on B6.
                 h.Range("H5").Comment()->Delete();
                 app.DisplayCommentIndicator = hoja::xlCommentAndIndicator;
             },
             0, "No agregó un comentario de la celda B6."},
        // Every comment right but not shown: wrong, with its own diagnosis.
        Caso{"comentarios_sin_mostrar",
             [](hoja::Application& app, hoja::Worksheet&) {
                 Resuelve(app);
                 // Has to follow Resuelve, which would otherwise turn the display back on.
                 app.DisplayCommentIndicator = hoja::xlCommentIndicatorOnly;
             },
             0, "No activó la opción para mostrar todos los comentarios."}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
