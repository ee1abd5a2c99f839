// The shared host with an editor over a model that is not the spreadsheet:
// a small text-document model and a fake editor session. What the host does
// with the editor (mirror its live documents, save and close through it,
// open the model's documents in it) must not depend on the workbook model.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/bitacora.hpp"
#include "core/contexto.hpp"
#include "engine/host_editor.hpp"
#include "platform/forms/headless.hpp"
#include "runtime/conversion.hpp"
#include "support/archivos.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;

using soporte::Escribe;
using soporte::Lee;

// ------------------------------------------------------- a text model ---
struct AppTextos;

struct Texto {
    AppTextos* app = nullptr;
    fs::path ruta;
    std::string contenido;
    bool guardado = true;
};

struct AppTextos {
    std::vector<std::unique_ptr<Texto>> docs;
    Texto* activo = nullptr;
    bool visible = false;
    bool salio = false;
    std::string usuario;
    int guardadas = 0;  // saves through the model
};

struct ModeloTextos {
    using Aplicacion = AppTextos;
    using Documento = Texto;
    static constexpr std::string_view kExtensionCopia = ".docx";

    static std::vector<Texto*> Documentos(AppTextos& a) {
        std::vector<Texto*> r;
        for (auto& d : a.docs) r.push_back(d.get());
        return r;
    }
    static Texto* Activo(AppTextos& a) { return a.activo; }
    static Texto& DocumentoActivo(AppTextos& a) {
        if (!a.activo) throw ErrorDeEjecucion(4248, "No hay ningún documento abierto");
        return *a.activo;
    }
    static Texto& Abre(AppTextos& a, const fs::path& ruta, std::string_view bytes) {
        a.docs.push_back(std::make_unique<Texto>(Texto{&a, ruta, std::string(bytes)}));
        return *(a.activo = a.docs.back().get());
    }
    static fs::path Ruta(const Texto& d) { return d.ruta; }
    static std::string Nombre(const Texto& d) { return d.ruta.filename().string(); }
    static bool Guardado(const Texto& d) { return d.guardado; }
    static void Guardado(Texto& d, bool v) { d.guardado = v; }
    static void Guarda(Texto& d) {
        Escribe(d.ruta, d.contenido);
        d.guardado = true;
        ++d.app->guardadas;
    }
    static void Cierra(Texto& d, const Variant& guardar) {
        if (guardar.EsBooleano() ? guardar.Booleano() : guardar.EsNumero() && CDbl(guardar) != 0) Guarda(d);
        AppTextos& a = *d.app;
        std::erase_if(a.docs, [&](const auto& p) { return p.get() == &d; });
        a.activo = a.docs.empty() ? nullptr : a.docs.back().get();
    }
    static void Activa(Texto& d) { d.app->activo = &d; }
    static void Muestra(AppTextos& a) { a.visible = true; }
    static void Sal(AppTextos& a) { a.salio = true; }
    static void TomaAjustes(AppTextos& a, motor::SesionDocumentos& s) {
        if (auto v = s.LeeAjuste("UserName")) a.usuario = CStr(*v);
    }
};

static_assert(motor::ModeloEditor<ModeloTextos>);

// ------------------------------------------------------ a fake editor ---
// Each open document has its live content, stored to its file only by
// Guarda / Cierra(guardar).
struct Editor {
    struct Doc {
        fs::path ruta;
        std::string vivo;
        bool modificado = false;
        std::string titulo;  // of a document never stored
    };
    std::vector<Doc> docs;  // the last is the editor's current one
    std::vector<fs::path> abiertos, copias;
    std::vector<std::string> cerrados;  // "<title> guardando" / "<title> sin guardar"
    int guardados = 0;
    bool activo = true;

    Doc& Busca(const editor::DocumentoEditor& d) {
        for (auto& x : docs)
            if (d.ruta.empty() ? x.ruta.empty() && x.titulo == d.titulo : x.ruta == d.ruta) return x;
        throw ErrorDeEjecucion(9, "Subíndice fuera del intervalo");
    }
    static std::string Titulo(const Doc& d) { return d.ruta.empty() ? d.titulo : d.ruta.filename().string(); }
};

class SesionFalsa final : public motor::SesionDocumentos {
public:
    explicit SesionFalsa(std::shared_ptr<Editor> e) : e_(std::move(e)) {}
    void Abre(const fs::path& ruta) override {
        e_->abiertos.push_back(ruta);
        e_->docs.push_back({ruta, Lee(ruta), false, ""});
    }
    std::vector<editor::DocumentoEditor> Documentos() override {
        std::vector<editor::DocumentoEditor> r;
        for (auto& d : e_->docs)
            r.push_back({.titulo = Editor::Titulo(d), .url = "", .ruta = d.ruta, .modificado = d.modificado,
                         .activo = &d == &e_->docs.back()});
        return r;
    }
    void GuardaCopia(const editor::DocumentoEditor& d, const fs::path& copia) override {
        e_->copias.push_back(copia);
        Escribe(copia, e_->Busca(d).vivo);
    }
    void Guarda(const editor::DocumentoEditor& d) override {
        Editor::Doc& x = e_->Busca(d);
        Escribe(x.ruta, x.vivo);
        x.modificado = false;
        ++e_->guardados;
    }
    void Cierra(const editor::DocumentoEditor& d, bool guardar) override {
        if (guardar) Guarda(d);
        Editor::Doc& x = e_->Busca(d);
        e_->cerrados.push_back(Editor::Titulo(x) + (guardar ? " guardando" : " sin guardar"));
        e_->docs.erase(e_->docs.begin() + (&x - e_->docs.data()));
    }
    void Termina() override { e_->activo = false; }
    bool Activo() override { return e_->activo; }
    std::optional<int> Pid() override { return std::nullopt; }
    std::optional<Variant> LeeAjuste(std::string_view nombre) override {
        if (nombre == "UserName") return Variant("Ana Editora");
        return std::nullopt;
    }

private:
    std::shared_ptr<Editor> e_;
};

// ------------------------------------------------------- the host ---
class HostTextos final : public motor::HostEditor<ModeloTextos> {
public:
    HostTextos(Contexto& c, motor::ServiciosHost s) : HostEditor(c, std::move(s)) {}
    void AbreAplicacion() override { ArrancaHost("AbreWord"); }
    void AbreEscenario(std::int16_t, std::int16_t, const std::string&) override {}
    bool ValidaEscenario(std::int16_t, std::int16_t, const std::string&) override { return true; }
    void AbreOriginal(std::int16_t, std::int16_t, const std::string&) override {}
    using HostEditor::CierraDocumento;
    using HostEditor::GuardaActivo;
};

class HostEditorTest : public ::testing::Test {
protected:
    HostEditorTest() {
        fs::create_directories(dir / "programa");
        formas = std::make_unique<forms::Forms>(std::make_unique<forms::Headless>());
        Configuracion c;
        c.dirPrograma = dir / "programa";
        c.dirRegistro = dir / "registro";
        ctx = std::make_unique<Contexto>(HostTextalen(), c, *formas);
    }
    ~HostEditorTest() override { host.reset(); }

    // The host, with the fake editor behind it unless `conEditor` is false;
    // its model holds the file CARTA.DOCX ("original"), active.
    HostTextos& Host(bool conEditor = true) {
        motor::ServiciosHost s;
        if (conEditor) s.AbreEditor = [e = editor] { return std::make_unique<SesionFalsa>(e); };
        host = std::make_unique<HostTextos>(*ctx, s);
        EXPECT_FALSE(host->HostPresente());
        host->AbreAplicacion();
        carta = dir / "CARTA.DOCX";
        Escribe(carta, "original");
        ModeloTextos::Abre(host->App(), carta, "original");
        return *host;
    }
    AppTextos& App() { return host->App(); }

    const soporte::CarpetaTemporal dir{"tervoxa-host-editor"};
    fs::path carta;
    std::unique_ptr<forms::Forms> formas;
    std::unique_ptr<Contexto> ctx;
    std::shared_ptr<Editor> editor = std::make_shared<Editor>();
    std::unique_ptr<HostTextos> host;
};

TEST_F(HostEditorTest, ElModeloTomaLoVivoDelEditorYLaCartaNoCambia) {
    HostTextos& h = Host();
    // A change the model made and did not save reaches the editor through
    // the file; a second document opens in front of it, the active one last.
    App().activo->contenido = "preparado";
    App().activo->guardado = false;
    const fs::path otro = dir / "OTRO.DOCX";
    Escribe(otro, "otro");
    ModeloTextos::Abre(App(), otro, "otro");
    ModeloTextos::Activa(*App().docs[0]);
    h.MuestraAplicacion();
    EXPECT_TRUE(App().visible);
    EXPECT_EQ(editor->abiertos, (std::vector<fs::path>{otro, carta}));
    EXPECT_EQ(Lee(carta), "preparado");
    h.MuestraAplicacion();  // what the editor has open is not opened again
    EXPECT_EQ(editor->abiertos.size(), 2u);

    // The candidate edits the letter without saving and makes a new document.
    editor->docs[1].vivo = "editado";
    editor->docs[1].modificado = true;
    editor->docs.push_back({{}, "nuevo", true, "Documento2"});
    h.Sincroniza();

    ASSERT_EQ(App().docs.size(), 3u);
    EXPECT_EQ(App().docs[0]->ruta, otro);
    EXPECT_TRUE(App().docs[0]->guardado);
    EXPECT_EQ(App().docs[1]->ruta, carta);
    EXPECT_EQ(App().docs[1]->contenido, "editado");
    EXPECT_FALSE(App().docs[1]->guardado);
    EXPECT_EQ(App().docs[2]->ruta, fs::path("Documento2"));
    EXPECT_EQ(App().activo, App().docs[2].get());
    EXPECT_EQ(App().usuario, "Ana Editora");
    EXPECT_EQ(Lee(carta), "preparado");  // the candidate's file as the editor left it
    ASSERT_EQ(editor->copias.size(), 3u);
    for (const auto& c : editor->copias) {
        EXPECT_EQ(c.extension(), ".docx");
        EXPECT_FALSE(fs::exists(c));
    }
}

TEST_F(HostEditorTest, GuardaYCierraPorElEditor) {
    HostTextos& h = Host();
    h.MuestraAplicacion();
    editor->docs[0].vivo = "editado";
    editor->docs[0].modificado = true;
    editor->docs.push_back({{}, "nuevo", true, "Documento2"});
    h.Sincroniza();

    // A document never stored has no file to be saved over.
    h.GuardaActivo();
    EXPECT_EQ(editor->guardados, 0);
    EXPECT_FALSE(App().activo->guardado);

    Texto& c = *App().docs[0];
    ModeloTextos::Activa(c);
    h.GuardaActivo();
    EXPECT_EQ(editor->guardados, 1);
    EXPECT_EQ(Lee(carta), "editado");
    EXPECT_TRUE(c.guardado);
    // Stored and unchanged since: the file already is the document.
    h.GuardaActivo();
    EXPECT_EQ(editor->guardados, 1);

    // Closing with "save" (any nonzero number) stores only what has a file.
    editor->docs[0].vivo = "otra vez";
    h.CierraDocumento(*App().docs[1], Variant(2));
    h.CierraDocumento(*App().docs[0], Variant(2));
    EXPECT_EQ(editor->cerrados, (std::vector<std::string>{"Documento2 sin guardar", "CARTA.DOCX guardando"}));
    EXPECT_EQ(Lee(carta), "otra vez");
    EXPECT_TRUE(App().docs.empty());
    EXPECT_EQ(App().guardadas, 0);  // nothing went through the model's own save

    EXPECT_TRUE(h.HostPresente());
    h.TerminaHost();
    EXPECT_FALSE(editor->activo);
}

TEST_F(HostEditorTest, CierraEscenarioCierraTodoSinGuardarYTerminaElEditor) {
    HostTextos& h = Host();
    h.MuestraAplicacion();
    editor->docs[0].vivo = "editado";
    editor->docs[0].modificado = true;
    h.CierraEscenario();
    EXPECT_EQ(editor->cerrados, std::vector<std::string>{"CARTA.DOCX sin guardar"});
    EXPECT_TRUE(App().docs.empty());
    EXPECT_TRUE(App().salio);
    EXPECT_FALSE(editor->activo);
    EXPECT_EQ(Lee(carta), "original");
}

TEST_F(HostEditorTest, SinEditorElModeloTrabajaSobreLosArchivos) {
    HostTextos& h = Host(false);
    EXPECT_TRUE(h.HostPresente());  // the host object is set
    EXPECT_EQ(h.Espera().textoPendiente, "La aplicación Word se esta cargando, espere un momento");
    App().activo->contenido = "cambiado";
    h.MuestraAplicacion();
    EXPECT_TRUE(App().visible);
    EXPECT_EQ(h.Sesion(), nullptr);
    h.Sincroniza();  // nothing to take
    EXPECT_EQ(App().docs.size(), 1u);
    h.GuardaActivo();
    EXPECT_EQ(App().guardadas, 1);
    EXPECT_EQ(Lee(carta), "cambiado");
    EXPECT_TRUE(editor->abiertos.empty());
}

}  // namespace

namespace {

// A refused editor endpoint is one line of the program's event log, the
// wait curtain left as it is; the sessions run the configured editor.
TEST_F(HostEditorTest, UnPuntoDeConexionRechazadoEsUnaLineaDeLaBitacora) {
    ctx->config.editor = "/opt/editor/soffice";
    const editor::OpcionesSesion o = motor::OpcionesEditor(*ctx);
    EXPECT_EQ(o.editor, "/opt/editor/soffice");
    ASSERT_TRUE(o.avisa);
    o.avisa("El punto de conexion /tmp/OSL_PIPE_1_x no es del editor iniciado");
    const std::string bitacora = Lee(RutaBitacora(*ctx));
    EXPECT_EQ(bitacora.find("\r\n"), bitacora.size() - 2) << bitacora;
    EXPECT_NE(bitacora.find("; 429; El punto de conexion /tmp/OSL_PIPE_1_x no es del editor iniciado; SesionEditor"),
              std::string::npos)
        << bitacora;
}

}  // namespace
