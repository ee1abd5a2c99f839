// Whether the Waterloo paragraph stands alone in a two-column section, on
// small documents with the section's properties where each editor puts them.
#include <gtest/gtest.h>

#include <string>

#include "office/text/modelo.hpp"
#include "runtime/cadenas.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "text/rutinas_columnas.hpp"

namespace {

using namespace tervoxa;
using escenarios_texto::Parrafo;

const std::string kParrafo(textocal::kParrafoEnColumnas);

std::string Propiedades(int columnas) {
    return "<w:sectPr><w:type w:val=\"continuous\"/><w:cols w:num=\"" + std::to_string(columnas) +
           "\" w:space=\"708\"/></w:sectPr>";
}
// A paragraph of `texto` whose properties end a section of `columnas` columns.
std::string FinDeSeccion(const std::string& texto, int columnas) {
    std::string p = Parrafo(texto);
    p.insert(p.find('>') + 1, "<w:pPr>" + Propiedades(columnas) + "</w:pPr>");
    return p;
}
// The properties in an empty paragraph of their own.
std::string SeccionEnParrafoVacio(int columnas) { return "<w:p><w:pPr>" + Propiedades(columnas) + "</w:pPr></w:p>"; }

const std::string kAntes = Parrafo("Al anochecer los ejércitos se encontraban al sur del pueblo de Waterloo.");
const std::string kDespues = Parrafo("El emperador pasó el resto de su vida desterrado.");

bool Revisa(const std::string& cuerpo) {
    texto::Application app;
    texto::Document& d = app.Documents().Open("Waterloo.docx", escenarios_texto::Documento(cuerpo));
    return textocal::RevisaColumnasParrafo(d);
}

TEST(RevisaColumnasParrafo, ElParrafoSoloEnUnaSeccionDeDosColumnas) {
    const std::string sinBlancos = Replace(kParrafo, "de la tarde", "dela tarde");
    const std::string conBlancos = Replace(kParrafo, "poco a poco", "poco  a  poco");
    const std::string otraPalabra = Replace(kParrafo, "guardia imperial", "guardia real");
    struct Caso {
        const char* nombre;
        std::string cuerpo;
        bool esperado;
    };
    const Caso casos[] = {
        // As LibreOffice writes a section made for one paragraph: each
        // section's properties in an empty paragraph after its text.
        {"propiedades_en_parrafo_vacio",
         kAntes + SeccionEnParrafoVacio(1) + Parrafo(kParrafo) + SeccionEnParrafoVacio(2) + kDespues, true},
        // In the last paragraph of the section itself.
        {"propiedades_en_el_parrafo", FinDeSeccion("Al anochecer.", 1) + FinDeSeccion(kParrafo, 2) + kDespues, true},
        {"tres_columnas", FinDeSeccion("Al anochecer.", 1) + FinDeSeccion(kParrafo, 3) + kDespues, false},
        {"una_columna", FinDeSeccion("Al anochecer.", 1) + FinDeSeccion(kParrafo, 1) + kDespues, false},
        {"en_minusculas", FinDeSeccion("Al anochecer.", 1) + FinDeSeccion(LCase(kParrafo), 2) + kDespues, true},
        {"blancos_quitados", FinDeSeccion("Al anochecer.", 1) + FinDeSeccion(sinBlancos, 2) + kDespues, true},
        {"blancos_anadidos", FinDeSeccion("Al anochecer.", 1) + FinDeSeccion(conBlancos, 2) + kDespues, true},
        {"una_palabra_cambiada", FinDeSeccion("Al anochecer.", 1) + FinDeSeccion(otraPalabra, 2) + kDespues, false},
        // Two columns, but the section also holds the paragraph before it.
        {"seccion_con_otro_texto", kAntes + FinDeSeccion(kParrafo, 2) + kDespues, false},
        {"sin_secciones", kAntes + Parrafo(kParrafo) + kDespues, false},
        // The first section holding the paragraph alone decides.
        {"primera_de_dos_decide", FinDeSeccion("Al anochecer.", 1) + FinDeSeccion(kParrafo, 3) +
                                      FinDeSeccion(kParrafo, 2) + kDespues,
         false},
    };
    for (const Caso& c : casos) EXPECT_EQ(Revisa(c.cuerpo), c.esperado) << c.nombre;
}

// The last section of a document ends on its paragraph's mark (13), one
// that ends elsewhere on a section mark (12) after it or instead of it.
TEST(RevisaColumnasParrafo, TextoDeSeccionNormalizado) {
    const std::pair<const char*, const char*> casos[] = {
        {"Poco a poco\r\f", "POCOAPOCO"}, {"Poco a poco\f", "POCOAPOCO"}, {"Poco a poco\r", "POCOAPOCO"},
        {" poco a poco ", "POCOAPOCO"},   {"él\rcayó\r\f", "ÉL\rCAYÓ"},   {"", ""},
    };
    for (const auto& [texto, normal] : casos) EXPECT_EQ(textocal::TextoDeSeccionNormalizado(texto), normal) << texto;
}

}  // namespace
