#pragma once
// Sorting a sheet's cells by keys, and the order of texts it uses.
#include <string_view>

namespace tervoxa::hoja {

class Range;
class Worksheet;

// Sorting.
inline constexpr long xlAscending = 1, xlDescending = 2;
inline constexpr long xlGuess = 0, xlYes = 1, xlNo = 2;
inline constexpr long xlTopToBottom = 1, xlLeftToRight = 2;
inline constexpr long xlPinYin = 1, xlStroke = 2;
inline constexpr long xlSortOnValues = 0, xlSortNormal = 0;

class SortFields {
public:
    explicit SortFields(Worksheet& hoja) : hoja_(&hoja) {}
    void Clear();
    void Add(const hoja::Range& clave, long ordenarPor = xlSortOnValues, long orden = xlAscending,
             long opcion = xlSortNormal);
    long Count() const;
private:
    Worksheet* hoja_;
};

// The sort set up on a sheet, applied to its cells by Apply. Text is
// ordered as the editor orders Spanish: case and accents only break ties,
// ñ sorts after n, hyphens and apostrophes are passed over; numbers come
// before text, text before logical values, errors after them, and blank
// cells always last.
class Sort {
public:
    explicit Sort(Worksheet& hoja) : hoja_(&hoja) {}
    hoja::SortFields SortFields() const { return hoja::SortFields(*hoja_); }
    void SetRange(const hoja::Range& r);
    void Header(long v);
    long Header() const;
    void MatchCase(bool v);
    bool MatchCase() const;
    void Orientation(long v);
    long Orientation() const;
    void SortMethod(long v);
    long SortMethod() const;
    void Apply();  // 1004 without a range or keys
private:
    Worksheet* hoja_;
};

// Three-way comparison of two texts in the sort order above (case-blind
// unless `distinguirMayusculas`).
int CompararTextoEspanol(std::string_view a, std::string_view b, bool distinguirMayusculas = false);

}  // namespace tervoxa::hoja
