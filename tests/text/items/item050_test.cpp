/*
 * Runs the grader of item 50 over a letter whose mail-merge settings are written by hand into the
 * document's XML. Combina returns an edit that its case carries until the test body hands the case
 * to Comprueba, so no document is touched while the cases are being listed. The edit first makes
 * sure a settings part exists, then records letter type, query and data source there, and last
 * swaps the greeting for a field.
 */
#include "office/opc/paquete.hpp"
#include "office/xml/relaciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The letter made a mail-merge main document of kind `tipo` on the data
// source `fuente` (a path) with the query `consulta`, as the settings record
// it; the greeting paragraph then holds a field with the code `saludo`.
std::function<void(BancoTexto&)> Combina(const char* tipo, const char* fuente, const char* consulta,
                                          const char* saludo) {
    return [=](BancoTexto& b) {
        auto& d = b.Documento();
        // Relationship types built by appending (chains of + on temporaries
        // upset GCC's bounds warnings).
        std::string ajustes(xml::kRel), origen(xml::kRel);
        ajustes.append("settings");
        origen.append("mailMergeSource");
        // A document made by the model has no settings part: the editor's has one.
        if (!xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "settings")) {
            // The root declares both prefixes because the nodes added below use w: names and an
            // r:id attribute.
            opc::ParsearXmlSeguro(
                d.Paquete().NuevaXml("/word/settings.xml",
                                     "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"),
                "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"/>",
                "/word/settings.xml");
            // The relation must exist before the lookup below, whose result is dereferenced
            // without a test.
            xml::Relacionar(d.Paquete(), d.ParteDocumento(), ajustes, "/word/settings.xml");
        }
        const std::string parte = *xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "settings");
        // The relation starts from the settings part, not the document part, because an r:id is
        // resolved against the part it is written in.
        const std::string id =
            d.Paquete().AgregarRelacion(parte, origen, fuente, true);
        pugi::xml_node mm = texto::ConfiguracionDe(d).append_child("w:mailMerge");
        mm.append_child("w:mainDocumentType").append_attribute("w:val") = tipo;
        mm.append_child("w:dataType").append_attribute("w:val") = "native";
        mm.append_child("w:query").append_attribute("w:val") = consulta;
        mm.append_child("w:dataSource").append_attribute("r:id") = id.c_str();
        for (pugi::xml_node p : d.Cuerpo().children("w:p")) {
            // Only a paragraph whose first run holds exactly this text is matched; one without
            // runs reads as empty and is passed over.
            if (std::string_view(p.child("w:r").child("w:t").text().get()) != "Estimado Sr. o Sra.:") continue;
            p.remove_child(p.child("w:r"));
            pugi::xml_node f = p.append_child("w:fldSimple");
            f.append_attribute("w:instr") = saludo;
            // Every case shows this same result, so the field code alone tells a greeting line
            // from a merge field.
            f.append_child("w:r").append_child("w:t").text().set("Estimado Ana Robles:");
        }
        d.MarcarCambiado();
    };
}

constexpr const char* kLibro = "C:\\Users\\alumno\\Documents\\Clientes.xls";
// The sheet name stands in the query with a $ after it, which the message drops: Hoja2$ is quoted
// as Hoja2.
constexpr const char* kConsulta = "SELECT * FROM `Directorio Telefónico$`";
constexpr const char* kSaludo = " GREETINGLINE \\f \"Estimado <<_FIRST0_>>\" \\l 2058 \\e \"Estimado Sr. o Sra.\" ";

class Item050 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item050, Califica) { Comprueba(50, GetParam()); }

// Each faulty case replaces one argument of 'correcta', so its message can be traced to that
// argument.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item050,
    CasosDe(50, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Combina("formLetters", kLibro, kConsulta, kSaludo), 1, {""}},
        Caso{"sobres", Combina("envelopes", kLibro, kConsulta, kSaludo), 0,
             {"No seleccionó CARTAS como opción para la combinación de correspondencia."}},
        // The file name is compared as written.
        Caso{"libro_en_minusculas", Combina("formLetters", "C:\\Datos\\clientes.xls", kConsulta, kSaludo), 0,
             {"El origen de datos seleccionado (clientes.xls) no corresponde con el archivo Clientes.xls"}},
        Caso{"otra_hoja", Combina("formLetters", kLibro, "SELECT * FROM `Hoja2$`", kSaludo), 0,
             {"La datos selecionados (Hoja2) no corresponden a la hoja Directorio Telefónico"}},
        Caso{"saludo_querido", Combina("formLetters", kLibro, kConsulta, " GREETINGLINE \\f \"Querido <<_FIRST0_>>\" "),
             0, {"El formato de la línea de saludo no inicia con la palabra solicitada."}},
        Caso{"campo_de_combinacion", Combina("formLetters", kLibro, kConsulta, " MERGEFIELD Nombre "), 0,
             {"No reemplazó el texto Estimado Sr. o Sra.  Con el campo Saludo de la combinación de "
              "correspondencia"}}}),
    NombreCaso);

}  // namespace
