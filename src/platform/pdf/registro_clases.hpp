#pragma once
// HKEY_CLASSES_ROOT of a registry store as the class registry that the
// component registration writes and component creation reads. The store
// lays the user's classes over the machine's; a write goes to the user's side
// when the key is there, else to the machine's.
#include "platform/pdf/componente.hpp"
#include "platform/registry/registry.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tervoxa::pdf {

class ClasesDelRegistro : public RegistroClases {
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
    // Writes the store's pending changes to its files.
    bool Guarda() override;

private:
    registro::Registro& registro_;
    bool refrescar_;
};

}  // namespace tervoxa::pdf
