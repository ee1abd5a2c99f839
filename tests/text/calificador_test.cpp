// The word-processing graders' frame on textalen's host adapter.
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// An identifier of a grader's range whose item is not built is stored as a
// gap of our model, every sub-item wrong, and logged: never as right.
TEST(MarcoTexto, UnReactivoSinCalificadorEsUnHuecoDelModelo) {
    BancoTexto b;
    b.Escenario(9);
    const auto r = b.Califica(150, 2);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 2u);
    for (const auto& f : r.filas) EXPECT_EQ(f.diagnostico, "No fue posible evaluar el ejercicio en este equipo.");
    ASSERT_EQ(r.bitacora.size(), 1u);
    EXPECT_NE(r.bitacora[0].find("150"), std::string::npos) << r.bitacora[0];
}

// The second grader's items end at 71: the rest of its range runs no probe
// and stores its sub-items as they start (right), with score 0 and no log;
// with no sub-item, no row.
TEST(MarcoTexto, ElSegundoCalificadorPasadoEl71NoRevisaNada) {
    const struct {
        int id, incisos;
    } casos[] = {{72, 3}, {100, 1}, {72, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        BancoTexto b;
        b.Escenario(9);
        const auto r = b.Califica(c.id, c.incisos);
        EXPECT_EQ(r.puntaje, 0);
        ASSERT_EQ(r.filas.size(), static_cast<std::size_t>(c.incisos));
        for (const auto& f : r.filas) EXPECT_EQ(f.diagnostico, "");
        EXPECT_TRUE(r.bitacora.empty());
    }
}

}  // namespace

// A probe that fails because the document lost what the task works on (here
// the bookmark the item goes to): every sub-item is stored wrong with the
// fixed diagnosis, the failure is logged once, never a row left right.
TEST(MarcoTexto, UnDocumentoSinLoQueLaTareaTrabajaSeGuardaComoNoEvaluable) {
    BancoTexto b;
    b.Escenario(1);
    texto::Document& d = b.Documento();
    for (const char* marca : {"w:bookmarkStart", "w:bookmarkEnd"})
        for (pugi::xml_node n = d.Cuerpo().find_node([&](pugi::xml_node x) { return std::string_view(x.name()) == marca; });
             n; n = d.Cuerpo().find_node([&](pugi::xml_node x) { return std::string_view(x.name()) == marca; }))
            n.parent().remove_child(n);
    d.MarcarCambiado();
    const auto r = b.Califica(1, 3);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 3u);
    for (const auto& f : r.filas)
        EXPECT_EQ(f.diagnostico,
                  "No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que "
                  "trabaja la tarea.");
    ASSERT_EQ(r.bitacora.size(), 1u);
    EXPECT_NE(r.bitacora[0].find("CalificaReactivo"), std::string::npos) << r.bitacora[0];
}

// More sub-items than the message list holds: rows 1 to 10 are stored and
// the eleventh is logged as out of range.
TEST(MarcoTexto, MasDeDiezIncisosGuardaDiezFilas) {
    BancoTexto b;
    b.Escenario(1);
    const auto r = b.Califica(1, 11);
    ASSERT_EQ(r.filas.size(), 10u);
    EXPECT_EQ(r.filas[0].diagnostico,
              "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada.");
    for (std::size_t i = 1; i < r.filas.size(); ++i) EXPECT_EQ(r.filas[i].diagnostico, "") << i;
    ASSERT_EQ(r.bitacora.size(), 1u);
    EXPECT_NE(r.bitacora[0].find("Subíndice fuera del intervalo"), std::string::npos) << r.bitacora[0];
}

// The rows follow the sub-item count the bank gives, whatever the item
// writes: none for 0, and a sub-item the item does not judge is stored
// with its empty message.
TEST(MarcoTexto, UnaFilaPorIncisoDelBanco) {
    const std::string intacto = "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada.";
    const struct {
        int incisos;
        std::vector<std::string> filas;
    } casos[] = {{0, {}}, {1, {intacto}}, {2, {intacto, ""}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.incisos);
        BancoTexto b;
        b.Escenario(1);
        const auto r = b.Califica(1, c.incisos);
        EXPECT_EQ(r.puntaje, 0);
        ASSERT_EQ(r.filas.size(), c.filas.size());
        for (std::size_t i = 0; i < c.filas.size(); ++i) EXPECT_EQ(r.filas[i].diagnostico, c.filas[i]);
        EXPECT_TRUE(r.bitacora.empty());
    }
}
