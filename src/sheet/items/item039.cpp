// Item 39: an e-mail link to the sales office on the sheet "Hoja1".
#include "sheet/items/hipervinculo_correo.hpp"

namespace tervoxa::hojacal::items {

void Reactivo039(Corrida& c) { CalificaCorreo(c, "Hoja1", "mailto:ventas@papeleriaolmedo.com.mx"); }

}  // namespace tervoxa::hojacal::items
