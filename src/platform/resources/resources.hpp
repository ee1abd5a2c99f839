#pragma once
// Resources a program carries inside its executable: typed (ESCENARIOS,
// AUXILIARES, CUSTOM) and numbered. The build embeds them
// (tervoxa_embed_resources); the program reads them back here.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::recursos {

struct Recurso {
    const char* tipo;
    int id;
    const unsigned char* datos;
    std::size_t tamano;
};

// Called by the generated tables at start; tests may register their own.
void Registra(const Recurso* tabla, std::size_t cantidad);

// For tools and tests that run without the embedded tables: a source that
// makes resource (tipo, id) when it is first asked for and no table holds
// it, so that only what is used is built. What it returns is kept for the
// rest of the process; nothing means it has no such resource.
using Fuente = std::function<std::optional<std::string>(std::string_view tipo, int id)>;
void RegistraFuente(Fuente fuente);

// The bytes of resource (tipo, id), compared without regard to the case of
// tipo; nothing when the program carries no such resource.
std::optional<std::span<const unsigned char>> Busca(std::string_view tipo, int id);

// Every resource of one type, ordered by id (those a source has not made
// yet are not listed).
std::vector<Recurso> Lista(std::string_view tipo);

}  // namespace tervoxa::recursos
