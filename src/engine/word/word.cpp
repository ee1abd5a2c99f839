#include "engine/word/word.hpp"

#include <algorithm>
#include <optional>

#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "core/registro/cqueryreg.hpp"
#include "engine/word/preparacion.hpp"
#include "office/editor/maqueta_editor.hpp"
#include "office/text/posiciones_editor.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa::motor::word {

bool SinReapertura(std::int16_t id) { return id == 6 || id == 44 || id == 67; }

HostWord::HostWord(Contexto& ctx, ServiciosHost servicios, std::shared_ptr<textocal::TablasForma> tablas)
    : HostEditor(ctx, std::move(servicios)), tablas_(std::move(tablas)) {
    if (!tablas_) tablas_ = std::make_shared<textocal::TablasForma>();
}

// ------------------------------------------------------------- model ---
std::vector<texto::Document*> ModeloTexto::Documentos(texto::Application& a) {
    std::vector<texto::Document*> r;
    texto::Documents docs = a.Documents();
    for (long i = docs.Count(); i >= 1; --i) r.push_back(&docs.Item(i));
    return r;
}

void ModeloTexto::TomaAjustes(texto::Application& a, SesionDocumentos& s) {
    if (auto v = s.LeeAjuste("UserName")) a.UserName = CStr(*v);
    // The initials are an option of the word processor's own.
    std::optional<Variant> iniciales = s.LeeAjuste("UserInitials");
    if (!iniciales)
        if (auto* lo = dynamic_cast<SesionLibreOffice*>(&s)) iniciales = lo->Editor().LeeAjusteTexto("UserInitials");
    if (iniciales) a.UserInitials = CStr(*iniciales);
    // The AutoCorrect replacement table is the editor's: it replaces the
    // model's list ("name<TAB>replacement" lines).
    if (auto* lo = dynamic_cast<SesionLibreOffice*>(&s)) {
        if (std::optional<Variant> tabla = lo->Editor().LeeAjusteTexto("AutoCorrect")) {
            std::vector<texto::AutoCorrectEntries::Entry> entradas;
            const std::string texto = CStr(*tabla);
            for (std::size_t i = 0; i < texto.size();) {
                std::size_t fin = texto.find('\n', i);
                if (fin == std::string::npos) fin = texto.size();
                const std::string linea = texto.substr(i, fin - i);
                const std::size_t tab = linea.find('\t');
                if (tab != std::string::npos && tab > 0) entradas.push_back({linea.substr(0, tab), linea.substr(tab + 1)});
                i = fin + 1;
            }
            a.AutoCorrect.Entries = texto::AutoCorrectEntries(std::move(entradas));
        }
        // The editor's work folder is the documents folder the options name.
        if (std::optional<Variant> trabajo = lo->Editor().LeeAjusteTexto("DefaultFilePath"))
            a.Options.DefaultFilePath = CStr(*trabajo);
    }
}

// ------------------------------------------------------------ starter ---
void HostWord::AbreWord() {
    ArrancaHost("AbreWord");
    ConMaqueta();
}

void HostWord::ReiniciaWord() {
    if (app_) app_->Quit();
    app_ = std::make_unique<texto::Application>();
    ConMaqueta();
    TomaAjustes();
    app_->Visible = true;
}

// Pages and lines are asked of the item's editor as it runs at the time of
// the question; without one (grade-item), of a headless editor started by
// the first such question.
void HostWord::ConMaqueta() {
    if (texto::Application* a = goAplicacion())
        a->FabricaDeMaqueta = editor::FabricaDelEditor([this]() -> editor::SesionEditor* {
            auto* lo = dynamic_cast<SesionLibreOffice*>(Sesion());
            return lo != nullptr ? &lo->Editor() : nullptr;
        });
}

// ---------------------------------------------------- the environment ---
void HostWord::NoRecovery() {
    Protege(ctx_, kFrmMotor, false, [&] {
        cQueryReg goReg(ctx_.Reg());
        goReg.DeleteKey(std::string(kClaveRecuperacion), "");
    });
}

void HostWord::PreparaEntorno(const std::string& sCat, const std::string& sTem) {
    try {
        texto::Document& d = App().ActiveDocument();
        d.BuiltInDocumentProperties(3, kAutor);
        d.BuiltInDocumentProperties(18, sCat);
        d.BuiltInDocumentProperties(5, ctx_.config.avisoLegal + "\r\n" + ctx_.config.direccionWeb);
        d.BuiltInDocumentProperties(21, kAutor);
        d.BuiltInDocumentProperties(4, kPalabrasClave);
        d.BuiltInDocumentProperties(20, ctx_.config.correoSoporte);
        d.BuiltInDocumentProperties(2, sTem);
        d.BuiltInDocumentProperties(1, kTitulo);
        // In the file the editor opens, not only in the model.
        d.Save();
    } catch (const ErrorDeEjecucion&) {
        // The properties written so far stay; nothing is logged.
    }
}

void HostWord::RestWord(std::int16_t id) {
    ctx_.gsProcedimiento = "RestWord";
    Protege(ctx_, kFrmMotor, false, [&] {
        texto::Application& a = App();
        PonVisible();
        if (!SinReapertura(id)) a.ActiveWindow().View.Zoom.Percentage = 100;
        PanelDeTareas = false;
        a.DefaultSaveFormat = "";
        a.ChangeFileOpenDirectory(archivos::Mapea(AppPath(ctx_) + "\\Personales\\Mis Documentos\\"));
        a.DisplayRecentFiles = false;
        ventana_.WindowState = 0;
        ventana_.Top = -3;
        ventana_.Left = -3;
        ventana_.Width = ctx_.giAnchoPantalla + 2;
        ventana_.Height = ctx_.giAltoPantalla * 0.608;
        OpcionesAlEditor();
        if (!SinReapertura(id)) a.ActiveDocument().Activate();
    });
}

// The options RestWord sets that the editor has too, into its profile: new
// texts saved as .docx, no recent documents listed.
void HostWord::OpcionesAlEditor() {
    auto* lo = dynamic_cast<SesionLibreOffice*>(Sesion());
    if (lo == nullptr) return;
    try {
        lo->Editor().PonAjusteTexto("DefaultSaveFormat", Variant(std::string(kFiltroDocx)));
        lo->Editor().PonAjusteTexto("DisplayRecentFiles", Variant(App().DisplayRecentFiles));
    } catch (const ErrorDeEjecucion&) {
        // The editor keeps its own; the item goes on.
    }
}

// The folder the editor's open and save dialogs start in (its work folder)
// is the candidate's Mis Documentos, as RestWord asks of the open folder;
// set before the preparation reads it (item 67).
void HostWord::PonCarpetaDeTrabajo() {
    auto* lo = dynamic_cast<SesionLibreOffice*>(Sesion());
    if (lo == nullptr) return;
    try {
        lo->Editor().PonAjusteTexto("DefaultFilePath",
                                    Variant(archivos::Mapea(AppPath(ctx_) + "\\Personales\\Mis Documentos").string()));
    } catch (const ErrorDeEjecucion&) {
        // The editor's own work folder stays; the item goes on.
    }
}

// ----------------------------------------------------------- scenario ---
// ESCENARIOS 1000 + item below 100, 1100 + the item's selector from 100 on;
// 0 (no resource, logged by GeneraRecursos) when the rule gives none.
std::int16_t HostWord::RecursoDe(std::int16_t id, std::int16_t recurso) const {
    return static_cast<std::int16_t>(EscenarioDe(ctx_.escenarios, id, recurso).value_or(0));
}

void HostWord::Prepara(std::int16_t id, bool original) {
    word::Prepara(id, Preparando{*this, App(), ctx_, motor_, *tablas_, original});
}

void HostWord::AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    (void)incisos;
    ctx_.gsProcedimiento = "AbreEscenario";
    Protege(ctx_, kFrmMotor, true, [&] {
        ctx_.forms.DoEvents();
        LimpiaCarpetasPersonales(ctx_);
        NoRecovery();

        // The window's selector may change here; the caller's name does not.
        std::string nombre = archivo;
        std::int16_t recurso = motor_ != nullptr ? motor_->Recurso() : std::int16_t{0};
        if (id == kItemRecursoFijo) {
            recurso = kRecursoItem107;
            if (motor_ != nullptr) motor_->Recurso() = recurso;
            nombre = kNombreItem107;
        }
        textocal::TablasForma& t = *tablas_;
        t.msRutaEscenario = Ruta(nombre + std::string(kExtensionEscenario));
        GeneraRecursos(ctx_, RecursoDe(id, recurso), t.msRutaEscenario);
        // The editor's options are the model's before the item's preparation
        // reads them (the user of item 115).
        IniciaSesion();
        PonCarpetaDeTrabajo();
        TomaAjustes();
        App().Documents().Open(archivos::Mapea(t.msRutaEscenario));

        if (motor_ != nullptr) {
            const auto [categoria, tema] = motor_->DetallesInciso(id, 1);
            PreparaEntorno(categoria, tema);
        } else {
            PreparaEntorno("", "");
        }
        Prepara(id, false);
        // Item 71's preparation may have put a new instance in its place.
        texto::Application& a = App();

        // The scenario active again. Its conversion to the current format
        // changes nothing in an OOXML file, and its name stays (word.hpp).
        if (!SinReapertura(id)) a.Documents().Open(archivos::Mapea(t.msRutaEscenario));
        NoRecovery();
        if (!SinReapertura(id)) t.gsRutaDocumentos = a.ActiveDocument().Path();

        RestWord(id);
        // The editor holds the scenario now: a snapshot of it as it holds it.
        if (const PreparacionItem* e = PreparacionDe(id); e != nullptr && e->enElEditor) {
            Sincroniza();
            PreparaEnElEditor(id, Preparando{*this, App(), ctx_, motor_, *tablas_, false});
        }
        CargaListasEjercicio(t);
        DeshabilitaVentana();
        ColocaEnSuArea();

        a.Visible = true;
        if (a.HayDocumentoActivo() && !SinReapertura(id)) {
            a.ActiveWindow().View.Zoom.Percentage = 100;
            a.ActiveWindow().View.ShowAll = false;
        }
        PanelDeTareas = false;
        a.DefaultSaveFormat = "";
        a.ChangeFileOpenDirectory(archivos::Mapea(AppPath(ctx_) + "\\Personales\\Mis Documentos\\"));
        a.DisplayRecentFiles = false;
        if (a.HayDocumentoActivo()) a.ActiveWindow().DocumentMap = false;
        if (s_.CondIni) s_.CondIni();
    });
}

// What the candidate left in the editor reaches the model first (a copy of
// every open document; the candidate's files are not saved).
bool HostWord::ValidaEscenario(std::int16_t, std::int16_t, const std::string&) {
    ctx_.gsProcedimiento = "ValidaEscenario";
    Protege(ctx_, kFrmMotor, false, [&] {
        Sincroniza();
        TomaCursor();
    });
    return true;
}

// Where the candidate left the insertion point of the editor's current
// document becomes the selection of the model's active document, its copy
// (items read the words after it). A cursor the model cannot place (in a
// header, a frame, a document whose paragraphs do not pair up) leaves the
// selection at the document's start, where a document opens.
void HostWord::TomaCursor() {
    auto* lo = dynamic_cast<SesionLibreOffice*>(Sesion());
    texto::Application* a = goAplicacion();
    if (lo == nullptr || a == nullptr || !a->HayDocumentoActivo()) return;
    for (const editor::DocumentoEditor& e : lo->Documentos()) {
        if (!e.activo) continue;
        try {
            const editor::CursorMedido c = lo->Editor().CursorTexto(e);
            texto::Document& d = a->ActiveDocument();
            std::vector<std::u32string> textos;
            for (const std::string& p : c.parrafos) textos.push_back(AUtf32(p));
            const auto posicion = [&](const std::optional<std::pair<long, long>>& p) -> std::optional<long> {
                if (!p || p->first < 0) return std::nullopt;
                return texto::PosicionEnLaHistoria(d.Principal(), textos, static_cast<std::size_t>(p->first), p->second);
            };
            const std::optional<long> inicio = posicion(c.inicio), fin = posicion(c.fin);
            if (inicio) d.Seleccion() = {*inicio, fin ? std::max(*inicio, *fin) : *inicio};
        } catch (const ErrorDeEjecucion&) {
            // The selection stays at the start.
        }
        return;
    }
}

void HostWord::AbreOriginal(std::int16_t id, std::int16_t incisos, const std::string& nombre) {
    (void)incisos;
    ctx_.gsProcedimiento = "AbreOriginal";
    Protege(ctx_, kFrmMotor, true, [&] {
        const std::string ruta = Ruta(nombre + std::string(kExtensionEscenario));
        const std::int16_t recurso = id == kItemRecursoFijo ? kRecursoItem107
                                     : motor_ != nullptr    ? motor_->Recurso()
                                                            : std::int16_t{0};
        GeneraRecursos(ctx_, RecursoDe(id, recurso), ruta);
        ctx_.gsProcedimiento = "AbreOriginal";
        App().Documents().Open(archivos::Mapea(ruta));
        Prepara(id, true);
    });
}

bool PonAjusteTexto(texto::Application& a, std::string_view nombre, const std::string& valor) {
    if (nombre == "UserName") {
        a.UserName = valor;
    } else if (nombre == "UserInitials") {
        a.UserInitials = valor;
    } else if (nombre == "AutoCorrect") {
        const auto dos = valor.find(':');
        if (dos == std::string::npos || dos == 0) return false;
        a.AutoCorrect.Entries.Add(valor.substr(0, dos), valor.substr(dos + 1));
    } else if (nombre == "Seleccion") {
        const auto coma = valor.find(',');
        if (coma == std::string::npos || !a.HayDocumentoActivo()) return false;
        try {
            const long inicio = CLng(Variant(valor.substr(0, coma)));
            const long fin = CLng(Variant(valor.substr(coma + 1)));
            if (inicio < 0 || fin < inicio) return false;
            a.ActiveDocument().Seleccion() = {inicio, fin};
        } catch (const ErrorDeEjecucion&) {
            return false;
        }
    } else {
        return false;
    }
    return true;
}

void CargaListasEjercicio(textocal::TablasForma& t) {
    for (std::size_t i = 0; i < kMeses.size(); ++i) t.gsMeses[i] = std::string(kMeses[i]);
}

}  // namespace tervoxa::motor::word
