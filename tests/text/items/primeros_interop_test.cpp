// Items 1, 2, 3 and 7 graded on documents LibreOffice Writer produced from
// their scenarios, the candidate's change made in the editor (one editor for
// the group); item 2's AutoCorrect entry is the editor's list as the host
// reads it back.
#include "text/items/resuelve_en_writer.hpp"

namespace {

using namespace prueba_texto;

struct CasoPrimero {
    const char* nombre;
    int item;
    const char* pasos;  // JSON list of resuelve_en_writer.py steps
    int puntaje;
    std::vector<std::string> diagnosticos;
    std::vector<std::pair<std::string, std::string>> autocorreccion = {};
};
void PrintTo(const CasoPrimero& c, std::ostream* os) { *os << c.nombre; }

const CasoPrimero kCasos[] = {
    {"borde_de_cuadro_6_pt_con_sombra", 1, R"([{"bordes": 1, "ancho_pt": 6, "sombra": true}])", 1, {""}},
    {"borde_de_cuadro_sin_sombra", 1, R"([{"bordes": 1, "ancho_pt": 6}])", 0,
     {"El tipo de borde aplicado no corresponde al valor SOMBRA."}},
    {"borde_de_cuadro_3_pt", 1, R"([{"bordes": 1, "ancho_pt": 3, "sombra": true}])", 0,
     {"El ancho establecido al borde (3 pto)  no es de 6 pto."}},
    {"pie_centrado_y_entrada", 2, R"([{"pie": "ASOCIACIÓN NACIONAL DE ARTISTAS", "centrado": true}])", 2, {"", ""},
     {{"ANDA", "ASOCIACIÓN NACIONAL DE ARTISTAS"}}},
    {"pie_sin_centrar", 2, R"([{"pie": "ASOCIACIÓN NACIONAL DE ARTISTAS"}])", 1,
     {"", "El texto en el pie de pagina no esta alineado al centro"}, {{"ANDA", "ASOCIACIÓN NACIONAL DE ARTISTAS"}}},
    {"titulo_1", 3, R"([{"estilo_parrafo": 3, "nombre": "Heading 1"}])", 1, {""}},
    {"titulo_2", 3, R"([{"estilo_parrafo": 3, "nombre": "Heading 2"}])", 0, {"El estilo aplicado (Título 2) no el solicitado."}},
    {"estilo_elementos_rojo", 7, R"([{"nuevo_estilo": "Elementos", "parrafo": 3, "color": 16711680}])", 1, {""}},
    {"estilo_elementos_azul", 7, R"([{"nuevo_estilo": "Elementos", "parrafo": 3, "color": 255}])", 0,
     {"El formato del estilo agregado no corresponde con el formato solicitado"}},
};

class PrimerosEnWriter : public ::testing::TestWithParam<CasoPrimero> {
protected:
    // Every case's document, made by one editor before the first case.
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice()) return;
        carpeta_ = new soporte::CarpetaTemporal("tervoxa_writer_primeros");
        std::vector<TrabajoWriter> trabajos;
        for (const CasoPrimero& k : kCasos) trabajos.push_back({k.nombre, k.item, k.pasos});
        ResuelveEnWriter(carpeta_->Ruta(), trabajos);
        resuelto_ = !::testing::Test::HasFatalFailure();
    }
    static void TearDownTestSuite() {
        delete carpeta_;
        carpeta_ = nullptr;
    }
    static inline soporte::CarpetaTemporal* carpeta_ = nullptr;
    static inline bool resuelto_ = false;
};

// The editor's document takes the scenario's place under its name, as the
// host's live copy does at "Evaluar".
TEST_P(PrimerosEnWriter, Califica) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const CasoPrimero& k = GetParam();
    ASSERT_TRUE(resuelto_) << "LibreOffice no resolvió los casos";
    const fs::path hecho = carpeta_->Ruta() / "salida" / (std::string(k.nombre) + ".docx");
    ASSERT_TRUE(fs::exists(hecho)) << hecho;
    Comprueba(k.item, Caso{k.nombre,
                           [&](BancoTexto& b) {
                               const fs::path ruta = b.Documento().FullName();
                               b.Documento().Close(Variant(false));
                               b.App().Documents().Open(ruta, soporte::Lee(hecho));
                               for (const auto& [n, v] : k.autocorreccion) b.App().AutoCorrect.Entries.Add(n, v);
                           },
                           k.puntaje, k.diagnosticos});
}

INSTANTIATE_TEST_SUITE_P(Casos, PrimerosEnWriter, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoPrimero>& i) { return std::string(i.param.nombre); });

}  // namespace
