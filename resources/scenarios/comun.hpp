#pragma once
// What every program's scenario builders share: finding a builder in the
// program's generated table, making the files resources built when first
// asked for, and the generator that writes them all for the embedding.
// `Escenario` is a program's table entry ({tipo, id, construye});
// `construye` gives the file's bytes of an entry.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/resources/resources.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::escenarios_comun {

template <class Escenario>
const Escenario* Busca(std::span<const Escenario> todos, std::string_view tipo, int id) {
    for (const auto& e : todos)
        if (e.id == id && UCase(e.tipo) == UCase(tipo)) return &e;
    return nullptr;
}

// A tool grades one item and needs one or two files: each is built when
// first asked for.
template <class Escenario, class Construye>
void RegistraComoRecursos(std::span<const Escenario> todos, Construye construye) {
    recursos::RegistraFuente([todos, construye](std::string_view tipo, int id) -> std::optional<std::string> {
        if (const Escenario* e = Busca(todos, tipo, id)) return construye(*e);
        return std::nullopt;
    });
}

// main() of a program's generator: every file into the folder argv[1] as
// <TYPE>_<id>.<extension>; 1 when one failed (each failure told), 2 on misuse.
template <class Escenario, class Construye>
int EscribeTodos(int argc, char** argv, std::span<const Escenario> todos, Construye construye,
                 std::string_view extension) {
    if (argc != 2) {
        std::fprintf(stderr, "use: %s <output folder>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path dir(argv[1]);
    fs::create_directories(dir);
    int fallas = 0;
    for (const auto& e : todos) {
        const fs::path salida = dir / (std::string(e.tipo) + "_" + std::to_string(e.id) + "." + std::string(extension));
        try {
            const std::string bytes = construye(e);
            const fs::path tmp = salida.string() + ".tmp";
            {
                std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
                f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                if (!f) throw std::runtime_error("cannot write " + tmp.string());
            }
            fs::rename(tmp, salida);
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "%s %d: %s\n", std::string(e.tipo).c_str(), e.id, ex.what());
            ++fallas;
        }
    }
    return fallas == 0 ? 0 : 1;
}

}  // namespace tervoxa::escenarios_comun
