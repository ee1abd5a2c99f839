#pragma once
// The class registry of component creation and registration, over
// HKEY_CLASSES_ROOT of the registry store.
#include "platform/pdf/componente.hpp"
#include "platform/registry/registry.hpp"

namespace tervoxa::pdf {

class RegistroClasesDelAlmacen : public RegistroClases {
public:
    explicit RegistroClasesDelAlmacen(registro::Registro& almacen) : almacen_(almacen) {}

    // Text values (REG_SZ, REG_EXPAND_SZ) only; another type reads as absent.
    std::optional<std::string> Lee(std::string_view clave, std::string_view nombre) override;
    // Throws ErrorDeEjecucion (the store's result code) when the key cannot be
    // created or the value cannot be set.
    void Escribe(std::string_view clave, std::string_view nombre, std::string_view valor) override;
    // Writes the store's pending changes to its files.
    bool Guarda() override;

private:
    registro::Registro& almacen_;
};

}  // namespace tervoxa::pdf
