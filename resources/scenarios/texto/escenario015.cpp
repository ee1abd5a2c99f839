// Scenario of item 15: a leaflet on addictions with four links to web pages
// and the section "Alcohol" (bookmark "Alcohol"); the candidate points the
// first link at that section instead of its web page.
#include <array>
#include <utility>

#include "office/opc/paquete.hpp"
#include "office/xml/relaciones.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// The links in document order: text and web address.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kVinculos{{
    {"Información sobre el alcohol", "http://www.salud.gob.mx/"},
    {"Organización Mundial de la Salud", "http://www.who.int/es/"},
    {"Centros de Integración Juvenil", "http://www.cij.gob.mx/"},
    {"Alcohólicos Anónimos", "http://www.aamexico.org.mx/"},
}};

// The r:id attribute is written empty but must be present: the callback in Escenario015 looks it
// up by name, and pugixml ignores an assignment to an attribute that does not exist. The text goes
// into the XML unescaped, so it must hold no & or < characters.
std::string Vinculo(std::string_view texto) {
    return "<w:p><w:hyperlink r:id=\"\"><w:r><w:rPr><w:color w:val=\"0563C1\"/><w:u w:val=\"single\"/></w:rPr>"
           "<w:t xml:space=\"preserve\">" +
           std::string(texto) + "</w:t></w:r></w:hyperlink></w:p>";
}
}  // namespace

void Escenario015(std::string& bytes) {
    std::string cuerpo = Parrafo("Prevención de las adicciones", "Ttulo1") +
                         Parrafo("Este folleto reúne información básica sobre las sustancias que con más frecuencia "
                                 "generan dependencia entre los jóvenes y sobre las instituciones que ofrecen "
                                 "orientación a las familias.") +
                         Parrafo("Consulte también:");
    // Only the text is used here. The address is attached later by position, so the links must
    // enter the body in the order of kVinculos.
    for (const auto& [texto, direccion] : kVinculos) cuerpo += Vinculo(texto);
    // The bookmark wraps the heading's run, so its name can serve as a link target inside the
    // document.
    cuerpo += "<w:p><w:pPr><w:pStyle w:val=\"Ttulo2\"/></w:pPr><w:bookmarkStart w:id=\"0\" w:name=\"Alcohol\"/>"
              "<w:r><w:t>Alcohol</w:t></w:r><w:bookmarkEnd w:id=\"0\"/></w:p>" +
              Parrafo("El consumo excesivo de bebidas alcohólicas daña el hígado, el corazón y el sistema nervioso, "
                      "y es la causa de muchos accidentes de tránsito.") +
              Parrafo("Tabaco", "Ttulo2") +
              Parrafo("La nicotina del tabaco produce una dependencia intensa; dejar de fumar a cualquier edad "
                      "mejora la salud en pocas semanas.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        std::string tipo(xml::kRel);
        tipo += "hyperlink";
        std::size_t i = 0;
        // find_node walks the tree depth first, which is document order, so the counter pairs the
        // first w:hyperlink with kVinculos[0], the second with kVinculos[1], and so on. The bound
        // on i keeps a further link from reading past the array.
        d.Cuerpo().find_node([&](pugi::xml_node n) {
            if (std::string_view(n.name()) == "w:hyperlink" && i < kVinculos.size())
                n.attribute("r:id") =
                    d.Paquete().AgregarRelacion(d.ParteDocumento(), tipo, kVinculos[i++].second, true).c_str();
            // Returning true would end the walk at that node; false lets it reach every link, and
            // the search result is not used.
            return false;
        });
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
