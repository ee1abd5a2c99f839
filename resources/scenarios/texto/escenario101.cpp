// Scenario "Waterloo" (selector 1) of items 111, 112 and 116: an account of
// the battle in three sections, each starting on a new page, without
// comments.
// - Item 111: the candidate breaks the third section after the paragraph
//   that ends "...al sur del pueblo de Waterloo."; the third section then
//   holds 373 words as the word processor counts them (374 when the
//   break's properties sit in an empty paragraph of their own). The phrase
//   the preparation removes lies after that paragraph, so the count is the
//   same before and after it.
// - Item 112: the paragraph "Quzmián se defendió ante los prusianos..."
//   (kParrafoEnColumnas), in the third section, to be set in two columns.
// - Item 116: the word "pregoneros", to be commented.
#include "scenarios/texto/escenarios.hpp"
#include "text/rutinas_columnas.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// A paragraph that ends its section: its properties get the section's
// (the body's page set-up, starting on a new page) when the document is made.
std::string FinDeSeccion(std::string_view texto) {
    std::string p = Parrafo(texto);
    p.insert(p.find("<w:r>"), "<w:pPr><w:sectPr/></w:pPr>");
    return p;
}

// Every empty section of the body takes the page set-up of the last one.
void CompletaSecciones(texto::Document& d) {
    pugi::xml_node cuerpo = d.Cuerpo();
    pugi::xml_node ultima = cuerpo.child("w:sectPr");
    for (pugi::xpath_node n : cuerpo.select_nodes("w:p/w:pPr/w:sectPr")) {
        pugi::xml_node s = n.node();
        if (s.first_child()) continue;
        for (pugi::xml_node h : ultima.children()) s.append_copy(h);
        s.prepend_child("w:type").append_attribute("w:val") = "nextPage";
    }
    d.MarcarCambiado();
}
}  // namespace

void Escenario101(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Waterloo", "Ttulo1") +
        Parrafo("La última batalla del emperador") +
        FinDeSeccion(
            "La batalla de Waterloo se libró el domingo 18 de junio de 1815 en los campos de Bélgica, a unos veinte "
            "kilómetros de Bruselas. En ella se enfrentaron el ejército francés y las fuerzas aliadas, formadas por "
            "tropas británicas, neerlandesas y alemanas, a las que se sumó al final de la jornada el ejército "
            "prusiano.") +
        Parrafo("Antecedentes", "Ttulo2") +
        Parrafo("Tras su regreso del exilio en la isla de Elba, el emperador recuperó el poder en Francia sin "
                "disparar un solo tiro. Las potencias europeas, reunidas en Viena, lo declararon fuera de la ley y "
                "comenzaron a reunir sus ejércitos para invadir el país.") +
        FinDeSeccion("Para adelantarse a sus enemigos, el emperador cruzó la frontera belga con unos ciento veinte mil "
                     "hombres, con la intención de derrotar a los aliados y a los prusianos por separado, antes de "
                     "que pudieran unir sus fuerzas.") +
        Parrafo("La batalla", "Ttulo2") +
        Parrafo("En la mañana del 18 de junio de 1815 los dos ejércitos amanecieron frente a frente, separados por "
                "un valle poco profundo que la lluvia de la noche anterior había convertido en un lodazal. El "
                "emperador decidió esperar a que el terreno se secara para mover su artillería, y esa demora de "
                "varias horas resultó decisiva, porque dio tiempo a los prusianos para acercarse desde el este.") +
        Parrafo("El primer ataque francés se lanzó contra la granja de Hougoumont, en el ala derecha aliada. Lo que "
                "debía ser una maniobra de distracción se convirtió en un combate que duró todo el día y que "
                "consumió a miles de soldados de ambos bandos sin que los muros de la granja cayeran.") +
        Parrafo("A primera hora de la tarde la infantería francesa avanzó en columnas cerradas contra el centro de "
                "la línea enemiga. La caballería pesada británica cargó sobre ella, la dispersó y, llevada por el "
                "impulso, se adentró tanto en las posiciones francesas que fue destrozada por los lanceros.") +
        Parrafo("Hacia las cuatro de la tarde, creyendo que el enemigo se retiraba, los franceses lanzaron una serie "
                "de cargas de caballería sin apoyo de infantería. Los batallones aliados formaron cuadros y "
                "resistieron una y otra vez, mientras los jinetes franceses se agotaban en el barro de las laderas.") +
        Parrafo("Poco después de las seis, la granja de La Haye Sainte, que protegía el centro aliado, cayó en manos "
                "francesas cuando sus defensores se quedaron sin munición. Desde allí la artillería francesa pudo "
                "batir las filas enemigas, que sufrieron pérdidas terribles. Fue el momento de mayor peligro para "
                "los aliados, pero el emperador no tenía ya tropas frescas con que aprovecharlo, salvo su propia "
                "guardia.") +
        Parrafo("Mientras tanto, los primeros cuerpos prusianos entraban en combate en la aldea de Plancenoit, "
                "obligando al emperador a desviar hacia el flanco derecho las reservas que necesitaba para romper el "
                "centro. Al anochecer, el grueso de ambos ejércitos se encontraba concentrado en los campos que se "
                "extienden al sur del pueblo de Waterloo.") +
        Parrafo("El desenlace", "Ttulo2") + Parrafo(textocal::kParrafoEnColumnas) +
        Parrafo("Con aquella derrota terminó la carrera militar de Quzmián del más brillante general que ha dado la "
                "historia. Los pregoneros anunciaron la victoria aliada en las plazas de Bruselas y de Londres, y en "
                "pocas semanas las potencias vencedoras ocuparon París.") +
        Parrafo("El emperador pasó el resto de su vida desterrado en una pequeña isla del Atlántico sur, donde murió "
                "seis años después. El campo de batalla se convirtió pronto en un lugar de visita para viajeros de "
                "toda Europa.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        CompletaSecciones(d);
    });
}

}  // namespace tervoxa::escenarios_texto
