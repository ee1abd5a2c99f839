// Each program starts on the offscreen platform, shows its start window and
// ends when the task manager's stand-in (SIGTERM) stops it: the start
// window's unload is recorded in the program's own event log.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "runtime/ansi.hpp"
#include "support/archivos.hpp"

namespace fs = std::filesystem;

namespace {

using tervoxa::soporte::Lee;

// Waits up to ms for the child; its exit status, or -1 when it is still running.
int Espera(pid_t pid, int ms) {
    for (int t = 0; t < ms; t += 20) {
        int st = 0;
        if (::waitpid(pid, &st, WNOHANG) == pid) return st;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

class Programa : public ::testing::TestWithParam<const char*> {};

TEST_P(Programa, StartsShowsItsStartWindowAndEndsOnSigterm) {
    // The build folder: from the environment, else two levels above this
    // test (build/tests/apps/programas_tests).
    fs::path build;
    if (const char* b = std::getenv("TERVOXA_BUILD_DIR"); b != nullptr && *b != '\0') build = b;
    else build = fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    const std::string nombre = GetParam();
    const fs::path exe = fs::path(build) / "apps" / nombre / nombre;
    ASSERT_TRUE(fs::exists(exe)) << exe;

    const tervoxa::soporte::CarpetaTemporal carpeta("tervoxa-programa");
    const fs::path& dir = carpeta.Ruta();
    const fs::path log = dir / ("Bitacora de " + nombre + ".TXT");

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("TERVOXA_DIR", dir.c_str(), 1);
        ::setenv("TERVOXA_REGISTRY_DIR", (dir / "registro").c_str(), 1);
        ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Still running after a while: the start window keeps it alive.
    EXPECT_EQ(Espera(pid, 1500), -1);
    ::kill(pid, SIGTERM);
    const int st = Espera(pid, 10000);
    if (st == -1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        FAIL() << nombre << " did not end on SIGTERM";
    }
    EXPECT_TRUE(WIFEXITED(st)) << st;
    const std::string texto = Lee(log);
    EXPECT_NE(texto.find(tervoxa::AAnsi("; 10203; El Administrador de tareas finalizó la aplicación.; frmInicio; "
                                        "CierraBasedeDatos; 64; 1\r\n")),
              std::string::npos)
        << texto;
}

INSTANTIATE_TEST_SUITE_P(Tres, Programa, ::testing::Values("hojalen", "textalen", "diapolen"));

}  // namespace
