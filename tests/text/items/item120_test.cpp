#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr const char* kFormato = "El formato del estilo agregado no corresponde con el formato solicitado";

// Styles added to the document's styles part, each given whole as its
// <w:style> element.
std::function<void(BancoTexto&)> Estilos(std::vector<std::string> estilos) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node raiz = d.Estilos().Predeterminado("paragraph").parent();
        for (const std::string& e : estilos) {
            pugi::xml_document nuevo;
            ASSERT_TRUE(nuevo.load_string(e.c_str()));
            raiz.append_copy(nuevo.first_child());
        }
        d.MarcarCambiado();
    };
}

// The paragraph style Morvasco: its type and what its element holds after
// the name.
std::string Morvasco(const std::string& interior, const std::string& tipo = "paragraph") {
    return "<w:style w:type=\"" + tipo + "\" w:customStyle=\"1\" w:styleId=\"Morvasco\"><w:name w:val=\"Morvasco\"/>" +
           interior + "</w:style>";
}

const std::string kFuente =
    "<w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/><w:smallCaps/><w:shadow/><w:color w:val=\"000000\"/>"
    "<w:sz w:val=\"25\"/><w:szCs w:val=\"25\"/></w:rPr>";
// What the other word processor writes for the quick style made from a
// formatted paragraph: linked to its character style, marked quick.
const std::string kVinculado = "<w:basedOn w:val=\"Normal\"/><w:link w:val=\"MorvascoCar\"/><w:qFormat/>";
const std::string kCaracter =
    "<w:style w:type=\"character\" w:customStyle=\"1\" w:styleId=\"MorvascoCar\"><w:name w:val=\"Morvasco Car\"/>"
    "<w:link w:val=\"Morvasco\"/></w:style>";
// What the editor writes for the same style (measured): never linked.
const std::string kComoElEditor =
    "<w:basedOn w:val=\"Normal\"/><w:qFormat/><w:pPr></w:pPr><w:rPr><w:rFonts w:ascii=\"Arial\" "
    "w:hAnsi=\"Arial\"/><w:smallCaps/><w:shadow/><w:color w:val=\"000000\"/><w:sz w:val=\"25\"/></w:rPr>";

class Item120 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item120, Califica) { Comprueba(120, GetParam()); }

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
    {"vinculado_y_rapido", Estilos({Morvasco(kVinculado + kFuente), kCaracter}), 1, {""}},
    {"como_lo_escribe_el_editor", Estilos({Morvasco(kComoElEditor)}), 0, {kFormato}},
    {"otro_tamano",
     Estilos({Morvasco(kVinculado + "<w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/><w:smallCaps/><w:shadow/>"
                                    "<w:color w:val=\"000000\"/><w:sz w:val=\"24\"/></w:rPr>"),
              kCaracter}),
     0, {kFormato}},
    {"color_del_tema",
     Estilos({Morvasco(kVinculado + "<w:rPr><w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/><w:smallCaps/><w:shadow/>"
                                    "<w:color w:val=\"1F497D\"/><w:sz w:val=\"25\"/></w:rPr>"),
              kCaracter}),
     0, {kFormato}},
    {"no_es_estilo_rapido", Estilos({Morvasco("<w:basedOn w:val=\"Normal\"/><w:link w:val=\"MorvascoCar\"/>" + kFuente), kCaracter}),
     0, {"El estilo Morvasco no corresponde con un estilo rápido"}},
    {"estilo_de_caracter", Estilos({Morvasco("<w:qFormat/>" + kFuente, "character")}), 0,
     {"El tipo del estilo no es Lista."}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item120, CasosDe(120, kCasos), NombreCaso);

// The flow is item 7's (its tests show the style deleted and a failing
// document closed). The word processor gone while the item is graded: a
// new one takes its place, the failure is logged under this item's grader
// and the row is a diagnosis, never a right row.
TEST(Item120Estado, SinProcesadorSeArrancaOtroYLaFilaEsUnDiagnostico) {
    BancoTexto b;
    b.Escenario(120);
    b.Host().LiberaAplicacion();
    const auto r = b.Califica(120);
    EXPECT_TRUE(b.Host().HayAplicacion());
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(1), "No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre "
                                "los que trabaja la tarea.");
    ASSERT_FALSE(r.bitacora.empty());
    EXPECT_NE(r.bitacora[0].find("CalificaReactivo3"), std::string::npos) << r.bitacora[0];
}

}  // namespace
