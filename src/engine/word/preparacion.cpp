#include "engine/word/preparacion.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/archivos_programa.hpp"
#include "core/registro/cqueryreg.hpp"
#include "engine/word/word.hpp"
#include "office/text/bloques.hpp"
#include "office/text/seleccion.hpp"
#include "office/text/tablas.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "text/estilo_capturado.hpp"
#include "text/rutinas_tablas.hpp"
#include "text/rutinas_documento.hpp"

namespace tervoxa::motor::word {

namespace {

std::string EnPersonales(const Contexto& ctx, std::string_view nombre) {
    return AppPath(ctx) + "\\Personales\\" + std::string(nombre);
}
std::string EnDocumentos(const Contexto& ctx, std::string_view nombre) {
    return EnPersonales(ctx, "Mis Documentos\\" + std::string(nombre));
}

void CreaSiFalta(const std::string& carpeta) {
    if (!archivos::ExisteCarpeta(carpeta)) archivos::CreaCarpeta(carpeta);
}
void Respaldos(const Contexto& ctx) { CreaSiFalta(AppPath(ctx) + std::string(kCarpetaRespaldos)); }

// The first AutoCorrect entry of that name (in capitals) goes.
void QuitaAutoCorreccion(texto::Application& a, std::string_view nombre) {
    const long n = a.AutoCorrect.Entries.Count();
    for (long i = 1; i <= n; ++i) {
        const texto::AutoCorrectEntries::Entry& e = a.AutoCorrect.Entries.Item(i);
        if (UCase(e.Name) == nombre) {
            a.AutoCorrect.Entries.Delete(std::string(e.Name));
            return;
        }
    }
}

// A template beside the scenario, saved under its bare name as a template
// and closed; the scenario stays open and active behind it.
void PlantillaGuardada(const Preparando& p, std::string_view archivo, int recurso, std::string_view nombre) {
    p.tablas.msRutaAuxiliar = EnPersonales(p.ctx, archivo);
    GeneraRecursos(p.ctx, static_cast<std::int16_t>(recurso), p.tablas.msRutaAuxiliar);
    texto::Document& d = p.app.Documents().Open(archivos::Mapea(p.tablas.msRutaAuxiliar));
    d.SaveAs(archivos::Mapea(EnDocumentos(p.ctx, std::string(nombre) + ".dot")), texto::wdFormatXMLTemplate);
    p.app.ActiveDocument().Close(Variant(false));
}

void RescribeTarea(const Preparando& p, std::string_view de, std::string_view a) {
    if (p.motor == nullptr) return;
    p.motor->INST().Text = Replace(p.motor->INST().Text, de, a);
}

void Item2(const Preparando& p) { QuitaAutoCorreccion(p.app, "ANDA"); }

void Item4(const Preparando& p) {
    p.tablas.msRutaAuxiliar = EnDocumentos(p.ctx, "Revisado.docx");
    GeneraRecursos(p.ctx, 301, p.tablas.msRutaAuxiliar);
}

void Item6(const Preparando& p) { PlantillaGuardada(p, "Calendario.dot", 302, "Calendario"); }

void Item20(const Preparando& p) {
    Respaldos(p.ctx);
    const std::string cambios = AppPath(p.ctx) + std::string(kCarpetaRespaldos) + "\\ARCHIVO CON CAMBIOS.DOCX";
    if (archivos::ExisteArchivo(cambios)) archivos::BorraArchivo(cambios, true);
}

void Item29(const Preparando& p) { Respaldos(p.ctx); }

void Item44(const Preparando& p) { PlantillaGuardada(p, "Triptico.dot", 303, "Triptico"); }

void Item50(const Preparando& p) { GeneraRecursos(p.ctx, 304, EnDocumentos(p.ctx, "Clientes.xls")); }

// A blank document made and closed again (its balloon settings are the
// editor's own, which the model does not keep).
void Item51(const Preparando& p) {
    p.app.Documents().Add();
    p.app.ActiveDocument().Close();
}

void Item56(const Preparando& p) { p.app.Options.ShowReadabilityStatistics = false; }

void Item63(const Preparando& p) { GeneraRecursos(p.ctx, 305, EnDocumentos(p.ctx, "Discos(Ruta-Solar).xls")); }

void Item64(const Preparando& p) { GeneraRecursos(p.ctx, 306, EnDocumentos(p.ctx, "Júpiter-El coloso.pps")); }

// Two copies of the auxiliary document and no document left open.
void Item67(const Preparando& p) {
    Respaldos(p.ctx);
    p.ctx.forms.Sleep(1000);
    p.tablas.gsRutaDocumentos =
        p.app.Options.DefaultFilePath.empty() ? p.ctx.gsMisDocumentos : p.app.Options.DefaultFilePath;
    GeneraRecursos(p.ctx, 307, EnDocumentos(p.ctx, "Visual Studio.rtf"));
    p.ctx.forms.Sleep(1000);
    GeneraRecursos(p.ctx, 307, AppPath(p.ctx) + std::string(kCarpetaRespaldos) + "\\Visual Studio.rtf");
    p.app.ActiveDocument().Close(Variant(false));
}

// Item 71: the building-blocks template is opened and its entries counted;
// the first entry named "DISCO" or filed under "TECNOLOGÍA" (in capitals)
// goes, the template is saved and the word processor restarts without
// documents (the scenario opens again afterwards). With no entry to delete
// the template is closed, saved. No template where the path layer keeps it:
// no entries, nothing to clean, and the item goes on.
void Item71(const Preparando& p) {
    GetOSDirs(p.ctx);
    const std::string ruta = textocal::RutaPlantillaBloques();
    if (!archivos::ExisteArchivo(ruta)) {
        p.tablas.giNumBloques = 0;
        return;
    }
    texto::Document& plantilla = p.app.Documents().Open(archivos::Mapea(ruta));
    texto::BuildingBlockEntries entradas = plantilla.AttachedTemplate().BuildingBlockEntries();
    const long n = entradas.Count();
    p.tablas.giNumBloques = static_cast<std::int16_t>(n);
    for (long i = 1; i <= n; ++i) {
        texto::BuildingBlock e = entradas.Item(i);
        if (UCase(e.Name()) != "DISCO" && UCase(e.Category().Name) != "TECNOLOGÍA") continue;
        e.Delete();
        --p.tablas.giNumBloques;
        // Quitting saves the template's pending changes.
        plantilla.Save();
        p.host.ReiniciaWord();
        return;
    }
    plantilla.Close(Variant(true));
}

// Table 5 as the scenario has it, then in the order the candidate is asked
// for (by the dates of its third column, the heading row kept), then back
// in the order of its first column.
void Item114(const Preparando& p) {
    texto::Document& d = p.app.ActiveDocument();
    textocal::CapturaTabla(d, 5, p.tablas.TablaOriginal);
    d.Tables().Item(5).Select();
    d.Tables().Item(5).Sort(true, 3, texto::wdSortFieldDate);
    textocal::CapturaTabla(d, 5, p.tablas.TablaOrdenada);
    d.Tables().Item(5).Select();
    d.Tables().Item(5).Sort(true, 1, texto::wdSortFieldAlphanumeric);
}

// The phrase removed wherever it occurs.
// The properties the grader compares, as the editor holds the prepared scenario.
void Item102(const Preparando& p) { p.tablas.gsPropiedadesOriginales = textocal::PropiedadesDe(p.app.ActiveDocument()); }

void Item111(const Preparando& p) {
    texto::Find f = p.app.Selection().Find();
    f.ClearFormatting();
    f.Replacement.ClearFormatting();
    f.Text = " del más brillante general que ha dado la historia";
    f.Replacement.Text = "";
    f.Forward = true;
    f.Wrap = texto::wdFindContinue;
    f.Execute(texto::wdReplaceAll);
    p.app.ActiveWindow().VerticalPercentScrolled = 45;
}

// The user-information policy values go; the user as the editor has it is
// noted; the task's misspelt name is mended.
void Item115(const Preparando& p) {
    {
        cQueryReg goReg(p.ctx.Reg());
        goReg.DeleteKey("HKEY_CURRENT_USER\\Software\\Policies\\Microsoft\\Office\\Common\\", "");
    }
    p.tablas.UsuarioOriginal = {p.app.UserName, p.app.UserInitials};
    RescribeTarea(p, "Xavelya", "Xavelia");
}

// The style "Título 2" as the editor holds the scenario, property by
// property in the order the grader compares them, its measures rounded as
// the grader rounds the live style's (text/estilo_capturado.hpp).
void Item118(const Preparando& p) {
    p.tablas.EstiloOriginal = textocal::CapturaEstilo(p.app.ActiveDocument().Styles().Item("Título 2"));
}

void Item119(const Preparando& p) { CreaSiFalta(p.ctx.gsMisDocumentos + "\\Cuentos tradicionales"); }

void Item123(const Preparando& p) { textocal::CapturaTabla(p.app.ActiveDocument(), 4, p.tablas.TablaOriginal); }

void Item129(const Preparando& p) { QuitaAutoCorreccion(p.app, "QW"); }

void Item144(const Preparando& p) { RescribeTarea(p, "A4", "Carta"); }

void Item145(const Preparando& p) {
    p.tablas.msRutaAuxiliar = EnDocumentos(p.ctx, "Reduded b.doc");
    GeneraRecursos(p.ctx, 310, p.tablas.msRutaAuxiliar);
}

constexpr std::array kTabla{
    PreparacionItem{2, Item2},     PreparacionItem{4, Item4},     PreparacionItem{6, Item6},
    PreparacionItem{20, Item20},   PreparacionItem{29, Item29},   PreparacionItem{44, Item44},
    PreparacionItem{50, Item50},   PreparacionItem{51, Item51},   PreparacionItem{56, Item56},
    PreparacionItem{63, Item63},   PreparacionItem{64, Item64},   PreparacionItem{67, Item67},
    PreparacionItem{71, Item71},   PreparacionItem{102, Item102, false, true},
    PreparacionItem{111, Item111, true}, PreparacionItem{114, Item114, true}, PreparacionItem{115, Item115},
    PreparacionItem{118, Item118, false, true}, PreparacionItem{119, Item119}, PreparacionItem{123, Item123},
    PreparacionItem{129, Item129}, PreparacionItem{144, Item144}, PreparacionItem{145, Item145},
};

}  // namespace

std::span<const PreparacionItem> Preparaciones() { return kTabla; }

const PreparacionItem* PreparacionDe(std::int16_t id) {
    const auto it = std::lower_bound(kTabla.begin(), kTabla.end(), id,
                                     [](const PreparacionItem& e, std::int16_t v) { return e.id < v; });
    return it != kTabla.end() && it->id == id ? &*it : nullptr;
}

void Prepara(std::int16_t id, const Preparando& p) {
    const PreparacionItem* e = PreparacionDe(id);
    if (e == nullptr || (p.original && !e->enOriginal) || e->enElEditor) return;
    e->prepara(p);
}

bool PreparaEnElEditor(std::int16_t id, const Preparando& p) {
    const PreparacionItem* e = PreparacionDe(id);
    if (e == nullptr || !e->enElEditor) return false;
    e->prepara(p);
    return true;
}

}  // namespace tervoxa::motor::word
