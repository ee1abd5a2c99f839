#pragma once
// Data validation of cells: the rule over a range, its messages, and
// whether a cell's value meets it.
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "office/sheet/operadores.hpp"

namespace tervoxa::hoja {

class Range;
class Worksheet;

// Validation rules (XlDVType, XlDVAlertStyle).
inline constexpr long xlValidateInputOnly = 0, xlValidateWholeNumber = 1, xlValidateDecimal = 2,
                      xlValidateList = 3, xlValidateDate = 4, xlValidateTime = 5, xlValidateTextLength = 6,
                      xlValidateCustom = 7;
inline constexpr long xlValidAlertStop = 1, xlValidAlertWarning = 2, xlValidAlertInformation = 3;

class Validation {
public:
    explicit Validation(const hoja::Range& r);
    // Readers throw 1004 when no single rule covers the whole range.
    long Type() const;
    long Operator() const;
    long AlertStyle() const;
    std::string Formula1() const;  // "5", "A,B" for a list typed in, "=$J$3:$J$4" for a reference
    std::string Formula2() const;
    bool IgnoreBlank() const;
    bool InCellDropdown() const;
    bool ShowInput() const;
    bool ShowError() const;
    std::string InputTitle() const;
    std::string InputMessage() const;
    std::string ErrorTitle() const;
    std::string ErrorMessage() const;
    bool Value() const;  // whether the first cell meets its rule (true without one)
    void Add(long tipo, long estiloAlerta = xlValidAlertStop, long operador = xlBetween,
             std::string_view formula1 = {}, std::string_view formula2 = {});
    void Delete();
    void ErrorMessage(std::string_view titulo, std::string_view mensaje);
    void InputMessage(std::string_view titulo, std::string_view mensaje);
private:
    pugi::xml_node Regla() const;
    std::unique_ptr<hoja::Range> r_;
};

// Whether a cell's value meets the rule (a <dataValidation> node).
bool CumpleValidacion(Worksheet& hoja, pugi::xml_node regla, long fila, long columna);

}  // namespace tervoxa::hoja
