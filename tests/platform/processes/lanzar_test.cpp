#include "platform/processes/lanzar.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace tervoxa::procesos {
namespace {

namespace fs = std::filesystem;

std::string Espera(const fs::path& archivo) {
    for (int i = 0; i < 200 && !fs::exists(archivo); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(archivo);
    std::string linea;
    std::getline(in, linea);
    return linea;
}

// With an environment, the program gets exactly that environment and is not
// looked up in PATH.
TEST(LanzaSinEsperar, ConEntornoDaSoloEseEntorno) {
    const fs::path marca = fs::temp_directory_path() / ("lanzar_" + std::to_string(::getpid()));
    fs::remove(marca);
    const std::vector<std::string> entorno{"VALOR=uno", "MARCA=" + marca.string()};
    auto r = LanzaSinEsperar({"/bin/sh", "-c", "echo \"$VALOR${HOME:-}\" > \"$MARCA\""}, &entorno);
    EXPECT_EQ(r.estado, Lanzamiento::Estado::Iniciado);
    EXPECT_EQ(Espera(marca), "uno");
    fs::remove(marca);

    r = LanzaSinEsperar({"sh", "-c", "true"}, &entorno);
    EXPECT_EQ(r.estado, Lanzamiento::Estado::NoArranco);
    EXPECT_EQ(r.error, ENOENT);
}

TEST(LanzaSinEsperar, SinEntornoBuscaEnPathYFallaConErrno) {
    EXPECT_EQ(LanzaSinEsperar({"true"}).estado, Lanzamiento::Estado::Iniciado);
    auto r = LanzaSinEsperar({"/no/existe/programa", "x"});
    EXPECT_EQ(r.estado, Lanzamiento::Estado::NoArranco);
    EXPECT_EQ(r.error, ENOENT);
}

}  // namespace
}  // namespace tervoxa::procesos
