/*
 * Loads a whole file into a byte string; a path that is not a regular file, cannot be opened or
 * fails while being read ends in a thrown ErrorDeEjecucion naming it. The size found at opening
 * sets the first buffer, which is then fitted to what was really read.
 */
#include "office/xml/archivos.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "runtime/error.hpp"

namespace tervoxa::xml {

namespace {
[[noreturn]] void Falla(std::string descripcion, std::string_view origen) {
    throw ErrorDeEjecucion(err::DefinidoPorAplicacion, std::move(descripcion), std::string(origen));
}
}  // namespace

std::string LeerArchivo(const std::filesystem::path& ruta, std::string_view origen) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec)) {
        Falla("No se encuentra el archivo '" + ruta.string() + "'.", origen);
    }
    std::ifstream in(ruta, std::ios::binary | std::ios::ate);
    if (!in) Falla("No se puede abrir el archivo '" + ruta.string() + "'.", origen);
    // Read in one go (the file's size as opened, then whatever follows if it grew).
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank since opening gives fewer bytes than asked, and this cut drops the zero
    // filler. Such a short read also sets failbit, so the append below runs only after a full one.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in) bytes.append(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) Falla("No se puede leer el archivo '" + ruta.string() + "'.", origen);
    return bytes;
}

}  // namespace tervoxa::xml
