/*
 * Reads and edits the charts of a workbook directly in their DrawingML parts, keeping no separate
 * chart model: each property is looked up in the XML when asked for and written back there. Chart
 * finds its document through the part name it holds, and hands out series, points, axes, title and
 * legend as light handles over nodes or over a copy of itself. New charts start as a fixed
 * clustered-column skeleton, and the type setter then rebuilds the type element and supplies the
 * axes the skeleton lacks. Embedded charts hang from a drawing on a worksheet, while chart sheets
 * get a sheet, a drawing and a chart part linked by relationships.
 */
#include "office/sheet/graficos.hpp"

#include <algorithm>
#include <cmath>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/referencias_de_libro.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

namespace {
constexpr std::string_view kCtGrafico = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
constexpr std::string_view kCtHojaGrafico = "application/vnd.openxmlformats-officedocument.spreadsheetml.chartsheet+xml";



// One merged sequence covers the series children of different chart types, so the same list places
// "cat" and "val" as well as "xVal" and "yVal". The schema fixes the order of these children, so
// new ones go in through this list instead of being appended. The static local is built on the
// first call, and the returned reference stays valid afterwards.
const std::vector<std::string_view>& OrdenSerie() {
    static const std::vector<std::string_view> o = {"idx", "order", "tx", "spPr", "invertIfNegative", "pictureOptions",
                                                   "marker", "explosion", "dPt", "dLbls", "trendline", "errBars",
                                                   "cat", "val", "xVal", "yVal", "shape", "smooth", "bubbleSize",
                                                   "bubble3D", "extLst"};
    return o;
}

// Sequence for the children of the "chart" element. It lets a title or legend added late still
// land before or after "plotArea" as the schema demands.
const std::vector<std::string_view>& OrdenGrafico() {
    static const std::vector<std::string_view> o = {"title", "autoTitleDeleted", "pivotFmts", "view3D", "floor",
                                                   "sideWall", "backWall", "plotArea", "legend", "plotVisOnly",
                                                   "dispBlanksAs", "showDLblsOverMax", "extLst"};
    return o;
}

// Sequence for axis children, merged across category and value axes. It is used when "scaling" or
// "numFmt" has to be created on an axis that lacks it.
const std::vector<std::string_view>& OrdenEje() {
    static const std::vector<std::string_view> o = {"axId", "scaling", "delete", "axPos", "majorGridlines",
                                                   "minorGridlines", "title", "numFmt", "majorTickMark",
                                                   "minorTickMark", "tickLblPos", "spPr", "txPr", "crossAx",
                                                   "crosses", "crossesAt", "crossBetween", "auto", "lblAlgn",
                                                   "lblOffset", "majorUnit", "minorUnit", "extLst"};
    return o;
}

// Recognises a chart type element by its local name ending in "Chart": "barChart" has 8 letters
// and its last 5 match, while "layout", "catAx" and "valAx" do not. The length test comes first so
// that substr never starts before the beginning of a short name.
bool EsTipoDeGrafico(pugi::xml_node n) {
    auto l = Local(n);
    return l.size() > 5 && l.substr(l.size() - 5) == "Chart";
}

void PonerVal(pugi::xml_node n, std::string_view v) { PonerAtributo(n, "val", v); }

// Cached points of a reference or literal (strRef, numRef, strLit, numLit).
std::vector<Variant> Cache(Workbook& libro, pugi::xml_node datos) {
    // An empty result means there is no data element, or neither cached points nor a range that
    // resolves. Callers rely on that: a series name falls back to "Serie" plus a number, and
    // missing categories are numbered.
    std::vector<Variant> v;
    if (!datos) return v;
    pugi::xml_node ref = HijoL(datos, "strRef") ? HijoL(datos, "strRef") : HijoL(datos, "numRef");
    if (!ref) ref = HijoL(datos, "multiLvlStrRef");
    pugi::xml_node cache;
    bool numeros = false;
    if (ref) {
        cache = HijoL(ref, "strCache");
        if (!cache) {
            cache = HijoL(ref, "numCache");
            // Set only when the numeric cache is the one found, because text caches must keep
            // digits as text: a category "12" in a strCache stays a string.
            numeros = static_cast<bool>(cache);
        }
        if (!cache) {
            // Of multi-level categories only the first level is read, so the result has one value
            // per point and not one per level.
            if (auto ml = HijoL(ref, "multiLvlStrCache")) cache = HijoL(ml, "lvl");
        }
    } else if ((cache = HijoL(datos, "strLit"))) {
    } else if ((cache = HijoL(datos, "numLit"))) {
        numeros = true;
    }
    if (cache) {
        // The declared count sets the length, and points without an entry stay empty. With ptCount
        // 5 and entries for idx 0 and 3, the result has five slots, of which 1, 2 and 4 are empty.
        // A missing count reads as -1 and is replaced by the number of entries.
        long n = HijoL(cache, "ptCount").attribute("val").as_int(-1);
        auto pts = HijosL(cache, "pt");
        if (n < 0) n = static_cast<long>(pts.size());
        // A count beyond any sheet's rows comes from a damaged file: keep the points there are.
        if (n > kMaxFilas) {
            n = 0;
            // The length becomes the highest index plus one, so entries with idx 0 and 9 give 10
            // slots. The cap that follows keeps a wild index from causing a huge allocation.
            for (auto p : pts) n = std::max(n, static_cast<long>(p.attribute("idx").as_int(-1)) + 1);
            n = std::min(n, kMaxFilas);
        }
        v.assign(static_cast<std::size_t>(std::max(0L, n)), Variant());
        for (auto p : pts) {
            long i = p.attribute("idx").as_int(-1);
            // An entry without idx reads as -1 and is dropped, as is one beyond the declared
            // count. Without this test the write below would go outside the vector.
            if (i < 0 || i >= n) continue;
            std::string t = HijoL(p, "v").text().get();
            auto num = TextoANumero(t);
            // A numeric cache can hold text that does not parse as a number, and such an entry is
            // kept as text instead of being lost.
            v[static_cast<std::size_t>(i)] = numeros && num ? Variant(*num) : Variant(t);
        }
        return v;
    }
    if (ref) {
        // Without a cache the values come from the referenced cells themselves, flattened row by
        // row. This path is slower and depends on the current sheet contents, which is why the
        // cache is tried first.
        if (auto r = RangoDeReferencia(libro, nullptr, HijoL(ref, "f").text().get())) {
            for (auto& fila : r->Valores()) {
                for (auto& x : fila) v.push_back(x);
            }
        }
    }
    return v;
}

// Replaces the content of a data element with a reference to the range plus a cache of its present
// values. Emptying the element first matters because it may hold another kind of source, such as a
// literal list, and the schema admits just one. The caller marks the workbook as changed if that
// is needed.
void PonerCacheDeRango(pugi::xml_node datos, const Range& r, const std::string& pc) {
    while (datos.first_child()) datos.remove_child(datos.first_child());
    bool numeros = true;
    std::vector<Variant> vals;
    for (auto& fila : r.Valores()) {
        for (auto& x : fila) {
            vals.push_back(x);
            // One text value turns the whole range into a string reference, since a reference has
            // a single kind of cache. Blanks do not count as text: 2, blank, 5 stays numeric,
            // while "a", 5 becomes strRef.
            if (!x.EsVacio() && !x.EsNumero()) numeros = false;
        }
    }
    auto ref = datos.append_child((pc + (numeros ? "numRef" : "strRef")).c_str());
    ref.append_child((pc + "f").c_str()).text().set((NombreDeHojaEnFormula(r.Worksheet().Name()) + "!" + r.Address()).c_str());
    auto cache = ref.append_child((pc + (numeros ? "numCache" : "strCache")).c_str());
    if (numeros) cache.append_child((pc + "formatCode").c_str()).text().set("General");
    // The count includes blanks although they get no entry. For 2, blank, 5 it is 3 with entries
    // at idx 0 and 2, so Cache restores the gap in its right place.
    cache.append_child((pc + "ptCount").c_str()).append_attribute("val") = static_cast<long>(vals.size());
    for (std::size_t i = 0; i < vals.size(); ++i) {
        if (vals[i].EsVacio()) continue;
        auto pt = cache.append_child((pc + "pt").c_str());
        pt.append_attribute("idx") = static_cast<long>(i);
        pt.append_child((pc + "v").c_str()).text().set(TextoDeValor(vals[i]).c_str());
    }
}
}  // namespace

// ---------------------------------------------------------------- Chart
pugi::xml_node Chart::Xml() const { return hoja_->Parent().Paquete().Xml(parte_).document_element(); }

// Takes the first type element inside the plot area, skipping the layout and the axes. In a
// combined chart the later type elements are not seen here, so callers that need the series of the
// whole chart use SeriesCollection. It raises an error instead of returning a null node, so
// callers can use the result unchecked.
pugi::xml_node Chart::Trazado() const {
    auto pa = HijoL(HijoL(Xml(), "chart"), "plotArea");
    for (auto h = pa.first_child(); h; h = h.next_sibling()) {
        if (h.type() == pugi::node_element && EsTipoDeGrafico(h)) return h;
    }
    Falla(err::DefinidoPorAplicacion, "El gráfico no tiene datos trazados.");
}

std::string Chart::Name() const {
    if (hoja_->EsHojaDeGrafico()) return hoja_->Name();
    // An embedded chart is named by its sheet and its frame: sheet "Ventas" with frame "Gráfico 2"
    // gives "Ventas Gráfico 2". Charts on a chart sheet are built with an empty frame, so the
    // branch above must come first.
    return hoja_->Name() + " " + Shape(*hoja_, marco_, {}).Name();
}

void Chart::Select() const {
    if (hoja_->EsHojaDeGrafico()) {
        hoja_->Select();
        return;
    }
    // An embedded chart is remembered as a pair of sheet and chart part. ActiveChart later
    // compares this pair with the active sheet, so the chart stops counting as active when another
    // sheet is in front.
    hoja_->Aplicacion().ActivarGrafico(hoja_, parte_);
}

// Derives the type constant from the first type element, its direction, its grouping and the
// explosion of its first series. For a barChart with barDir "bar" and grouping "percentStacked",
// columnas is false and porGrupo picks its third argument, xlBarStacked100.
long Chart::ChartType() const {
    auto t = Trazado();
    auto l = Local(t);
    auto primera = HijoL(t, "ser");
    // Only the setting of the first series counts, and not that of single points. Pulling out one
    // slice therefore leaves the type as a plain pie. A missing element reads as 0.
    bool explotado = HijoL(primera, "explosion").attribute("val").as_int() > 0;
    std::string_view grupo = HijoL(t, "grouping").attribute("val").as_string("clustered");
    bool columnas = std::string_view(HijoL(t, "barDir").attribute("val").as_string("col")) == "col";
    // Maps the grouping to one of three constants. Any value other than the two stacked ones,
    // including a missing attribute, gives the first constant.
    auto porGrupo = [&](long normal, long apilado, long cien) {
        return grupo == "stacked" ? apilado : grupo == "percentStacked" ? cien : normal;
    };
    if (l == "pieChart") return explotado ? xlPieExploded : xlPie;
    if (l == "pie3DChart") return explotado ? xl3DPieExploded : xl3DPie;
    if (l == "doughnutChart") return explotado ? xlDoughnutExploded : xlDoughnut;
    if (l == "ofPieChart") {
        return std::string_view(HijoL(t, "ofPieType").attribute("val").as_string("pie")) == "bar" ? 71 : 68;
    }
    if (l == "barChart") return columnas ? porGrupo(xlColumnClustered, xlColumnStacked, xlColumnStacked100)
                                         : porGrupo(xlBarClustered, xlBarStacked, xlBarStacked100);
    if (l == "bar3DChart") {
        if (grupo == "standard") return xl3DColumn;
        return columnas ? porGrupo(xl3DColumnClustered, xl3DColumnStacked, xl3DColumnStacked100)
                        : porGrupo(xl3DBarClustered, xl3DBarStacked, xl3DBarStacked100);
    }
    if (l == "lineChart") {
        // The line counts as having markers when the chart-level flag is on and no series has the
        // symbol "none". A single such series is enough to report the type without markers.
        bool marcas = HijoL(t, "marker").attribute("val").as_bool();
        for (auto s : HijosL(t, "ser")) {
            auto m = HijoL(HijoL(s, "marker"), "symbol");
            if (m && std::string_view(m.attribute("val").as_string()) == "none") marcas = false;
        }
        // Read again because the default here is "standard" and not the "clustered" used for bars.
        grupo = HijoL(t, "grouping").attribute("val").as_string("standard");
        if (grupo == "stacked") return marcas ? 66 : 63;
        if (grupo == "percentStacked") return marcas ? 67 : 64;
        return marcas ? xlLineMarkers : xlLine;
    }
    if (l == "line3DChart") return -4101;
    if (l == "areaChart") {
        grupo = HijoL(t, "grouping").attribute("val").as_string("standard");
        return grupo == "stacked" ? 76 : grupo == "percentStacked" ? 77 : xlArea;
    }
    if (l == "area3DChart") return -4098;
    if (l == "scatterChart") return xlXYScatter;
    if (l == "radarChart") return -4151;
    if (l == "bubbleChart") return 15;
    if (l == "stockChart") return 88;
    if (l == "surfaceChart" || l == "surface3DChart") return 83;
    return -4111;  // a combination
}

// Changes the type by building a new type element beside the old one, copying the series into it
// and then dropping the old one. The axes are removed for pies and doughnuts, and created where
// missing for bars and columns. Series formatting and data travel with the copies, but other
// settings of the old type element are not carried over.
void Chart::ChartType(long v) {
    struct Destino {
        const char* elemento;
        bool explotado;
        const char* barDir;
        const char* grupo;
    };
    // Stays empty for a type the switch does not list. The error is then raised before the tree
    // has been touched, so a refused type leaves the chart as it was.
    std::optional<Destino> d;
    switch (v) {
    case xlPie: d = Destino{"pieChart", false, nullptr, nullptr}; break;
    case xlPieExploded: d = Destino{"pieChart", true, nullptr, nullptr}; break;
    case xl3DPie: d = Destino{"pie3DChart", false, nullptr, nullptr}; break;
    case xl3DPieExploded: d = Destino{"pie3DChart", true, nullptr, nullptr}; break;
    case xlDoughnut: d = Destino{"doughnutChart", false, nullptr, nullptr}; break;
    case xlDoughnutExploded: d = Destino{"doughnutChart", true, nullptr, nullptr}; break;
    case xlColumnClustered: d = Destino{"barChart", false, "col", "clustered"}; break;
    case xlColumnStacked: d = Destino{"barChart", false, "col", "stacked"}; break;
    case xlColumnStacked100: d = Destino{"barChart", false, "col", "percentStacked"}; break;
    case xlBarClustered: d = Destino{"barChart", false, "bar", "clustered"}; break;
    case xlBarStacked: d = Destino{"barChart", false, "bar", "stacked"}; break;
    case xlBarStacked100: d = Destino{"barChart", false, "bar", "percentStacked"}; break;
    default: break;
    }
    if (!d) Falla(err::DefinidoPorAplicacion, "Este tipo de gráfico no se puede aplicar.");
    auto t = Trazado();
    // New elements reuse the prefix of the existing ones, which may be something other than "c:"
    // in a file written by another program.
    std::string pc = PrefijoDe(t);
    auto chart = HijoL(Xml(), "chart");
    auto plot = HijoL(chart, "plotArea");
    // Keep the series; rebuild the type element around them.
    std::vector<pugi::xml_node> series = HijosL(t, "ser");
    // Inserted right before the old element, which keeps the type element ahead of the axes as the
    // schema requires. The old element has to survive until its series and axis ids have been
    // copied.
    auto nuevo = plot.insert_child_before((pc + d->elemento).c_str(), t);
    // A null direction in the table marks pies and doughnuts, which have neither grouping nor
    // axes. The strings barDir and grupo may be read only when this is false.
    bool circular = d->barDir == nullptr;
    if (!circular) {
        nuevo.append_child((pc + "barDir").c_str()).append_attribute("val") = d->barDir;
        nuevo.append_child((pc + "grouping").c_str()).append_attribute("val") = d->grupo;
    }
    nuevo.append_child((pc + "varyColors").c_str()).append_attribute("val") = circular ? 1 : 0;
    for (auto s : series) {
        auto copia = nuevo.append_copy(s);
        // The old explosion goes in either case: a plain type must not inherit it, and an exploded
        // one gets a new element below, so its "val" attribute is not added twice.
        if (auto e = HijoL(copia, "explosion")) copia.remove_child(e);
        if (d->explotado) HijoEnOrden(copia, "explosion", OrdenSerie(), pc).append_attribute("val") = 25;
        // Bars cannot be pulled out, so the explosion of single points is removed too. For pies
        // and doughnuts those point settings stay.
        if (!circular) {
            for (auto dp : HijosL(copia, "dPt")) {
                if (auto e = HijoL(dp, "explosion")) dp.remove_child(e);
            }
        }
    }
    if (std::string_view(d->elemento) == "pieChart" || std::string_view(d->elemento) == "doughnutChart") {
        nuevo.append_child((pc + "firstSliceAng").c_str()).append_attribute("val") = 0;
    }
    if (std::string_view(d->elemento) == "doughnutChart") nuevo.append_child((pc + "holeSize").c_str()).append_attribute("val") = 50;
    // The axis ids have to be read before the old element is removed, because the node handles
    // into it are no longer valid afterwards.
    std::vector<std::string> ejes;
    for (auto a : HijosL(t, "axId")) ejes.push_back(a.attribute("val").as_string());
    plot.remove_child(t);
    // Axis elements left in the plot area would have no type element referring to them, so each
    // kind is removed until none remains.
    if (circular) {
        for (auto l : {"catAx", "valAx", "dateAx", "serAx"}) {
            while (auto e = HijoL(plot, l)) plot.remove_child(e);
        }
    } else {
        nuevo.append_child((pc + "gapWidth").c_str()).append_attribute("val") = 150;
        // An overlap of 100 percent puts stacked segments exactly on top of each other. Without it
        // the parts of one stack would be drawn shifted sideways.
        if (std::string_view(d->grupo) != "clustered") nuevo.append_child((pc + "overlap").c_str()).append_attribute("val") = 100;
        // Coming from a pie there are no axis ids, so this pair is used, the same one that
        // CrearParteDeGrafico writes. Ids taken from the old element are kept, so the existing
        // axes still match.
        if (ejes.size() < 2) ejes = {"50010001", "50010002"};
        for (auto& e : ejes) nuevo.append_child((pc + "axId").c_str()).append_attribute("val") = e.c_str();
        bool col = std::string_view(d->barDir) == "col";
        auto cat = HijoL(plot, "catAx");
        // An axis that is already there keeps its formatting, and only its position is updated
        // further down. The children are appended in schema order, so a new one has to go in at
        // its proper place.
        if (!cat) {
            cat = plot.append_child((pc + "catAx").c_str());
            cat.append_child((pc + "axId").c_str()).append_attribute("val") = ejes[0].c_str();
            cat.append_child((pc + "scaling").c_str()).append_child((pc + "orientation").c_str()).append_attribute("val") = "minMax";
            cat.append_child((pc + "delete").c_str()).append_attribute("val") = 0;
            // Created without a value to hold its place in the order. The value depends on the bar
            // direction and is set below for new and existing axes alike.
            cat.append_child((pc + "axPos").c_str());
            auto nf = cat.append_child((pc + "numFmt").c_str());
            nf.append_attribute("formatCode") = "General";
            nf.append_attribute("sourceLinked") = 1;
            cat.append_child((pc + "tickLblPos").c_str()).append_attribute("val") = "nextTo";
            // The two axes point at each other: the category axis names the id of the value axis
            // here, and the value axis names the id of the category axis.
            cat.append_child((pc + "crossAx").c_str()).append_attribute("val") = ejes[1].c_str();
            cat.append_child((pc + "crosses").c_str()).append_attribute("val") = "autoZero";
        }
        auto val = HijoL(plot, "valAx");
        if (!val) {
            val = plot.append_child((pc + "valAx").c_str());
            val.append_child((pc + "axId").c_str()).append_attribute("val") = ejes[1].c_str();
            val.append_child((pc + "scaling").c_str()).append_child((pc + "orientation").c_str()).append_attribute("val") = "minMax";
            val.append_child((pc + "delete").c_str()).append_attribute("val") = 0;
            val.append_child((pc + "axPos").c_str());
            val.append_child((pc + "majorGridlines").c_str());
            auto nf = val.append_child((pc + "numFmt").c_str());
            nf.append_attribute("formatCode") = "General";
            nf.append_attribute("sourceLinked") = 1;
            val.append_child((pc + "tickLblPos").c_str()).append_attribute("val") = "nextTo";
            val.append_child((pc + "crossAx").c_str()).append_attribute("val") = ejes[0].c_str();
            val.append_child((pc + "crosses").c_str()).append_attribute("val") = "autoZero";
            val.append_child((pc + "crossBetween").c_str()).append_attribute("val") = "between";
        }
        // Columns have categories at the bottom and values on the left, and horizontal bars swap
        // the two. Changing from xlColumnClustered to xlBarClustered thus turns "b" and "l" into
        // "l" and "b".
        PonerVal(HijoL(cat, "axPos"), col ? "b" : "l");
        PonerVal(HijoL(val, "axPos"), col ? "l" : "b");
    }
    if (std::string_view(d->elemento) == "pie3DChart") {
        auto v3 = HijoEnOrden(chart, "view3D", OrdenGrafico(), pc);
        // Only missing view settings are filled in, so a rotation chosen earlier survives a change
        // between the two 3-D pie types. For the flat types the view3D element is removed below.
        if (!HijoL(v3, "rotX")) v3.append_child((pc + "rotX").c_str()).append_attribute("val") = 30;
        if (!HijoL(v3, "rotY")) v3.append_child((pc + "rotY").c_str()).append_attribute("val") = 0;
        if (!HijoL(v3, "rAngAx")) v3.append_child((pc + "rAngAx").c_str()).append_attribute("val") = 0;
    } else if (auto v3 = HijoL(chart, "view3D")) {
        chart.remove_child(v3);
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

// Looks first in the alternate-content block and then at the plain element. A stored 126 in the
// block means style 26. Without either, the answer is 2, the value CrearParteDeGrafico writes into
// new charts.
long Chart::ChartStyle() const {
    auto raiz = Xml();
    // A newer style number sits in an alternate-content block as 100 + n.
    for (auto ac : HijosL(raiz, "AlternateContent")) {
        auto ch = HijoL(ac, "Choice");
        if (auto st = HijoL(ch, "style")) return st.attribute("val").as_int() - 100;
    }
    if (auto st = HijoL(raiz, "style")) return st.attribute("val").as_int();
    return 2;
}

void Chart::ChartStyle(long v) {
    if (v < 1 || v > 48) Falla(err::DefinidoPorAplicacion, "El estilo de gráfico no es válido.");
    auto raiz = Xml();
    bool hecho = false;
    for (auto ac : HijosL(raiz, "AlternateContent")) {
        auto ch = HijoL(ac, "Choice");
        if (auto st = HijoL(ch, "style")) {
            PonerVal(st, std::to_string(100 + v));
            // Both branches of the block are kept in step: for style 10 the choice gets 110 and
            // the fallback 10, so readers that understand only one of them show the same style.
            if (auto fb = HijoL(HijoL(ac, "Fallback"), "style")) PonerVal(fb, std::to_string(v));
            hecho = true;
        }
    }
    // The plain element is written only when no block carried a style. When a block does,
    // ChartStyle reads that first, so a plain value would have no effect there.
    if (!hecho) {
        static const std::vector<std::string_view> orden = {"date1904", "lang", "roundedCorners", "AlternateContent",
                                                           "style", "clrMapOvr", "pivotSource", "protection", "chart"};
        PonerVal(HijoEnOrden(raiz, "style", orden, PrefijoDe(HijoL(raiz, "chart"))), std::to_string(v));
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

bool Chart::HasTitle() const { return static_cast<bool>(HijoL(HijoL(Xml(), "chart"), "title")); }

// Keeps two elements consistent: the title itself and the autoTitleDeleted flag. Removing the
// title alone is not enough, because an application may then show an automatic title for a chart
// with one series. Turning the title on creates an empty element if there is none, which
// ChartTitle::Text reads as an automatic title.
void Chart::HasTitle(bool v) {
    auto chart = HijoL(Xml(), "chart");
    std::string pc = PrefijoDe(chart);
    if (v) {
        HijoEnOrden(chart, "title", OrdenGrafico(), pc);
        PonerVal(HijoEnOrden(chart, "autoTitleDeleted", OrdenGrafico(), pc), "0");
    } else {
        if (auto t = HijoL(chart, "title")) chart.remove_child(t);
        PonerVal(HijoEnOrden(chart, "autoTitleDeleted", OrdenGrafico(), pc), "1");
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

hoja::ChartTitle Chart::ChartTitle() const {
    if (!HasTitle()) Falla(err::DefinidoPorAplicacion, "El gráfico no tiene título.");
    return hoja::ChartTitle(*this);
}

// Holds its own copy of the Chart handle, so a title obtained from a temporary Chart stays usable.
// The copy reaches the same document, so changes made through either are seen by both.
ChartTitle::ChartTitle(const Chart& c) : c_(std::make_shared<Chart>(c)) {}

// Tries the sources in order: text typed into the title, text linked to a cell, and finally the
// automatic title.
std::string ChartTitle::Text() const {
    auto t = HijoL(HijoL(c_->Xml(), "chart"), "title");
    auto tx = HijoL(t, "tx");
    if (auto rich = HijoL(tx, "rich")) {
        std::string r;
        bool primero = true;
        for (auto p : HijosL(rich, "p")) {
            // Paragraphs are joined with a carriage return and none is put before the first, so
            // "Norte" and "Sur" give "Norte\rSur". Runs and fields both contribute their text,
            // while other children such as paragraph properties are skipped.
            if (!primero) r += '\r';
            primero = false;
            for (auto h = p.first_child(); h; h = h.next_sibling()) {
                auto l = Local(h);
                if (l == "r" || l == "fld") r += HijoL(h, "t").text().get();
            }
        }
        return r;
    }
    if (auto ref = HijoL(tx, "strRef")) {
        // Receives the "tx" element and not the reference inside it, because Cache looks for the
        // strRef among the children of the node it is given.
        auto v = Cache(c_->Parent().Parent(), tx);
        std::string r;
        for (auto& x : v) r += TextoDeValor(x);
        return r;
    }
    // An automatic title names the only series.
    auto sc = c_->SeriesCollection();
    if (sc.Count() == 1) return sc.Item(1).Name();
    return "Título del gráfico";
}

// Writes the text as a single run and creates the title if there is none. The earlier source is
// removed first, so a title linked to a cell becomes fixed text and its own run formatting is
// lost.
void ChartTitle::Text(std::string_view v) {
    auto chart = HijoL(c_->Xml(), "chart");
    std::string pc = PrefijoDe(chart);
    auto t = HijoEnOrden(chart, "title", OrdenGrafico(), pc);
    if (auto tx = HijoL(t, "tx")) t.remove_child(tx);
    auto raiz = c_->Xml();
    std::string pa = Prefijo(raiz, kNsA, "a");
    // Put in front because "tx" comes before layout, overlay and formatting in a title, and those
    // may already be there.
    auto tx = t.prepend_child((pc + "tx").c_str());
    auto rich = tx.append_child((pc + "rich").c_str());
    rich.append_child((pa + "bodyPr").c_str());
    rich.append_child((pa + "lstStyle").c_str());
    auto p = rich.append_child((pa + "p").c_str());
    p.append_child((pa + "r").c_str()).append_child((pa + "t").c_str()).text().set(std::string(v).c_str());
    if (!HijoL(t, "overlay")) t.append_child((pc + "overlay").c_str()).append_attribute("val") = 0;
    // Clears the mark left by an earlier HasTitle(false), which would otherwise contradict the
    // title just written.
    PonerVal(HijoEnOrden(chart, "autoTitleDeleted", OrdenGrafico(), pc), "0");
    MarcarObjetosCambiados(c_->Parent().Parent());
}

bool Chart::HasLegend() const { return static_cast<bool>(HijoL(HijoL(Xml(), "chart"), "legend")); }

// Asking for a legend that already exists leaves it alone, so its position and hidden entries are
// kept. A new one is placed on the right without covering the plot.
void Chart::HasLegend(bool v) {
    auto chart = HijoL(Xml(), "chart");
    std::string pc = PrefijoDe(chart);
    if (v && !HasLegend()) {
        auto l = HijoEnOrden(chart, "legend", OrdenGrafico(), pc);
        l.append_child((pc + "legendPos").c_str()).append_attribute("val") = "r";
        l.append_child((pc + "overlay").c_str()).append_attribute("val") = 0;
    } else if (!v) {
        if (auto l = HijoL(chart, "legend")) chart.remove_child(l);
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

// Computes how many entries the legend shows instead of reading them, since the XML stores just
// the exceptions. A pie with 4 points and one deleted entry gives 3, and a column chart with 5
// series gives 5.
hoja::Legend Chart::Legend() const {
    auto chart = HijoL(Xml(), "chart");
    auto leg = HijoL(chart, "legend");
    if (!leg) Falla(err::DefinidoPorAplicacion, "El gráfico no tiene leyenda.");
    auto t = Trazado();
    auto l = Local(t);
    auto sc = SeriesCollection();
    bool porPunto = l == "pieChart" || l == "pie3DChart" || l == "doughnutChart" || l == "ofPieChart";
    // A lone series whose points vary in colour is listed point by point, like a pie.
    if (!porPunto && sc.Count() == 1 && HijoL(t, "varyColors").attribute("val").as_bool()) porPunto = true;
    long n = 0;
    if (porPunto) {
        if (sc.Count() > 0) n = sc.Item(1).Points().Count();
    } else {
        n = sc.Count();
    }
    for (auto e : HijosL(leg, "legendEntry")) {
        // A legendEntry element may also just carry formatting, so only those marked as deleted
        // are subtracted.
        if (HijoL(e, "delete").attribute("val").as_bool()) --n;
    }
    return hoja::Legend(std::max(0L, n));
}

// Gathers the series of each type element in the plot area, so a chart combining columns and a
// line yields both groups. The collection is a list of nodes taken now: after ChartType replaces
// the type element, a fresh collection is needed.
hoja::SeriesCollection Chart::SeriesCollection() const {
    std::vector<pugi::xml_node> v;
    auto pa = HijoL(HijoL(Xml(), "chart"), "plotArea");
    for (auto t = pa.first_child(); t; t = t.next_sibling()) {
        if (t.type() != pugi::node_element || !EsTipoDeGrafico(t)) continue;
        for (auto s : HijosL(t, "ser")) v.push_back(s);
    }
    // Positions follow the "order" value and not the place in the file: series stored with orders
    // 2, 0, 1 come out as 0, 1, 2. The stable sort keeps file order for equal or missing values.
    std::stable_sort(v.begin(), v.end(), [](pugi::xml_node a, pugi::xml_node b) {
        return HijoL(a, "order").attribute("val").as_int() < HijoL(b, "order").attribute("val").as_int();
    });
    return hoja::SeriesCollection(hoja_->Parent(), v);
}

hoja::Axis Chart::Axes(long tipo, long grupo) const {
    (void)grupo;
    auto pa = HijoL(HijoL(Xml(), "chart"), "plotArea");
    auto t = Trazado();
    std::vector<std::string> ids;
    for (auto a : HijosL(t, "axId")) ids.push_back(a.attribute("val").as_string());
    for (auto e = pa.first_child(); e; e = e.next_sibling()) {
        auto l = Local(e);
        if (l != "catAx" && l != "valAx" && l != "dateAx" && l != "serAx") continue;
        std::string id = HijoL(e, "axId").attribute("val").as_string();
        // An axis counts only if the first type element refers to it, which leaves out the axes
        // belonging to other type elements of a combined chart. If that element lists no ids, the
        // filter is off and the axes are judged by kind alone.
        if (!ids.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
        bool esCat = l == "catAx" || l == "dateAx";
        // A scatter chart has two value axes, so the element name cannot tell them apart. The one
        // at the bottom or top acts as the category axis, and the other as the value axis.
        if (l == "valAx" && Local(t) == "scatterChart") {
            std::string_view pos = HijoL(e, "axPos").attribute("val").as_string();
            esCat = pos == "b" || pos == "t";
        }
        if ((tipo == xlCategory && esCat) || (tipo == xlValue && l == "valAx" && !esCat) || (tipo == xlSeriesAxis && l == "serAx")) {
            return Axis(hoja_->Parent(), e, t);
        }
    }
    Falla(err::DefinidoPorAplicacion, "El método Axes del objeto Chart falló.");
}

// ---------------------------------------------------------------- series and points
Series SeriesCollection::Item(long i) const {
    // Positions count from 1, so Item(1) reads series_[0]. The range test must come before the
    // cast, which would turn 0 - 1 into a huge index.
    if (i < 1 || i > Count()) Falla(err::DefinidoPorAplicacion, "El método SeriesCollection del objeto Chart falló.");
    return Series(*libro_, series_[static_cast<std::size_t>(i - 1)]);
}

// A name typed into the series wins over one linked to a cell. With neither, the zero-based idx
// gives the default, so idx 0 becomes "Serie1".
std::string Series::Name() const {
    auto tx = HijoL(ser_, "tx");
    if (auto v = HijoL(tx, "v")) return v.text().get();
    auto c = Cache(*libro_, tx);
    if (!c.empty()) return TextoDeValor(c[0]);
    return "Serie" + std::to_string(HijoL(ser_, "idx").attribute("val").as_int() + 1);
}

std::vector<Variant> Series::Datos(const char* elemento) const { return Cache(*libro_, HijoL(ser_, elemento)); }

std::vector<Variant> Series::XValues() const {
    // Scatter and bubble series keep their horizontal values in "xVal" instead of "cat".
    auto v = Datos(HijoL(ser_, "cat") ? "cat" : "xVal");
    if (v.empty()) {
        // Without categories the application numbers the points.
        long n = Points().Count();
        // Four values without categories give 1, 2, 3 and 4, as doubles like other numeric values.
        for (long i = 1; i <= n; ++i) v.emplace_back(static_cast<double>(i));
    }
    return v;
}

// The length of this list is also the number of points, as Points() counts it.
std::vector<Variant> Series::Values() const { return Datos(HijoL(ser_, "val") ? "val" : "yVal"); }

// Stores the categories as literals inside the chart, which cuts their link to any cells. They are
// numeric only if every value is a number. An empty list passes that test and writes a literal
// with count 0, which the reading XValues then treats as no categories and numbers the points.
void Series::XValues(const std::vector<Variant>& v) {
    std::string pc = PrefijoDe(ser_);
    auto cat = HijoEnOrden(ser_, "cat", OrdenSerie(), pc);
    while (cat.first_child()) cat.remove_child(cat.first_child());
    bool numeros = std::all_of(v.begin(), v.end(), [](const Variant& x) { return x.EsNumero(); });
    auto lit = cat.append_child((pc + (numeros ? "numLit" : "strLit")).c_str());
    if (numeros) lit.append_child((pc + "formatCode").c_str()).text().set("General");
    lit.append_child((pc + "ptCount").c_str()).append_attribute("val") = static_cast<long>(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto pt = lit.append_child((pc + "pt").c_str());
        pt.append_attribute("idx") = static_cast<long>(i);
        pt.append_child((pc + "v").c_str()).text().set(TextoDeValor(v[i]).c_str());
    }
    MarcarObjetosCambiados(*libro_);
}

// Unlike the list version, this keeps a reference to the cells beside the cached values.
void Series::XValues(const hoja::Range& r) {
    PonerCacheDeRango(HijoEnOrden(ser_, "cat", OrdenSerie(), PrefijoDe(ser_)), r, PrefijoDe(ser_));
    MarcarObjetosCambiados(*libro_);
}

hoja::Points Series::Points() const {
    auto v = Values();
    return hoja::Points(ser_, static_cast<long>(v.size()));
}

long Series::Explosion() const { return HijoL(ser_, "explosion").attribute("val").as_int(); }

void Series::Explosion(long v) {
    std::string pc = PrefijoDe(ser_);
    // Zero and negative values remove the element, and the getter reads a missing one as 0.
    if (v <= 0) {
        if (auto e = HijoL(ser_, "explosion")) ser_.remove_child(e);
    } else {
        PonerVal(HijoEnOrden(ser_, "explosion", OrdenSerie(), pc), std::to_string(v));
    }
    MarcarObjetosCambiados(*libro_);
}

Point Points::Item(long k) const {
    if (k < 1 || k > n_) Falla(err::DefinidoPorAplicacion, "El método Points del objeto Series falló.");
    // Points count from 1 for the caller but from 0 in the XML, so Item(3) works on idx 2.
    return Point(ser_, k - 1);
}

// The point's own setting wins, and without one the point takes that of its series. A dPt that
// carries only formatting does not stop this fallback.
long Point::Explosion() const {
    for (auto d : HijosL(ser_, "dPt")) {
        if (HijoL(d, "idx").attribute("val").as_int(-1) == i_) {
            if (auto e = HijoL(d, "explosion")) return e.attribute("val").as_int();
        }
    }
    return HijoL(ser_, "explosion").attribute("val").as_int();
}

void Point::Explosion(long v) {
    std::string pc = PrefijoDe(ser_);
    pugi::xml_node dpt;
    for (auto d : HijosL(ser_, "dPt")) {
        if (HijoL(d, "idx").attribute("val").as_int(-1) == i_) dpt = d;
    }
    // A new dPt is placed by index: with 0 and 4 present, point 2 goes before 4, and point 6 goes
    // after the last. The ordered insert by name serves just for the first dPt of a series.
    if (!dpt) {
        // Points stay in index order after the series-level settings.
        pugi::xml_node antes;
        for (auto d : HijosL(ser_, "dPt")) {
            if (!antes && HijoL(d, "idx").attribute("val").as_int() > i_) antes = d;
        }
        if (antes) {
            dpt = ser_.insert_child_before((pc + "dPt").c_str(), antes);
        } else {
            auto ultimo = HijosL(ser_, "dPt");
            if (!ultimo.empty()) {
                dpt = ser_.insert_child_after((pc + "dPt").c_str(), ultimo.back());
            } else {
                dpt = HijoEnOrden(ser_, "dPt", OrdenSerie(), pc);
            }
        }
        // The index has to be the first child, since it is what ties the element to its point in
        // later searches.
        dpt.append_child((pc + "idx").c_str()).append_attribute("val") = i_;
        dpt.append_child((pc + "bubble3D").c_str()).append_attribute("val") = 0;
    }
    static const std::vector<std::string_view> orden = {"idx", "invertIfNegative", "marker", "bubble3D", "explosion",
                                                       "spPr", "pictureOptions", "extLst"};
    // Zero is written out here and not removed as in Series::Explosion. If the series has 25 and
    // this point is set to 0, a missing element would make the point read 25 again. Negative
    // values are stored as 0.
    PonerVal(HijoEnOrden(dpt, "explosion", orden, pc), std::to_string(std::max(0L, v)));
}

// ---------------------------------------------------------------- axes
bool Axis::ReversePlotOrder() const {
    // An axis without an orientation runs from minimum to maximum, so it reads as not reversed.
    return std::string_view(HijoL(HijoL(eje_, "scaling"), "orientation").attribute("val").as_string("minMax")) == "maxMin";
}

void Axis::ReversePlotOrder(bool v) {
    std::string pc = PrefijoDe(eje_);
    auto sc = HijoEnOrden(eje_, "scaling", OrdenEje(), pc);
    static const std::vector<std::string_view> orden = {"logBase", "orientation", "max", "min", "extLst"};
    PonerVal(HijoEnOrden(sc, "orientation", orden, pc), v ? "maxMin" : "minMax");
    MarcarObjetosCambiados(*libro_);
}

// An unlinked format is the axis's own and is returned as it stands. A linked one is looked up at
// the source: first the live format of the first cell, then the format stored in the cache, and
// finally the text on the axis itself.
std::string TickLabels::NumberFormat() const {
    auto nf = HijoL(eje_, "numFmt");
    if (nf && !nf.attribute("sourceLinked").as_bool()) return nf.attribute("formatCode").as_string("General");
    // Linked to the source: the format of the first series' values.
    for (auto s : HijosL(graf_, "ser")) {
        auto val = HijoL(s, "val") ? HijoL(s, "val") : HijoL(s, "yVal");
        auto ref = HijoL(val, "numRef");
        if (auto r = RangoDeReferencia(*libro_, nullptr, HijoL(ref, "f").text().get())) {
            auto f = r->Cells(1, 1).NumberFormat();
            // A format that is not text gives no usable answer, so the search goes on to the
            // cached one.
            if (f.EsTexto()) return f.Texto();
        }
        if (auto fc = HijoL(HijoL(ref, "numCache"), "formatCode")) return fc.text().get();
        // Only the first series decides, even when its range could not be resolved and it has no
        // cached format.
        break;
    }
    if (nf) return nf.attribute("formatCode").as_string("General");
    return "General";
}

void TickLabels::NumberFormat(std::string_view v) {
    std::string pc = PrefijoDe(eje_);
    auto nf = HijoEnOrden(eje_, "numFmt", OrdenEje(), pc);
    auto a = AtributoCreado(nf, "formatCode");
    a.set_value(std::string(v).c_str());
    // The link to the source has to be cut together with setting the format. Otherwise
    // NumberFormat would keep answering with the format of the cells.
    auto s = AtributoCreado(nf, "sourceLinked");
    s.set_value("0");
    MarcarObjetosCambiados(*libro_);
}

// ---------------------------------------------------------------- chart objects and chart sheets
std::vector<Shape> ChartObjects::Lista() const {
    std::vector<Shape> v;
    const auto& d = DibujoDe(*hoja_);
    // The graficos list holds indexes into formas and not shapes, so shapes without a chart are
    // passed over while the drawing's order is kept.
    for (auto i : d.graficos) v.emplace_back(*hoja_, d.formas[i], *d.parte);
    return v;
}

long ChartObjects::Count() const {
    // A chart sheet answers 0 although its drawing holds a chart frame, because that chart is the
    // sheet itself and is reached through Worksheet::Chart.
    return hoja_->EsHojaDeGrafico() ? 0 : static_cast<long>(DibujoDe(*hoja_).graficos.size());
}

ChartObject ChartObjects::Item(long i) const {
    const auto& d = DibujoDe(*hoja_);
    if (i < 1 || i > static_cast<long>(d.graficos.size())) Falla(err::DefinidoPorAplicacion, "No se puede obtener la propiedad ChartObjects.");
    // Two lookups are chained: Item(2) reads graficos[1], and the number found there selects the
    // shape in formas.
    return ChartObject(Shape(*hoja_, d.formas[d.graficos[static_cast<std::size_t>(i - 1)]], *d.parte));
}

ChartObject ChartObjects::Item(std::string_view nombre) const {
    for (auto& s : Lista()) {
        // Names are compared without regard to case, and the first match is taken if several
        // charts share a name.
        if (IgualSinCaso(s.Name(), nombre)) return ChartObject(s);
    }
    Falla(err::DefinidoPorAplicacion, "No existe el gráfico '" + std::string(nombre) + "'.");
}

hoja::ChartObjects Worksheet::ChartObjects() { return hoja::ChartObjects(*this); }

namespace {
// A chart part for `tipo` over `origen`; returns its part name.
std::string CrearParteDeGrafico(Workbook& libro, const Range& origen) {
    auto& p = libro.Paquete();
    std::string parte = ParteLibre(p, "/xl/charts/chart", ".xml");
    auto& doc = p.NuevaXml(parte, kCtGrafico);
    auto cs = doc.append_child("c:chartSpace");
    cs.append_attribute("xmlns:c") = std::string(kNsC).c_str();
    cs.append_attribute("xmlns:a") = std::string(kNsA).c_str();
    cs.append_attribute("xmlns:r") = std::string(kNsR).c_str();
    cs.append_child("c:roundedCorners").append_attribute("val") = 0;
    cs.append_child("c:style").append_attribute("val") = 2;
    auto chart = cs.append_child("c:chart");
    chart.append_child("c:autoTitleDeleted").append_attribute("val") = 0;
    auto plot = chart.append_child("c:plotArea");
    plot.append_child("c:layout");
    auto leg = chart.append_child("c:legend");
    leg.append_child("c:legendPos").append_attribute("val") = "r";
    leg.append_child("c:overlay").append_attribute("val") = 0;
    chart.append_child("c:plotVisOnly").append_attribute("val") = 1;
    // Start as a clustered column chart with the data, then take the requested type.
    auto bar = plot.append_child("c:barChart");
    bar.append_child("c:barDir").append_attribute("val") = "col";
    bar.append_child("c:grouping").append_attribute("val") = "clustered";
    bar.append_child("c:varyColors").append_attribute("val") = 0;
    const Rect& r = origen.Area();
    auto& h = origen.Worksheet();
    // Headers are assumed only when the range has more than one row and more than one column.
    // A1:C4 gives two series named by B1 and C1, with categories A2:A4 and values B2:B4 and C2:C4.
    // A single column such as A1:A5 becomes one unnamed series of 5 points, and a single row
    // becomes one series per cell.
    bool encabezados = r.Filas() > 1 && r.Columnas() > 1;
    long fDatos = encabezados ? r.fila1 + 1 : r.fila1;
    long cDatos = encabezados ? r.col1 + 1 : r.col1;
    for (long c = cDatos, i = 0; c <= r.col2; ++c, ++i) {
        auto ser = bar.append_child("c:ser");
        ser.append_child("c:idx").append_attribute("val") = i;
        ser.append_child("c:order").append_attribute("val") = i;
        if (encabezados) {
            auto tx = ser.append_child("c:tx");
            auto sr = tx.append_child("c:strRef");
            sr.append_child("c:f").text().set((NombreDeHojaEnFormula(h.Name()) + "!" + h.Cells(r.fila1, c).Address()).c_str());
            auto cache = sr.append_child("c:strCache");
            cache.append_child("c:ptCount").append_attribute("val") = 1;
            auto pt = cache.append_child("c:pt");
            pt.append_attribute("idx") = 0;
            pt.append_child("c:v").text().set(TextoDeValor(h.Cells(r.fila1, c).Value()).c_str());
            // Each series carries its own copy of the shared categories. The order tx, cat, val
            // follows OrdenSerie, since these children are simply appended.
            PonerCacheDeRango(ser.append_child("c:cat"), Range(h, Rect{fDatos, r.col1, r.fila2, r.col1}), "c:");
        }
        PonerCacheDeRango(ser.append_child("c:val"), Range(h, Rect{fDatos, c, r.fila2, c}), "c:");
    }
    bar.append_child("c:gapWidth").append_attribute("val") = 150;
    // These ids refer to axes that are not in the part yet. The caller has to run ChartType next,
    // which creates both axes for bars and columns or drops the ids for pies.
    bar.append_child("c:axId").append_attribute("val") = 50010001;
    bar.append_child("c:axId").append_attribute("val") = 50010002;
    return parte;
}

// Builds the frame that shows a chart inside a drawing. The relationship id must belong to the
// drawing part that holds the frame, not to the sheet. The prefixes "xdr" and "a" must be declared
// further up in the drawing, while "c" and "r" are declared here.
pugi::xml_node MarcoDeGrafico(pugi::xml_node padre, const std::string& rid, long id, const std::string& nombre) {
    auto gf = padre.append_child("xdr:graphicFrame");
    gf.append_attribute("macro") = "";
    auto nv = gf.append_child("xdr:nvGraphicFramePr");
    auto cnv = nv.append_child("xdr:cNvPr");
    cnv.append_attribute("id") = id;
    cnv.append_attribute("name") = nombre.c_str();
    nv.append_child("xdr:cNvGraphicFramePr");
    auto xf = gf.append_child("xdr:xfrm");
    auto off = xf.append_child("a:off");
    // The offset and size stay at zero because the anchor around the frame determines where it
    // lies.
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    auto ext = xf.append_child("a:ext");
    ext.append_attribute("cx") = 0;
    ext.append_attribute("cy") = 0;
    auto gd = gf.append_child("a:graphic").append_child("a:graphicData");
    gd.append_attribute("uri") = std::string(kNsC).c_str();
    auto c = gd.append_child("c:chart");
    c.append_attribute("xmlns:c") = std::string(kNsC).c_str();
    c.append_attribute("xmlns:r") = std::string(kNsR).c_str();
    c.append_attribute("r:id") = rid.c_str();
    return gf;
}
}  // namespace

ChartObject ChartObjects::Add(const hoja::Range& origen, long tipo, double left, double top, double width, double height) {
    if (hoja_->EsHojaDeGrafico()) Falla(err::DefinidoPorAplicacion, "No se pueden agregar gráficos a esta hoja.");
    auto& libro = hoja_->Parent();
    auto& p = libro.Paquete();
    std::string parteGrafico = CrearParteDeGrafico(libro, origen);
    // A placeholder shape gives the anchor; the frame replaces it.
    auto base = hoja_->Shapes().AddShape(msoShapeRectangle, left, top, width, height);
    // The drawing part, id and anchor are taken from the placeholder while it still exists, since
    // its node is removed a few steps below.
    std::string dibujo = base.ParteDibujo();
    long id = base.Id();
    auto ancla = base.Xml().parent();
    std::string rid = Relacionar(p, dibujo, std::string(kRel) + "chart", parteGrafico);
    ancla.remove_child(base.Xml());
    // The number in the name is one less than the shape id, so id 2 gives "Gráfico 1".
    auto gf = MarcoDeGrafico(ancla, rid, id, "Gráfico " + std::to_string(id - 1));
    // The frame was appended at the end of the anchor, but clientData has to be the last child, so
    // the frame is moved in front of it.
    ancla.insert_move_before(gf, HijoL(ancla, "clientData"));
    Shape s(*hoja_, gf, dibujo);
    // Finishes the chart: even for xlColumnClustered this call is needed, because it adds the
    // axes.
    Chart(*hoja_, parteGrafico, gf).ChartType(tipo);
    MarcarObjetosCambiados(libro);
    return ChartObject(s);
}

std::vector<Worksheet*> Charts::Lista() const {
    std::vector<Worksheet*> v;
    for (auto& h : libro_->ListaDeHojas()) {
        // The flag alone is not enough for this list, so the root element must also be a
        // "chartsheet". Count and both Item methods use this same filter, which keeps their
        // positions in agreement.
        if (h->EsHojaDeGrafico() && Local(h->Xml().document_element()) == "chartsheet") v.push_back(h.get());
    }
    return v;
}

long Charts::Count() const { return static_cast<long>(Lista().size()); }

Chart Charts::Item(long i) const {
    auto v = Lista();
    if (i < 1 || i > static_cast<long>(v.size())) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return v[static_cast<std::size_t>(i - 1)]->Chart();
}

Chart Charts::Item(std::string_view nombre) const {
    for (auto* h : Lista()) {
        if (IgualSinCaso(h->Name(), nombre)) return h->Chart();
    }
    Falla(err::SubindiceFueraDeRango, "No existe el gráfico '" + std::string(nombre) + "'.");
}

// Adds a chart on a sheet of its own, working from the inside out: chart part, drawing that shows
// it, sheet that holds the drawing, workbook entry, and finally the Worksheet object. Each link
// needs the name of the part made before it.
Chart Charts::Add(const hoja::Range& origen, long tipo, std::string_view nombre) {
    auto& libro = *libro_;
    auto& p = libro.Paquete();
    std::string n(nombre);
    // Checks against the whole sheet list, worksheets included, because they share one set of
    // names with chart sheets. The comparison ignores case.
    auto existe = [&](const std::string& x) {
        for (auto& h : libro.ListaDeHojas()) {
            if (IgualSinCaso(h->Name(), x)) return true;
        }
        return false;
    };
    if (n.empty()) {
        // Takes the first free number: with "Gráfico1" and "Gráfico3" present the new sheet
        // becomes "Gráfico2".
        for (long k = 1;; ++k) {
            n = "Gráfico" + std::to_string(k);
            if (!existe(n)) break;
        }
    } else if (existe(n)) {
        // Raised before any part is created, so a refused name leaves the package untouched.
        Falla(err::DefinidoPorAplicacion, "Ya existe una hoja con el nombre '" + n + "'.");
    }
    std::string parteGrafico = CrearParteDeGrafico(libro, origen);
    std::string parteHoja = ParteLibre(p, "/xl/chartsheets/sheet", ".xml");
    std::string dibujo = ParteLibre(p, "/xl/drawings/drawing", ".xml");
    {
        auto& d = p.NuevaXml(dibujo, "application/vnd.openxmlformats-officedocument.drawing+xml");
        auto ws = d.append_child("xdr:wsDr");
        ws.append_attribute("xmlns:xdr") = std::string(kNsXdr).c_str();
        ws.append_attribute("xmlns:a") = std::string(kNsA).c_str();
        auto anc = ws.append_child("xdr:absoluteAnchor");
        auto pos = anc.append_child("xdr:pos");
        pos.append_attribute("x") = 0;
        pos.append_attribute("y") = 0;
        auto ext = anc.append_child("xdr:ext");
        ext.append_attribute("cx") = 8666049;
        ext.append_attribute("cy") = 6293304;
        std::string rid = Relacionar(p, dibujo, std::string(kRel) + "chart", parteGrafico);
        // The drawing is new and holds a single frame, so the id and name can be fixed without
        // searching for free ones.
        MarcoDeGrafico(anc, rid, 2, "Gráfico 1");
        anc.append_child("xdr:clientData");
    }
    {
        auto& d = p.NuevaXml(parteHoja, kCtHojaGrafico);
        auto cs = d.append_child("chartsheet");
        cs.append_attribute("xmlns") = std::string(kNsPrincipal).c_str();
        cs.append_attribute("xmlns:r") = std::string(kNsR).c_str();
        cs.append_child("sheetPr");
        cs.append_child("sheetViews").append_child("sheetView").append_attribute("workbookViewId") = 0;
        std::string rid = Relacionar(p, parteHoja, std::string(kRel) + "drawing", dibujo);
        cs.append_child("drawing").append_attribute("r:id") = rid.c_str();
    }
    auto raiz = libro.XmlLibro();
    // The id attribute must use the prefix bound to the relationships namespace in this workbook,
    // which need not be "r".
    std::string pr = Prefijo(raiz, kNsR, "r");
    std::string rid = Relacionar(p, libro.ParteLibro(), std::string(kRel) + "chartsheet", parteHoja);
    auto sheets = raiz.child("sheets");
    long maxId = 0;
    // Sheet ids are not positions and may have gaps: with 1, 2 and 5 in use the new sheet gets 6.
    for (auto s : sheets.children("sheet")) maxId = std::max(maxId, static_cast<long>(s.attribute("sheetId").as_int()));
    auto s = sheets.append_child("sheet");
    s.append_attribute("name") = n.c_str();
    s.append_attribute("sheetId") = maxId + 1;
    s.append_attribute((pr + "id").c_str()) = rid.c_str();
    // The new sheet goes to the end of both the XML list and the object list, so the two keep the
    // same order.
    libro.ListaDeHojas().push_back(std::make_unique<Worksheet>(libro, s, parteHoja, true));
    auto& hoja = *libro.ListaDeHojas().back();
    // The frame is left empty because Name and Select use the sheet itself when it is a chart
    // sheet.
    Chart c(hoja, parteGrafico, {});
    c.ChartType(tipo);
    hoja.Activate();
    MarcarObjetosCambiados(libro);
    return c;
}

hoja::Charts Workbook::Charts() { return hoja::Charts(*this); }

hoja::Chart Worksheet::Chart() {
    if (!esGrafico_) Falla(err::DefinidoPorAplicacion, "La hoja no es una hoja de gráfico.");
    auto dibujo = ParteDeDibujo(*this, false);
    if (dibujo) {
        // Searches the drawing with an explicit stack instead of looking only directly under the
        // anchor, so a frame nested in a group or other wrapper is found too. The search goes on
        // past frames that hold no chart or whose relationship does not resolve.
        std::vector<pugi::xml_node> pila{libro_->Paquete().Xml(*dibujo).document_element()};
        while (!pila.empty()) {
            auto n = pila.back();
            pila.pop_back();
            for (auto h = n.last_child(); h; h = h.previous_sibling()) {
                if (h.type() != pugi::node_element) continue;
                if (Local(h) == "graphicFrame") {
                    Shape s(*this, h, *dibujo);
                    if (s.HasChart()) {
                        auto c = HijoL(BuscarL(h, "graphicData"), "chart");
                        if (auto parte = ParteDeRelacion(libro_->Paquete(), *dibujo, AtributoL(c, "id"))) {
                            return hoja::Chart(*this, *parte, {});
                        }
                    }
                }
                pila.push_back(h);
            }
        }
    }
    Falla(err::DefinidoPorAplicacion, "La hoja de gráfico no contiene un gráfico.");
}

void Application::ActivarGrafico(Worksheet* hoja, std::string parteGrafico) {
    hojaGrafico_ = hoja;
    parteGrafico_ = std::move(parteGrafico);
}

// A chart sheet in front answers with its own chart. Otherwise the chart remembered by
// ActivarGrafico counts only while its sheet is the active one.
hoja::Chart Application::ActiveChart() {
    auto& h = ActiveSheet();
    if (h.EsHojaDeGrafico() && Local(h.Xml().document_element()) == "chartsheet") return h.Chart();
    if (hojaGrafico_ == &h && !parteGrafico_.empty()) {
        auto objetos = h.ChartObjects();
        // The remembered part is looked for among the charts now on the sheet, so one that is no
        // longer there leads to the error below and not to a stale handle.
        for (long i = 1; i <= objetos.Count(); ++i) {
            auto c = objetos.Item(i).Chart();
            if (c.Parte() == parteGrafico_) return c;
        }
    }
    Falla(err::ObjetoNoEstablecido, "No hay un gráfico activo.");
}

}  // namespace tervoxa::hoja
