// Item 11: the sheet-name code in the left section of the page header of
// the sheet "Empleados", in any font.
#include <string>
#include <string_view>

#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
// What a header section shows, without the codes that only choose its font:
// a font name and style (&"Arial,Regular") and a size (&10). An editor writes
// its header font before the field a candidate inserts; the item asks for
// the field alone, in whatever font.
std::string SinCodigosDeFuente(std::string_view s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&' || i + 1 == s.size()) {
            r += s[i];
            continue;
        }
        const char siguiente = s[i + 1];
        if (siguiente == '"') {
            const std::size_t fin = s.find('"', i + 2);
            if (fin == std::string_view::npos) return r + std::string(s.substr(i));
            i = fin;
        } else if (siguiente >= '0' && siguiente <= '9') {
            while (i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9') ++i;
        } else {
            r += s.substr(i, 2);  // a field, or && for an ampersand
            ++i;
        }
    }
    return r;
}
}  // namespace

void Reactivo011(Corrida& c) {
    hoja::Application& app = c.App();
    app.Sheets().Item("Empleados").Select();
    hoja::PageSetup pagina = app.ActiveSheet().PageSetup();
    if (SinCodigosDeFuente(pagina.LeftHeader()) == "&A") {
        c.Acierto(1);
        return;
    }
    if (pagina.LeftHeader().empty() && pagina.CenterHeader().empty() && pagina.RightHeader().empty())
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "La sección izquierda del encabezado en ambas hojas no contiene el nombre de la hoja. ");
}

}  // namespace tervoxa::hojacal::items
