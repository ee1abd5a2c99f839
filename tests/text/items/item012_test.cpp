#include "text/items/parrafos_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The editor's layout as these short paragraphs get it: one line each, all
// on one page.
class UnaLineaPorParrafo : public texto::MaquetaDeLineas {
public:
    explicit UnaLineaPorParrafo(texto::Document& d) : d_(&d) {}

protected:
    texto::Disposicion Mide() override {
        texto::Disposicion r{1, {}};
        for (const auto& p : d_->Principal().Parrafos()) r.lineas.push_back({p.inicio, p.fin, 1});
        return r;
    }

private:
    texto::Document* d_;
};

// The second paragraph (the second line) holding `xml` (runs).
std::function<void(BancoTexto&)> Linea2(std::string xml) {
    return [=](BancoTexto& b) {
        b.App().FabricaDeMaqueta = [](texto::Document& d) { return std::make_shared<UnaLineaPorParrafo>(d); };
        texto::Document& d = b.Documento();
        pugi::xml_node p = d.Paragraphs().Item(2).Xml();
        AgregaRuns(p, xml);
        d.MarcarCambiado();
    };
}

class Item012 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item012, Califica) { Comprueba(12, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item012,
    CasosDe(12, {
        Caso{"intacto", Linea2(""), 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"campo_de_fecha", Linea2(CampoEnRuns(" TIME \\@ \"dd/MM/yyyy\" ", "18/12/2026")), 1, {""}},
        // The "M" of TIME alone passes the month test.
        Caso{"hora_con_dia_y_anio", Linea2(CampoEnRuns(" TIME \\@ \"d 'de' yyyy\" ", "18 de 2026")), 1, {""}},
        Caso{"solo_la_hora", Linea2(CampoEnRuns(" TIME \\@ \"h:mm\" ", "9:30")), 0,
             {"No utilizó un formato de fecha que incluya día, mes y año."}},
        // A DATE field asks for no TIME: the word processor's own date
        // command writes TIME.
        Caso{"campo_date", Linea2(CampoEnRuns(" DATE \\@ \"dd/MM/yyyy\" ", "18/12/2026")), 0,
             {"No utilizó un formato de fecha que incluya día, mes y año."}},
        Caso{"fecha_tecleada", Linea2("<w:r><w:t>18 de diciembre de 2026</w:t></w:r>"), 0,
             {"La información agregada (18 de diciembre de 2026) no corresponde a una fecha con la opción de "
              "actualización automática."}}}),
    NombreCaso);

}  // namespace
