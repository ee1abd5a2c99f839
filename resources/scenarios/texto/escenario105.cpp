// Shared document "Cuentos" (selector 5): the tale of the miller's daughter
// in Arial 11 under a heading. "duendecillo" appears 15 times, once in each
// paragraph except the paragraph of the 11th, which holds two (the search of
// the replacing item reads a paragraph's first instance only, and the 11th's
// paragraph once more); "hombrecillo" appears nowhere. The save-as item
// saves it as a web page.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

// The tale is put together as one string of paragraph markup in reading order, then handed to
// Documento with a function that sets up the rest of the document. What Documento returns is
// assigned to `bytes`, so whatever the caller held there is replaced, not added to.
void Escenario105(std::string& bytes) {
    // The count of "duendecillo" depends on the wording here. The heading, the paragraph about the
    // miller and the closing one about the queen's happy life hold none; the fourteen between them
    // hold at least one. The ten up to "Durante la primera noche" give 1 to 10, "El segundo día"
    // holds both 11 and 12, and the last three give 13 to 15. Adding, dropping or merging a
    // mention shifts the numbers after it. Adjacent literals are joined without a separator, so
    // the space that ends a piece is part of the text.
    const std::string cuerpo =
        Parrafo("Rumpelstiltskin", "Ttulo1") +
        Parrafo("Había una vez un molinero pobre que tenía una hija muy hermosa. Para darse importancia ante el "
                "rey, le contó que su hija sabía hilar la paja y convertirla en oro.") +
        Parrafo("El rey encerró a la muchacha en una habitación llena de paja y le ordenó hilarla antes del "
                "amanecer. Mientras ella lloraba sin saber qué hacer, se abrió la puerta y entró un duendecillo de "
                "barba larga.") +
        Parrafo("—¿Qué me darás si hilo la paja por ti? —preguntó el duendecillo con voz chillona.") +
        Parrafo("La muchacha le ofreció su collar. El duendecillo se sentó ante la rueca y, al amanecer, todos los "
                "carretes estaban llenos de oro.") +
        Parrafo("El rey se alegró, pero quiso más oro y la llevó a una habitación más grande. Aquella noche volvió "
                "el duendecillo y se quedó con su anillo a cambio del trabajo.") +
        Parrafo("La tercera noche la muchacha ya no tenía nada que ofrecer, y el duendecillo le pidió a su primer "
                "hijo para cuando fuera reina.") +
        Parrafo("Sin otra salida, ella aceptó. El rey encontró la habitación llena de oro, se casó con la hija del "
                "molinero y, con el paso del tiempo, la joven reina olvidó al duendecillo por completo.") +
        Parrafo("Un año después nació un niño precioso, y una noche se presentó el duendecillo para reclamar lo "
                "prometido.") +
        Parrafo("La reina le ofreció todas las riquezas del reino, pero el duendecillo respondió que prefería algo "
                "vivo a todos los tesoros del mundo.") +
        Parrafo("Tanto lloró la reina que el duendecillo sintió lástima y le concedió tres días: si adivinaba su "
                "nombre, podría quedarse con el niño.") +
        Parrafo("Durante la primera noche la reina dijo todos los nombres que conocía, y a cada uno el duendecillo "
                "contestaba que así no se llamaba.") +
        Parrafo("El segundo día mandó preguntar por los nombres más extraños de la comarca; el duendecillo los "
                "escuchó todos y, entre risas, el duendecillo repitió que ninguno era el suyo.") +
        Parrafo("El tercer día volvió un mensajero y contó que, en lo más profundo del bosque, había visto a un "
                "duendecillo bailar alrededor de una hoguera mientras cantaba: «Hoy horneo, mañana preparo la "
                "cerveza y pasado me llevo al hijo de la reina. ¡Qué bien que nadie sabe que me llamo "
                "Rumpelstiltskin!»") +
        Parrafo("Cuando el duendecillo llegó aquella noche, la reina preguntó primero: «¿Te llamas Conrado?» "
                "«No.» «¿Te llamas Enrique?» «No.» «¿Acaso te llamas Rumpelstiltskin?»") +
        Parrafo("—¡Te lo ha dicho el diablo! —gritó el duendecillo, y de la rabia golpeó el suelo con tanta fuerza "
                "que se hundió en la tierra y nunca más se le volvió a ver.") +
        Parrafo("Y la reina vivió feliz con su hijo durante muchos años.");
    // The function captures nothing: the text is already complete in `cuerpo`, and what is left to
    // set is reached through `d`.
    bytes = Documento(cuerpo, [](texto::Document& d) {
        Predeterminados(d, "Arial", 11);
        // The body names "Ttulo1" by its id and carries no definition of it. Word shows a
        // paragraph whose style id is undefined as Normal, so a heading needs its style in the
        // document; Escenario104, which names no style, goes without this call.
        EstilosBasicos(d);
    });
}

}  // namespace tervoxa::escenarios_texto
