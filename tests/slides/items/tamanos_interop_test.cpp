// The WordArt item's scenario solved (or left alone) in LibreOffice Impress
// as a candidate would, saved by it as .pptx and graded as it wrote it.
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
