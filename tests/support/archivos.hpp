#pragma once
// Files, their lines and scratch folders of the tests.
//
//   soporte::CarpetaTemporal dir("tervoxa-db");      // /tmp/tervoxa-db-XXXXXX, gone with `dir`
//   const auto libro = dir.Escribe("sub/libro.xlsx", bytes);
//   EXPECT_EQ(soporte::Lee(libro), bytes);
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::soporte {

// The whole file's bytes ("" when it cannot be read).
std::string Lee(const std::filesystem::path& p);
// A file of a process under /proc ("cmdline", "status"…); "" when the
// process ended meanwhile (reading its files then fails).
std::string LeeDeProceso(const std::filesystem::path& p);
// Writes the bytes at p, replacing what was there; its folder is made first.
void Escribe(const std::filesystem::path& p, std::string_view bytes);

// The lines of a text that are not empty, without their line ends (LF or CR LF).
std::vector<std::string> Lineas(std::string_view texto);

// Made in `dir`, paths a reader of documents must refuse at once: a link to
// /dev/zero (endless), a pipe nobody writes to (opening it waits) and a folder.
std::vector<std::filesystem::path> EntradasNoComunes(const std::filesystem::path& dir);

// Removes a folder and everything in it, also where a test took the owner's
// permissions away from a folder or file inside. False when something stays.
bool BorraTodo(const std::filesystem::path& p);

// The permission bits of a file or folder (0600 ...); -1 when it is not there.
int Permisos(const std::filesystem::path& p);

// The process's umask set to `mascara` for the object's life, then put back.
class MascaraTemporal {
public:
    explicit MascaraTemporal(unsigned mascara);
    ~MascaraTemporal();
    MascaraTemporal(const MascaraTemporal&) = delete;
    MascaraTemporal& operator=(const MascaraTemporal&) = delete;

private:
    unsigned antes_;
};

// A new, empty folder of its own (mkdtemp: no two tests, processes or runs
// share one), removed with everything in it when the object goes.
class CarpetaTemporal {
public:
    // Named <prefijo>-XXXXXX, in `base` (made when missing) or, without it,
    // in the system's temporary folder. A "/" in the prefix (a parameterised
    // test's name) becomes "_". Throws std::runtime_error when it cannot be made.
    explicit CarpetaTemporal(std::string_view prefijo = "tervoxa", const std::filesystem::path& base = {});
    ~CarpetaTemporal();
    CarpetaTemporal(CarpetaTemporal&& otra) noexcept;
    CarpetaTemporal& operator=(CarpetaTemporal&& otra) noexcept;
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& Ruta() const { return ruta_; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return ruta_ / p; }
    // Writes a file inside (its sub-folders made first); its path.
    std::filesystem::path Escribe(const std::filesystem::path& nombre, std::string_view bytes) const;

    // The folder stays on disk when the running test has failed by the time
    // the object goes, for a look at what the test left.
    void ConservaSiFalla() { conservaSiFalla_ = true; }

private:
    void Borra();

    std::filesystem::path ruta_;
    bool conservaSiFalla_ = false;
};

}  // namespace tervoxa::soporte
