#pragma once
// The automatic filter of a sheet or a table: its range, the criteria of
// each column, and whether rows are hidden by them.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "runtime/variant.hpp"

namespace tervoxa::hoja {

class Range;
class Worksheet;

// Filter operators (XlAutoFilterOperator); 0 = a single criterion.
inline constexpr long xlAnd = 1, xlOr = 2, xlTop10Items = 3, xlBottom10Items = 4, xlTop10Percent = 5,
                      xlBottom10Percent = 6, xlFilterValues = 7, xlFilterCellColor = 8, xlFilterFontColor = 9,
                      xlFilterIcon = 10, xlFilterDynamic = 11, xlFilterNoFill = 12, xlFilterAutomaticFontColor = 13,
                      xlFilterNoIcon = 14;

class Filter {
public:
    Filter(Worksheet& hoja, pugi::xml_node columna) : hoja_(&hoja), col_(columna) {}
    bool On() const;
    long Operator() const;    // 1004 when the filter is off
    Variant Criteria1() const;  // "=valor"; a colour number for colour filters; 1004 when off
    Variant Criteria2() const;
private:
    Worksheet* hoja_;
    pugi::xml_node col_;  // <filterColumn>, or empty for a column without criteria
};

class Filters {
public:
    Filters(Worksheet& hoja, pugi::xml_node filtro) : hoja_(&hoja), af_(filtro) {}
    long Count() const;         // columns of the filter's range
    Filter Item(long i) const;  // 9 outside 1..Count
    Filter operator()(long i) const { return Item(i); }
private:
    Worksheet* hoja_;
    pugi::xml_node af_;
};

class AutoFilter {
public:
    AutoFilter(Worksheet& hoja, pugi::xml_node filtro) : hoja_(&hoja), af_(filtro) {}
    hoja::Range Range() const;
    hoja::Filters Filters() const { return hoja::Filters(*hoja_, af_); }
    bool FilterMode() const;
    void ShowAllData();
private:
    Worksheet* hoja_;
    pugi::xml_node af_;
};

}  // namespace tervoxa::hoja
