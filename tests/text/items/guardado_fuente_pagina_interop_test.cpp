// Items 20, 21 and 23 graded on what LibreOffice Writer made of their
// scenarios, the change made as a candidate makes it (guarda_en_writer.py):
// Save As with a password to open, Find and Replace of a font by its
// attributes, and two manual page breaks with page styles around the
// picture (laid out by a headless editor, as the item asks it); and item
// 24's scenario laid out by the editor. Skipped when soffice or its Python
// bridge is missing.
#include <filesystem>
#include <optional>
#include <string>

#include "support/archivos.hpp"
#include "support/sistema.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

class EnWriter : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice()) return;
        escenarios_texto::RegistraComoRecursos();
        carpeta_.emplace("text_interop_items20");
        carpeta_->ConservaSiFalla();
        const fs::path perfil = soporte::PerfilDeEditor(carpeta_->Ruta() / "perfil");
        const struct {
            int item;
            const char* salidas;
        } trabajos[] = {
            {20, R"({"ARCHIVO CON CAMBIOS": {"contrasena": "abc"}, "sin_contrasena": {}})"},
            {21, R"({"fuente": {"reemplaza_fuente": ["Verdana", "Comic Sans MS"]}, "intacto21": {}})"},
            {23, R"({"horizontal": {"pagina_horizontal": "e12"}, "intacto23": {}})"},
        };
        estado_ = 0;
        for (const auto& t : trabajos) {
            const auto* e = escenarios_texto::Busca("ESCENARIOS", 1000 + t.item);
            std::string nombre = "escenario";
            nombre.append(std::to_string(t.item)).append(".docx");
            const fs::path origen = carpeta_->Escribe(nombre, escenarios_texto::Construye(*e));
            if (!GuardaEnWriter(origen, carpeta_->Ruta(), perfil, t.salidas)) estado_ = 1;
        }
    }
    static void TearDownTestSuite() { carpeta_.reset(); }
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        ASSERT_EQ(estado_, 0) << "LibreOffice no guardó los documentos";
    }
    static fs::path Salida(const std::string& nombre) { return carpeta_->Ruta() / (nombre + ".docx"); }

    // The scenario as the candidate left it in the editor: the model reads
    // the editor's copy of it under the scenario's own file.
    static void ComoEscenario(BancoTexto& b, const std::string& salida) {
        const fs::path ruta = b.Documento().FullName();
        b.Documento().Close(Variant(false));
        b.App().Documents().Open(ruta, soporte::Lee(Salida(salida))).Activate();
    }

    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline int estado_ = -1;
};

// The item graded on each of LibreOffice's outputs taken as the scenario.
struct Resultado {
    const char* salida;
    int puntaje;
    std::string diagnostico;
};
void CalificaCadaSalida(int item, std::initializer_list<Resultado> resultados,
                        const std::function<void(BancoTexto&, const char*)>& como) {
    for (const Resultado& k : resultados) {
        SCOPED_TRACE(k.salida);
        BancoTexto b;
        b.Escenario(item);
        como(b, k.salida);
        const auto r = b.Califica(item);
        EXPECT_EQ(r.puntaje, k.puntaje);
        EXPECT_EQ(r.Diagnostico(1), k.diagnostico);
        EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    }
}

// Saved with and without a password into RESPALDOS: the editor's copy of a
// document bound to an encrypted file is itself encrypted.
TEST_F(EnWriter, Item20PasswordToOpen) {
    CalificaCadaSalida(20,
                       {{"ARCHIVO CON CAMBIOS", 1, ""},
                        {"sin_contrasena", 0, "No guardó el documento con una contraseña de apertura."}},
                       [](BancoTexto& b, const char* salida) {
                           const fs::path guardado = b.MisDocumentos() / "RESPALDOS" / "ARCHIVO CON CAMBIOS.docx";
                           fs::copy_file(Salida(salida), guardado, fs::copy_options::overwrite_existing);
                           b.App().Documents().Open(guardado, soporte::Lee(guardado)).Activate();
                       });
}

TEST_F(EnWriter, Item21FontReplacedByItsAttributes) {
    CalificaCadaSalida(21, {{"fuente", 1, ""}, {"intacto21", 0, std::string(textocal::kNoResuelto)}}, ComoEscenario);
}

TEST_F(EnWriter, Item23PictureAloneOnALandscapePage) {
    CalificaCadaSalida(23, {{"horizontal", 1, ""}, {"intacto23", 0, std::string(textocal::kNoResuelto)}},
                       ComoEscenario);
}

// The item's untouched state is two pages at 100 % without the preview:
// the scenario must take two pages as the editor lays it out.
TEST_F(EnWriter, Item24ScenarioTakesTwoPagesInTheEditor) {
    BancoTexto b;
    b.Escenario(24);
    const auto r = b.Califica(24);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(1), textocal::kNoResuelto);
    EXPECT_EQ(r.Diagnostico(2), textocal::kNoResuelto);
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
}

}  // namespace
