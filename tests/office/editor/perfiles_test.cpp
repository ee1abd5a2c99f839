// Editor profile folders a dead run left behind: ours older than a day go at
// start-up; a fresh one, one still in use and anything not ours stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "office/editor/sesion.hpp"
#include "support/archivos.hpp"

namespace {

using namespace tervoxa;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(PerfilesDelEditor, SeBorranLosNuestrosSinCambiosDesdeHaceMasDeUnDia) {
    const soporte::CarpetaTemporal tmp("editor_perfiles");
    const auto ahora = fs::file_time_type::clock::now();
    struct Caso {
        const char* nombre;
        bool carpeta;                        // a folder (else a file)
        std::chrono::hours edad;             // of the folder and of its settings file ...
        std::chrono::hours edadAjustes;      // ... which the editor rewrites while it runs
        bool seBorra;
    };
    const Caso casos[] = {
        {"tervoxa-editor-viejo", true, 30h, 30h, true},
        {"tervoxa-editor-nuevo", true, 0h, 0h, false},
        {"tervoxa-editor-casi", true, 23h, 23h, false},
        {"tervoxa-editor-en-uso", true, 30h, 0h, false},
        {"otro-programa-viejo", true, 30h, 30h, false},
        {"tervoxa-editor-archivo", false, 30h, 30h, false},
    };
    for (const Caso& c : casos) {
        const fs::path p = tmp / c.nombre;
        if (c.carpeta) {
            soporte::Escribe(p / "user" / "registrymodifications.xcu", "<oor:items/>");
            fs::last_write_time(p / "user", ahora - c.edadAjustes);
        } else {
            soporte::Escribe(p, "x");
        }
        fs::last_write_time(p, ahora - c.edad);
    }

    const std::vector<fs::path> borradas = editor::BorraPerfilesViejos(24h, tmp.Ruta());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(fs::exists(tmp / c.nombre), !c.seBorra);
        EXPECT_EQ(std::count(borradas.begin(), borradas.end(), tmp / c.nombre), c.seBorra ? 1 : 0);
    }
}

}  // namespace
