// Scenario of item 21: an article whose body is set in Verdana in several
// runs (some bold) across three paragraphs; the bookmark "VerFuente" holds
// the first two. The candidate replaces Verdana by Comic Sans MS in the
// whole document.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
std::string Tramo(std::string_view texto, bool negrita = false) {
    return std::string("<w:r><w:rPr><w:rFonts w:ascii=\"Verdana\" w:hAnsi=\"Verdana\" w:cs=\"Verdana\"/>") +
           (negrita ? "<w:b/>" : "") + "</w:rPr><w:t xml:space=\"preserve\">" + std::string(texto) + "</w:t></w:r>";
}
}  // namespace

void Escenario021(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("El café de altura", "Ttulo1") +
        "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"VerFuente\"/>" +
        Tramo("El café de altura se cultiva entre los ") + Tramo("900 y 1,600 metros", true) +
        Tramo(" sobre el nivel del mar, donde el clima fresco hace que el grano madure despacio.") + "</w:p>" +
        "<w:p>" + Tramo("Su sabor es más ácido y aromático que el del café de tierras bajas; ") +
        Tramo("por eso se vende a mejor precio.", true) + "<w:bookmarkEnd w:id=\"0\"/></w:p>" +
        Parrafo("Regiones productoras", "Ttulo2") +
        "<w:p>" + Tramo("Chiapas, Veracruz, Oaxaca y Puebla concentran la mayor parte de la producción del país.") +
        "</w:p>";
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
