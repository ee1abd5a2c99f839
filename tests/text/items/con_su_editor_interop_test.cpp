// Items 115, 118 and 129 graded on what the item's own editor holds at
// "Evaluar": textalen's host opens the shared scenario in LibreOffice (its
// own profile), the candidate's user data and AutoCorrect entry are set in
// that editor, and the live state reaches the model as "Evaluar" takes it.
// Skipped without soffice and its bridge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registro/cqueryreg.hpp"
#include "engine/programa.hpp"
#include "engine/word/word.hpp"
#include "office/editor/sesion.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "support/programa.hpp"
#include "support/sistema.hpp"
#include "text/calificador.hpp"

namespace {

using namespace tervoxa;

// Item `id` opened by textalen's host in a headless editor of its own, the
// shared scenario taken by its bank row's selector.
class ConSuEditor {
public:
    explicit ConSuEditor(std::int16_t id) : id_(id) {
        escenarios_texto::RegistraComoRecursos();
        editor::OpcionesSesion op = motor::OpcionesEditor(*prog_.ctx);
        op.sinPantalla = true;
        motor::ServiciosHost s;
        s.AbreEditor = motor::FabricaEditor(op);
        s.esperaVentanaMs = 0;
        host_ = std::make_unique<motor::word::HostWord>(*prog_.ctx, s, tablas_);
        motor_ = std::make_unique<motor::MotorSinVentana>(
            *host_, [this](std::int16_t, std::int16_t, std::string& s) { filas_.push_back(s); });
        host_->Conecta(*motor_);
        motor_->Recurso() = 7;
        host_->AbreWord();
        host_->AbreEscenario(id_, 1, "Documento de trabajo");
    }
    ~ConSuEditor() { host_->TerminaHost(); }

    editor::SesionEditor* Editor() {
        auto* lo = dynamic_cast<motor::SesionLibreOffice*>(host_->Sesion());
        return lo != nullptr ? &lo->Editor() : nullptr;
    }
    texto::Application& App() { return host_->Aplicacion(); }
    Contexto& Ctx() { return *prog_.ctx; }

    // "Evaluar": the editor's state into the model, then the third grader.
    std::vector<std::string> Califica() {
        host_->ValidaEscenario(id_, 1, "Documento de trabajo");
        auto graders = textocal::CreaCalificadores(*prog_.ctx, tablas_, [this] { return host_->goAplicacion(); });
        std::int16_t idq = id_, incisos = 1, total = 25;
        std::string archivo = "Documento de trabajo";
        filas_.clear();
        graders[2]->CalificaReactivo(*motor_, idq, incisos, total, archivo);
        return filas_;
    }

private:
    static soporte::OpcionesPrograma Opciones() {
        soporte::OpcionesPrograma o;
        o.host = HostTextalen();
        o.prefijo = "tervoxa-interop-su-editor";
        o.unidades = true;
        return o;
    }
    std::int16_t id_;
    soporte::ProgramaSinPantalla prog_{Opciones()};
    std::shared_ptr<textocal::TablasForma> tablas_ = std::make_shared<textocal::TablasForma>();
    std::unique_ptr<motor::word::HostWord> host_;
    std::unique_ptr<motor::MotorSinVentana> motor_;
    std::vector<std::string> filas_;
};

// The user name and initials typed in the editor's user data are the
// model's at "Evaluar"; once graded, the user the editor had when the item
// opened is back in the office user information.
TEST(ConSuEditor, UsuarioDelEditor) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    ConSuEditor item(115);
    editor::SesionEditor* e = item.Editor();
    ASSERT_NE(e, nullptr);
    const textocal::Usuario antes{item.App().UserName, item.App().UserInitials};
    EXPECT_EQ(item.Califica(), std::vector<std::string>{std::string(textocal::kNoResuelto)});

    e->UserName("Xavelia Korzúne");
    ASSERT_TRUE(e->PonAjusteTexto("UserInitials", Variant(std::string("XK"))));
    EXPECT_EQ(item.Califica(), std::vector<std::string>{""});
    cQueryReg reg(item.Ctx().Reg());
    const char* clave = "HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\Common\\UserInfo";
    EXPECT_EQ(reg.GetRegString(clave, "UserName"), antes.UserName);
    EXPECT_EQ(reg.GetRegString(clave, "UserInitials"), antes.UserInitials);
}

// The style "Título 2" is noted on the scenario as the editor holds it:
// the untouched document the editor hands over at "Evaluar" is the
// starting state.
TEST(ConSuEditor, TituloDosIntactoEnElEditor) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    ConSuEditor item(118);
    ASSERT_NE(item.Editor(), nullptr);
    EXPECT_EQ(item.Califica(), std::vector<std::string>{std::string(textocal::kNoResuelto)});
}

// The entry QW added to the editor's AutoCorrect replacement table (its
// profile's list for the language) is graded, and gone from the model's
// list after.
TEST(ConSuEditor, EntradaDeAutocorreccionDelEditor) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    ConSuEditor item(129);
    editor::SesionEditor* e = item.Editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(item.Califica(), std::vector<std::string>{std::string(textocal::kNoResuelto)});

    ASSERT_TRUE(soporte::EscribeAutocorreccion(e->Perfil(), {{"QW", "Quzmián Wexdorte"}}));
    EXPECT_EQ(item.Califica(), std::vector<std::string>{""});
    EXPECT_THROW(item.App().AutoCorrect.Entries.Item("QW"), ErrorDeEjecucion);
}

}  // namespace
