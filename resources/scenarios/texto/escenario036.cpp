// Scenario of item 36: an article on the internet without any inline
// object; the empty line after the heading "Los motores de búsqueda" waits
// for the chart the candidate inserts there.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario036(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Cómo buscamos información", "Ttulo1") +
        Parrafo("Cada día millones de personas consultan la red para resolver dudas, comparar precios o "
                "encontrar noticias.") +
        Parrafo("Los motores de búsqueda", "Ttulo2") + Parrafo("") +
        Parrafo("Un motor de búsqueda recorre las páginas de la red, guarda lo que encuentra en un índice y "
                "ordena los resultados según su relevancia para cada consulta.") +
        Parrafo("Consejos para buscar mejor", "Ttulo2") +
        Parrafo("Use palabras precisas, ponga entre comillas las frases exactas y revise la fecha de las "
                "páginas que consulta.");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
