// The shared test support: scratch folders that are each test's own and go
// away whatever the test did to them, and lines of a text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/archivos.hpp"

namespace tervoxa::soporte {
namespace {

namespace fs = std::filesystem;

TEST(CarpetaTemporal, CadaUnaEsNuevaYSeVaConTodoLoQueTiene) {
    fs::path a, b;
    {
        const CarpetaTemporal una("soporte/caso");  // a parameterised test's name
        const CarpetaTemporal otra("soporte/caso");
        a = una.Ruta();
        b = otra.Ruta();
        EXPECT_NE(a, b);
        EXPECT_TRUE(fs::is_directory(a));
        EXPECT_TRUE(fs::is_empty(a));
        EXPECT_EQ(a.parent_path(), fs::temp_directory_path());
        const fs::path f = una.Escribe("sub/dentro/libro.xlsx", "bytes");
        EXPECT_EQ(Lee(f), "bytes");
        // A test that takes the owner's rights away from what it made.
        fs::permissions(una / "sub" / "dentro", fs::perms::owner_read | fs::perms::owner_exec);
        fs::permissions(una / "sub", fs::perms::none);
    }
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(b));
}

TEST(CarpetaTemporal, SeMudaSinBorrarseAntesDeTiempo) {
    const CarpetaTemporal base("soporte-base");
    fs::path ruta;
    {
        CarpetaTemporal primera("movida", base.Ruta() / "nueva");  // its base is made
        ruta = primera.Ruta();
        EXPECT_EQ(ruta.parent_path(), base.Ruta() / "nueva");
        CarpetaTemporal segunda = std::move(primera);
        EXPECT_EQ(segunda.Ruta(), ruta);
        EXPECT_TRUE(fs::exists(ruta));
        CarpetaTemporal tercera("otra");
        const fs::path reemplazada = tercera.Ruta();
        tercera = std::move(segunda);
        EXPECT_FALSE(fs::exists(reemplazada));  // what it held before goes
        EXPECT_TRUE(fs::exists(ruta));
    }
    EXPECT_FALSE(fs::exists(ruta));
}

TEST(Lineas, SinFinesDeLineaNiLineasVacias) {
    const std::pair<std::string, std::vector<std::string>> casos[] = {
        {"", {}},
        {"uno", {"uno"}},
        {"uno\r\ndos\r\n", {"uno", "dos"}},
        {"uno\n\n\r\ndos", {"uno", "dos"}},
        {"a; b\r\n\r\n", {"a; b"}},
    };
    for (const auto& [texto, lineas] : casos) EXPECT_EQ(Lineas(texto), lineas) << texto;
}

}  // namespace
}  // namespace tervoxa::soporte
