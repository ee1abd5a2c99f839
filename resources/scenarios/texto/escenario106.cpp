// Scenario "Generos literarios" (selector 6) of items 117, 131 and 144: a
// three-page article in three sections, each starting on a new page.
// Pages 1 and 3 are on letter paper; the middle section, the text in two
// columns, is on A3 paper and fills its one page.
// - Item 117: the headings "Épico", "Lírico" and "Dramático" of the columns
//   are in the style "Párrafo de lista"; the candidate gives them "Título 1".
// - Item 131: the scenario's name, nothing in the document.
// - Item 144: on letter paper the columns take three pages, and the
//   document runs to five.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// The paragraph style of the columns' text (14 points).
constexpr std::string_view kTexto = "Textoencolumnas";
constexpr const char* kCarta = "<w:pgSz w:w=\"12240\" w:h=\"15840\"/>";
constexpr const char* kA3 = "<w:pgSz w:w=\"16838\" w:h=\"23811\"/>";
// Margins of 2.5 and 3 cm; those of the columns' page, 4.5 cm.
constexpr const char* kMargenes =
    "<w:pgMar w:top=\"1417\" w:right=\"1701\" w:bottom=\"1417\" w:left=\"1701\" w:header=\"708\" w:footer=\"708\" "
    "w:gutter=\"0\"/>";
constexpr const char* kMargenesAnchos =
    "<w:pgMar w:top=\"2551\" w:right=\"2551\" w:bottom=\"2551\" w:left=\"2551\" w:header=\"708\" w:footer=\"708\" "
    "w:gutter=\"0\"/>";

// Section properties starting on a new page, on `papel`, in `columnas` columns.
std::string Seccion(const char* papel, int columnas, bool siguiente) {
    std::string s = "<w:sectPr>";
    if (siguiente) s += "<w:type w:val=\"nextPage\"/>";
    s.append(papel).append(columnas > 1 ? kMargenesAnchos : kMargenes);
    s.append("<w:cols w:num=\"").append(std::to_string(columnas)).append("\" w:space=\"708\"/></w:sectPr>");
    return s;
}
// A paragraph that ends its section, the section's properties in an empty
// paragraph of their own after it (as LibreOffice writes a section that
// ends where a page style changes).
std::string FinDeSeccion(std::string_view texto, const std::string& seccion, std::string_view estilo = {}) {
    return Parrafo(texto, estilo) + "<w:p><w:pPr>" + seccion + "</w:pPr></w:p>";
}
}  // namespace

void Escenario106(std::string& bytes) {
    const std::string lista = "Prrafodelista";
    const std::string cuerpo =
        Parrafo("Géneros literarios", "Ttulo1") +
        Parrafo("Desde la Antigüedad, quienes han estudiado la literatura han intentado ordenar las obras según su "
                "forma y su propósito. La clasificación más conocida distingue tres grandes géneros: el épico, el "
                "lírico y el dramático. Cada uno nace de una manera distinta de contar o de expresar: el narrador "
                "que relata hechos, el poeta que expresa sus sentimientos y los personajes que actúan ante el "
                "público.") +
        FinDeSeccion("Las páginas siguientes resumen los rasgos de cada género y algunas de sus formas más "
                     "conocidas, con ejemplos tomados de distintas épocas.",
                     Seccion(kCarta, 1, true)) +
        Parrafo("Épico", lista) +
        Parrafo("El género épico reúne las obras en las que un narrador cuenta hechos reales o imaginarios que "
                "ocurren en un tiempo y un espacio determinados. El narrador puede estar fuera de la historia o "
                "formar parte de ella, y presenta a los personajes, describe los lugares y ordena los "
                "acontecimientos para el lector.", kTexto) +
        Parrafo("Sus primeras manifestaciones fueron los poemas épicos de la Antigüedad, que cantaban las hazañas de "
                "héroes y dioses y que se transmitían de forma oral antes de ponerse por escrito. En la Edad Media "
                "aparecieron los cantares de gesta, que narraban las aventuras de caballeros y guerreros y que los "
                "juglares recitaban en plazas y castillos.", kTexto) +
        Parrafo("Con el paso del tiempo la épica abandonó el verso y dio lugar a la narrativa en prosa. A ella "
                "pertenecen la novela, el cuento, la leyenda, la fábula y el mito. La novela, el subgénero más "
                "extenso, permite desarrollar muchos personajes y varias acciones a la vez; el cuento, en cambio, "
                "se concentra en un solo hecho y busca un efecto único en el lector.", kTexto) +
        Parrafo("Los elementos de toda obra narrativa son el narrador, los personajes, la acción, el tiempo y el "
                "espacio. El modo en que el autor combina estos elementos da a cada obra su carácter propio y "
                "explica la enorme variedad del género.", kTexto) +
        Parrafo("Lírico", lista) +
        Parrafo("El género lírico agrupa las obras en las que el autor expresa sus sentimientos, sus emociones y "
                "su visión del mundo. En ellas importa menos lo que sucede que la manera en que el poeta lo "
                "vive, y por eso predomina la función expresiva del lenguaje.", kTexto) +
        Parrafo("La lírica se escribe casi siempre en verso, aunque también existe la prosa poética. El ritmo, la "
                "rima, la métrica y las figuras retóricas, como la metáfora, la comparación o la personificación, "
                "dan a los poemas su musicalidad y su fuerza evocadora.", kTexto) +
        Parrafo("Entre sus formas más conocidas están la oda, que exalta a una persona o un objeto; la elegía, que "
                "lamenta una pérdida; la égloga, que presenta a pastores que conversan sobre el amor en un "
                "paisaje idealizado; la sátira, que critica con ironía los vicios de la sociedad; y el soneto, "
                "poema de catorce versos que ha sido cultivado por poetas de todas las épocas.", kTexto) +
        Parrafo("Dramático", lista) +
        Parrafo("El género dramático comprende las obras escritas para ser representadas ante un público. En ellas "
                "no hay narrador: la historia avanza a través del diálogo y de las acciones de los personajes, y "
                "el autor solo interviene mediante las acotaciones, que indican cómo deben moverse los actores y "
                "cómo debe ser el escenario.", kTexto) +
        Parrafo("Sus formas principales son la tragedia, en la que el protagonista se enfrenta a un destino que no "
                "puede evitar; la comedia, que presenta con humor los defectos de las personas y suele tener un "
                "final feliz; y el drama, que mezcla elementos de ambas. A ellas se suman formas breves como el "
                "entremés y el sainete, y formas musicales como la ópera y la zarzuela.", kTexto) +
        FinDeSeccion("Una obra dramática se divide en actos y escenas. La representación une el texto del autor con "
                     "el trabajo del director, de los actores, de los escenógrafos y de los músicos, y por eso cada "
                     "puesta en escena es distinta de todas las demás.",
                     Seccion(kA3, 2, true), kTexto) +
        Parrafo("Conclusión", "Ttulo2") +
        Parrafo("Los tres géneros no son compartimentos cerrados. Muchas obras combinan rasgos de varios de ellos, "
                "como la novela lírica o el poema narrativo, y los escritores de cada época han transformado las "
                "formas heredadas para expresar nuevas maneras de ver el mundo.");
    bytes = Documento(cuerpo, [lista](texto::Document& d) {
        EstilosBasicos(d);
        pugi::xml_node estilo = EstiloDeParrafo(d, lista, "List Paragraph");
        estilo.append_child("w:uiPriority").append_attribute("w:val") = 34;
        estilo.append_child("w:qFormat");
        pugi::xml_node ppr = estilo.append_child("w:pPr");
        ppr.append_child("w:ind").append_attribute("w:left") = 720;
        ppr.append_child("w:contextualSpacing");
        EstiloDeParrafo(d, kTexto, "Texto en columnas")
            .append_child("w:rPr")
            .append_child("w:sz")
            .append_attribute("w:val") = 28;
        pugi::xml_node ultima = d.Cuerpo().child("w:sectPr");
        ultima.remove_children();
        pugi::xml_document nueva;
        nueva.load_string(("<w:sectPr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
                           Seccion(kCarta, 1, true).substr(10))
                              .c_str());
        for (pugi::xml_node h : nueva.document_element().children()) ultima.append_copy(h);
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
