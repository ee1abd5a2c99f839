#pragma once
// What a sheet prints: the print area, page headers and footers, and
// manual page breaks.
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::hoja {

class Range;
class Worksheet;

class PageSetup {
public:
    explicit PageSetup(Worksheet& hoja) : hoja_(&hoja) {}
    std::string PrintArea() const;  // "$A$2:$E$22", "" when none
    void PrintArea(std::string_view v);
    std::string LeftHeader() const;
    std::string CenterHeader() const;
    std::string RightHeader() const;
    std::string LeftFooter() const;
    std::string CenterFooter() const;
    std::string RightFooter() const;
    void LeftHeader(std::string_view v);
    void CenterHeader(std::string_view v);
    void RightHeader(std::string_view v);
    void LeftFooter(std::string_view v);
    void CenterFooter(std::string_view v);
    void RightFooter(std::string_view v);
private:
    std::string Seccion(const char* elemento, char codigo) const;
    void Seccion(const char* elemento, char codigo, std::string_view v);
    Worksheet* hoja_;
};

class HPageBreak {
public:
    HPageBreak(Worksheet& hoja, long fila) : hoja_(&hoja), fila_(fila) {}
    hoja::Range Location() const;  // first row of the new page
    void Delete();
private:
    Worksheet* hoja_;
    long fila_;
};

class HPageBreaks {
public:
    explicit HPageBreaks(Worksheet& hoja) : hoja_(&hoja) {}
    long Count() const;  // the manual breaks
    HPageBreak Item(long i) const;
    HPageBreak Add(const hoja::Range& antes);  // a break above the range's first row
private:
    std::vector<long> Filas() const;
    Worksheet* hoja_;
};

}  // namespace tervoxa::hoja
