#include "engine/word/textalen.hpp"

#include "engine/word/word.hpp"
#include "text/calificador.hpp"

namespace tervoxa::motor::word {

namespace {

// The document model as host, with the editor where the candidate works
// when the entorno asks for it; the graders read the document through the
// adapter's host object and share the form's tables with its preparation.
PiezasPrograma Piezas(Contexto& ctx, const EntornoHost& entorno) {
    auto tablas = std::make_shared<textocal::TablasForma>();
    ServiciosHost se;
    se.MSOPolicies = entorno.MSOPolicies;
    se.escritorio = entorno.escritorio;
    if (entorno.conEditor) PonEditorDelPrograma(se, ctx, OpcionesEditor(ctx), std::string(ModeloTexto::kExtensionCopia));
    auto host = std::make_shared<HostWord>(ctx, std::move(se), tablas);
    auto proveedor = [h = host.get()] { return h->goAplicacion(); };
    PiezasPrograma p;
    p.host = host;
    for (auto& c : textocal::CreaCalificadores(ctx, tablas, proveedor)) p.calificadores.push_back(c);
    p.HostPresente = [host] { return host->HostPresente(); };
    p.TerminaHost = [host] { host->TerminaHost(); };
    // The document as the candidate left it, where the scenario opening left
    // the graders' paths.
    p.AbreDocumento = [h = host.get()](const std::filesystem::path& ruta) {
        h->Aplicacion().Documents().Open(ruta).Activate();
        textocal::TablasForma& t = h->Tablas();
        if (t.msRutaEscenario.empty()) t.msRutaEscenario = ruta.string();
        if (t.gsRutaDocumentos.empty()) t.gsRutaDocumentos = ruta.parent_path().string();
        CargaListasEjercicio(t);
    };
    p.PreparaReactivo = [h = host.get()](std::int16_t id, std::int16_t incisos, const std::string& archivo) {
        h->AbreEscenario(id, incisos, archivo);
        texto::Application& a = h->Aplicacion();
        while (a.Documents().Count() > 0) a.Documents().Item(1).Close(Variant(false));
    };
    p.NombreDelEscenario = [](std::int16_t id, const std::string& archivo) {
        return (id == kItemRecursoFijo ? std::string(kNombreItem107) : archivo) + std::string(kExtensionEscenario);
    };
    p.GuardaActivoComo = [h = host.get()](const std::filesystem::path& ruta) {
        texto::Application& app = h->Aplicacion();
        if (!app.HayDocumentoActivo()) return false;
        app.ActiveDocument().SaveAs(ruta, texto::wdFormatXMLDocument);
        return true;
    };
    p.AjustesActuales = [h = host.get()] {
        AjustesHost n;
        n.msUsuarioHost = h->Aplicacion().UserName;
        return n;
    };
    p.PonAjuste = [h = host.get()](std::string_view nombre, const std::string& valor) {
        return PonAjusteTexto(h->Aplicacion(), nombre, valor);
    };
    return p;
}

}  // namespace

// The word processor's draw never takes item 67; its items carry their
// scenario selector; the curtain goes as the draw begins and is left to close
// by itself after an evaluation; a restart ends the host without closing the
// documents; the cancel closes them before the host quits.
const Programa& Textalen() {
    static const Programa p{
        .host = HostTextalen(),
        .claseAutomatizacion = "Word.Application",
        .rangos = {{1, 50, std::string(textocal::kNombreCalificador1)},
                   {51, 100, std::string(textocal::kNombreCalificador2)},
                   {101, 150, std::string(textocal::kNombreCalificador3)}},
        .flujo = {.fueraDelSorteo = {67},
                  .soloConEscenario = true,
                  .conRecurso = true,
                  .cortinaFueraAlCargar = false,
                  .cortinaFueraAlSortear = true,
                  .cortinaFueraTrasCargar = false,
                  .disposicionAntesDelSorteo = false,
                  .blancosAntesDelVoucher = 4,
                  .cortinaAlEvaluar = true,
                  .cortinaFueraTrasEvaluar = false,
                  .reinicioCierraDocumentos = false,
                  .cancelacionCierraDocumentos = true},
        .ajustes = {{"UserName", "the user name of the editor's options (text)"},
                    {"UserInitials", "the user initials of the editor's options (text)"},
                    {"AutoCorrect", "an AutoCorrect entry of the editor: <name>:<replacement> (repeatable)"},
                    {"Seleccion", "the insertion point or selection of the document: <start>,<end> "
                                  "(characters from 0)"}},
        .disposicion = {{"Paginas", "pages of the whole document"},
                        {"PaginaDeParrafo.<n>", "page on which paragraph n (from 1) begins"},
                        {"PaginaDeForma.<n>", "page on which the text of floating shape n (from 1) ends"},
                        {"ParrafoDeLinea.<n>", "paragraph (from 1) that holds line n of the document"}},
        .piezas = Piezas,
        .pruebas = {}};
    return p;
}

}  // namespace tervoxa::motor::word
