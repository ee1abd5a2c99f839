#pragma once
// The colour scheme of the workbook's theme, and the office suite's
// built-in schemes it can load.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tervoxa::hoja {

class Workbook;

// A colour scheme: dark 1, light 1, dark 2, light 2, accents 1-6, hyperlink,
// followed hyperlink.
struct EsquemaDeColor {
    std::string nombre;   // Spanish name the application shows ("Metro")
    std::string archivo;  // file of the application's theme folder ("Metro.xml")
    std::string nombreXml;  // name stored in the theme ("Metro")
    std::array<long, 12> colores{};
};
// The office suite's built-in schemes, "Office" first.
const std::vector<EsquemaDeColor>& EsquemasIntegrados();

inline constexpr long msoThemeDark1 = 1, msoThemeLight1 = 2, msoThemeDark2 = 3, msoThemeLight2 = 4,
                      msoThemeAccent1 = 5, msoThemeAccent6 = 10, msoThemeHyperlink = 11,
                      msoThemeFollowedHyperlink = 12;

class ThemeColorScheme {
public:
    explicit ThemeColorScheme(Workbook& libro) : libro_(&libro) {}
    // Load a scheme from a colour-scheme file; a file that is not there but
    // bears the name of a built-in scheme loads our copy of that scheme.
    void Load(const std::filesystem::path& archivo);
    void Aplicar(const EsquemaDeColor& e);
    long Colors(long indice) const;  // msoThemeDark1 .. msoThemeFollowedHyperlink
    std::string Nombre() const;
private:
    Workbook* libro_;
};

class Theme {
public:
    explicit Theme(Workbook& libro) : libro_(&libro) {}
    hoja::ThemeColorScheme ThemeColorScheme() const { return hoja::ThemeColorScheme(*libro_); }
private:
    Workbook* libro_;
};

}  // namespace tervoxa::hoja
