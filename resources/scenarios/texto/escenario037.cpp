// Scenario of item 37: a memo without tables whose text is 432.2 points
// wide (letter paper, left and right margins of 89.9 points), so that a
// table of four columns of fixed automatic width has columns of 108.05
// points, what the editor also gives a table it spreads over the text
// width (2161 twips a column). The candidate inserts a table of 4 columns
// by 10 rows after the line that announces it.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario037(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Inventario de material deportivo", "Ttulo1") +
        Parrafo("El inventario se levanta cada fin de semestre. Registre en la tabla siguiente el artículo, la "
                "cantidad, el estado y la ubicación de cada pieza del almacén.") +
        Parrafo("Tabla de inventario:") + Parrafo("") +
        Parrafo("Entregue el inventario completo a la coordinación de deportes.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        pugi::xml_node margenes = d.Cuerpo().child("w:sectPr").child("w:pgMar");
        margenes.attribute("w:left").set_value("1798");
        margenes.attribute("w:right").set_value("1798");
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
