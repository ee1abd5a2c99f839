/*
 * Opens, checks and saves the spreadsheet workbook of one exercise item, and carries application
 * settings between the live editor and the workbook model. Opening a scenario writes a resource to
 * disk, loads and prepares it, converts it if its item asks for that, then joins the editor
 * session and notes its settings before changing some of them. Validation later synchronises with
 * the editor and looks for that scenario among the open workbooks. The pristine copy goes through
 * the same write, open, prepare and convert steps under another name. The steps lean on the
 * model's active workbook, so their order matters.
 */
#include "engine/excel/excel.hpp"

#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "engine/excel/preparacion.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/tiempos.hpp"

namespace tervoxa::motor::excel {

bool SinGuardarAntesDeCalificar(std::int16_t id) { return id == 9 || id == 73 || id == 85; }

// Takes the scenario name, not a workbook's. Case is ignored but the whole name must match:
// "ec07q08" is accepted, "EC07Q08.XLS" is not.
bool AceptaOtroNombre(std::string_view archivo) {
    const std::string n = UCase(archivo);
    return n == "EC07Q08" || n == "EC07Q17" || n == "EC07Q54";
}

HostExcel::HostExcel(Contexto& ctx, ServiciosHost servicios) : HostEditor(ctx, std::move(servicios)) {}

// ------------------------------------------------------------- model ---
std::vector<hoja::Workbook*> ModeloHojas::Documentos(hoja::Application& a) {
    // The pointers are borrowed from the application's own list, so one is good only while its
    // workbook stays open.
    std::vector<hoja::Workbook*> r;
    for (auto& l : a.Libros()) r.push_back(l.get());
    return r;
}

hoja::Workbook* ModeloHojas::Activo(hoja::Application& a) {
    return a.HayLibroActivo() ? &a.ActiveWorkbook() : nullptr;
}

void ModeloHojas::TomaAjustes(hoja::Application& a, SesionDocumentos& s) {
    std::vector<const AjusteHoja*> delEditor;
    std::vector<std::string> nombres;
    for (const AjusteHoja& ajuste : AjustesHoja())
        if (ajuste.delEditor) {
            delEditor.push_back(&ajuste);
            nombres.emplace_back(ajuste.nombre);
        }
    // In one request: each one apart would be a round trip to the editor.
    const auto valores = s.LeeAjustes(nombres);
    // Values pair with settings by position, so both vectors must be filled in the same order. A
    // setting the session gives no value for keeps what the model had. A conversion failure leaves
    // this function, unlike in PonAjusteHoja.
    for (std::size_t i = 0; i < delEditor.size() && i < valores.size(); ++i)
        if (valores[i]) delEditor[i]->pon(a, *valores[i]);
}

// Inside the function: the descriptor reads the table while the program's
// statics are being made.
std::span<const AjusteHoja> AjustesHoja() {
    static const AjusteHoja kAjustesHoja[] = {
        {"UserName", "user name of the application (text; item 82)", true,
         [](hoja::Application& a, const Variant& v) { a.UserName = CStr(v); }},
        {"SheetsInNewWorkbook", "sheets in a new workbook (number; item 82)", true,
         [](hoja::Application& a, const Variant& v) { a.SheetsInNewWorkbook = CLng(v); }},
        {"AutoRecover.Path", "folder of the autorecovery files (C:\\... path; item 84)", true,
         [](hoja::Application& a, const Variant& v) { a.AutoRecover.Path = CStr(v); }},
        {"AutoRecover.Time", "autorecovery interval in minutes (number; item 84)", true,
         [](hoja::Application& a, const Variant& v) { a.AutoRecover.Time = CLng(v); }},
        {"AutoRecover.Enabled", "autorecovery switched on (true/false; item 84)", true,
         [](hoja::Application& a, const Variant& v) { a.AutoRecover.Enabled = CBool(v); }},
        // What the editor's view of the workbook shows.
        {"DisplayFormulaBar", "formula bar shown (true/false; item 49)", true,
         [](hoja::Application& a, const Variant& v) { a.DisplayFormulaBar = CBool(v); }},
        {"DisplayCommentIndicator", "comments shown: 1 all, -1 marks only, 0 none (number; item 32)", true,
         [](hoja::Application& a, const Variant& v) { a.DisplayCommentIndicator = CLng(v); }},
    };
    return kAjustesHoja;
}

bool PonAjusteHoja(hoja::Application& a, std::string_view nombre, const std::string& valor) {
    for (const AjusteHoja& ajuste : AjustesHoja()) {
        if (ajuste.nombre != nombre) continue;
        // The name must match exactly, case included. Conversion comes before the assignment, so a
        // text such as "abc" for AutoRecover.Time returns false and leaves the old interval in
        // place.
        try {
            ajuste.pon(a, Variant(valor));
            return true;
        } catch (const ErrorDeEjecucion&) {
            return false;
        }
    }
    return false;
}

// ------------------------------------------------------------ starter ---
void HostExcel::AbreExcel() { ArrancaHost("AbreExcel"); }

// ------------------------------------------------------- preparation ---
void HostExcel::Prepara(std::int16_t id, bool original) {
    // The qualifier is needed: inside the class, plain Prepara would find this member, which hides
    // the namespace function.
    excel::Prepara(id, Preparando{Aplicacion(), ctx_, motor_, original});
}

AjustesHost HostExcel::AjustesActuales() {
    hoja::Application& a = Aplicacion();
    AjustesHost n;
    n.msRutaAutoRecuperacion = a.AutoRecover.Path;
    n.msTiempoAutoRecuperacion = CStr(Variant(a.AutoRecover.Time));
    n.msUsuarioHost = a.UserName;
    n.msHojasLibroNuevo = CStr(Variant(a.SheetsInNewWorkbook));
    return n;
}

// ----------------------------------------------------------- scenario ---
// The resource number of the item's scenario by the program's rule; 0 (no
// resource, logged by GeneraRecursos) when the rule gives none.
std::int16_t HostExcel::RecursoDe(std::int16_t id, std::string_view archivo) const {
    // Without a window the rule receives resource 0. AbreOriginal passes an empty archivo, leaving
    // the rule only the id and the resource to go by.
    const std::int16_t recurso = motor_ != nullptr ? motor_->Recurso() : std::int16_t{0};
    return static_cast<std::int16_t>(EscenarioDe(ctx_.escenarios, id, recurso, archivo).value_or(0));
}

void HostExcel::AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    (void)incisos;
    ctx_.gsProcedimiento = "AbreEscenario";
    Protege(ctx_, kFrmMotor, true, [&] {
        ctx_.forms.DoEvents();
        tiempos::Fase preparacion("preparacion");
        if (s_.MSOPolicies) s_.MSOPolicies();
        ctx_.gsProcedimiento = "AbreEscenario";
        LimpiaCarpetasPersonales(ctx_);
        ctx_.gsProcedimiento = "AbreEscenario";

        const std::string ruta = Ruta(kEscenario);
        GeneraRecursos(ctx_, RecursoDe(id, archivo), ruta);
        ctx_.gsProcedimiento = "AbreEscenario";
        hoja::Application& a = Aplicacion();
        a.Workbooks().Open(archivos::Mapea(ruta));

        Prepara(id, false);

        // Preparation has already run, so its changes go into the converted file. The old workbook
        // is closed and the new one loaded from disk. Items that are not converted stay open as
        // TERVOXA.XLS, which is why ValidaEscenario accepts both names.
        if (ConvierteEscenario(id)) {
            a.ActiveWorkbook().SaveAs(archivos::Mapea(UCase(ruta) + "X"), hoja::xlOpenXMLWorkbook);
            a.ActiveWorkbook().Close();
            a.Workbooks().Open(archivos::Mapea(ruta + "X"));
            a.Workbooks().Item(kEscenarioX).Activate();
        }

        // Ended before the session starts, so the time IniciaSesion takes counts in neither phase.
        preparacion.Termina();
        // With an editor, its own settings are the host's.
        IniciaSesion();
        tiempos::Fase ajustes("ajustes_apertura");
        // Must come before AjustesActuales, so that the values noted for the engine are the
        // editor's and not the model's defaults.
        TomaAjustes();
        if (motor_ != nullptr) motor_->Ajustes() = AjustesActuales();

        a.WindowState = hoja::xlMaximized;
        AjustesDeApertura();
        a.ActiveWindow().Zoom(100);
        ajustes.Termina();
        PonVisible();

        if (s_.CondIni) s_.CondIni();
        ctx_.gsProcedimiento = "AbreEscenario";

        a.ActiveWorkbook().Activate();
        DeshabilitaVentana();
        ColocaEnSuArea();
    });
}

void HostExcel::AjustesDeApertura() {
    hoja::Application& a = Aplicacion();
    // Has to run after TomaAjustes, which would otherwise put the editor's own autorecovery and
    // formula bar values back. Autorecovery is also switched off in the editor when a session
    // exists; the other settings change only on this side.
    a.AutoRecover.Enabled = false;
    if (sesion_) sesion_->PonAjuste("AutoRecover.Enabled", Variant(false));
    a.DisplayFormulaBar = true;
    ShowDevTools = false;
    DisplayRecentFiles = false;
}

bool HostExcel::ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    bool ok = false;
    ctx_.gsProcedimiento = "ValidaEscenario";
    Protege(ctx_, kFrmMotor, false, [&] {
        hoja::Application& a = Aplicacion();
        Sincroniza();
        // Nothing is left to grade, so the scenario is opened afresh and the answer is false.
        if (a.Workbooks().Count() == 0) {
            ok = false;
            AbreEscenario(id, incisos, archivo);
            return;
        }
        const bool guardar = !SinGuardarAntesDeCalificar(id);
        // Saves whichever workbook is active, which need not be the scenario; the scenario is
        // saved again below once activated.
        if (guardar) GuardaActivo();
        // Works back from the last workbook, closing strangers until a scenario turns up. With
        // TERVOXA.XLSX and Libro2 open, Item(2) is Libro2 and is closed; Item(1) then matches and
        // gives true. If none matches, all end up closed and the result is false. Each close must
        // lower Count, or the loop would not end.
        while (a.Workbooks().Count() > 0) {
            hoja::Workbook& ultimo = a.Workbooks().Item(a.Workbooks().Count());
            const std::string nombre = UCase(ultimo.Name());
            if (nombre != kEscenarioX && nombre != kEscenario && !AceptaOtroNombre(archivo)) {
                CierraDocumento(ultimo, Variant(2));
                ok = false;
                continue;
            }
            ok = true;
            ultimo.Activate();
            if (guardar) GuardaActivo();
            return;
        }
    });
    return ok;
}

void HostExcel::AbreOriginal(std::int16_t id, std::int16_t incisos, const std::string& nombre) {
    (void)incisos;
    ctx_.gsProcedimiento = "AbreOriginal";
    Protege(ctx_, kFrmMotor, true, [&] {
        ctx_.forms.DoEvents();
        const std::string ruta = Ruta(nombre + ".xls");
        GeneraRecursos(ctx_, RecursoDe(id, {}), ruta);
        ctx_.gsProcedimiento = "AbreOriginal";
        hoja::Application& a = Aplicacion();
        a.Workbooks().Open(archivos::Mapea(ruta));
        Prepara(id, true);
        // ActiveWorkbook must be the copy just opened, not the candidate's document, or that
        // document would be saved under the copy's name and closed. A nombre of "ORIG" gives
        // "ORIG.xls", then "ORIG.xlsX".
        if (ConvierteEscenario(id)) {
            a.ActiveWorkbook().SaveAs(archivos::Mapea(ruta + "X"), hoja::xlOpenXMLWorkbook);
            a.ActiveWorkbook().Close();
            a.Workbooks().Open(archivos::Mapea(ruta + "X"));
        }
    });
}

bool HostExcel::HayCambios(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    Protege(ctx_, kFrmMotor, false, [&] { AbreOriginal(id, incisos, archivo); });
    return false;
}

}  // namespace tervoxa::motor::excel
