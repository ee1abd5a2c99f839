// Item 17: the same task as item 6 under another bank entry.
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

void Reactivo006(Corrida& c);

void Reactivo017(Corrida& c) { Reactivo006(c); }

}  // namespace tervoxa::diapocal::items
