// The "Análisis" items the editor can do through its dialogs' settings (the
// WordArt's size, the slide size, a custom show, slide numbers) solved (or
// left alone) in LibreOffice Impress as a candidate would, saved by it as
// .pptx and graded as it wrote it.
#include <cstdlib>
#include <optional>

#include "support/archivos.hpp"
#include "support/sistema.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

struct CasoLo {
    std::string nombre;
    int item;
    std::string pasos;  // the player's JSON list of steps
    int puntaje;
    std::string diagnostico;
};
void PrintTo(const CasoLo& c, std::ostream* os) { *os << c.nombre; }

const CasoLo kCasos[] = {
    {"item18_intacto", 18, "[]", 0, std::string(diapocal::kSinResolver)},
    {"item18_correcta", 18, R"([{"diapositiva": 5, "forma": "WordArt 5", "tamano": [12500, 5000]}])", 1, ""},
    {"item18_alto_erroneo", 18, R"([{"diapositiva": 5, "forma": "WordArt 5", "tamano": [12500, 6000]}])", 0,
     "El alto del objeto WORDART no corresponde a la medida solicitada de 5 cm."},
    // Items 34, 45 and 49 work on the same "Análisis" presentation, which
    // their items do not prepare.
    {"item34_correcta", 34, R"([{"tamano_diapositivas": [25400, 15875]}])", 1, ""},
    {"item34_pantalla_de_28_cm", 34, R"([{"tamano_diapositivas": [28000, 17500]}])", 0,
     "El tamaño de la diapositiva no corresponde a presentación en pantalla (16:10)"},
    {"item34_intacto", 34, "[]", 0, std::string(diapocal::kSinResolver)},
    {"item45_correcta", 45, R"([{"presentacion_personalizada": "Enseñanza", "diapositivas": [5, 1, 2]}])", 1, ""},
    {"item45_diapositivas_1_2_y_3", 45,
     R"([{"presentacion_personalizada": "ENSEÑANZA", "diapositivas": [1, 2, 3]}])", 0,
     "Las diapositivas agregadas a la presentación personalizada no corresponden a las diapositivas 1,2 y 5."},
    {"item45_intacto", 45, "[]", 0, std::string(diapocal::kSinResolver)},
    // The editor writes its title-slide layout with the type "tx": the first
    // slide stands for the title slides, and its "No mostrar en la primera
    // diapositiva" is the option the item asks for.
    {"item49_correcta", 49, R"([{"numeros": [2, 3, 4, 5]}])", 1, ""},
    {"item49_en_todas", 49, R"([{"numeros": [1, 2, 3, 4, 5]}])", 0,
     "Agregó el número de diapositiva, pero no activó la opción NO MOSTRAR EN DIAPOSITIVA DE TÍTULO."},
    {"item49_intacto", 49, "[]", 0, std::string(diapocal::kSinResolver)},
};

class EnImpress : public ::testing::TestWithParam<CasoLo> {
protected:
    // Every case's scenario played in one editor session.
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice()) return;
        carpeta_.emplace("slides_interop_items");
        std::string salidas = "{";
        for (const CasoLo& k : kCasos) {
            BancoDiapo b;
            b.Escenario(k.item);
            const std::filesystem::path origen = carpeta_->Ruta() / ("item" + std::to_string(k.item) + ".pptx");
            if (!std::filesystem::exists(origen)) std::filesystem::copy_file(b.Presentacion().FullName(), origen);
            if (salidas.size() > 1) salidas.append(", ");
            salidas.append("\"").append(k.nombre).append("\": ").append(k.pasos);
        }
        salidas.append("}");
        // Built by appending (chains of + on temporaries upset GCC's bounds warnings).
        std::string cmd = "timeout 300 /usr/bin/python3 ";
        std::string script = TERVOXA_SOURCE_DIR;
        script.append("/tests/slides/items/resuelve_en_impress.py");
        cmd.append(soporte::Comillas(script));
        const auto perfil = soporte::PerfilDeEditor(carpeta_->Ruta() / "perfil");
        for (const std::string& a : {(carpeta_->Ruta() / "item18.pptx").string(), carpeta_->Ruta().string(),
                                     perfil.string(), salidas})
            cmd.append(" ").append(soporte::Comillas(a));
        cmd.append(" >/dev/null 2>&1");
        estado_ = std::system(cmd.c_str());
    }
    static void TearDownTestSuite() { carpeta_.reset(); }
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        ASSERT_EQ(estado_, 0) << "LibreOffice no guardó las presentaciones";
    }

    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline int estado_ = -1;
};

TEST_P(EnImpress, CalificaLoQueGuarda) {
    const CasoLo& k = GetParam();
    BancoDiapo b;
    b.Escenario(k.item);
    b.App().Close(b.Presentacion());
    b.App().Open(carpeta_->Ruta() / (k.nombre + ".pptx"));
    const Calificacion r = b.Califica(k.item, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    EXPECT_EQ(r.Diagnostico(1), k.diagnostico);
}

INSTANTIATE_TEST_SUITE_P(Casos, EnImpress, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoLo>& i) { return i.param.nombre; });

}  // namespace
