// Writes every scenario and auxiliary file of the word-processing program
// into a folder as <TYPE>_<id>.docx, for the program's resource table.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "scenarios/texto/escenarios.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "use: %s <output folder>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path dir(argv[1]);
    fs::create_directories(dir);
    int fallas = 0;
    for (const auto& e : tervoxa::escenarios_texto::Todos()) {
        const fs::path salida = dir / (std::string(e.tipo) + "_" + std::to_string(e.id) + ".docx");
        try {
            const std::string bytes = tervoxa::escenarios_texto::Construye(e);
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
