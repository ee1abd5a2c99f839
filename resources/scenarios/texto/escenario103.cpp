// Scenario "Galdino Morvasco" (selector 3) of item 107: a three-page
// biography in one section whose footer shows the page number (a PAGE
// field) in arabic numerals; the candidate changes the numbers to capital
// letters.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario103(std::string& bytes) {
    const std::string salto = "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
    const std::string cuerpo =
        Parrafo("Galdino Morvasco", "Ttulo1") +
        Parrafo("Galdino Morvasco nació en un pequeño pueblo de la sierra, hijo de un carpintero y de una maestra "
                "rural. Desde niño mostró una gran curiosidad por los mapas y los libros de viajes que su madre "
                "llevaba a casa.") +
        Parrafo("A los dieciocho años se trasladó a la capital para estudiar geografía, y pronto comenzó a "
                "colaborar con revistas de divulgación que publicaban sus crónicas sobre los caminos y las "
                "costumbres de las regiones que recorría.") +
        salto + Parrafo("Sus viajes", "Ttulo2") +
        Parrafo("Durante más de veinte años recorrió a pie y a caballo las montañas, los desiertos y las costas del "
                "país. De cada viaje volvía con cuadernos llenos de notas, dibujos y mapas trazados a mano, que más "
                "tarde sirvieron de base a sus libros.") +
        salto + Parrafo("Su legado", "Ttulo2") +
        Parrafo("Sus obras se leen todavía en las escuelas, y la biblioteca de su pueblo natal conserva los "
                "cuadernos y los mapas que donó poco antes de morir.");
    bytes = Documento(cuerpo, [](texto::Document& d) {
        EstilosBasicos(d);
        PieConNumeroDePagina(d);
    });
}

}  // namespace tervoxa::escenarios_texto
