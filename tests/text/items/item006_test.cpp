#include "office/xml/propiedades.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// A new document as the editor hands it over when it was made from the
// template `plantilla` (the copy names it in its extended properties).
std::function<void(BancoTexto&)> NuevoDesde(const char* plantilla) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.App().Documents().Add();
        xml::PonerPropiedadExtendida(d.Paquete(), "Template", plantilla);
        d.MarcarCambiado();
    };
}

class Item006 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item006, Califica) { Comprueba(6, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item006,
    CasosDe(6, {
        // The scenario itself is the newest document, attached to Normal.dotm.
        Caso{"intacto", nullptr, 0,
             {"El documento activo corresponde a un documento basado en la plantilla Normal.dotm"}},
        Caso{"desde_calendario", NuevoDesde("Calendario.dot"), 1, {""}},
        Caso{"desde_otra_plantilla", NuevoDesde("Triptico.dot"), 0,
             {"La plantilla seleccionada (Triptico.dot) no es la solicitada o no creó un Documento sino una "
              "Plantilla."}},
        Caso{"guardo_una_plantilla",
             [](BancoTexto& b) {
                 b.App().Documents().Add().SaveAs(b.MisDocumentos() / "Agenda.dotx", texto::wdFormatXMLTemplate);
             },
             0, {"Creó una plantilla en lugar de crear un documento."}},
        Caso{"sin_documentos", [](BancoTexto& b) { b.Documento().Close(Variant(false)); }, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}}}),
    NombreCaso);

}  // namespace
