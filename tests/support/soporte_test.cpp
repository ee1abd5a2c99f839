// The shared test support: scratch folders that are each test's own and go
// away whatever the test did to them, lines of a text, and the reading of
// what a program publishes of its windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/archivos.hpp"
#include "support/geometria.hpp"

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

TEST(VentanaPublicada, SeLeeYSusControlesSeBuscanPorNombreEIndice) {
    const auto v = LeeVentanaPublicada(
        "ventana 4194311 1 743 479\n"
        "control TxtNombre -1 1 1 480 263 161 18\n"
        "control CmdIniciar -1 0 1 560 368 86 30\n"
        "control ImgDigitos 3 1 0 10 20 8 12\n");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->id, "4194311");
    EXPECT_TRUE(v->visible);
    EXPECT_EQ(v->ancho, 743);
    EXPECT_EQ(v->alto, 479);
    const ControlPublicado* nombre = v->Control("txtnombre");
    ASSERT_NE(nombre, nullptr);
    EXPECT_TRUE(nombre->visible);
    EXPECT_TRUE(nombre->habilitado);
    EXPECT_EQ(nombre->caja.x, 480);
    EXPECT_EQ(nombre->caja.y, 263);
    EXPECT_EQ(nombre->caja.ancho, 161);
    EXPECT_EQ(nombre->caja.alto, 18);
    ASSERT_NE(v->Control("CmdIniciar"), nullptr);
    EXPECT_FALSE(v->Control("CmdIniciar")->visible);
    EXPECT_EQ(v->Control("ImgDigitos"), nullptr);  // an array's element needs its index
    ASSERT_NE(v->Control("ImgDigitos", 3), nullptr);
    EXPECT_FALSE(v->Control("ImgDigitos", 3)->habilitado);
    EXPECT_EQ(v->Control("CmdCancelar"), nullptr);

    for (const char* malo : {"", "control TxtNombre -1 1 1 480 263 161 18\n", "ventana 1 1 10\n",
                             "ventana 1 1 10 10\ncontrol X -1 1 1 0 0\n", "ventana 1 1 10 10\notra cosa\n"})
        EXPECT_FALSE(LeeVentanaPublicada(malo).has_value()) << malo;
}

}  // namespace
}  // namespace tervoxa::soporte
