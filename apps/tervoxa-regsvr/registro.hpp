#pragma once
// The class registry the command writes to: HKEY_CLASSES_ROOT of the
// program's registry store.
#include "platform/pdf/componente.hpp"

#include <memory>

namespace tervoxa::regsvr {

// Nothing when no registry store is at hand; the command then fails rather
// than pretend to have registered.
std::unique_ptr<pdf::RegistroClases> AbreRegistroDeClases();

}  // namespace tervoxa::regsvr
