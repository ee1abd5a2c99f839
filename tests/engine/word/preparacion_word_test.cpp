// textalen's host adapter without the exercise window: the scenario each
// item gets (resource, name, folder, properties), every preparation of the
// item table as one row (files, folders, model state and snapshots after
// AbreEscenario), and the window RestWord asks for.
#include <fstream>
#include <functional>

#include "core/archivos_programa.hpp"
#include "core/registro/cqueryreg.hpp"
#include "engine/programa.hpp"
#include "engine/word/banco_word.hpp"
#include "office/text/bloques.hpp"
#include "office/text/tablas.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "support/programa.hpp"

namespace {

using namespace tervoxa;
using namespace prueba_word;

soporte::OpcionesPrograma Opciones() {
    soporte::OpcionesPrograma o;
    o.host = HostTextalen();
    o.prefijo = "tervoxa-word";
    o.subcarpetaPrograma = "programa";
    o.unidades = true;
    return o;
}

class HostWordTest : public ::testing::Test, public soporte::ProgramaSinPantalla {
protected:
    HostWordTest() : ProgramaSinPantalla((RegistraEscenarios(), Opciones())) { CreaMisDocumentos(); }
    ~HostWordTest() override {
        motor.reset();
        host.reset();
        ctx.reset();
        formas.reset();
    }

    // A new adapter and window for one item, started as the flow starts it.
    wd::HostWord& Nuevo(std::int16_t recurso = 0) {
        motor.reset();
        host = std::make_unique<wd::HostWord>(*ctx, motor::ServiciosHost{}, tablas);
        motor = std::make_unique<motor::MotorSinVentana>(*host);
        motor->Recurso() = recurso;
        motor->INST().Text = tarea;
        host->Conecta(*motor);
        host->AbreWord();
        return *host;
    }
    fs::path Documentos() const { return archivos::Mapea(ctx->gsMisDocumentos); }
    fs::path Personales() const { return archivos::Mapea(AppPath(*ctx) + "\\Personales"); }
    // The building-blocks template where the path layer keeps it; none for
    // no entries.
    void PonPlantilla(const std::vector<std::pair<std::string, std::string>>& entradas) {
        const fs::path ruta = archivos::Mapea(textocal::RutaPlantillaBloques());
        fs::remove(ruta);
        if (entradas.empty()) return;
        fs::create_directories(ruta.parent_path());
        std::ofstream(ruta, std::ios::binary) << PlantillaDeBloques(entradas);
    }
    std::vector<std::string> Bloques() {
        texto::Application a;
        texto::BuildingBlockEntries e =
            a.Documents().Open(archivos::Mapea(textocal::RutaPlantillaBloques())).AttachedTemplate().BuildingBlockEntries();
        std::vector<std::string> r;
        for (long i = 1; i <= e.Count(); ++i) r.push_back(e.Item(i).Name());
        return r;
    }
    // A column of a table matrix, rows 1 to 4, end-of-cell marks left out.
    static std::vector<std::string> Columna(const textocal::MatrizTabla& m, std::size_t c) {
        std::vector<std::string> r;
        for (std::size_t f = 1; f <= 4; ++f) r.push_back(Replace(m[f][c], "\r\a", ""));
        return r;
    }
    // Column 1 of the active document's table 5.
    std::vector<std::string> PrimeraColumnaDeLaQuinta() {
        texto::Table t = App().ActiveDocument().Tables().Item(5);
        std::vector<std::string> r;
        for (long f = 1; f <= t.Rows().Count(); ++f) r.push_back(Replace(t.Cell(f, 1).Range().Text(), "\r\a", ""));
        return r;
    }
    texto::Application* instanciaPrevia = nullptr;
    texto::Application& App() { return host->Aplicacion(); }

    std::shared_ptr<textocal::TablasForma> tablas = std::make_shared<textocal::TablasForma>();
    std::unique_ptr<wd::HostWord> host;
    std::unique_ptr<motor::MotorSinVentana> motor;
    std::string tarea = "Escriba el nombre de Xavelya en una hoja A4.";
};

// Which resource and which name: 1000 + item below 100, 1100 + the selector
// from 100 on, item 107 always the third shared document under its own name
// (its caller's name untouched); the program's properties are in the file.
TEST_F(HostWordTest, ElEscenarioDeCadaReactivo) {
    struct Caso {
        std::int16_t id;
        std::int16_t recurso;
        std::string archivo;
        std::string nombre;  // the document open afterwards
        std::string texto;   // its first paragraph
        std::int16_t recursoDespues;
    } casos[] = {
        {12, 0, "EC07Q12", "EC07Q12.doc", "escenario 12", 0},
        {99, 4, "EC07Q99", "EC07Q99.doc", "escenario 99", 4},
        {100, 4, "Informe", "Informe.doc", "recurso 4", 4},
        {107, 5, "Otro nombre", "Galdino Morvasco.doc", "recurso 3", 3},
        {107, 0, "", "Galdino Morvasco.doc", "recurso 3", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        Nuevo(c.recurso);
        const std::string archivo = c.archivo;
        host->AbreEscenario(c.id, 1, archivo);
        EXPECT_EQ(archivo, c.archivo);
        EXPECT_EQ(motor->Recurso(), c.recursoDespues);
        ASSERT_TRUE(App().HayDocumentoActivo()) << Bitacora();
        EXPECT_EQ(App().ActiveDocument().Name(), c.nombre);
        EXPECT_EQ(App().ActiveDocument().Paragraphs().Item(1).Range().Text(), c.texto + "\r");
        EXPECT_EQ(tablas->msRutaEscenario, ctx->gsMisDocumentos + "\\" + c.nombre);
        EXPECT_EQ(fs::path(tablas->gsRutaDocumentos), Documentos());
        // The properties reached the file the editor opens.
        texto::Application otra;
        texto::Document& d = otra.Documents().Open(Documentos() / c.nombre);
        EXPECT_EQ(CStr(d.BuiltInDocumentProperties(3)), "Tervoxa Nalvora");
        EXPECT_EQ(CStr(d.BuiltInDocumentProperties(1)), std::string(wd::kTitulo));
        // The legal line and the web address on two lines (the file's XML
        // reads the line break back as one LF).
        EXPECT_EQ(Replace(CStr(d.BuiltInDocumentProperties(5)), "\r", ""),
                  ctx->config.avisoLegal + "\n" + ctx->config.direccionWeb);
        EXPECT_EQ(CStr(d.BuiltInDocumentProperties(21)), "Tervoxa Nalvora");
        EXPECT_EQ(CStr(d.BuiltInDocumentProperties(20)), ctx->config.correoSoporte);
        EXPECT_EQ(tablas->gsMeses[0], "SEPTIEMBRE");
        EXPECT_EQ(tablas->gsMeses[5], "AGOSTO");
    }
}

// Every preparation of the item table, as what it leaves behind.
TEST_F(HostWordTest, CadaPreparacionDejaLoSuyo) {
    const auto existe = [this](const std::string& rel) { return fs::exists(Personales() / rel); };
    struct Caso {
        const char* que;
        std::int16_t id;
        std::function<void()> antes;    // the state before (an earlier run, the profile)
        std::function<void()> comprueba;
    } casos[] = {
        {"2: the entry ANDA goes, in any case, the first only", 2,
         [&] {
             App().AutoCorrect.Entries.Add("anda", "nada");
             App().AutoCorrect.Entries.Add("QW", "que");
         },
         [&] {
             EXPECT_EQ(App().AutoCorrect.Entries.Count(), 1);
             EXPECT_EQ(App().AutoCorrect.Entries.Item(1).Name, "QW");
         }},
        {"129 without its entry: nothing goes", 129, [&] { App().AutoCorrect.Entries.Add("ANDA", "nada"); },
         [&] { EXPECT_EQ(App().AutoCorrect.Entries.Count(), 1); }},
        {"4: the auxiliary document", 4, {},
         [&] {
             EXPECT_TRUE(existe("Mis Documentos/Revisado.docx"));
             EXPECT_EQ(tablas->msRutaAuxiliar, AppPath(*ctx) + "\\Personales\\Mis Documentos\\Revisado.docx");
         }},
        {"6: the template saved by its bare name, the scenario still open and active", 6, {},
         [&] {
             EXPECT_TRUE(existe("Calendario.dot"));
             texto::Application a;
             EXPECT_EQ(a.Documents().Open(Documentos() / "Calendario.dot").Type(), texto::wdTypeTemplate);
             EXPECT_EQ(App().Documents().Count(), 1);
             EXPECT_EQ(App().ActiveDocument().Name(), "EC07Q01.doc");
             EXPECT_EQ(tablas->gsRutaDocumentos, "sin tocar");
         }},
        {"44: as 6 with its own template", 44, {},
         [&] {
             EXPECT_TRUE(existe("Triptico.dot"));
             EXPECT_TRUE(existe("Mis Documentos/Triptico.dot"));
             EXPECT_EQ(App().ActiveDocument().Name(), "EC07Q01.doc");
         }},
        {"20: the backups folder, without the earlier run's file", 20,
         [&] {
             fs::create_directories(Documentos() / "RESPALDOS");
             std::ofstream(Documentos() / "RESPALDOS" / "ARCHIVO CON CAMBIOS.DOCX") << "antes";
         },
         [&] {
             EXPECT_TRUE(fs::is_directory(Documentos() / "RESPALDOS"));
             EXPECT_FALSE(existe("Mis Documentos/RESPALDOS/ARCHIVO CON CAMBIOS.DOCX"));
         }},
        {"29: the backups folder", 29, {}, [&] { EXPECT_TRUE(fs::is_directory(Documentos() / "RESPALDOS")); }},
        {"50, 63, 64: auxiliary documents under their names", 50, {},
         [&] { EXPECT_TRUE(existe("Mis Documentos/Clientes.xls")); }},
        {"63", 63, {}, [&] { EXPECT_TRUE(existe("Mis Documentos/Discos(Ruta-Solar).xls")); }},
        {"64", 64, {}, [&] { EXPECT_TRUE(existe("Mis Documentos/Júpiter-El coloso.pps")); }},
        {"51: the blank document made and closed", 51, {},
         [&] { EXPECT_EQ(App().Documents().Count(), 1); }},
        {"56: readability statistics off", 56, [&] { App().Options.ShowReadabilityStatistics = true; },
         [&] { EXPECT_FALSE(App().Options.ShowReadabilityStatistics); }},
        {"67: no document open, both copies, the default folder", 67, {},
         [&] {
             EXPECT_EQ(App().Documents().Count(), 0);
             EXPECT_TRUE(existe("Mis Documentos/Visual Studio.rtf"));
             EXPECT_TRUE(existe("Mis Documentos/RESPALDOS/Visual Studio.rtf"));
             EXPECT_EQ(tablas->gsRutaDocumentos, ctx->gsMisDocumentos);
         }},
        {"115: the user noted, the policy values gone, the name mended", 115,
         [&] {
             App().UserName = "Ana Pérez";
             App().UserInitials = "AP";
             cQueryReg(ctx->Reg()).CreateKey("HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\Common\\UserInfo");
         },
         [&] {
             EXPECT_EQ(tablas->UsuarioOriginal.UserName, "Ana Pérez");
             EXPECT_EQ(tablas->UsuarioOriginal.UserInitials, "AP");
             EXPECT_FALSE(cQueryReg(ctx->Reg()).ExistKey(
                 "HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\Common\\UserInfo"));
             EXPECT_EQ(motor->INST().Text, "Escriba el nombre de Xavelia en una hoja A4.");
         }},
        {"71: the first entry named disco (any case) goes, the second match stays; a new instance opens the "
         "scenario, unconverted",
         71,
         [&] {
             PonPlantilla({{"Portada", "General"}, {"disco", "Música"}, {"Otro", "TECNOLOGÍA"}});
             instanciaPrevia = &App();
         },
         [&] {
             EXPECT_EQ(tablas->giNumBloques, 2);
             EXPECT_EQ(Bloques(), (std::vector<std::string>{"Portada", "Otro"}));
             EXPECT_NE(&App(), instanciaPrevia);
             EXPECT_TRUE(App().Visible);
             ASSERT_EQ(App().Documents().Count(), 1);
             EXPECT_EQ(App().ActiveDocument().Name(), "EC07Q01.doc");
             EXPECT_EQ(Texto(App().ActiveDocument()), "escenario 71\r");
         }},
        {"71 with no entry to clean: counted, the template closed, the same instance", 71,
         [&] {
             PonPlantilla({{"Portada", "General"}, {"Discos", "Música"}});
             instanciaPrevia = &App();
         },
         [&] {
             EXPECT_EQ(tablas->giNumBloques, 2);
             EXPECT_EQ(Bloques(), (std::vector<std::string>{"Portada", "Discos"}));
             EXPECT_EQ(&App(), instanciaPrevia);
             ASSERT_EQ(App().Documents().Count(), 1);
             EXPECT_EQ(App().ActiveDocument().Name(), "EC07Q01.doc");
         }},
        {"71 without the template: no entries, the item still opens", 71,
         [&] {
             PonPlantilla({});
             tablas->giNumBloques = 5;
         },
         [&] {
             EXPECT_EQ(tablas->giNumBloques, 0);
             EXPECT_TRUE(App().Visible);
             EXPECT_EQ(App().ActiveDocument().Name(), "EC07Q01.doc");
         }},
        {"114: table 5 before, by its days, then back in the order of its first column", 114,
         [&] { motor->Recurso() = 5; },
         [&] {
             const auto& t = *tablas;
             EXPECT_EQ(Columna(t.TablaOriginal, 1), (std::vector<std::string>{"Nombre", "Zoila", "Álvaro", "Beto"}));
             EXPECT_EQ(Columna(t.TablaOriginal, 3),
                       (std::vector<std::string>{"Fecha", "03/02/2011", "15-01-10", "1 de marzo de 2009"}));
             EXPECT_EQ(t.TablaOriginal[2][2], "Lima\r\a");
             EXPECT_EQ(Columna(t.TablaOrdenada, 1), (std::vector<std::string>{"Nombre", "Beto", "Álvaro", "Zoila"}));
             EXPECT_EQ(Columna(t.TablaOrdenada, 2), (std::vector<std::string>{"Ciudad", "Cusco", "Quito", "Lima"}));
             EXPECT_EQ(PrimeraColumnaDeLaQuinta(), (std::vector<std::string>{"Nombre", "Álvaro", "Beto", "Zoila"}));
         }},
        {"114 on a table already in the order of its days: both snapshots equal", 114,
         [&] { motor->Recurso() = 6; },
         [&] {
             EXPECT_EQ(tablas->TablaOriginal, tablas->TablaOrdenada);
             EXPECT_EQ(Columna(tablas->TablaOrdenada, 1),
                       (std::vector<std::string>{"Nombre", "Beto", "Álvaro", "Zoila"}));
         }},
        {"123: table 4 as it is, the document unchanged", 123,
         [&] {
             motor->Recurso() = 5;
             tablas->TablaOriginal = {};
         },
         [&] {
             EXPECT_EQ(tablas->TablaOriginal[1][1], "a\r\a");
             EXPECT_EQ(tablas->TablaOriginal[1][2], "b\r\a");
             EXPECT_EQ(tablas->TablaOriginal[2][1], "c\r\a");
             EXPECT_EQ(tablas->TablaOriginal[2][2], "d\r\a");
             EXPECT_EQ(tablas->TablaOriginal[3][1], "");
             EXPECT_EQ(tablas->TablaOriginal[1][3], "");
             EXPECT_EQ(PrimeraColumnaDeLaQuinta(), (std::vector<std::string>{"Nombre", "Zoila", "Álvaro", "Beto"}));
         }},
        {"119: the stories folder", 119, {},
         [&] { EXPECT_TRUE(fs::is_directory(Documentos() / "Cuentos tradicionales")); }},
        {"144: the paper size of the task", 144, {},
         [&] { EXPECT_EQ(motor->INST().Text, "Escriba el nombre de Xavelya en una hoja Carta."); }},
        {"145: the auxiliary document", 145, {},
         [&] { EXPECT_TRUE(existe("Mis Documentos/Reduded b.doc")); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        tablas->gsRutaDocumentos = "sin tocar";
        Nuevo(1);
        if (c.antes) c.antes();
        host->AbreEscenario(c.id, 1, "EC07Q01");
        c.comprueba();
    }
}

// Item 111 removes the phrase from the scenario, item 118 notes the style
// "Título 2"; item 115's task without the misspelt name stays as it is.
TEST_F(HostWordTest, LasAccionesSobreElDocumento) {
    Nuevo(1);
    host->AbreEscenario(111, 1, "Historia");
    EXPECT_EQ(App().ActiveDocument().Content().Text(), "La victoria fue breve.\rNadie habló.\r");
    EXPECT_EQ(App().ActiveWindow().VerticalPercentScrolled, 45);

    // Item 118: the style as the scenario has it, measures rounded.
    Nuevo(2);
    host->AbreEscenario(118, 1, "Estilos");
    const auto& estilo = tablas->EstiloOriginal;
    ASSERT_EQ(estilo.size(), 49u) << Bitacora();
    const auto valor = [&](const std::string& nombre) {
        for (const auto& [n, v] : estilo)
            if (n == nombre) return CStr(v);
        return std::string("(falta)");
    };
    EXPECT_EQ(valor("Font.Size"), "13");
    EXPECT_EQ(valor("ParagraphFormat.LeftIndent"), "14");
    EXPECT_EQ(valor("BaseStyle"), "Normal");
    EXPECT_EQ(estilo.front().first, "Font.Name");
    EXPECT_EQ(estilo.back().first, "NextParagraphStyle");

    tarea = "Cambie el nombre de usuario.";
    Nuevo(1);
    host->AbreEscenario(115, 1, "Historia");
    EXPECT_EQ(motor->INST().Text, "Cambie el nombre de usuario.");
}

// A scenario the program does not carry: the opening stops before the
// window is laid out (the host stays hidden, the month list unfilled), with
// one logged failure. A table wider than the snapshot stops the opening as
// well, what was captured before kept.
TEST_F(HostWordTest, UnaFallaAntesDeRestWordDejaElEditorSinMostrar) {
    Nuevo(9);
    h->Responde(forms::vbOK);
    host->AbreEscenario(100, 1, "Sin documento");
    EXPECT_FALSE(App().Visible);
    EXPECT_FALSE(App().HayDocumentoActivo());
    EXPECT_EQ(tablas->gsMeses[0], "");
    EXPECT_NE(Bitacora().find("FrmMotordeReactivos"), std::string::npos) << Bitacora();

    Nuevo(7);
    h->Responde(forms::vbOK);
    host->AbreEscenario(123, 1, "Ancha");
    EXPECT_FALSE(App().Visible);
    EXPECT_EQ(tablas->gsMeses[0], "");
    EXPECT_EQ(tablas->TablaOriginal[1][10], "c10\r\a");
    EXPECT_NE(Bitacora().find("Subíndice fuera del intervalo"), std::string::npos) << Bitacora();
}

// RestWord on a 1024 x 768 screen; items 6, 44 and 67 keep the scenario's
// zoom.
TEST_F(HostWordTest, RestWordPideLaVentanaYDejaElZoomDe6_44Y67) {
    for (const auto& [id, zoom] : {std::pair{12, 100L}, std::pair{6, 80L}, std::pair{44, 80L}}) {
        SCOPED_TRACE(id);
        Nuevo();
        App().Documents().Open(Documentos() / ".." / "x.docx", Documento({"uno"}));
        App().ActiveWindow().View.Zoom.Percentage = 80;
        host->RestWord(static_cast<std::int16_t>(id));
        EXPECT_EQ(App().ActiveWindow().View.Zoom.Percentage, zoom);
        const wd::VentanaPedida& v = host->Ventana();
        EXPECT_EQ(v.WindowState, 0);
        EXPECT_EQ(v.Top, -3);
        EXPECT_EQ(v.Left, -3);
        EXPECT_EQ(v.Width, 1026);
        EXPECT_DOUBLE_EQ(v.Height, 466.944);
        EXPECT_TRUE(App().Visible);
        EXPECT_FALSE(App().DisplayRecentFiles);
        EXPECT_FALSE(host->PanelDeTareas);
        EXPECT_EQ(fs::path(App().CarpetaActual()), fs::absolute(Documentos()));
    }
}

}  // namespace
