#pragma once
// HKEY_CLASSES_ROOT of a registry store as the class registry that the
// component registration writes and component creation reads.
#include "platform/pdf/componente.hpp"
#include "platform/registry/registry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tervoxa::constancia {

class ClasesDelRegistro : public pdf::RegistroClases {
public:
    // refrescar: reload the hives another process changed before each read
    // (the registration command runs in a process of its own).
    explicit ClasesDelRegistro(registro::Registro& registro, bool refrescar = true)
        : registro_(registro), refrescar_(refrescar) {}

    // Keys and names in UTF-8; a value that is no text reads as nothing.
    std::optional<std::string> Lee(std::string_view clave, std::string_view nombre) override;
    // The change stays pending in the store until it is saved. Throws
    // ErrorDeEjecucion 75 when the store refuses the key or the value.
    void Escribe(std::string_view clave, std::string_view nombre, std::string_view valor) override;

private:
    registro::Registro& registro_;
    bool refrescar_;
};

}  // namespace tervoxa::constancia
