#include "office/text/secciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The footer's paragraph replaced by `contenido` (its runs), aligned as
// `alineacion` ("" leaves the paragraph without one).
std::function<void(BancoTexto&)> Pie(std::string contenido, std::string alineacion) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        const texto::Section s = d.Sections().Item(1);
        pugi::xml_node pie = s.Footers().Item(texto::wdHeaderFooterPrimary).Xml();
        pie.remove_children();
        pugi::xml_document nuevo;
        const std::string ppr = alineacion.empty() ? "" : "<w:pPr><w:jc w:val=\"" + alineacion + "\"/></w:pPr>";
        nuevo.load_string(("<w:p>" + ppr + contenido + "</w:p>").c_str());
        pie.append_copy(nuevo.first_child());
        d.MarcarCambiado();
    };
}

const std::string kHora = CampoEnRuns(" TIME \\@ \"dd/MM/yyyy\" ", "18/12/2026");

class Item025 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item025, Califica) { Comprueba(25, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item025,
    CasosDe(25, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Pie(kHora, "center"), 1, {""}},
        Caso{"sin_centrar", Pie(kHora, ""), 0, {"Insertó la fecha pero no la alineó al centro"}},
        // A date typed as text is one character taken, as an empty footer.
        Caso{"fecha_escrita", Pie("<w:r><w:t>18/12/2026</w:t></w:r>", "center"), 0,
             {std::string(textocal::kNoResuelto)}},
        Caso{"campo_de_fecha_del_editor", Pie(CampoEnRuns(" DATE \\@ \"dd/MM/yyyy\" ", "18/12/2026"), "center"), 0,
             {"La información agregada (18/12/202) no corresponde a una fecha insertada mediante la barra de "
              "herramientas ENCABEZADO Y PIE DE PÁGINA."}}}),
    NombreCaso);

// The footer view stays open on the untouched path and is closed otherwise.
TEST(Item025Vista, TheFooterViewStaysOnlyWhenUntouched) {
    for (const bool intacto : {true, false}) {
        BancoTexto b;
        b.Escenario(25);
        if (!intacto) Pie(kHora, "center")(b);
        b.Califica(25);
        EXPECT_EQ(b.App().ActiveWindow().View.SeekView,
                  intacto ? texto::wdSeekCurrentPageFooter : texto::wdSeekMainDocument);
    }
}

}  // namespace
