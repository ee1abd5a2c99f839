#pragma once
// Builds raw zip files for tests, entry by entry, without the package layer's
// own rules (so tests can make packages that break them).
#include <string>
#include <utility>
#include <vector>

#include <zip.h>

namespace tervoxa::prueba {

// A zip whose entries `agrega(za)` adds to the archive being written.
template <class F>
std::string ZipCon(F&& agrega) {
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
    zip_source_keep(src);
    agrega(za);
    zip_close(za);
    zip_source_open(src);
    zip_stat_t st;
    zip_source_stat(src, &st);
    std::string bytes(st.size, '\0');
    zip_source_read(src, bytes.data(), bytes.size());
    zip_source_close(src);
    zip_source_free(src);
    zip_error_fini(&ze);
    return bytes;
}

inline std::string ZipCrudo(const std::vector<std::pair<std::string, std::string>>& entradas) {
    return ZipCon([&](zip_t* za) {
        for (auto& [n, d] : entradas) {
            zip_source_t* s = zip_source_buffer(za, d.data(), d.size(), 0);
            zip_file_add(za, n.c_str(), s, ZIP_FL_ENC_UTF_8);
        }
    });
}

}  // namespace tervoxa::prueba
