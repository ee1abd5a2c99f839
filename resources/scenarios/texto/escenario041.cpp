// Scenario of item 41: a letter-size, portrait report with margins of 2.5 cm
// top and bottom and 3 cm left and right (70.85 and 85.05 points), and a
// settings part without mirror margins. The candidate sets 2 cm and 1.5 cm
// margins, landscape orientation and mirror margins.
#include "office/xml/relaciones.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario041(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Reglamento de la biblioteca escolar", "Ttulo1") +
        Parrafo("La biblioteca abre de lunes a viernes de ocho de la mañana a seis de la tarde. Los alumnos pueden "
                "llevarse hasta tres libros a la vez durante dos semanas.") +
        Parrafo("Préstamos", "Ttulo2") +
        Parrafo("Para pedir un libro en préstamo es necesario presentar la credencial vigente. Los libros de "
                "consulta, las enciclopedias y las revistas se leen solamente en la sala.") +
        Parrafo("Cuidado de los materiales", "Ttulo2") +
        Parrafo("Quien pierda o dañe un libro deberá reponerlo con un ejemplar nuevo de la misma obra.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        pugi::xml_node margenes = d.Cuerpo().child("w:sectPr").child("w:pgMar");
        margenes.attribute("w:top").set_value("1417");
        margenes.attribute("w:bottom").set_value("1417");
        margenes.attribute("w:left").set_value("1701");
        margenes.attribute("w:right").set_value("1701");
        opc::Paquete& p = d.Paquete();
        if (!xml::ParteRelacionada(p, d.ParteDocumento(), "settings")) {
            p.PonerBytes("/word/settings.xml",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                         "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                         "<w:defaultTabStop w:val=\"708\"/></w:settings>");
            p.PonerTipoDeContenido("/word/settings.xml",
                                   "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
            std::string tipo(xml::kRel);
            tipo.append("settings");
            xml::Relacionar(p, d.ParteDocumento(), tipo, "/word/settings.xml");
        }
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
