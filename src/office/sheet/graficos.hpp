#pragma once
// Charts: chart sheets and charts embedded in a sheet's drawing, with their
// type, style, title, legend, series (categories, values, exploded points)
// and axes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/sheet/formas.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::hoja {

class Range;
class Workbook;
class Worksheet;

// Charts (XlChartType, XlAxisType).
inline constexpr long xlPie = 5, xlPieExploded = 69, xl3DPie = -4102, xl3DPieExploded = 70, xlDoughnut = -4120,
                      xlDoughnutExploded = 80, xlColumnClustered = 51, xlColumnStacked = 52,
                      xlColumnStacked100 = 53, xl3DColumnClustered = 54, xl3DColumnStacked = 55,
                      xl3DColumnStacked100 = 56, xl3DColumn = -4100, xlBarClustered = 57, xlBarStacked = 58,
                      xlBarStacked100 = 59, xl3DBarClustered = 60, xl3DBarStacked = 61, xl3DBarStacked100 = 62,
                      xlLine = 4, xlLineMarkers = 65, xlArea = 1, xlXYScatter = -4169;
inline constexpr long xlCategory = 1, xlValue = 2, xlSeriesAxis = 3;

class Chart;

class ChartTitle {
public:
    ChartTitle(const Chart& c);
    std::string Text() const;
    void Text(std::string_view v);
private:
    std::shared_ptr<Chart> c_;
};

class LegendEntries {
public:
    explicit LegendEntries(long n) : n_(n) {}
    long Count() const { return n_; }
private:
    long n_;
};

class Legend {
public:
    explicit Legend(long entradas) : n_(entradas) {}
    hoja::LegendEntries LegendEntries() const { return hoja::LegendEntries(n_); }
private:
    long n_;
};

class Point {
public:
    Point(pugi::xml_node serie, long indice) : ser_(serie), i_(indice) {}
    long Explosion() const;
    void Explosion(long v);
private:
    pugi::xml_node ser_;
    long i_;  // 0-based
};

class Points {
public:
    Points(pugi::xml_node serie, long n) : ser_(serie), n_(n) {}
    long Count() const { return n_; }
    Point Item(long k) const;  // 1-based; 1004 outside
    Point operator()(long k) const { return Item(k); }
private:
    pugi::xml_node ser_;
    long n_;
};

class Series {
public:
    Series(Workbook& libro, pugi::xml_node serie) : libro_(&libro), ser_(serie) {}
    std::string Name() const;
    std::vector<Variant> XValues() const;
    std::vector<Variant> Values() const;
    void XValues(const std::vector<Variant>& v);  // literal categories
    void XValues(const hoja::Range& r);            // categories from cells
    hoja::Points Points() const;
    long Explosion() const;
    void Explosion(long v);
private:
    std::vector<Variant> Datos(const char* elemento) const;
    Workbook* libro_;
    pugi::xml_node ser_;
};

class SeriesCollection {
public:
    SeriesCollection(Workbook& libro, std::vector<pugi::xml_node> s) : libro_(&libro), series_(std::move(s)) {}
    long Count() const { return static_cast<long>(series_.size()); }
    Series Item(long i) const;  // 1004 outside
    Series operator()(long i) const { return Item(i); }
private:
    Workbook* libro_;
    std::vector<pugi::xml_node> series_;
};

class TickLabels {
public:
    TickLabels(Workbook& libro, pugi::xml_node eje, pugi::xml_node grafico) : libro_(&libro), eje_(eje), graf_(grafico) {}
    std::string NumberFormat() const;
    void NumberFormat(std::string_view v);
private:
    Workbook* libro_;
    pugi::xml_node eje_;
    pugi::xml_node graf_;
};

class Axis {
public:
    Axis(Workbook& libro, pugi::xml_node eje, pugi::xml_node grafico) : libro_(&libro), eje_(eje), graf_(grafico) {}
    bool ReversePlotOrder() const;
    void ReversePlotOrder(bool v);
    hoja::TickLabels TickLabels() const { return hoja::TickLabels(*libro_, eje_, graf_); }
private:
    Workbook* libro_;
    pugi::xml_node eje_;
    pugi::xml_node graf_;
};

class Chart {
public:
    // `hoja` is the chart sheet, or the worksheet that holds the chart
    // object `marco` (its graphic frame) for an embedded chart.
    Chart(Worksheet& hoja, std::string parte, pugi::xml_node marco = {})
        : hoja_(&hoja), parte_(std::move(parte)), marco_(marco) {}
    hoja::Worksheet& Parent() const { return *hoja_; }
    const std::string& Parte() const { return parte_; }
    std::string Name() const;  // the chart sheet's name, or "Sheet ChartObjectName"
    void Select() const;
    void Activate() const { Select(); }
    long ChartType() const;
    void ChartType(long v);  // pie, 3-D pie, doughnut and their exploded forms; column and bar kinds
    long ChartStyle() const;
    void ChartStyle(long v);
    bool HasTitle() const;
    void HasTitle(bool v);
    hoja::ChartTitle ChartTitle() const;  // 1004 without a title
    bool HasLegend() const;
    void HasLegend(bool v);
    hoja::Legend Legend() const;  // 1004 without a legend
    hoja::SeriesCollection SeriesCollection() const;
    hoja::Series SeriesCollection(long i) const { return SeriesCollection().Item(i); }
    hoja::Axis Axes(long tipo, long grupo = 1) const;  // 1004 for a chart without that axis
    pugi::xml_node Xml() const;
    pugi::xml_node Trazado() const;  // the first chart-type element of the plot area
private:
    Worksheet* hoja_;
    std::string parte_;
    pugi::xml_node marco_;
};

class ChartObject {
public:
    explicit ChartObject(const Shape& s) : forma_(s) {}
    std::string Name() const { return forma_.Name(); }
    hoja::Chart Chart() const { return forma_.Chart(); }
    double Top() const { return forma_.Top(); }
    double Left() const { return forma_.Left(); }
    double Width() const { return forma_.Width(); }
    double Height() const { return forma_.Height(); }
    void Select() const { forma_.Chart().Select(); }
    void Delete() { forma_.Delete(); }
private:
    Shape forma_;
};

class ChartObjects {
public:
    explicit ChartObjects(Worksheet& hoja) : hoja_(&hoja) {}
    long Count() const;
    ChartObject Item(long i) const;
    ChartObject Item(std::string_view nombre) const;
    // A chart of `tipo` over `origen` (first column categories, first row
    // series names, one series per further column).
    ChartObject Add(const hoja::Range& origen, long tipo, double left, double top, double width, double height);
private:
    std::vector<Shape> Lista() const;
    Worksheet* hoja_;
};

class Charts {
public:
    explicit Charts(Workbook& libro) : libro_(&libro) {}
    long Count() const;
    Chart Item(long i) const;  // 9 outside
    Chart Item(std::string_view nombre) const;
    Chart Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    template <class T>
    Chart operator()(T&& k) const { return Item(std::forward<T>(k)); }
    // A chart sheet named `nombre` (default "GráficoN") placed before the
    // active sheet, charting `origen` as ChartObjects::Add does.
    Chart Add(const hoja::Range& origen, long tipo, std::string_view nombre = {});
private:
    std::vector<Worksheet*> Lista() const;
    Workbook* libro_;
};

}  // namespace tervoxa::hoja
