#pragma once
// Conditional formats: the rules over a range, added and taken out.
#include <memory>
#include <string_view>

#include "office/sheet/operadores.hpp"

namespace tervoxa::hoja {

class Range;

// Kinds of conditional-format rule (XlFormatConditionType).
inline constexpr long xlCellValue = 1, xlExpression = 2;

class FormatConditions {
public:
    explicit FormatConditions(const hoja::Range& r);
    long Count() const;  // rules whose range meets this one
    void Delete();       // take this range out of every rule; rules left with no cells go
    // A cell-value rule (xlCellValue + operator) or a formula rule (xlExpression).
    void Add(long tipo, long operador = xlBetween, std::string_view formula1 = {}, std::string_view formula2 = {});
private:
    std::unique_ptr<hoja::Range> r_;
};

}  // namespace tervoxa::hoja
