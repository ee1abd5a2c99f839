// Scenario of item 30: an article on the Romance languages whose five
// headings are still in the style Normal (Web), each under its bookmark
// ("in", "lati", "cuales", "ven", "con", in this order); the candidate
// gives the five the style Título 2.
#include "office/xml/relaciones.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
std::string Encabezado(std::string_view marca, int id, std::string_view texto) {
    const std::string n = std::to_string(id);
    return "<w:p><w:pPr><w:pStyle w:val=\"NormalWeb\"/></w:pPr><w:bookmarkStart w:id=\"" + n + "\" w:name=\"" +
           std::string(marca) + "\"/><w:r><w:t xml:space=\"preserve\">" + std::string(texto) +
           "</w:t></w:r><w:bookmarkEnd w:id=\"" + n + "\"/></w:p>";
}
}  // namespace

void Escenario030(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Las lenguas romances", "Ttulo1") + Encabezado("in", 0, "Introducción") +
        Parrafo("Las lenguas romances son las que nacieron del latín hablado en las provincias del Imperio "
                "romano.") +
        Encabezado("lati", 1, "El latín vulgar") +
        Parrafo("El latín que hablaban los soldados, los comerciantes y los colonos era distinto del latín "
                "escrito de los autores clásicos.") +
        Encabezado("cuales", 2, "Cuáles son las lenguas romances") +
        Parrafo("Entre las más habladas están el español, el portugués, el francés, el italiano y el rumano.") +
        Encabezado("ven", 3, "Ventajas de aprender una lengua romance") +
        Parrafo("Quien habla una de ellas reconoce con facilidad muchas palabras de las demás.") +
        Encabezado("con", 4, "Conclusiones") +
        Parrafo("El parentesco de estas lenguas sigue a la vista en su vocabulario y en su gramática.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "styles");
        pugi::xml_node s = d.Paquete().Xml(*parte).document_element().append_child("w:style");
        s.append_attribute("w:type") = "paragraph";
        s.append_attribute("w:styleId") = "NormalWeb";
        s.append_child("w:name").append_attribute("w:val") = "Normal (Web)";
        s.append_child("w:basedOn").append_attribute("w:val") = "Normal";
        pugi::xml_node espacio = s.append_child("w:pPr").append_child("w:spacing");
        espacio.append_attribute("w:before") = "100";
        espacio.append_attribute("w:after") = "100";
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
