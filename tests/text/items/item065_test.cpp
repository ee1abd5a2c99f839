/*
 * Turns the document into a master document with linked subdocuments and checks how item 65 grades
 * their number and the text they start with. Maestro empties the body, writes one file per heading
 * into the documents folder and links it from the body through a relationship. Two links are
 * wanted, INTRODUCCIÓN first and FACTORES second; one or three give a message about the count, and
 * a wrong heading names the section that is missing.
 */
#include <fstream>
#include <vector>

#include "office/xml/relaciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntro = "INTRODUCCIÓN";
const std::string kFactores = "FACTORES DE RIESGO MÁS IMPORTANTES";

// The master document as the word processor saves it: each section's
// paragraphs replaced by a link to a document file beside it (one per
// entry of `inicios`, holding that heading and a paragraph).
std::function<void(BancoTexto&)> Maestro(std::vector<std::string> inicios) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node cuerpo = d.Cuerpo();
        const pugi::xml_node seccion = cuerpo.child("w:sectPr");
        // Asks for the first paragraph again on each pass, because the one just removed can no
        // longer lead to its sibling. The w:sectPr is not a w:p and so stays.
        for (pugi::xml_node p = cuerpo.child("w:p"); p; p = cuerpo.child("w:p")) cuerpo.remove_child(p);
        int n = 0;
        for (const std::string& inicio : inicios) {
            const std::string nombre = "Sub" + std::to_string(++n) + ".docx";
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before anything links to it.
            std::ofstream(b.MisDocumentos() / nombre, std::ios::binary)
                << escenarios_texto::Documento(escenarios_texto::Parrafo(inicio) +
                                               escenarios_texto::Parrafo("Texto de la sección."));
            std::string tipo(xml::kRel);
            tipo += "subDocument";
            const std::string id = d.Paquete().AgregarRelacion(d.ParteDocumento(), tipo, nombre, true);
            // Inserting before w:sectPr keeps the links in the order of `inicios` and the section
            // properties last. The body must hold a w:sectPr, or pugixml inserts nothing.
            cuerpo.insert_child_before("w:p", seccion).append_child("w:subDoc").append_attribute("r:id") = id.c_str();
        }
        d.MarcarCambiado();
    };
}

class Item065 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item065, Califica) { Comprueba(65, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item065,
    CasosDe(65, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"las_dos_secciones", Maestro({kIntro, kFactores}), 1, {""}},
        // Known by the text it starts with, in capitals, whatever its length.
        Caso{"inicio_en_minusculas", Maestro({"Introducción al tema", "Factores de riesgo más importantes"}), 1, {""}},
        Caso{"primera_otra", Maestro({"RESUMEN", kFactores}), 0,
             {"No creó un subdocumento de la sección INTRODUCCIÓN."}},
        Caso{"segunda_otra", Maestro({kIntro, "CONCLUSIONES"}), 0,
             {"No creó un subdocumento de la sección FACTORES DE RIESGO MÁS IMPORTANTES"}},
        Caso{"ambas_otras", Maestro({"RESUMEN", "CONCLUSIONES"}), 0,
             {"No creó un subdocumento de la sección INTRODUCCIÓN. No creó un subdocumento de la sección FACTORES "
              "DE RIESGO MÁS IMPORTANTES"}},
        Caso{"uno", Maestro({kIntro}), 0, {"Solo creó un subdocumento."}},
        Caso{"tres", Maestro({kIntro, kFactores, "CONCLUSIONES"}), 0, {"Creó (3) subdocumentos."}}}),
    NombreCaso);

}  // namespace
