#include <cmath>

#include "office/text/formato.hpp"
#include "runtime/conversion.hpp"
#include "text/estilo_capturado.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr const char* kMas = "Modificó más caracteristicas del estilo Título2";

// The style "Título 2" with `elemento` (given whole) in its property
// element `grupo` ("w:rPr", "w:pPr"), in place of one of the same name;
// "w:style" puts it in the style element itself.
std::function<void(BancoTexto&)> Pon(std::string grupo, std::string elemento) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node estilo = d.Styles().Item("Título 2").Xml();
        pugi::xml_node destino = grupo == "w:style" ? estilo : estilo.child(grupo.c_str());
        if (!destino) destino = estilo.append_child(grupo.c_str());
        pugi::xml_document nuevo;
        ASSERT_TRUE(nuevo.load_string(elemento.c_str()));
        const pugi::xml_node n = nuevo.first_child();
        if (pugi::xml_node viejo = destino.child(n.name())) destino.remove_child(viejo);
        destino.append_copy(n);
        d.MarcarCambiado();
    };
}
std::function<void(BancoTexto&)> Y(std::vector<std::function<void(BancoTexto&)>> pasos) {
    return [=](BancoTexto& b) {
        for (const auto& p : pasos) p(b);
    };
}

const auto k16 = Pon("w:rPr", "<w:sz w:val=\"32\"/>");
const auto kCentrado = Pon("w:pPr", "<w:jc w:val=\"center\"/>");

// The scenario's "Título 2" with measures that have fractions (a line
// spacing of 1.15 lines, 13.8 pt; a left indent of 14.15 pt), noted as the
// preparation notes the style of the document the editor holds.
void ConFracciones(BancoTexto& b) {
    Pon("w:pPr", "<w:spacing w:before=\"240\" w:after=\"0\" w:line=\"276\" w:lineRule=\"auto\"/>")(b);
    Pon("w:pPr", "<w:ind w:left=\"283\"/>")(b);
    b.Tablas().EstiloOriginal = textocal::CapturaEstilo(b.Documento().Styles().Item("Título 2"));
}

class Item118 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item118, Califica) { Comprueba(118, GetParam()); }

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
    {"tamano_16_y_centrado", Y({k16, kCentrado}), 1, {""}},
    {"tamano_16_centrado_y_cursiva", Y({k16, kCentrado, Pon("w:rPr", "<w:i/>")}), 0, {kMas}},
    {"tamano_16_centrado_y_sangria", Y({k16, kCentrado, Pon("w:pPr", "<w:ind w:left=\"720\"/>")}), 0, {kMas}},
    {"tamano_16_centrado_y_otra_base", Y({k16, kCentrado, Pon("w:style", "<w:basedOn w:val=\"Ttulo1\"/>")}), 0,
     {kMas}},
    {"solo_centrado", kCentrado, 0, {kMas}},
    {"solo_tamano_16", k16, 0, {kMas}},
    {"tamano_14_y_centrado", Y({Pon("w:rPr", "<w:sz w:val=\"28\"/>"), kCentrado}), 0, {kMas}},
    {"justificado", Y({k16, Pon("w:pPr", "<w:jc w:val=\"both\"/>")}), 0, {kMas}},
    // Measures with fractions compare as they were noted: neither the
    // untouched style nor the asked change is missed for them.
    {"con_fracciones_intacto", ConFracciones, 0, {std::string(textocal::kNoResuelto)}},
    {"con_fracciones_tamano_16_y_centrado", Y({ConFracciones, k16, kCentrado}), 1, {""}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item118, CasosDe(118, kCasos), NombreCaso);

// The scenario's "Título 2" is not already what the task asks for, and its
// measures are whole numbers.
TEST(Item118Escenario, TituloDosConMedidasEnterasYOtroTamano) {
    BancoTexto b;
    b.Escenario(118);
    const texto::Style t = b.Documento().Styles().Item("Título 2");
    EXPECT_NE(CDbl(t.Font().Size()), 16);
    EXPECT_NE(CLng(t.ParagraphFormat().Alignment()), texto::wdAlignParagraphCenter);
    const texto::ParagraphFormat f = t.ParagraphFormat();
    for (const Variant& medida : {t.Font().Size(), f.LeftIndent(), f.RightIndent(), f.FirstLineIndent(),
                                  f.SpaceBefore(), f.SpaceAfter(), f.LineSpacing()})
        EXPECT_EQ(CDbl(medida), std::round(CDbl(medida)));
}

}  // namespace
