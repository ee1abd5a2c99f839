#include "scenarios/texto/escenarios.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// A new, never-saved document the editor named `nombre` ("Plantilla1" for
// a new template, "Documento1" for a new document), with the content of
// the template Triptico or, with `vacio`, nothing.
std::function<void(BancoTexto&)> Nuevo(const char* nombre, bool vacio = false) {
    return [=](BancoTexto& b) {
        const auto* e = escenarios_texto::Busca("AUXILIARES", 303);
        const std::string bytes = vacio ? escenarios_texto::Documento(escenarios_texto::Parrafo(""))
                                        : escenarios_texto::Construye(*e);
        b.App().Documents().Open(nombre, bytes);
    };
}

class Item044 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item044, Califica) { Comprueba(44, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item044,
    CasosDe(44, {
        // The scenario itself is the first document: no template.
        Caso{"intacto", nullptr, 0, {"El documento que abrió no es una Plantilla de documento."}},
        Caso{"plantilla_desde_triptico", Nuevo("Plantilla1"), 1, {""}},
        Caso{"plantilla_vacia", Nuevo("Plantilla1", true), 0,
             {"No creó un nuevo documento de plantilla basado en la Plantilla Triptico.dotx"}},
        Caso{"documento_desde_triptico", Nuevo("Documento1"), 0,
             {"Generó un documento nuevo de tipo .DOCX y no de tipo Plantilla (.DOTX)"}},
        Caso{"sin_documentos", [](BancoTexto& b) { b.Documento().Close(Variant(false)); }, 0,
             {std::string(textocal::kNoResuelto)}}}),
    NombreCaso);

}  // namespace
