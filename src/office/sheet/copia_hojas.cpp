// Copying worksheets, within a workbook or into another one. The copy is
// the sheet's XML with what hangs on relationships (drawings, tables, notes,
// links) left out; between workbooks, cell styles and the formats of
// conditional rules are carried into the target's style sheet and shared
// strings become inline strings of the copy.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

namespace {

// Text and comment nodes are skipped, so the count attribute matches the real entries of the list
// even when the XML is indented.
void Contar(pugi::xml_node n) {
    long k = 0;
    for (auto h = n.first_child(); h; h = h.next_sibling())
        if (h.type() == pugi::node_element) ++k;
    PonerAtributo(n, "count", k);
}

// Carries styles of workbook `de` into workbook `a`, each one once.
class Importador {
public:
    Importador(Workbook& de, Workbook& a) : de_(de), a_(a) {}

    // Maps a cell format index of `de_` to its index in `a_`. Within one workbook the index is
    // returned as it is. Otherwise the first request copies the format and later ones answer from
    // `xfs_`, so a thousand cells sharing index 5 add one entry. An index that `de_` does not have
    // becomes 0 and is not remembered.
    long Xf(long xf) {
        if (&de_ == &a_) return xf;
        if (auto it = xfs_.find(xf); it != xfs_.end()) return it->second;
        auto& eo = de_.Estilo();
        auto& ed = a_.Estilo();
        auto x = eo.Xf(xf);
        if (!x) return 0;
        // The font, fill, border and number format ids inside the copied xf still count in the
        // source's lists, so each is carried first and its new id then replaces the old one.
        const long fuente = Copia(ed.fonts, ed.fuentes, eo.FuenteDe(xf));
        const long relleno = Copia(ed.fills, ed.rellenos, eo.RellenoDe(xf));
        const long borde = Copia(ed.borders, ed.bordes, eo.BordeDe(xf));
        const long formato = ed.IdDeFormato(eo.FormatoDe(xf));
        auto n = ed.cellXfs.append_copy(x);
        PonerAtributo(n, "fontId", fuente);
        PonerAtributo(n, "fillId", relleno);
        PonerAtributo(n, "borderId", borde);
        PonerAtributo(n, "numFmtId", formato);
        // The parent cell style is not carried over, so its old index would point at some
        // unrelated style here; the copy hangs on entry 0.
        PonerAtributo(n, "xfId", 0);
        // `xfs` must stay parallel to the children of `cellXfs`, because the new index is read
        // from its size: with 12 formats before, the copy is number 12.
        ed.xfs.push_back(n);
        Contar(ed.cellXfs);
        ed.Olvidar();
        const long id = static_cast<long>(ed.xfs.size() - 1);
        xfs_[xf] = id;
        return id;
    }

    // A differential format (conditional rules) of `de` as one of `a`.
    long Dxf(long id) {
        if (&de_ == &a_) return id;
        if (auto it = dxfs_.find(id); it != dxfs_.end()) return it->second;
        auto origen = de_.Estilo().raiz.child("dxfs");
        pugi::xml_node dxf;
        long k = 0;
        // A dxf has no id of its own; a rule names it by its position, counted from 0.
        for (auto d : origen.children("dxf")) {
            if (k++ == id) {
                dxf = d;
                break;
            }
        }
        auto raiz = a_.Estilo().raiz;
        auto destino = HijoEnOrden(raiz, "dxfs", OrdenEstilos());
        // The entries are counted before the append, so the count is the index that the new one
        // receives: 3 existing ones are 0 to 2, and the next is 3.
        long nuevo = 0;
        for (auto d : destino.children("dxf")) {
            (void)d;
            ++nuevo;
        }
        // When the source has no such format an empty one is added, so the index handed back still
        // names an entry and the rule gets no formatting from another rule.
        if (dxf) destino.append_copy(dxf);
        else destino.append_child("dxf");
        Contar(destino);
        dxfs_[id] = nuevo;
        return nuevo;
    }

private:
    // Appends to the XML list and to its vector together, which keeps their positions equal; the
    // returned index depends on that. A missing source node yields 0, the first entry of the
    // target.
    static long Copia(pugi::xml_node padre, std::vector<pugi::xml_node>& lista, pugi::xml_node origen) {
        if (!origen) return 0;
        lista.push_back(padre.append_copy(origen));
        Contar(padre);
        return static_cast<long>(lista.size() - 1);
    }

    Workbook& de_;
    Workbook& a_;
    std::map<long, long> xfs_, dxfs_;
};

// Elements of a worksheet that point at other parts through relationships.
const std::set<std::string_view>& ConRelaciones() {
    // The r:id values inside these elements are resolved against the relationships of the sheet's
    // own part. The copy gets none of those, so the elements would point at nothing.
    static const std::set<std::string_view> s = {"drawing",     "legacyDrawing", "legacyDrawingHF", "picture",
                                                 "oleObjects",  "controls",      "tableParts",      "hyperlinks",
                                                 "webPublishItems", "extLst"};
    return s;
}

// Returns the base name if no sheet has it, ignoring case, and otherwise tries numbers from 2 up.
// A base that already ends in a number gets another one: with "Hoja (2)" taken, the next try is
// "Hoja (2) (2)".
std::string NombreLibre(Workbook& libro, const std::string& base) {
    auto tomado = [&](const std::string& n) {
        for (auto& h : libro.ListaDeHojas())
            if (IgualSinCaso(h->Name(), n)) return true;
        return false;
    };
    if (!tomado(base)) return base;
    for (long k = 2;; ++k) {
        std::string sufijo = " (" + std::to_string(k) + ")";
        // The suffix is kept whole and the base gives way to stay within 31: " (2)" leaves 27 for
        // the base, " (10)" leaves 26.
        std::string n = base.substr(0, 31 - sufijo.size()) + sufijo;
        if (!tomado(n)) return n;
    }
}

}  // namespace

Worksheet& Worksheet::Copy(Worksheet* antes, Worksheet* despues) {
    if (!antes && !despues)
        Falla(438, "El objeto no admite esta propiedad o método: la copia a un libro nuevo no está disponible.");
    if (esGrafico_) Falla(err::DefinidoPorAplicacion, "La hoja de gráfico no se puede copiar.");
    // With both given, `antes` decides the target workbook.
    Workbook& destino = antes ? antes->Parent() : despues->Parent();
    // Chosen before the new sheet is added, so that the name Add gives it cannot count as taken.
    const std::string nombre = NombreLibre(destino, Name());
    Importador estilos(*libro_, destino);
    Worksheet& nueva = destino.Sheets().Add(antes, despues);
    nueva.entrada_.attribute("name").set_value(nombre.c_str());
    if (Visible() != xlSheetVisible) nueva.Visible(Visible());

    auto origen = Xml().document_element();
    auto raiz = nueva.Xml().document_element();
    // Tells whether sheetData has gone by. What precedes it in the source goes before the new
    // sheet's data node and what follows goes to the end, so the copied elements keep their
    // relative order.
    bool pasado = false;
    for (auto n = origen.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        std::string_view nombreNodo = n.name();
        if (nombreNodo == "sheetData") {
            pasado = true;
            // Rows are added under the data node the new sheet already has, instead of replacing
            // it, so `datos` keeps pointing at the node in use.
            for (auto row : n.children("row")) nueva.Doc().datos.append_copy(row);
            continue;
        }
        if (ConRelaciones().count(nombreNodo)) continue;
        if (pasado) raiz.append_copy(n);
        else raiz.insert_copy_before(n, nueva.Doc().datos);
    }
    // The copy is not the selected tab; the page setup loses its printer part.
    for (auto v : raiz.child("sheetViews").children("sheetView")) v.remove_attribute("tabSelected");
    raiz.child("pageSetup").remove_attribute("r:id");

    const bool otroLibro = libro_ != &destino;
    for (auto row : nueva.Doc().datos.children("row")) {
        // All rows and cells pass through the importer; within one workbook it hands back the same
        // index and nothing changes.
        if (auto s = row.attribute("s")) s.set_value(estilos.Xf(s.as_int()));
        for (auto c : row.children("c")) {
            if (auto s = c.attribute("s")) s.set_value(estilos.Xf(s.as_int()));
            auto t = c.attribute("t");
            // A cell of type s holds only an index into its workbook's shared strings. Within the
            // same workbook that index stays good, but in another it would pick a different text,
            // so the text itself is written into the cell.
            if (otroLibro && t && std::string_view(t.as_string()) == "s") {
                const std::string texto = libro_->TextoCompartido(c.child("v").text().as_int());
                c.remove_child("v");
                t.set_value("inlineStr");
                auto tt = c.append_child("is").append_child("t");
                // Without this attribute a reader may drop leading and trailing spaces of the
                // text.
                tt.append_attribute("xml:space") = "preserve";
                tt.text().set(texto.c_str());
            }
        }
    }
    // Columns share the map used for the cells, so a format already carried for a cell is not
    // copied again for its column.
    for (auto col : raiz.child("cols").children("col"))
        if (auto s = col.attribute("style")) s.set_value(estilos.Xf(s.as_int()));
    for (auto cf : raiz.children("conditionalFormatting"))
        for (auto regla : cf.children("cfRule"))
            if (auto d = regla.attribute("dxfId")) d.set_value(estilos.Dxf(d.as_int()));

    // The rows went in as plain XML, past the sheet's own cell methods, so this has to come after
    // the last of them is in place.
    nueva.Indexar();
    destino.MarcarCambiado();
    return nueva;
}

void Sheets::Copy(const std::vector<std::string>& nombres, Worksheet* antes, Worksheet* despues) {
    std::vector<Worksheet*> grupo;
    // The names are resolved before anything is copied, while the tabs are still as the caller saw
    // them.
    for (const auto& n : nombres) grupo.push_back(&Item(std::string_view(n)));
    // The group's order is that of the tabs, not of `nombres`: asking for "C" and "A" places A
    // first.
    std::sort(grupo.begin(), grupo.end(), [](Worksheet* a, Worksheet* b) { return a->Index() < b->Index(); });
    // Placed one after the other, keeping the group's order.
    Worksheet* previa = nullptr;
    for (Worksheet* h : grupo) {
        // Only the first copy uses the caller's position; each later one goes behind the copy
        // before it. Every call has its own importer, so a style used by two of the sheets is
        // carried once for each.
        previa = previa ? &h->Copy(nullptr, previa) : &h->Copy(antes, despues);
    }
}

}  // namespace tervoxa::hoja
