// textalen's scenario documents in LibreOffice (headless, one editor for the
// group): each scenario built from source, opened, stored unchanged as the
// host stores it at "Evaluar", and graded both ways with the same rows; and
// the auxiliary documents reading the same after the editor saved them in
// their own format (texts, bookmarks, template or document). Every scenario
// of resources/scenarios/texto runs here as it is added.
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/programa.hpp"
#include "engine/word/textalen.hpp"
#include "engine/word/word.hpp"
#include "office/editor/sesion.hpp"
#include "office/text/modelo.hpp"
#include "office/text/seleccion.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "support/archivos.hpp"
#include "support/banco_calificacion.hpp"
#include "support/programa.hpp"
#include "support/sistema.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace et = tervoxa::escenarios_texto;

// A text's fields as two saves of one document agree on them: a field's code
// without its blanks (the editor spaces a picture switch its own way), and a
// date field's result left out (the editor brings it up to date on saving).
std::string CamposComparables(const std::string& texto) {
    static const std::regex campo("\x13([^\x14\x15]*)\x14([^\x15]*)\x15");
    std::string r;
    auto desde = texto.cbegin();
    for (std::sregex_iterator i(texto.begin(), texto.end(), campo), fin; i != fin; ++i) {
        r.append(desde, (*i)[0].first);
        std::string codigo = (*i)[1].str();
        std::erase(codigo, ' ');
        const bool fecha = codigo.starts_with("DATE") || codigo.starts_with("TIME");
        r.append("{").append(codigo).append("|").append(fecha ? "<fecha>" : (*i)[2].str()).append("}");
        desde = (*i)[0].second;
    }
    r.append(desde, texto.cend());
    return r;
}

// What a document says, for comparing two saves of it: its paragraphs'
// texts, its bookmarks and whether it is a template.
std::string Resumen(const fs::path& ruta) {
    texto::Application app;
    texto::Document& d = app.Documents().Open(ruta);
    std::string r = d.Type() == texto::wdTypeTemplate ? "plantilla\n" : "documento\n";
    r += CamposComparables(d.Content().Text()) + "\n";
    texto::Bookmarks marcas = d.Bookmarks();
    for (long i = 1; i <= marcas.Count(); ++i) r += "marcador " + marcas.Item(i).Name() + "\n";
    return r;
}

// The rows textalen's grader writes for item `id` on the document at `ruta`.
std::vector<std::string> Califica(soporte::ProgramaSinPantalla& prog, std::int16_t id, const fs::path& ruta) {
    const motor::Programa& t = motor::word::Textalen();
    motor::PiezasPrograma p = t.piezas(*prog.ctx, motor::EntornoHost{});
    p.host->AbreAplicacion();
    p.AbreDocumento(ruta);
    std::vector<std::string> filas;
    motor::MotorSinVentana m(*p.host, [&](std::int16_t, std::int16_t inciso, std::string& s) {
        filas.push_back(std::to_string(inciso) + ": " + s);
    });
    std::int16_t idq = id, incisos = 1, total = 25;
    std::string archivo = ruta.stem().string();
    for (std::size_t i = 0; i < t.rangos.size(); ++i)
        if (id >= t.rangos[i].desde && id <= t.rangos[i].hasta && p.calificadores[i])
            p.calificadores[i]->CalificaReactivo(m, idq, incisos, total, archivo);
    return filas;
}

// The items of 101-144 whose bank rows open ESCENARIOS `recurso` (item 107
// always the third shared document), and their scenario's name with the
// extension the host gives it.
std::vector<std::int16_t> ItemsDelDocumento(int recurso, std::string& nombre) {
    std::vector<std::int16_t> items;
    for (std::int16_t i = 101; i <= 144; ++i) {
        soporte::ItemDelBanco b;
        try {
            b = soporte::LeeItemDelBanco("word", i);
        } catch (const std::runtime_error&) {
            continue;
        }
        if (1100 + (i == motor::word::kItemRecursoFijo ? motor::word::kRecursoItem107 : b.recurso) != recurso) continue;
        items.push_back(i);
        nombre = i == motor::word::kItemRecursoFijo ? std::string(motor::word::kNombreItem107) : b.archivo;
    }
    nombre.append(motor::word::kExtensionEscenario);
    return items;
}

class InteropWord : public ::testing::Test {
protected:
    void SetUp() override {
        if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        editor::OpcionesSesion o;
        o.sinPantalla = true;
        sesion = std::make_unique<editor::SesionEditor>(o);
    }
    // The bytes written as `nombre`, opened in the editor.
    editor::DocumentoEditor Abre(const std::string& nombre, const std::string& bytes) {
        const fs::path ruta = dir.Ruta() / nombre;
        std::ofstream(ruta, std::ios::binary) << bytes;
        return sesion->Abre(ruta);
    }

    soporte::CarpetaTemporal dir{"tervoxa_interop_word"};
    std::unique_ptr<editor::SesionEditor> sesion;
};

TEST_F(InteropWord, CadaEscenarioSinCambiosCalificaIgualTrasGuardarloLibreOffice) {
    soporte::OpcionesPrograma o;
    o.host = HostTextalen();
    o.prefijo = "tervoxa-interop-word";
    soporte::ProgramaSinPantalla prog(std::move(o));
    for (const et::Escenario& e : et::Todos()) {
        if (e.tipo != "ESCENARIOS") continue;
        const int id = e.id - 1000;
        SCOPED_TRACE(id);
        // A shared document (ESCENARIOS 1100 + selector) is graded as each
        // item of its selector, under their scenario's name.
        std::vector<std::int16_t> items{static_cast<std::int16_t>(id)};
        std::string nombre = "WC03Q" + std::to_string(id) + ".doc";
        if (id > 100) {
            items = ItemsDelDocumento(e.id, nombre);
            if (items.empty()) continue;
        }
        const editor::DocumentoEditor d = Abre(nombre, et::Construye(e));
        // Under the scenario's own name, as the editor's copy of the open
        // scenario is read: items that tell an untouched scenario by its name.
        const fs::path guardado = dir.Ruta() / ("guardado" + std::to_string(id)) / nombre;
        fs::create_directories(guardado.parent_path());
        sesion->GuardaCopia(d, guardado);
        sesion->Cierra(d, false);
        EXPECT_EQ(Resumen(guardado), Resumen(dir.Ruta() / nombre));
        for (const std::int16_t item : items) {
            // Writer moves a boundary of the second table's columns by a
            // twip when it saves them, whatever the table's width and indent:
            // the untouched table then reads as columns changed unevenly.
            if (item == 121) {
                EXPECT_EQ(Califica(prog, item, guardado),
                          std::vector<std::string>{"1: No modificó el ancho de las columnas de forma equitativa a 2 cm."});
                continue;
            }
            EXPECT_EQ(Califica(prog, item, guardado), Califica(prog, item, dir.Ruta() / nombre)) << item;
        }
    }
}

// A template opens in the editor as a new document made from it: what that
// document stores carries the template's texts and bookmarks.
TEST_F(InteropWord, LosAuxiliaresSeLeenIgualTrasGuardarlosLibreOffice) {
    const struct {
        int id;
        const char* nombre;
        bool plantilla;
    } auxiliares[] = {{301, "Revisado.docx", false},
                      {302, "Calendario.dot", true},
                      {303, "Triptico.dot", true},
                      {307, "Visual Studio.rtf", false}};
    for (const auto& a : auxiliares) {
        SCOPED_TRACE(a.nombre);
        const et::Escenario* e = et::Busca("AUXILIARES", a.id);
        ASSERT_NE(e, nullptr);
        const std::string bytes = et::Construye(*e);
        const fs::path original = dir.Ruta() / ("original_" + std::string(a.nombre));
        std::ofstream(original, std::ios::binary) << bytes;
        const editor::DocumentoEditor d = Abre(a.nombre, bytes);
        std::string esperado = Resumen(original);
        fs::path guardado = dir.Ruta() / a.nombre;
        if (a.plantilla) {
            EXPECT_TRUE(d.url.empty()) << "a template opens as a new document";
            EXPECT_TRUE(esperado.starts_with("plantilla\n"));
            esperado.replace(0, 9, "documento");
            guardado = dir.Ruta() / ("nuevo_" + std::to_string(a.id) + ".docx");
            sesion->GuardaCopia(d, guardado);
        } else {
            ASSERT_FALSE(d.url.empty()) << d.titulo;
            sesion->Guarda(d);
            EXPECT_NE(soporte::Lee(guardado), bytes) << "the editor stored the file again";
        }
        sesion->Cierra(d, false);
        EXPECT_EQ(Resumen(guardado), esperado);
    }
}

// HostWord with the real editor: the scenario opens in it, RestWord's
// options are in the editor's configuration, the user name
// and initials the candidate sets in the editor's options reach the
// model's Application at "Evaluar" with the document the editor holds, its
// pages are counted by that editor, and the editor process is gone once the
// item's host ends.
// textalen's host adapter with the item's own headless editor, as the
// exercise window runs it, the program's folders under `prefijo`.
struct HostConEditorReal {
    explicit HostConEditorReal(const char* prefijo) : prog(Opciones(prefijo)) {
        prog.CreaMisDocumentos();
        editor::OpcionesSesion op = motor::OpcionesEditor(*prog.ctx);
        op.sinPantalla = true;
        s.AbreEditor = motor::FabricaEditor(op);
        s.esperaVentanaMs = 0;
        host = std::make_unique<motor::word::HostWord>(*prog.ctx, s, nullptr);
        m = std::make_unique<motor::MotorSinVentana>(*host);
        host->Conecta(*m);
    }
    static soporte::OpcionesPrograma Opciones(const char* prefijo) {
        et::RegistraComoRecursos();
        soporte::OpcionesPrograma o;
        o.host = HostTextalen();
        o.prefijo = prefijo;
        o.unidades = true;
        return o;
    }
    soporte::ProgramaSinPantalla prog;
    motor::ServiciosHost s;
    std::unique_ptr<motor::word::HostWord> host;
    std::unique_ptr<motor::MotorSinVentana> m;
};

// Runs `hecho` (Python lines, the later ones indented by eight) on every
// text document open in the host's editor, as the candidate's own doing: a
// second connection to the editor, with `ctx` its context and `c` the
// document; sys.argv[2..] are `argumentos`. The script's exit status.
int ComoElCandidato(motor::SesionLibreOffice& lo, const std::string& hecho,
                    const std::vector<std::string>& argumentos = {}) {
    std::string cmd =
        "/usr/bin/python3 -c \"import sys, uno\n"
        "from com.sun.star.beans import NamedValue, PropertyValue\n"
        "local = uno.getComponentContext()\n"
        "r = local.ServiceManager.createInstanceWithContext('com.sun.star.bridge.UnoUrlResolver', local)\n"
        "ctx = r.resolve('uno:pipe,name=%s;urp;StarOffice.ComponentContext' % sys.argv[1])\n"
        "d = ctx.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', ctx)\n"
        "e = d.Components.createEnumeration()\n"
        "while e.hasMoreElements():\n"
        "    c = e.nextElement()\n"
        "    if c.supportsService('com.sun.star.text.TextDocument'):\n"
        "        " +
        hecho + "\n\" " + soporte::Comillas(lo.Editor().Tuberia());
    for (const std::string& a : argumentos) cmd.append(" ").append(soporte::Comillas(a));
    cmd.append(" >/dev/null 2>&1");
    return std::system(cmd.c_str());
}

TEST_F(InteropWord, ElEditorDelReactivoLlegaAlModeloYTerminaConEl) {
    sesion.reset();
    HostConEditorReal h("tervoxa-interop-word-host");
    auto& prog = h.prog;
    auto& host = *h.host;
    host.AbreWord();
    host.AbreEscenario(9, 1, "WC03Q09");
    ASSERT_NE(host.Sesion(), nullptr) << prog.Bitacora();
    auto* lo = dynamic_cast<motor::SesionLibreOffice*>(host.Sesion());
    ASSERT_NE(lo, nullptr);
    const std::vector<editor::DocumentoEditor> docs = lo->Documentos();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].titulo, "WC03Q09.doc");
    // RestWord's options the editor has too, in its profile: new texts
    // saved as .docx, no recent documents kept.
    EXPECT_EQ(CStr(lo->Editor().LeeConfiguracion("/org.openoffice.Setup/Office/Factories/com.sun.star.text.TextDocument",
                                                 "ooSetupFactoryDefaultFilter")),
              "MS Word 2007 XML");
    EXPECT_EQ(CLng(lo->Editor().LeeConfiguracion("/org.openoffice.Office.Common/History", "PickListSize")), 0);

    lo->Editor().UserName("Xavelia Korzúne");
    ASSERT_TRUE(lo->Editor().PonAjusteTexto("UserInitials", Variant(std::string("XK"))));
    EXPECT_TRUE(host.ValidaEscenario(9, 1, "WC03Q09"));
    texto::Application& a = host.Aplicacion();
    EXPECT_EQ(a.UserName, "Xavelia Korzúne");
    EXPECT_EQ(a.UserInitials, "XK");
    ASSERT_TRUE(a.HayDocumentoActivo());
    EXPECT_EQ(a.ActiveDocument().Name(), "WC03Q09.doc");
    EXPECT_EQ(a.ActiveDocument().Bookmarks().Item("intro").Name(), "intro");
    EXPECT_EQ(CStr(a.ActiveDocument().BuiltInDocumentProperties(3)), "Tervoxa Nalvora");
    // Pages are asked of the editor.
    EXPECT_EQ(CLng(a.ActiveDocument().BuiltInDocumentProperties(14)), 1);
    EXPECT_EQ(CLng(a.ActiveDocument().Content().Information(4)), 1);

    const std::optional<int> pid = lo->Pid();
    ASSERT_TRUE(pid.has_value());
    host.TerminaHost();
    EXPECT_FALSE(::kill(*pid, 0) == 0 || errno != ESRCH) << "the item's editor is gone";
}

// Where the candidate leaves the insertion point in the editor is the
// selection of the model's copy at "Evaluar": where the scenario opens, and
// at the bookmark the candidate went to (past two hidden paragraphs the
// view's story has no place for).
TEST_F(InteropWord, ElCursorDelEditorEsLaSeleccionDelModeloAlEvaluar) {
    sesion.reset();
    HostConEditorReal h("tervoxa-interop-word-cursor");
    auto& host = *h.host;
    h.m->Recurso() = soporte::LeeItemDelBanco("word", 109).recurso;
    host.AbreWord();
    host.AbreEscenario(109, 1, "Documento de trabajo");
    auto* lo = dynamic_cast<motor::SesionLibreOffice*>(host.Sesion());
    ASSERT_NE(lo, nullptr) << h.prog.Bitacora();
    const auto dosPalabras = [&] {
        texto::Selection sel = host.Aplicacion().Selection();
        sel.MoveRight(texto::wdWord, 2, texto::wdExtend);
        return sel.Text();
    };

    EXPECT_TRUE(host.ValidaEscenario(109, 1, "Documento de trabajo"));
    EXPECT_EQ(dosPalabras(), "El producto ");

    // The candidate goes to the bookmark.
    ASSERT_EQ(ComoElCandidato(*lo, "c.CurrentController.ViewCursor.gotoRange("
                                   "c.Bookmarks.getByName('Predicciones').Anchor.Start, False)"),
              0);
    EXPECT_TRUE(host.ValidaEscenario(109, 1, "Documento de trabajo"));
    EXPECT_EQ(dosPalabras(), "Predicciones latinoamericanas ");
    host.TerminaHost();
}

// What the candidate sets in the editor and no document file of ours
// carries reaches the model at "Evaluar": the work folder (Tools > Options >
// Paths), which starts as the candidate's Mis Documentos; and a Save As
// with a password to open, as its dialog stores it (the file encrypted),
// while the model still reads the document's live content, a change made
// after that save included.
TEST_F(InteropWord, LaCarpetaDeTrabajoYLaContrasenaDelEditorLleganAlModelo) {
    sesion.reset();
    HostConEditorReal h("tervoxa-interop-word-contrasena");
    auto& host = *h.host;
    host.AbreWord();
    host.AbreEscenario(20, 1, "WC03Q20");
    auto* lo = dynamic_cast<motor::SesionLibreOffice*>(host.Sesion());
    ASSERT_NE(lo, nullptr) << h.prog.Bitacora();
    const fs::path respaldos = archivos::Mapea(h.prog.ctx->gsMisDocumentos + "\\RESPALDOS");
    ASSERT_TRUE(fs::is_directory(respaldos)) << respaldos;

    EXPECT_TRUE(host.ValidaEscenario(20, 1, "WC03Q20"));
    texto::Application& a = host.Aplicacion();
    EXPECT_EQ(fs::path(a.Options.DefaultFilePath), archivos::Mapea(h.prog.ctx->gsMisDocumentos));
    EXPECT_FALSE(a.ActiveDocument().HasPassword());

    const fs::path guardado = respaldos / "ARCHIVO CON CAMBIOS.docx";
    ASSERT_EQ(ComoElCandidato(
                  *lo,
                  "rutas = ctx.ServiceManager.createInstanceWithContext('com.sun.star.util.PathSettings', ctx)\n"
                  "        rutas.Work = uno.systemPathToFileUrl(sys.argv[2])\n"
                  "        v = [NamedValue('OOXPassword', 'abc'), NamedValue('CryptoType', 'Standard')]\n"
                  "        p = [PropertyValue(Name='FilterName', Value='MS Word 2007 XML'),\n"
                  "             PropertyValue(Name='EncryptionData', Value=uno.Any('[]com.sun.star.beans.NamedValue', "
                  "tuple(v)))]\n"
                  "        uno.invoke(c, 'storeAsURL', (uno.systemPathToFileUrl(sys.argv[3]), "
                  "uno.Any('[]com.sun.star.beans.PropertyValue', tuple(p))))\n"
                  "        c.Text.insertString(c.Text.getEnd(), 'Revisado tras guardar', False)",
                  {respaldos.string(), guardado.string()}),
              0);
    ASSERT_TRUE(fs::is_regular_file(guardado));
    EXPECT_TRUE(host.ValidaEscenario(20, 1, "WC03Q20"));
    EXPECT_EQ(fs::path(a.Options.DefaultFilePath), respaldos);
    ASSERT_TRUE(a.HayDocumentoActivo());
    texto::Document& d = a.ActiveDocument();
    EXPECT_EQ(d.Name(), "ARCHIVO CON CAMBIOS.docx");
    EXPECT_EQ(fs::path(d.Path()), respaldos);
    EXPECT_TRUE(d.HasPassword());
    EXPECT_NE(d.Content().Text().find("Revisado tras guardar"), std::string::npos);
    host.TerminaHost();
}

}  // namespace

namespace {

// The editor's AutoCorrect replacement table, as its profile keeps it once
// the candidate's entry is added, is the list the model has at grading: in
// the editor's order, accents and case as typed.
TEST(InteropWordAjustes, LaTablaDeAutocorreccionDelEditorEsLaDelModelo) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    editor::OpcionesSesion o;
    o.sinPantalla = true;
    motor::SesionLibreOffice s(o);
    texto::Application app;
    motor::word::ModeloTexto::TomaAjustes(app, s);
    for (long i = 1; i <= app.AutoCorrect.Entries.Count(); ++i)
        EXPECT_NE(UCase(app.AutoCorrect.Entries.Item(i).Name), "ANDA");

    // The language's list as the editor writes it: a copy of the shipped
    // list with the new entry, in the profile's AutoCorrect folder.
    ASSERT_TRUE(soporte::EscribeAutocorreccion(s.Editor().Perfil(),
                                               {{"amd", "and"}, {"anda", "Asociación Nacional de Artistas"}}));

    motor::word::ModeloTexto::TomaAjustes(app, s);
    ASSERT_EQ(app.AutoCorrect.Entries.Count(), 2);
    EXPECT_EQ(app.AutoCorrect.Entries.Item(1).Name, "amd");
    EXPECT_EQ(app.AutoCorrect.Entries.Item(2).Name, "anda");
    EXPECT_EQ(app.AutoCorrect.Entries.Item(2).Value, "Asociación Nacional de Artistas");
    s.Termina();
}

}  // namespace
