/*
 * Grades item 4, comparing and combining two drafts of a recipe, on the documents left open at the
 * end. The builders make the reviewed text, the draft and near misses of the reviewed one; Deja
 * opens them under chosen names, with or without the scenario beside them. The verdict expected
 * depends on the name, the content and whether a change is still tracked.
 */
#include "scenarios/texto/escenarios.hpp"
#include "scenarios/texto/receta.hpp"
#include "text/maqueta_de_parrafos.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr const char* kAbre = "Realizó la comparación y combinación sobre el documento (";
constexpr const char* kDiferente =
    "Se detectaron cambios en el documento pero no corresponden al proceso de Comparación y combinación.";

// The reviewed recipe (what accepting every change leaves), the draft, and
// the reviewed one with one change still tracked; `paso` is the line
// spacing of the five steps.
std::string Revisada() { return escenarios_texto::Documento(escenarios_texto::CuerpoDeReceta(true)); }
std::string Borrador() { return escenarios_texto::Documento(escenarios_texto::CuerpoDeReceta(false)); }
// The run must match the recipe's XML byte for byte: if it were not found, replace would get npos
// and throw std::out_of_range.
std::string ConCambio() {
    std::string cuerpo = escenarios_texto::CuerpoDeReceta(true);
    const std::string de = "<w:r><w:rPr><w:sz w:val=\"24\"/></w:rPr><w:t xml:space=\"preserve\">Porciones: 4</w:t></w:r>";
    cuerpo.replace(cuerpo.find(de), de.size(), "<w:ins w:id=\"90\" w:author=\"Revisor\">" + de + "</w:ins>");
    return escenarios_texto::Documento(cuerpo);
}
std::string PasosA(const char* linea) {
    std::string cuerpo = escenarios_texto::CuerpoDeReceta(true);
    // The search resumes at the spot just rewritten, so `linea` must not be "360" or the loop
    // would find its own output for ever. The 12 is the length of w:line="360"; the new value may
    // have another length.
    for (std::size_t i = cuerpo.find("w:line=\"360\""); i != std::string::npos; i = cuerpo.find("w:line=\"360\"", i))
        cuerpo.replace(i, 12, std::string("w:line=\"") + linea + "\"");
    return escenarios_texto::Documento(cuerpo);
}

// The documents the candidate leaves open, in the order opened (the last
// one active): (name, bytes); the scenario's own name replaces it.
struct Abierto {
    std::string nombre;
    // A builder rather than the bytes, so that the recipe is made when the case runs and not while
    // the static table is being initialised.
    std::function<std::string()> bytes;
};
std::function<void(BancoTexto&)> Deja(std::vector<Abierto> abiertos, bool cierraEscenario = true) {
    return [=](BancoTexto& b) {
        // The scenario is closed, unsaved, before anything opens, so a file opened as WC03Q04.doc
        // takes its place instead of meeting it still open.
        if (cierraEscenario) b.Documento().Close(Variant(false));
        for (const auto& a : abiertos) b.App().Documents().Open(b.MisDocumentos() / a.nombre, a.bytes());
    };
}

// Lines are paragraphs here (every paragraph of the recipe fits on one).
class Item004 : public ::testing::TestWithParam<Caso> {};
// The case is copied because GetParam is const and its work gets wrapped. The original work is
// saved first, as the wrapper replaces it. The wrapper is set for "intacto" too, whose work is
// null, so that the layout factory is in place there as well; the null test avoids calling an
// empty std::function.
TEST_P(Item004, Califica) {
    Caso k = GetParam();
    const auto trabajo = k.trabajo;
    k.trabajo = [trabajo](BancoTexto& b) {
        b.App().FabricaDeMaqueta = maqueta_de_parrafos::Fabrica();
        if (trabajo) trabajo(b);
    };
    Comprueba(4, k);
}

// The same bytes score differently by name: with the scenario closed, the reviewed recipe earns 1
// as Receta.docx but 0 as Revisado.docx or under the scenario's own name. With the scenario left
// open, the result has to be a document such as "Combinar resultado 1", with no extension.
// PasosA("370") moves the steps from 18 to 18.5 pt (370 / 20), and that alone must be enough to
// reject the text.
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
    {"combinado_en_el_escenario", Deja({{"WC03Q04.doc", Revisada}}), 0,
     {std::string(kAbre) + "WC03Q04.doc) y no en uno nuevo."}},
    {"combinado_en_el_escenario_con_cambios", Deja({{"WC03Q04.doc", ConCambio}}), 0,
     {std::string(kAbre) + "WC03Q04.doc) y no sobre uno nuevo. Tampoco aceptó todos los cambios."}},
    {"solo_el_revisado", Deja({{"Revisado.docx", Revisada}}), 0,
     {std::string(kAbre) + "Revisado.docx) y no sobre uno nuevo."}},
    {"solo_el_revisado_con_cambios", Deja({{"Revisado.docx", ConCambio}}), 0,
     {std::string(kAbre) + "Revisado.docx) y no sobre uno nuevo. Tampoco aceptó todos los cambios."}},
    {"solo_el_revisado_distinto", Deja({{"Revisado.docx", Borrador}}), 0, {kDiferente}},
    {"guardado_con_otro_nombre", Deja({{"Receta.docx", Revisada}}), 1, {""}},
    {"otro_nombre_con_cambios", Deja({{"Receta.docx", ConCambio}}), 0,
     {std::string(kAbre) + "Receta.docx) y no sobre uno nuevo. Tampoco aceptó todos los cambios."}},
    {"otro_nombre_distinto", Deja({{"Receta.docx", Borrador}}), 0, {kDiferente}},
    {"resultado_nuevo", Deja({{"Combinar resultado 1", Revisada}}, false), 1, {""}},
    {"resultado_de_comparar_tras_otro", Deja({{"Receta.docx", Borrador}, {"Comparar resultado 2", Revisada}}, false), 1,
     {""}},
    {"resultado_nuevo_con_cambios", Deja({{"Combinar resultado 1", ConCambio}}, false), 0,
     {"Realizó la comparación y combinación correctamente pero no aceptó todos los cambios."}},
    {"resultado_nuevo_distinto", Deja({{"Combinar resultado 1", Borrador}}, false), 0,
     {"Se detectaron cambios pero no corresponden al proceso de Comparación y combinación."}},
    {"pasos_a_18_5_pto", Deja({{"Combinar resultado 1", [] { return PasosA("370"); }}}, false), 0,
     {"Se detectaron cambios pero no corresponden al proceso de Comparación y combinación."}},
    {"sin_resultado_nuevo", Deja({{"Revisado.docx", Revisada}}, false), 0,
     {std::string(kAbre) + "Revisado.docx) y no en uno nuevo."}},
    {"sin_resultado_nuevo_con_cambios", Deja({{"Receta.docx", ConCambio}}, false), 0,
     {std::string(kAbre) + "Receta.docx) y no en uno nuevo. Además no aceptó todos los cambios."}},
    {"sin_resultado_nuevo_ni_combinacion", Deja({{"Receta.docx", Borrador}}, false), 0,
     {"No se encontró un documento nuevo en el cual se pueda evaluar el proceso de comparación y combinación."}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item004, CasosDe(4, kCasos), NombreCaso);

}  // namespace
