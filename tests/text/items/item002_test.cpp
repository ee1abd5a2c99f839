/*
 * Grades item 2, which has two sub-items: an AutoCorrect entry in the application and the text of
 * the document's footer. Trabajo plays both halves of the candidate's work, and the table expects
 * one point and one diagnosis for each half. A last test looks at the window's view after grading.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr const char* kIntacto =
    "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada.";

// The editor's AutoCorrect list gets `nombre` -> `valor` (none when empty),
// and the footer the paragraph `texto` (centred or not; none when empty).
std::function<void(BancoTexto&)> Trabajo(std::string nombre, std::string valor, std::string texto,
                                         bool centrado = true) {
    // Captured by value, since the function is stored in the static table and runs long after the
    // arguments of Trabajo are gone.
    return [=](BancoTexto& b) {
        if (!nombre.empty()) b.App().AutoCorrect.Entries.Add(nombre, valor);
        // An empty text leaves the footer as the scenario made it; it does not clear it.
        if (texto.empty()) return;
        texto::Document& d = b.Documento();
        pugi::xml_node pie = d.Sections().Item(1).Footers().Item(1).Xml();
        // A failed ASSERT here leaves only this lambda; the caller still goes on to grade.
        ASSERT_TRUE(pie);
        while (pie.first_child()) pie.remove_child(pie.first_child());
        pugi::xml_node p = pie.append_child("w:p");
        // w:pPr goes in before the run because it must be the first child of w:p.
        if (centrado) p.append_child("w:pPr").append_child("w:jc").append_attribute("w:val") = "center";
        p.append_child("w:r").append_child("w:t").text() = texto.c_str();
        d.MarcarCambiado();
    };
}

class Item002 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item002, Califica) { Comprueba(2, GetParam()); }

// The footer counts only once the entry exists: with no ANDA entry a correct footer still scores 0
// and both sub-items read as unsolved. A wrong value costs just its own point, so the footer still
// earns 1.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kIntacto, kIntacto}},
    {"correcto", Trabajo("ANDA", "ASOCIACIÓN NACIONAL DE ARTISTAS", "ASOCIACIÓN NACIONAL DE ARTISTAS"), 2, {"", ""}},
    {"entrada_en_minusculas_y_texto_como_se_escribe",
     Trabajo("anda", "Asociación Nacional de Artistas", "Asociación Nacional de Artistas"), 2, {"", ""}},
    {"sin_acento_el_pie_aun_cuenta",
     Trabajo("anda", "Asociacion Nacional de Artistas", "ASOCIACIÓN NACIONAL DE ARTISTAS"), 1,
     {"Faltó el acento (Asociacion Nacional de Artistas).", ""}},
    {"otro_valor", Trabajo("ANDA", "Asociación de Artistas", "ASOCIACIÓN NACIONAL DE ARTISTAS"), 1,
     {"El valor del elemento de autocorrección ANDA (Asociación de Artistas) no es el solicitado.", ""}},
    {"sin_entrada_el_pie_no_se_mira", Trabajo("", "", "ASOCIACIÓN NACIONAL DE ARTISTAS"), 0, {kIntacto, kIntacto}},
    {"otra_entrada_no_cuenta", Trabajo("ANDAR", "ASOCIACIÓN NACIONAL DE ARTISTAS", ""), 0, {kIntacto, kIntacto}},
    {"pie_vacio", Trabajo("ANDA", "ASOCIACIÓN NACIONAL DE ARTISTAS", ""), 1, {"", kIntacto}},
    {"pie_sin_reemplazar", Trabajo("ANDA", "ASOCIACIÓN NACIONAL DE ARTISTAS", "ANDA"), 1,
     {"", "El texto en el pie de pagina (ANDA) no es el solicitado."}},
    {"pie_sin_centrar", Trabajo("ANDA", "ASOCIACIÓN NACIONAL DE ARTISTAS", "ASOCIACIÓN NACIONAL DE ARTISTAS", false),
     1, {"", "El texto en el pie de pagina no esta alineado al centro"}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item002, CasosDe(2, kCasos), NombreCaso);

// The footer view is left for the main document once the footer is judged.
TEST(Item002Vista, VuelveAlDocumentoTrasJuzgarElPie) {
    // Played step by step rather than through Comprueba, because the window has to be examined on
    // the same bench after the grading.
    BancoTexto b;
    b.Escenario(2);
    Trabajo("ANDA", "ASOCIACIÓN NACIONAL DE ARTISTAS", "ASOCIACIÓN NACIONAL DE ARTISTAS")(b);
    b.Califica(2);
    EXPECT_EQ(b.App().ActiveWindow().View.SeekView, texto::wdSeekMainDocument);
}

}  // namespace
