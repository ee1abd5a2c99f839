/*
 * Probes the machine and runs commands for the tests, mostly through /bin/sh. Text that must reach
 * the shell as one argument goes through the quoting helper first, as the AutoCorrect writer does
 * with its path and XML. The functions keep no state between calls.
 */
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
    // With "/a:/b" (size 5), i goes 0, 3, 6: the `<=` ends the loop only after the last folder,
    // which has no colon after it.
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
        // A single-quoted word cannot hold a quote, so each one closes the word, adds an escaped
        // quote and reopens it: it's becomes 'it'\''s'.
        if (c == '\'')
            r += "'\\''";
        else
            r += c;
    }
    return r + "'";
}

bool EscribeAutocorreccion(const std::filesystem::path& perfil,
                           const std::vector<std::pair<std::string, std::string>>& entradas) {
    const auto atributo = [](const std::string& v) {
        std::string r;
        for (char c : v) {
            if (c == '&') r += "&amp;";
            else if (c == '"') r += "&quot;";
            else if (c == '<') r += "&lt;";
            else r += c;
        }
        return r;
    };
    std::string lista = "<block-list:block-list xmlns:block-list=\"http://openoffice.org/2001/block-list\">";
    for (const auto& [abreviatura, reemplazo] : entradas) {
        lista.append("<block-list:block block-list:abbreviated-name=\"").append(atributo(abreviatura));
        lista.append("\" block-list:name=\"").append(atributo(reemplazo)).append("\"/>");
    }
    lista.append("</block-list:block-list>");
    const std::filesystem::path carpeta = perfil / "user" / "autocorr";
    std::error_code ec;
    // A failure here does not throw; Python then cannot create the package and the exit status
    // gives false.
    std::filesystem::create_directories(carpeta, ec);
    // The script stands in double quotes for the shell, so it may hold only single quotes inside.
    // Mode 'w' replaces an earlier table.
    std::string cmd =
        "/usr/bin/python3 -c \"import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
        "    z.writestr('mimetype', '')\n"
        "    z.writestr('DocumentList.xml', sys.argv[2])\n\" ";
    cmd.append(Comillas((carpeta / "acor_es-MX.dat").string())).append(" ").append(Comillas(lista));
    return std::system(cmd.c_str()) == 0;
}

std::string Salida(const std::string& comando, int* estado) {
    std::string r;
    // Stays -1, with empty output, if popen fails.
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
    // The condition is tested before the deadline, so it runs at least once even with max 0, and
    // once more after the last sleep.
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace tervoxa::soporte
