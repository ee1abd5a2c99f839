// Items 1, 2, 3 and 7 graded on documents LibreOffice Writer produced from
// their scenarios, the candidate's change made in the editor (one editor for
// the group); item 2's AutoCorrect entry is the editor's list as the host
// reads it back.
#include <cstdlib>
#include <map>

#include "scenarios/texto/escenarios.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// One row of the table. `nombre` serves as the JSON key of the job, the stem of the editor's
// output file and the gtest case name, so it must be unique and hold only ASCII letters, digits
// and underscores.
struct CasoWriter {
    const char* nombre;
    int item;
    const char* pasos;  // JSON list of resuelve_en_writer.py steps
    int puntaje;
    // One entry per sub-item, "" where it is right: `pie_sin_centrar` scores 1 because its first
    // entry is empty and its second is not.
    std::vector<std::string> diagnosticos;
    std::vector<std::pair<std::string, std::string>> autocorreccion = {};
};
// gtest finds this by argument-dependent lookup; without it a failure would show the struct as raw
// bytes.
void PrintTo(const CasoWriter& c, std::ostream* os) { *os << c.nombre; }

// Colours are packed as 0xRRGGBB: 16711680 is 0xFF0000, red, and 255 is 0x0000FF, blue.
const CasoWriter kCasos[] = {
    {"borde_de_cuadro_6_pt_con_sombra", 1, R"([{"bordes": 1, "ancho_pt": 6, "sombra": true}])", 1, {""}},
    {"borde_de_cuadro_sin_sombra", 1, R"([{"bordes": 1, "ancho_pt": 6}])", 0,
     {"El tipo de borde aplicado no corresponde al valor SOMBRA."}},
    {"borde_de_cuadro_3_pt", 1, R"([{"bordes": 1, "ancho_pt": 3, "sombra": true}])", 0,
     {"El ancho establecido al borde (3 pto)  no es de 6 pto."}},
    {"pie_centrado_y_entrada", 2, R"([{"pie": "ASOCIACIÓN NACIONAL DE ARTISTAS", "centrado": true}])", 2, {"", ""},
     {{"ANDA", "ASOCIACIÓN NACIONAL DE ARTISTAS"}}},
    {"pie_sin_centrar", 2, R"([{"pie": "ASOCIACIÓN NACIONAL DE ARTISTAS"}])", 1,
     {"", "El texto en el pie de pagina no esta alineado al centro"}, {{"ANDA", "ASOCIACIÓN NACIONAL DE ARTISTAS"}}},
    {"titulo_1", 3, R"([{"estilo": 3, "nombre": "Heading 1"}])", 1, {""}},
    {"titulo_2", 3, R"([{"estilo": 3, "nombre": "Heading 2"}])", 0, {"El estilo aplicado (Título 2) no el solicitado."}},
    {"estilo_elementos_rojo", 7, R"([{"nuevo_estilo": "Elementos", "parrafo": 3, "color": 16711680}])", 1, {""}},
    {"estilo_elementos_azul", 7, R"([{"nuevo_estilo": "Elementos", "parrafo": 3, "color": 255}])", 0,
     {"El formato del estilo agregado no corresponde con el formato solicitado"}},
};

class PrimerosEnWriter : public ::testing::TestWithParam<CasoWriter> {
protected:
    // Every case's document, made by one editor before the first case.
    static void SetUpTestSuite() {
        // Leaves `carpeta_` null; each case then skips itself on the same check.
        if (!soporte::HaySoffice()) return;
        carpeta_ = new soporte::CarpetaTemporal("tervoxa_writer_primeros");
        // Built by appending (chains of + on temporaries upset GCC's bounds warnings).
        std::string trabajos = "{";
        // Gathers all cases into one JSON object, case name to `entrada` and `pasos`, so a single
        // script run serves the whole suite.
        for (const CasoWriter& k : kCasos) {
            const auto* e = escenarios_texto::Busca("ESCENARIOS", 1000 + k.item);
            // Cases of one item share an input name: the three of item 1 all use WC03Q01.doc,
            // built from scenario 1001.
            const fs::path entrada =
                carpeta_->Escribe("WC03Q0" + std::to_string(k.item) + ".doc", escenarios_texto::Construye(*e));
            if (trabajos.size() > 1) trabajos.append(",");
            trabajos.append("\"").append(k.nombre).append("\": {\"entrada\": \"").append(entrada.string());
            // `pasos` goes in unquoted, as a JSON array, so a malformed literal in one case spoils
            // the object for all of them.
            trabajos.append("\", \"pasos\": ").append(k.pasos).append("}");
        }
        trabajos.append("}");
        // The 300 seconds cover the whole group; on expiry `timeout` exits nonzero, which counts
        // as a failed run.
        std::string cmd = "timeout 300 /usr/bin/python3 ";
        const fs::path script = fs::path(TERVOXA_SOURCE_DIR) / "tests" / "text" / "resuelve_en_writer.py";
        cmd.append(soporte::Comillas(script.string()))
            .append(" ")
            .append(soporte::Comillas(carpeta_->Ruta().string()))
            .append(" ")
            .append(soporte::Comillas(soporte::PerfilDeEditor(carpeta_->Ruta() / "perfil").string()))
            .append(" ")
            .append(soporte::Comillas(trabajos));
        // Only recorded here; each case asserts it, so a failed run fails them all.
        resuelto_ = std::system(cmd.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete carpeta_;
        carpeta_ = nullptr;
    }
    // Static because gtest builds a new fixture object for each case while the folder must outlast
    // them all.
    static inline soporte::CarpetaTemporal* carpeta_ = nullptr;
    static inline bool resuelto_ = false;
};

// The editor's document takes the scenario's place under its name, as the
// host's live copy does at "Evaluar".
TEST_P(PrimerosEnWriter, Califica) {
    // Has to come before any use of `carpeta_`, which is null when the suite was not set up.
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const CasoWriter& k = GetParam();
    ASSERT_TRUE(resuelto_) << "LibreOffice no resolvió los casos";
    const fs::path hecho = carpeta_->Ruta() / (std::string(k.nombre) + ".docx");
    ASSERT_TRUE(fs::exists(hecho)) << hecho;
    Comprueba(k.item, Caso{k.nombre,
                           [&](BancoTexto& b) {
                               // Read before closing, since the reopened document must take this
                               // same path.
                               const fs::path ruta = b.Documento().FullName();
                               b.Documento().Close(Variant(false));
                               b.App().Documents().Open(ruta, soporte::Lee(hecho));
                               for (const auto& [n, v] : k.autocorreccion) b.App().AutoCorrect.Entries.Add(n, v);
                           },
                           k.puntaje, k.diagnosticos});
}

INSTANTIATE_TEST_SUITE_P(Casos, PrimerosEnWriter, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoWriter>& i) { return std::string(i.param.nombre); });

}  // namespace
