// Scenario of item 25: a memo whose footer is there but empty; the
// candidate inserts the date in it as a field and centres it.
#include "office/xml/relaciones.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario025(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Memorándum", "Ttulo1") + Parrafo("Para: Coordinación de proyectos") +
        Parrafo("De: Dirección de operaciones") +
        Parrafo("Les recordamos que los informes mensuales de avance deben entregarse el último día hábil de cada "
                "mes. Cada informe debe indicar en su pie de página la fecha en que se imprimió.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        opc::Paquete& p = d.Paquete();
        const std::string parte = "/word/footer1.xml";
        opc::ParsearXmlSeguro(
            p.NuevaXml(parte, "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:p/></w:ftr>",
            parte);
        std::string tipo(xml::kRel);  // built by appending: chains of + upset GCC's bounds warnings
        tipo.append("footer");
        const std::string id = xml::Relacionar(p, d.ParteDocumento(), tipo, parte);
        pugi::xml_node ref = d.Cuerpo().child("w:sectPr").prepend_child("w:footerReference");
        ref.append_attribute("w:type") = "default";
        ref.append_attribute("r:id") = id.c_str();
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
