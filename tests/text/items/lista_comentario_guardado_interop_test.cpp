// Items 26 to 35 graded on documents LibreOffice Writer produced from their
// scenarios, the candidate's change made through Writer's own API
// (guarda_en_writer.py): Save As into a new folder, fixed line spacing, a
// paragraph style, a first line's font, a comment's text rewritten, a
// comment added on a subtitle, a bulleted list numbered, a table's outside
// and inside vertical borders set with its inside horizontal ones kept; and
// each scenario as Writer saves it untouched. Skipped without soffice and
// its bridge.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "support/archivos.hpp"
#include "support/sistema.hpp"
#include "text/maqueta_de_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

struct CasoWriter {
    const char* salida;   // the output's name (the file Writer saved, without .docx)
    int item;
    const char* pasos;    // guarda_en_writer.py's steps
    const char* carpeta;  // saved into this folder of Mis Documentos; nullptr: the scenario's own file
    int puntaje;
    std::vector<std::string> diagnosticos;
};

const std::string kIntacto(textocal::kNoResuelto);

const CasoWriter kCasos[] = {
    {"intacto26", 26, "{}", nullptr, 0, {kIntacto}},
    {"fijo16", 26, R"({"interlineado_fijo": 16})", nullptr, 1, {""}},
    {"CUIDADOS ANTES DE NACER", 27, "{}", "MI EMBARAZO", 1, {""}},
    {"TABLA DE PRECIOS", 29, "{}", "MIS FOTOS", 2, {"", ""}},
    {"intacto30", 30, "{}", nullptr, 0, {kIntacto}},
    {"titulo2", 30, R"({"estilo_en": ["in", "lati", "cuales", "ven", "con"], "estilo": "Heading 2"})", nullptr, 1,
     {""}},
    {"intacto31", 31, "{}", nullptr, 0, {kIntacto}},
    {"versalitas", 31,
     R"({"primer_parrafo": {"CharCaseMap": 4, "CharWeight": 150.0, "CharHeight": 16.0, "CharFontName": "Berlin Sans FB"}})",
     nullptr, 1, {""}},
    {"intacto32", 32, "{}", nullptr, 0, {kIntacto}},
    {"revisar", 32, R"({"texto_de_comentario": "Revisar Comunicado"})", nullptr, 1, {""}},
    {"intacto33", 33, "{}", nullptr, 0, {kIntacto}},
    {"numerada", 33, R"({"lista_numerada": "Lista"})", nullptr, 1, {""}},
    {"intacto34", 34, "{}", nullptr, 0, {kIntacto}},
    {"fotografia", 34, R"({"comenta": "msg", "comentario": "AGREGUE FOTOGRAFÍA AQUÍ"})", nullptr, 1, {""}},
    {"intacto35", 35, "{}", nullptr, 0, {kIntacto}},
    {"cuadricula", 35, R"({"bordes_primera_tabla": {"exterior": 1, "vertical": 0.75, "color": "FFC000"}})", nullptr, 1,
     {""}},
};

class CambiosEnWriter : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice()) return;
        escenarios_texto::RegistraComoRecursos();
        carpeta_.emplace("text_interop_items26");
        carpeta_->ConservaSiFalla();
        const fs::path perfil = soporte::PerfilDeEditor(carpeta_->Ruta() / "perfil");
        std::map<int, std::string> salidas;  // per item, the script's JSON object
        for (const CasoWriter& k : kCasos) {
            std::string& s = salidas[k.item];
            s.append(s.empty() ? "{\"" : ", \"").append(k.salida).append("\": ").append(k.pasos);
        }
        estado_ = 0;
        for (auto& [item, json] : salidas) {
            const auto* e = escenarios_texto::Busca("ESCENARIOS", 1000 + item);
            const fs::path origen =
                carpeta_->Escribe("escenario" + std::to_string(item) + ".docx", escenarios_texto::Construye(*e));
            if (!GuardaEnWriter(origen, carpeta_->Ruta(), perfil, json + "}")) estado_ = 1;
        }
    }
    static void TearDownTestSuite() { carpeta_.reset(); }
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        ASSERT_EQ(estado_, 0) << "LibreOffice no guardó los documentos";
    }
    static fs::path Salida(const std::string& nombre) { return carpeta_->Ruta() / (nombre + ".docx"); }

    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline int estado_ = -1;
};

TEST_F(CambiosEnWriter, GradesWhatWriterSaved) {
    for (const CasoWriter& k : kCasos) {
        SCOPED_TRACE(k.salida);
        BancoTexto b;
        b.Escenario(k.item);
        fs::path guardado = b.Documento().FullName();
        b.Documento().Close(Variant(false));
        if (k.carpeta) {
            // The candidate's Save As: the document is now the file saved there.
            guardado = b.MisDocumentos() / k.carpeta / (std::string(k.salida) + ".docx");
            fs::create_directories(guardado.parent_path());
            fs::copy_file(Salida(k.salida), guardado, fs::copy_options::overwrite_existing);
        }
        // Otherwise the editor's copy of the scenario it has open.
        b.App().Documents().Open(guardado, soporte::Lee(Salida(k.salida))).Activate();
        b.Documento().PonMaqueta(std::make_shared<MaquetaDePrueba>(b.Documento()));  // item 31's first line
        const auto r = b.Califica(k.item, static_cast<int>(k.diagnosticos.size()));
        EXPECT_EQ(r.puntaje, k.puntaje);
        for (std::size_t i = 0; i < k.diagnosticos.size(); ++i) EXPECT_EQ(r.Diagnostico(i + 1), k.diagnosticos[i]);
        EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    }
}

}  // namespace
