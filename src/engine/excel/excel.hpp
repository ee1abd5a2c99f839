#pragma once
// hojalen's host adapter: how the exercise window drives the spreadsheet.
//
// The host object (goAplicacion) is the spreadsheet model (office/sheet); one
// new instance per item. The scenario workbook is written from the program's
// resources into the candidate's documents folder as "TERVOXA.XLS", opened,
// prepared for its item and, unless its preparation says otherwise,
// converted to "TERVOXA.XLSX" (preparacion.hpp).
// The editor, the windows and the live-document sync are the shared host's
// (engine/host_editor.hpp); this adapter binds it to the workbook model.
//
//   motor::ServiciosHost s;
//   s.MSOPolicies = ...; s.escritorio = pantalla; s.AbreEditor = ...;
//   auto host = std::make_shared<excel::HostExcel>(ctx, s);
//   servicios->host = host;
//   // a grader: dynamic_cast<excel::HostExcel&>(motor.Host()).Aplicacion()
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexto.hpp"
#include "engine/host_editor.hpp"
#include "engine/motor.hpp"
#include "office/sheet/modelo.hpp"

namespace tervoxa::motor::excel {

inline constexpr std::string_view kEscenario = "TERVOXA.XLS";
inline constexpr std::string_view kEscenarioX = "TERVOXA.XLSX";
inline constexpr std::string_view kCarpetaRespaldos = "C:\\RespaldosTQS";
inline constexpr std::string_view kClaveInfoUsuario =
    "HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\Common\\UserInfo";
inline constexpr std::string_view kEstiloTabla = "TableStyleMedium2";
inline constexpr int kAuxiliarRespaldo = 302;        // AUXILIARES resource of item 67

// Items whose scenario the engine never saves before grading.
bool SinGuardarAntesDeCalificar(std::int16_t id);
// Scenario names for which any workbook the candidate left last is graded.
bool AceptaOtroNombre(std::string_view archivo);

// ------------------------------------------------------------- the model
// The workbook model as the shared host sees it (motor::ModeloEditor).
struct ModeloHojas {
    using Aplicacion = hoja::Application;
    using Documento = hoja::Workbook;
    static constexpr std::string_view kExtensionCopia = ".xlsx";

    static std::vector<hoja::Workbook*> Documentos(hoja::Application& a);
    static hoja::Workbook* Activo(hoja::Application& a);
    static hoja::Workbook& DocumentoActivo(hoja::Application& a) { return a.ActiveWorkbook(); }
    static hoja::Workbook& Abre(hoja::Application& a, const std::filesystem::path& ruta, std::string_view bytes) {
        return a.Workbooks().Open(ruta, bytes);
    }
    static std::filesystem::path Ruta(const hoja::Workbook& l) { return l.FullName(); }
    static std::string Nombre(const hoja::Workbook& l) { return l.Name(); }
    static bool Guardado(const hoja::Workbook& l) { return l.Saved(); }
    static void Guardado(hoja::Workbook& l, bool v) { l.Saved(v); }
    static void Guarda(hoja::Workbook& l) { l.Save(); }
    static void Cierra(hoja::Workbook& l, const Variant& guardar) { l.Close(guardar); }
    static void Activa(hoja::Workbook& l) { l.Activate(); }
    static void Muestra(hoja::Application& a) { a.Visible = true; }
    static void Sal(hoja::Application& a) { a.Quit(); }
    // The settings of AjustesHoja() that the editor keeps (UserName,
    // SheetsInNewWorkbook and the AutoRecover settings).
    static void TomaAjustes(hoja::Application& a, SesionDocumentos& s);
};

// An application setting of the spreadsheet host that graders read, by the
// name the editor session and grade-item give it.
struct AjusteHoja {
    std::string_view nombre;
    std::string_view descripcion;
    // Read from the editor when a scenario opens.
    bool delEditor;
    void (*pon)(hoja::Application& a, const Variant& valor);
};
std::span<const AjusteHoja> AjustesHoja();
// Puts the setting `nombre` into `a` from its text (numbers and true/false
// as the runtime converts them); false for a name that is not a setting or
// a value that does not convert.
bool PonAjusteHoja(hoja::Application& a, std::string_view nombre, const std::string& valor);

// ------------------------------------------------------------ the adapter
class HostExcel final : public HostEditor<ModeloHojas> {
public:
    HostExcel(Contexto& ctx, ServiciosHost servicios);

    // ---- what the item flow calls (the rest is the shared host's)
    void AbreAplicacion() override { AbreExcel(); }
    void AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    bool ValidaEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;
    void AbreOriginal(std::int16_t id, std::int16_t incisos, const std::string& nombre) override;
    bool HayCambios(std::int16_t id, std::int16_t incisos, const std::string& archivo) override;

    // ---- the spreadsheet program's own operations
    // The host starter: wait settings, a new host instance, 1000 ms.
    void AbreExcel();

    // goAplicacion; 91 when it is not set.
    hoja::Application& Aplicacion() { return App(); }
    // Application settings the model does not keep.
    bool ShowDevTools = true;
    bool DisplayRecentFiles = true;

    // The settings the engine notes when a scenario opens, as the host has
    // them now. 91 without a host object.
    AjustesHost AjustesActuales();
    // The application settings a scenario opening leaves for the candidate
    // (after noting them): autorecovery off, the formula bar shown, no
    // developer tools, no recent files.
    void AjustesDeApertura();

private:
    void Prepara(std::int16_t id, bool original);
    std::int16_t RecursoDe(std::int16_t id, std::string_view archivo) const;
};

}  // namespace tervoxa::motor::excel
