#include "registro.hpp"

namespace tervoxa::regsvr {

// The registry store is not part of this build yet.
std::unique_ptr<pdf::RegistroClases> AbreRegistroDeClases() {
    return nullptr;
}

}  // namespace tervoxa::regsvr
