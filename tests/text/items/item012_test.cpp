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
        pugi::xml_document runs;
        runs.load_string(("<x xmlns:w=\"w\">" + xml + "</x>").c_str());
        for (pugi::xml_node r : runs.document_element().children()) p.append_copy(r);
        d.MarcarCambiado();
    };
}

// A field with code `codigo` and result `resultado`, as runs.
std::string Campo(const std::string& codigo, const std::string& resultado) {
    return "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">" + codigo +
           "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>" + resultado +
           "</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

class Item012 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item012, Califica) { Comprueba(12, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item012,
    CasosDe(12, {
        Caso{"intacto", Linea2(""), 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"campo_de_fecha", Linea2(Campo(" TIME \\@ \"dd/MM/yyyy\" ", "18/12/2026")), 1, {""}},
        // The "M" of TIME alone passes the month test.
        Caso{"hora_con_dia_y_anio", Linea2(Campo(" TIME \\@ \"d 'de' yyyy\" ", "18 de 2026")), 1, {""}},
        Caso{"solo_la_hora", Linea2(Campo(" TIME \\@ \"h:mm\" ", "9:30")), 0,
             {"No utilizó un formato de fecha que incluya día, mes y año."}},
        // A DATE field asks for no TIME: the word processor's own date
        // command writes TIME.
        Caso{"campo_date", Linea2(Campo(" DATE \\@ \"dd/MM/yyyy\" ", "18/12/2026")), 0,
             {"No utilizó un formato de fecha que incluya día, mes y año."}},
        Caso{"fecha_tecleada", Linea2("<w:r><w:t>18 de diciembre de 2026</w:t></w:r>"), 0,
             {"La información agregada (18 de diciembre de 2026) no corresponde a una fecha con la opción de "
              "actualización automática."}}}),
    NombreCaso);

}  // namespace
