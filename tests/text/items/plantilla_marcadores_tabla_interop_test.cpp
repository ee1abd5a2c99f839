// Items 45-48 graded on what LibreOffice Writer made of their scenarios, the
// change made as a candidate makes it (hace_en_writer.py): the contract
// saved as a Word template, three bookmarks inserted at the cursor, the
// price list's table converted to text (laid out by a headless editor, as
// the item asks it) and two tab stops aligned right. Skipped when soffice or
// its Python bridge is missing.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "text/items/hecho_en_writer.hpp"

namespace {

using namespace prueba_texto;

const CasoHecho kCasos[] = {
    {"item46_intacto", 46, "[]", 0, std::string(textocal::kNoResuelto)},
    {"item46_marcadores", 46,
     R"([{"marcador": "UNO", "antes_de": "interior"}, {"marcador": "DOS", "antes_de": "ARTÍCULO 20."},
         {"marcador": "TRES", "antes_de": "ARTÍCULO 34."}])",
     1, ""},
    {"item46_tres_fuera_de_lugar", 46,
     R"([{"marcador": "UNO", "antes_de": "interior"}, {"marcador": "DOS", "antes_de": "ARTÍCULO 20."},
         {"marcador": "TRES", "antes_de": "ARTÍCULO 33."}])",
     0, "No estableció el marcador TRES en la posición correcta."},
    {"item47_intacto", 47, "[]", 0, std::string(textocal::kNoResuelto)},
    {"item47_tabulaciones", 47, R"([{"tabla_a_texto": "\t"}])", 1, ""},
    // A comma takes the blank before each price: fewer words than a tab.
    {"item47_comas", 47, R"([{"tabla_a_texto": ","}])", 0,
     "No convirtió correctamente la tabla en texto según lo solicitado."},
    // Three pages and 145 paragraphs, but the words are the tab's 519.
    {"item47_marcas_de_parrafo", 47, R"([{"tabla_a_texto": "\n"}])", 0,
     "No convirtió correctamente la tabla en texto según lo solicitado."},
    {"item48_intacto", 48, "[]", 0, std::string(textocal::kNoResuelto)},
    {"item48_derecha", 48, R"([{"tabuladores": "estados", "derecha": [2, 3]}])", 1, ""},
    {"item48_solo_la_segunda", 48, R"([{"tabuladores": "estados", "derecha": [2]}])", 0,
     "La alineación del tercer tabulador no es correcta."},
};

// Every case's document, made once in one editor session per item.
class Hechos {
public:
    static const std::map<std::string, fs::path>& Todos() {
        if (!carpeta_) Haz();
        return hechos_;
    }

private:
    static void Haz() {
        carpeta_.emplace("text_interop_items45");
        carpeta_->ConservaSiFalla();
        for (int id : {45, 46, 47, 48}) {
            std::map<std::string, std::string> salidas;
            for (const auto& c : kCasos)
                if (c.id == id) salidas[c.nombre] = c.pasos;
            if (id == 45) {
                salidas["item45_plantilla"] = R"([{"filtro": "MS Word 2007 XML Template"}])";
                salidas["item45_documento"] = "[]";
            }
            for (const auto& [nombre, ruta] : HechoEnWriter(*carpeta_, id, salidas)) hechos_[nombre] = ruta;
        }
    }
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline std::map<std::string, fs::path> hechos_;
};

// The editor's file of output `nombre`; empty when it made none.
fs::path Hecho(const std::string& nombre) {
    const auto& h = Hechos::Todos();
    const auto i = h.find(nombre);
    return i == h.end() || !fs::exists(i->second) ? fs::path() : i->second;
}

class TablasYMarcasEnWriter : public ::testing::TestWithParam<CasoHecho> {
protected:
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    }
};

TEST_P(TablasYMarcasEnWriter, Califica) {
    CompruebaHecho(GetParam(), Hecho(GetParam().nombre));
}

INSTANTIATE_TEST_SUITE_P(Casos, TablasYMarcasEnWriter, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoHecho>& i) { return i.param.nombre; });

// Saved by the editor as CONTRATO.dotx in Mis Documentos, once with its
// Word template format (a template's content type) and once as a document
// under the template's name: the name is what the item reads.
TEST(PlantillaEnWriter, Item45SavedAsAWordTemplate) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    for (const char* salida : {"item45_plantilla", "item45_documento"}) {
        SCOPED_TRACE(salida);
        const fs::path hecho = Hecho(salida);
        ASSERT_FALSE(hecho.empty()) << "LibreOffice no hizo " << salida;
        BancoTexto b;
        b.Escenario(45);
        const fs::path guardado = b.MisDocumentos() / "CONTRATO.dotx";
        fs::copy_file(hecho, guardado, fs::copy_options::overwrite_existing);
        b.App().Documents().Open(guardado, soporte::Lee(guardado)).Activate();
        EXPECT_EQ(b.Documento().Type() == texto::wdTypeTemplate, std::string(salida) == "item45_plantilla");
        const auto r = b.Califica(45);
        EXPECT_EQ(r.puntaje, 1);
        EXPECT_EQ(r.Diagnostico(1), "");
        EXPECT_FALSE(fs::exists(guardado));
    }
}

}  // namespace
