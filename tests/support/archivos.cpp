/*
 * Gives tests their disk work: reading and writing whole files, making awkward inputs, and scratch
 * folders that clean up after themselves. CarpetaTemporal owns one folder through its path, and an
 * empty path means it owns nothing; destructor and move assignment both release through Borra,
 * which hands the removal to BorraTodo.
 */
#include "support/archivos.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace tervoxa::soporte {

namespace fs = std::filesystem;

int Permisos(const fs::path& p) {
    // lstat does not follow links, so a link reports its own bits. The mask drops the file type
    // and keeps setuid, setgid and sticky: 0100600 gives 0600.
    struct stat st{};
    if (::lstat(p.c_str(), &st) != 0) return -1;
    return static_cast<int>(st.st_mode & 07777);
}

// umask returns the mask it replaces, which the destructor puts back. It belongs to the whole
// process, so other threads see the change too.
MascaraTemporal::MascaraTemporal(unsigned mascara) : antes_(::umask(static_cast<mode_t>(mascara))) {}
MascaraTemporal::~MascaraTemporal() { ::umask(static_cast<mode_t>(antes_)); }

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string LeeDeProceso(const fs::path& p) {
    try {
        // The iterators in Lee read straight from the stream's buffer, so a failed read can
        // surface here as an exception instead of a stream state.
        return Lee(p);
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

std::vector<fs::path> EntradasNoComunes(const fs::path& dir) {
    const fs::path cero = dir / "cero.xlsx", tubo = dir / "tubo.xlsx", carpeta = dir / "carpeta.xlsx";
    fs::create_symlink("/dev/zero", cero);
    if (::mkfifo(tubo.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + tubo.string());
    fs::create_directories(carpeta);
    return {cero, tubo, carpeta};
}

void Escribe(const fs::path& p, std::string_view bytes) {
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + p.string());
}

std::vector<std::string> Lineas(std::string_view texto) {
    std::vector<std::string> r;
    std::size_t i = 0;
    // "a\r\n\r\nb" gives "a" and "b": the middle line is only "\r", empty once trimmed. A last
    // line without a line end still counts.
    while (i < texto.size()) {
        std::size_t fin = texto.find('\n', i);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string_view l = texto.substr(i, fin - i);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (!l.empty()) r.emplace_back(l);
        i = fin + 1;
    }
    return r;
}

bool BorraTodo(const fs::path& p) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link is still removed.
    if (p.empty() || !fs::exists(fs::symlink_status(p, ec))) return true;
    fs::remove_all(p, ec);
    if (!ec) return true;
    // Give the owner back what a test took away, folder by folder, and try again.
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
    // A folder is visited before its contents, so the permissions given here let the walk go down
    // into it. Links are left out because changing permissions through one would reach its target.
    for (auto it = fs::recursive_directory_iterator(p, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code e2;
        if (it->is_directory(e2) && !it->is_symlink(e2))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, e2);
    }
    ec.clear();
    fs::remove_all(p, ec);
    return !ec;
}

CarpetaTemporal::CarpetaTemporal(std::string_view prefijo, const fs::path& base) {
    const fs::path donde = base.empty() ? fs::temp_directory_path() : base;
    fs::create_directories(donde);
    std::string nombre(prefijo.empty() ? std::string_view("tervoxa") : prefijo);
    for (char& c : nombre)
        if (c == '/') c = '_';
    std::string plantilla = (donde / (nombre + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so the buffer must be writable and afterwards
    // holds the real path.
    if (::mkdtemp(plantilla.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder like " + plantilla);
    ruta_ = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() { Borra(); }

CarpetaTemporal::CarpetaTemporal(CarpetaTemporal&& otra) noexcept
    : ruta_(std::move(otra.ruta_)), conservaSiFalla_(otra.conservaSiFalla_) {
    // Emptied explicitly so that the source's destructor leaves the folder to its new owner.
    otra.ruta_.clear();
}

CarpetaTemporal& CarpetaTemporal::operator=(CarpetaTemporal&& otra) noexcept {
    if (this != &otra) {
        Borra();
        ruta_ = std::move(otra.ruta_);
        conservaSiFalla_ = otra.conservaSiFalla_;
        otra.ruta_.clear();
    }
    return *this;
}

void CarpetaTemporal::Borra() {
    if (ruta_.empty()) return;
    // Null outside a running test, as in suite set-up or tear-down; the folder is then removed
    // even with ConservaSiFalla.
    const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    if (conservaSiFalla_ && prueba != nullptr && prueba->result()->Failed()) return;
    BorraTodo(ruta_);
    ruta_.clear();
}

fs::path CarpetaTemporal::Escribe(const fs::path& nombre, std::string_view bytes) const {
    const fs::path p = ruta_ / nombre;
    soporte::Escribe(p, bytes);
    return p;
}

}  // namespace tervoxa::soporte
