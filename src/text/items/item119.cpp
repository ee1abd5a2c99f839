// Item 119: the document saved as the web page RUMPELSTILTSKIN.HTM in the
// folder "Cuentos tradicionales" the preparation made. While the active
// document is still the scenario (its file, or the scenario's name) nothing
// is closed; otherwise the saved document is closed and its file deleted
// when it lies inside the candidate's folders (guardado_como.hpp).
#include <filesystem>

#include "text/items/guardado_como.hpp"

namespace tervoxa::textocal::items {

void Reactivo119(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const std::string nombre = d.Name();
    const std::string mayusculas = UCase(nombre);
    if (EsElEscenario(c) || mayusculas == UCase(c.sNE + ".docx") || mayusculas == UCase(c.sNE)) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const std::string guardado = d.FullName();
    const std::string tipo = Right(nombre, 3);
    const std::string carpeta = std::filesystem::path(d.Path()).filename().string();
    if (UCase(tipo) != "HTM")
        c.Falla(1, "Guardó el archivo como tipo (" + tipo + ") el cual es distinto al solicitado. ");
    else if (mayusculas != "RUMPELSTILTSKIN.HTM")
        c.Falla(1, "El nombre del archivo (" + nombre + ") es incorrecto. ");
    else if (UCase(carpeta) != "CUENTOS TRADICIONALES")
        c.Falla(1, "Guardó el archivo (" + nombre + ") en la carpeta '" + carpeta +
                       "', en lugar de la carpeta 'Cuentos tradicionales'. ");
    else
        c.Acierto(1);
    CierraYBorraGuardado(c, guardado);
}

}  // namespace tervoxa::textocal::items
