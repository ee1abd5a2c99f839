/*
 * Alters an item's open scenario, and for some items the task text, registry or disk around it,
 * through small functions kept in a constant table sorted by item id. Prepara and
 * ConvierteEscenario both find their entry with PreparacionDe, a binary search that depends on
 * that order. Many steps act on the current selection or active sheet, so the scenario must be
 * active on entry and the order of selects matters. Functions that test `original` leave the
 * graders' pristine copy unchanged; the others run on it too.
 */
#include "engine/excel/preparacion.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/archivos_programa.hpp"
#include "core/registro/cqueryreg.hpp"
#include "engine/excel/excel.hpp"
#include "office/sheet/tablas.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::motor::excel {

namespace {

// A file of the candidate's documents folder.
std::string EnDocumentos(const Contexto& ctx, std::string_view nombre) {
    return ctx.gsMisDocumentos + "\\" + std::string(nombre);
}

// The last argument asks for the transposition, the one before it keeps blank cells in the paste.
// It pastes at the current selection, so callers copy first and then select the target.
void PegaTranspuesto(hoja::Application& a) { a.Selection().PasteSpecial(hoja::xlPasteAll, hoja::xlNone, false, true); }

void EstiloTabla(hoja::Application& a, std::string_view tabla) {
    a.ActiveSheet().ListObjects().Item(tabla).TableStyle(kEstiloTabla);
}

// K5 copied transposed to K6, then emptied.
void Item4(const Preparando& p) {
    if (p.original) return;
    hoja::Application& a = p.app;
    a.Sheets().Item(1).Select();
    a.Range("K5").Select();
    a.Selection().Copy();
    a.Range("K6").Select();
    PegaTranspuesto(a);
    a.Range("K5").Value(Variant(std::string()));
}

// A sheet added at the end; the statistics pasted transposed into Hoja1,
// which is then hidden.
void Item7(const Preparando& p) {
    hoja::Application& a = p.app;
    hoja::Sheets hojas = a.Sheets();
    // Sheets count from 1, so Item(Count()) is the last one: with three sheets the new one goes
    // after the third.
    hojas.Add(nullptr, &hojas.Item(hojas.Count()));
    a.Sheets().Item("Estadisticas de vehículos").Select();
    a.Range("B5:F14").Select();
    a.Selection().Copy();
    a.Sheets().Item("Hoja1").Select();
    a.Range("B9").Select();
    // The 10 rows by 5 columns of B5:F14 turn into 5 rows by 10 columns, filling B9:K13.
    PegaTranspuesto(a);
    // Hoja1 is still the selected sheet here; after the next Select this loop would hide the
    // statistics instead.
    for (hoja::Worksheet* h : a.ActiveWindow().SelectedSheets()) h->Visible(false);
    a.Sheets().Item("Estadisticas de vehículos").Select();
    a.Range("A1").Select();
    a.CutCopyMode(false);
}

// Sheet Nomina renamed Nómina.
void Item18(const Preparando& p) {
    if (p.original) return;
    p.app.Sheets().Item("Nomina").Select();
    p.app.ActiveSheet().Name("Nómina");
}

// The task text: ALCANZADOS becomes ALCANZADO.
void Item33(const Preparando& p) {
    // Runs without an exercise window have no task text to change.
    if (p.original || p.motor == nullptr) return;
    p.motor->INST().Text = Replace(p.motor->INST().Text, "ALCANZADOS", "ALCANZADO");
}

// Tab colours 51 and 35 on sheets 1 and 2.
void Item41(const Preparando& p) {
    p.app.ActiveWorkbook().Sheets().Item(1).Tab().ColorIndex(51);
    p.app.ActiveWorkbook().Sheets().Item(2).Tab().ColorIndex(35);
}

// The backup workbook written, converted and open beside the scenario,
// which stays active.
void Item67(const Preparando& p) {
    hoja::Application& a = p.app;
    const std::string respaldo = EnDocumentos(p.ctx, "RESPALDO.XLS");
    GeneraRecursos(p.ctx, kAuxiliarRespaldo, respaldo);
    hoja::Workbook& r = a.Workbooks().Open(archivos::Mapea(respaldo));
    r.SaveAs(archivos::Mapea(EnDocumentos(p.ctx, "RESPALDO.XLSX")), hoja::xlOpenXMLWorkbook);
    r.Close();
    a.Workbooks().Open(archivos::Mapea(EnDocumentos(p.ctx, "RESPALDO.XLSX")));
    // The backup was opened last, so the scenario is activated again for whatever acts on the
    // active workbook next.
    a.Workbooks().Item(kEscenario).Activate();
}

void Item71(const Preparando& p) { EstiloTabla(p.app, "Tabla1"); }

void Item72(const Preparando& p) {
    EstiloTabla(p.app, "Tabla1");
    p.app.ActiveSheet().ListObjects().Item("Tabla1").ShowTableStyleRowStripes(false);
}

// EMPLEADOS styled; the scenario is not converted.
void Item73(const Preparando& p) { EstiloTabla(p.app, "EMPLEADOS"); }

void Item76(const Preparando& p) { EstiloTabla(p.app, "ALUMNOS"); }

// The UserName policy value deleted (the rest of its key stays).
void Item82(const Preparando& p) {
    if (p.original) return;
    cQueryReg reg(p.ctx.Reg());
    reg.DeleteValue(std::string(kClaveInfoUsuario), "UserName");
}

// The backup folder, when it is not there.
void Item84(const Preparando&) {
    if (!archivos::ExisteCarpeta(kCarpetaRespaldos)) archivos::CreaCarpeta(kCarpetaRespaldos);
}

constexpr std::array kTabla{
    PreparacionItem{4, Item4},
    PreparacionItem{7, Item7},
    PreparacionItem{18, Item18},
    PreparacionItem{33, Item33},
    PreparacionItem{41, Item41},
    PreparacionItem{67, Item67},
    PreparacionItem{71, Item71},
    PreparacionItem{72, Item72},
    PreparacionItem{73, Item73, false},
    PreparacionItem{76, Item76},
    PreparacionItem{82, Item82},
    PreparacionItem{84, Item84},
};
// Compares each id with the one before it; `>=` rejects a repeated id as well as a misplaced one.
constexpr bool EnOrden() {
    for (std::size_t i = 1; i < kTabla.size(); ++i)
        if (kTabla[i - 1].id >= kTabla[i].id) return false;
    return true;
}
static_assert(EnOrden(), "the preparations are kept in strictly ascending id order, one entry per item");

}  // namespace

std::span<const PreparacionItem> Preparaciones() { return kTabla; }

const PreparacionItem* PreparacionDe(std::int16_t id) {
    // Finds the first entry whose id is not below `id`, which may belong to another item: 70 lands
    // on 71 and gives null, and 85 reaches the end, which is tested before the entry is read.
    const auto it = std::ranges::lower_bound(kTabla, id, {}, &PreparacionItem::id);
    return it != kTabla.end() && it->id == id ? &*it : nullptr;
}

void Prepara(std::int16_t id, const Preparando& p) {
    if (const PreparacionItem* e = PreparacionDe(id)) e->prepara(p);
}

bool ConvierteEscenario(std::int16_t id) {
    const PreparacionItem* e = PreparacionDe(id);
    // Item 73 gives false; item 5, without an entry, gives true.
    return e == nullptr || e->convierte;
}

}  // namespace tervoxa::motor::excel
