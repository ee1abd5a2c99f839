/*
 * Gives tests a scratch folder bound to an object's lifetime, and helpers that read and write
 * whole files byte for byte.
 */
#pragma once
// A folder under the system's temporary folder, removed with everything in it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tervoxa::prueba {

class CarpetaTemporal {
public:
    CarpetaTemporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "tervoxa-reg-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs a writable string, and creates the
        // folder.
        ruta_ = ::mkdtemp(plantilla.data());
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        // The overload with an error code reports failure without throwing from the destructor.
        std::filesystem::remove_all(ruta_, ec);
    }
    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

inline std::string LeerTodo(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Escribir(const std::filesystem::path& p, const std::string& s) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << s;
}

}  // namespace tervoxa::prueba
