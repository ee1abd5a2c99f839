#include "core/contexto.hpp"

namespace tervoxa {

Host HostHojalen() { return {"Excel", "002", "hojalen", "Hoja de cálculo"}; }
Host HostTextalen() { return {"Word", "001", "textalen", "Procesador de textos"}; }
Host HostDiapolen() { return {"PowerPoint", "003", "diapolen", "Presentaciones"}; }

}  // namespace tervoxa
