#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr const char* kFormato = "El formato del estilo agregado no corresponde con el formato solicitado";

// The style "Elementos" added to the document: `tipo`, and `interior` inside
// its <w:style> (name, quick-style mark, properties).
std::function<void(BancoTexto&)> Elementos(std::string interior, std::string tipo = "paragraph") {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node estilos = d.Estilos().Predeterminado("paragraph").parent();
        pugi::xml_document nuevo;
        ASSERT_TRUE(nuevo.load_string(("<w:style xmlns:w=\"w\" w:type=\"" + tipo +
                                       "\" w:styleId=\"Elementos\"><w:name w:val=\"Elementos\"/>" + interior +
                                       "</w:style>")
                                          .c_str()));
        pugi::xml_node s = estilos.append_copy(nuevo.first_child());
        s.remove_attribute("xmlns:w");
        d.MarcarCambiado();
    };
}

// What the editor writes for a new paragraph style with a red font.
const char* kComoElEditor =
    "<w:qFormat/><w:pPr><w:widowControl/><w:bidi w:val=\"0\"/></w:pPr><w:rPr><w:rFonts w:ascii=\"Liberation "
    "Serif\" w:hAnsi=\"Liberation Serif\"/><w:color w:val=\"FF0000\"/><w:kern w:val=\"2\"/><w:sz "
    "w:val=\"24\"/></w:rPr>";

class Item007 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item007, Califica) { Comprueba(7, GetParam()); }

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
    {"como_lo_escribe_el_editor", Elementos(kComoElEditor), 1, {""}},
    {"rojo_con_interlineado",
     Elementos("<w:qFormat/><w:pPr><w:spacing w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
               "<w:rPr><w:color w:val=\"FF0000\"/></w:rPr>"),
     1, {""}},
    {"azul", Elementos("<w:qFormat/><w:rPr><w:color w:val=\"0000FF\"/></w:rPr>"), 0, {kFormato}},
    {"sin_color", Elementos("<w:qFormat/><w:rPr><w:b/></w:rPr>"), 0, {kFormato}},
    // The colour is what stands before the line spacing: more effects in between are another format.
    {"rojo_y_versales_antes_del_interlineado",
     Elementos("<w:qFormat/><w:pPr><w:spacing w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
               "<w:rPr><w:color w:val=\"FF0000\"/><w:smallCaps/></w:rPr>"),
     0, {kFormato}},
    {"no_es_estilo_rapido", Elementos("<w:rPr><w:color w:val=\"FF0000\"/></w:rPr>"), 0,
     {"El estilo Elementos no corresponde con un estilo rápido"}},
    {"estilo_de_caracter", Elementos("<w:qFormat/><w:rPr><w:color w:val=\"FF0000\"/></w:rPr>", "character"), 0,
     {"El tipo del estilo no es Lista."}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item007, CasosDe(7, kCasos), NombreCaso);

// After judging, the style is gone; a right document stays open, a wrong
// one (and one without the style) is closed without saving.
TEST(Item007Estado, BorraElEstiloYCierraElDocumentoQueFalla) {
    struct Fila {
        const char* nombre;
        std::function<void(BancoTexto&)> trabajo;
        bool abierto;
    };
    const Fila filas[] = {
        {"correcto", Elementos(kComoElEditor), true},
        {"azul", Elementos("<w:qFormat/><w:rPr><w:color w:val=\"0000FF\"/></w:rPr>"), false},
        {"sin_estilo", nullptr, false},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.nombre);
        BancoTexto b;
        b.Escenario(7);
        if (f.trabajo) f.trabajo(b);
        b.App().ActiveWindow().VerticalPercentScrolled = 40;
        b.Califica(7);
        ASSERT_EQ(b.App().HayDocumentoActivo(), f.abierto);
        if (!f.abierto) continue;
        EXPECT_FALSE(b.Documento().Styles().Count() == 0);
        EXPECT_THROW(b.Documento().Styles().Item("Elementos"), ErrorDeEjecucion);
        EXPECT_EQ(b.App().ActiveWindow().VerticalPercentScrolled, 0);
    }
}

// Nothing left to grade (every document closed): a failure that is no
// missing style is stored as a diagnosis and logged, never as right.
TEST(Item007Estado, SinDocumentoEsUnDiagnosticoNoUnAcierto) {
    BancoTexto b;
    b.Escenario(7);
    while (b.App().HayDocumentoActivo()) b.Documento().Close(Variant(false));
    const auto r = b.Califica(7);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(1),
              "No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que trabaja "
              "la tarea.");
    ASSERT_EQ(r.bitacora.size(), 1u);
    EXPECT_NE(r.bitacora[0].find("CalificaReactivo"), std::string::npos) << r.bitacora[0];
}

}  // namespace

namespace {

// The word processor gone while item 7 is graded: a new one takes its place
// (the next item needs one), the failure is logged and the row is a
// diagnosis.
TEST(Item007Estado, SinProcesadorSeArrancaOtroYLaFilaEsUnDiagnostico) {
    BancoTexto b;
    b.Escenario(7);
    b.Host().LiberaAplicacion();
    ASSERT_FALSE(b.Host().HayAplicacion());
    const auto r = b.Califica(7);
    EXPECT_TRUE(b.Host().HayAplicacion());
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(1),
              "No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que trabaja "
              "la tarea.");
    ASSERT_FALSE(r.bitacora.empty());
    EXPECT_NE(r.bitacora[0].find("CalificaReactivo"), std::string::npos) << r.bitacora[0];
}

}  // namespace
