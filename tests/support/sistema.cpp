#include "support/sistema.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "office/editor/sesion.hpp"

namespace tervoxa::soporte {

bool EnElPath(std::string_view programa) {
    const char* path = std::getenv("PATH");
    const std::string p = path ? path : "/usr/bin:/bin";
    std::size_t i = 0;
    while (i <= p.size()) {
        std::size_t j = p.find(':', i);
        if (j == std::string::npos) j = p.size();
        const std::string f = p.substr(i, j - i) + "/" + std::string(programa);
        if (::access(f.c_str(), X_OK) == 0) return true;
        i = j + 1;
    }
    return false;
}

bool HaySoffice(bool conUno) {
    if (!EnElPath("soffice")) return false;
    return !conUno || std::system("/usr/bin/python3 -c 'import uno' >/dev/null 2>&1") == 0;
}

std::filesystem::path PerfilDeEditor(const std::filesystem::path& carpeta) {
    editor::EscribePerfilEditor(carpeta);
    return carpeta;
}

std::string Comillas(std::string_view s) {
    std::string r = "'";
    for (char c : s) {
        if (c == '\'')
            r += "'\\''";
        else
            r += c;
    }
    return r + "'";
}

std::string Salida(const std::string& comando, int* estado) {
    std::string r;
    int rc = -1;
    if (FILE* p = ::popen(comando.c_str(), "r")) {
        char b[4096];
        std::size_t n;
        while ((n = std::fread(b, 1, sizeof b, p)) > 0) r.append(b, n);
        rc = ::pclose(p);
    }
    if (estado != nullptr) *estado = rc;
    return r;
}

bool EsperaQue(const std::function<bool()>& cond, std::chrono::milliseconds max) {
    const auto limite = std::chrono::steady_clock::now() + max;
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace tervoxa::soporte
