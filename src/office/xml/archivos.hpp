#pragma once
// Reading a document's file whole, before its kind is known.
#include <filesystem>
#include <string>
#include <string_view>

namespace tervoxa::xml {

// The bytes of the file at `ruta`. A missing or unreadable file throws
// ErrorDeEjecucion 1004 with `origen` as its source.
std::string LeerArchivo(const std::filesystem::path& ruta, std::string_view origen);

}  // namespace tervoxa::xml
