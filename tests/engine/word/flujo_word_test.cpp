// textalen's item flow on its descriptor's rules, with the document model
// as host (and the shared fake editor where the editor matters) and fake
// graders that note what they read.
#include "engine/motor_prueba.hpp"
#include "engine/word/banco_word.hpp"
#include "engine/word/textalen.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;
using ::prueba::Cuota;
using ::prueba::Item;

// Notes the item, the document it reads (name and first paragraph) and
// writes every sub-item right.
class CalificadorTexto : public motor::Calificador {
public:
    CalificadorTexto(std::vector<std::string>& vistos, std::string nombre)
        : vistos_(vistos), nombre_(std::move(nombre)) {}
    std::int16_t CalificaReactivo(motor::MotorReactivos& m, std::int16_t& IdQ, std::int16_t& NumIn, std::int16_t&,
                                  std::string&) override {
        texto::Application& a = dynamic_cast<prueba_word::wd::HostWord&>(m.Host()).Aplicacion();
        texto::Document& d = a.ActiveDocument();
        vistos_.push_back(nombre_ + " " + std::to_string(IdQ) + " " + d.Name() + ": " +
                          d.Paragraphs().Item(1).Range().Text());
        for (std::int16_t i = 1; i <= NumIn; ++i) {
            std::string r;
            m.GuardarResultados(IdQ, i, r);
        }
        return NumIn;
    }

private:
    std::vector<std::string>& vistos_;
    std::string nombre_;
};

soporte::OpcionesPrograma OpcionesWord() {
    soporte::OpcionesPrograma o = ::prueba::OpcionesBanco();
    o.host = HostTextalen();
    return o;
}

class FlujoWord : public ::prueba::Banco {
protected:
    FlujoWord() : Banco(OpcionesWord()) {}

    // The window on textalen's rules and HostWord; with `conEditor` each host
    // instance gets a new fake editor.
    motor::FrmMotordeReactivos& Monta(const std::vector<Cuota>& tdf, const std::vector<Item>& items,
                                      ::prueba::Opciones o = {}, bool conEditor = false) {
        prueba_word::RegistraEscenarios();
        Prepara(tdf, items, o);
        CreaMisDocumentos();
        motor::ServiciosHost s;
        if (conEditor) s.AbreEditor = editores.Fabrica();
        word = std::make_shared<prueba_word::wd::HostWord>(*ctx, s, nullptr);
        servicios->host = word;
        servicios->flujo = motor::word::Textalen().flujo;
        servicios->IsAppLoad = [this] { return word->HostPresente(); };
        motor::AsignaCalificadores(*servicios, std::make_shared<CalificadorTexto>(vistos, "C1"),
                                   std::make_shared<CalificadorTexto>(vistos, "C2"),
                                   std::make_shared<CalificadorTexto>(vistos, "C3"));
        formas->Despacha([&] { ctx->MuestraMotor(); });
        return Motor();
    }
    texto::Application& App() { return word->Aplicacion(); }
    std::string Primero() { return App().ActiveDocument().Paragraphs().Item(1).Range().Text(); }
    int Evalua() {
        const int id = Motor().miIdActual;
        EXPECT_TRUE(Clic("CmdNext"));
        return id;
    }
    void EnviaAlFinal() {
        h->Responde(forms::vbYes);
        EXPECT_TRUE(Clic("CmdSkip"));
    }

    std::shared_ptr<prueba_word::wd::HostWord> word;
    prueba_word::Editores editores;
    std::vector<std::string> vistos;
};

// The draw: item 67 never, the sixth category never, every quota doubled in
// training, and the clock counting down from 49:59 or up from 0:00.
TEST_F(FlujoWord, ElSorteoSaltaEl67YLaSextaCategoriaYElRelojEmpiezaSegunElModo) {
    const std::vector<Cuota> tdf{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}};
    const std::vector<Item> items{{67, "A"}, {3, "A"}, {4, "A"}, {5, "B"}, {8, "B"}, {9, "C"}, {10, "C"},
                                  {11, "D"}, {12, "D"}, {13, "E"}, {14, "E"}, {15, "F"}};
    struct Caso {
        bool entrenamiento;
        std::size_t sorteados;
        int minutos, segundos;
    } casos[] = {{false, 5, 49, 59}, {true, 10, 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrenamiento ? "training" : "simulation");
        TearDown();
        SetUp();
        vistos.clear();
        ::prueba::Opciones o;
        o.entrenamiento = c.entrenamiento;
        Monta(tdf, items, o);
        const std::vector<int> orden = Orden();
        EXPECT_EQ(orden.size(), c.sorteados);
        EXPECT_EQ(std::count(orden.begin(), orden.end(), 67), 0);
        EXPECT_EQ(std::count(orden.begin(), orden.end(), 15), 0);
        EXPECT_EQ(ctx->giMinutos, c.minutos);
        EXPECT_EQ(ctx->giSegundos, c.segundos);
        // The first item's scenario is open under its name.
        EXPECT_EQ(App().ActiveDocument().Name(), "EC07Q01.doc");
        EXPECT_EQ(Primero(), "escenario " + std::to_string(orden[0]) + "\r");
        EXPECT_FALSE(formas->IsLoaded("FrmSponsorScreen"));
    }
}

// 1-50, 51-100 and 101-150 go to their graders, each reading its item's
// scenario (from 100 on, the shared document its selector names); an
// identifier outside 1-150 is marked answered with no row.
TEST_F(FlujoWord, CadaRangoASuCalificadorYFueraDeRangoNinguno) {
    Monta({{"A", 4}}, {{12, "A", 1, "EC07Q12"}, {60, "A", 2, "EC07Q60"}, {120, "A", 1, "Informe", 3},
                       {151, "A", 1, "EC07Q51", 3}});
    std::vector<int> orden = Orden();
    for (std::size_t i = 0; i < orden.size(); ++i) Evalua();
    std::sort(vistos.begin(), vistos.end());
    EXPECT_EQ(vistos, (std::vector<std::string>{"C1 12 EC07Q12.doc: escenario 12\r", "C2 60 EC07Q60.doc: escenario 60\r",
                                                "C3 120 Informe.doc: recurso 3\r"}));
    EXPECT_EQ(Cont(151), 1);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE IdPregunta=151;"), 0);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res;"), 4);
    EXPECT_FALSE(MotorCargado());
}

// "Evaluar" reads what the candidate changed in the editor without saving;
// the candidate's file stays as it was written.
TEST_F(FlujoWord, ElCalificadorLeeElDocumentoVivoSinQueSeGuarde) {
    Monta({{"A", 2}}, {{3, "A"}, {4, "A"}}, {}, true);
    const int id = Motor().miIdActual;
    ASSERT_EQ(editores.todos.size(), 1u);
    editores.todos[0]->Cambia("EC07Q01.doc", [](const fs::path&, const std::string&) {
        return prueba_word::Documento({"cambiado en el editor"});
    });
    Evalua();
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0], "C1 " + std::to_string(id) + " EC07Q01.doc: cambiado en el editor\r");
    EXPECT_EQ(editores.todos[0]->guardados, 0);
    EXPECT_EQ(editores.todos[0]->terminado, 1) << "the item's editor is gone after it";
}

// The candidate closed the editor: "Evaluar" grades nothing, opens the same
// item in a new editor on a fresh scenario, and the clock runs on.
TEST_F(FlujoWord, ConElEditorCerradoSeReabreElMismoReactivoSinCalificar) {
    Monta({{"A", 2}}, {{3, "A"}, {4, "A"}}, {}, true);
    const int id = Motor().miIdActual;
    editores.todos[0]->activo = false;
    Evalua();
    EXPECT_TRUE(vistos.empty());
    EXPECT_EQ(Motor().miIdActual, id);
    EXPECT_EQ(Cont(id), 0);
    ASSERT_EQ(editores.todos.size(), 2u);
    EXPECT_EQ(editores.todos[1]->abiertos.size(), 1u);
    EXPECT_EQ(Primero(), "escenario " + std::to_string(id) + "\r");
    const int antes = ctx->giMinutos * 60 + ctx->giSegundos;
    h->AvanzaTiempo(3000);
    EXPECT_EQ(ctx->giMinutos * 60 + ctx->giSegundos, antes - 3) << "the clock runs again";
}

// A restart ends the editor without closing its documents and opens the
// same item afresh; the cancel closes the documents before the editor quits.
TEST_F(FlujoWord, ElReinicioNoCierraLosDocumentosYLaCancelacionSi) {
    Monta({{"A", 2}}, {{3, "A"}, {4, "A"}}, {}, true);
    const int id = Motor().miIdActual;
    h->Responde(forms::vbYes);
    ASSERT_TRUE(Clic("CmdReset"));
    ASSERT_EQ(editores.todos.size(), 2u);
    EXPECT_EQ(editores.todos[0]->terminado, 1);
    EXPECT_EQ(editores.todos[0]->docs.size(), 1u) << "the restart closes no document";
    EXPECT_EQ(Motor().miIdActual, id);
    EXPECT_EQ(editores.todos[1]->abiertos.size(), 1u);

    h->Responde(forms::vbYes);
    ASSERT_TRUE(Clic("CmdEnd"));
    h->AvanzaTiempo(2000);
    EXPECT_FALSE(MotorCargado());
    EXPECT_TRUE(editores.todos[1]->docs.empty()) << "the cancel closes the documents";
    EXPECT_EQ(editores.todos[1]->terminado, 1);
    EXPECT_EQ(Cuenta("SELECT count(*) FROM Res;"), 2);
    EXPECT_TRUE(vistos.empty());
}

// The passes: items sent to the end come back in order after the last one;
// a send-to-the-end of the last item is refused and the item is then graded
// as itself; a short draw starts the end pass when nothing is pending.
TEST_F(FlujoWord, LosEnviadosAlFinalVuelvenYElUltimoSeCalificaComoSiMismo) {
    struct Caso {
        const char* que;
        std::vector<Cuota> tdf;
        int items;
        std::vector<char> pasos;        // 'e' evaluate, 's' send to the end
        std::vector<int> calificados;   // positions (1-based, by the draw) in the order graded
    } casos[] = {
        {"two sent to the end", {{"A", 3}}, 3, {'s', 's', 'e', 'e', 'e'}, {3, 1, 2}},
        {"the last item refused", {{"A", 2}}, 2, {'e', 's', 'e'}, {1, 2}},
        {"a short draw", {{"A", 3}}, 2, {'s', 's', 'e', 'e'}, {1, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TearDown();
        SetUp();
        vistos.clear();
        std::vector<Item> items;
        for (int i = 0; i < c.items; ++i) items.push_back({3 + i, "A"});
        Monta(c.tdf, items);
        const std::vector<int> orden = Orden();
        std::vector<int> esperados;
        for (int p : c.calificados) esperados.push_back(orden[static_cast<std::size_t>(p - 1)]);
        std::vector<int> calificados;
        for (char paso : c.pasos) {
            ASSERT_TRUE(MotorCargado());
            if (paso == 's') {
                EnviaAlFinal();
                continue;
            }
            const std::size_t antes = vistos.size();
            const int id = Evalua();
            ASSERT_EQ(vistos.size(), antes + 1);
            EXPECT_EQ(vistos.back().substr(3, std::to_string(id).size()), std::to_string(id)) << vistos.back();
            calificados.push_back(id);
        }
        EXPECT_EQ(calificados, esperados);
        EXPECT_FALSE(MotorCargado());
        EXPECT_EQ(Cuenta("SELECT count(*) FROM Res WHERE Status='Correcto';"), c.items);
    }
}

}  // namespace
