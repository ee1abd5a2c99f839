// A disk that fills up in the middle of a run: the program folder lies on a
// small tmpfs of a mount namespace of this process's own, filled between two
// evaluations; the results folder lies on a tmpfs with room.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "engine/motor_prueba.hpp"

using namespace prueba;

namespace {

bool EscribeEnProc(const char* ruta, const std::string& texto) {
    std::ofstream f(ruta);
    f << texto;
    f.close();
    return static_cast<bool>(f);
}

// A mount namespace of this process's own (inside a user namespace of its
// own when not run as root); false when the system does not allow it.
bool EspacioDeMontajePropio() {
    static const bool propio = [] {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid == 0) {
            if (::unshare(CLONE_NEWNS) != 0) return false;
        } else {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            EscribeEnProc("/proc/self/setgroups", "deny");
            if (!EscribeEnProc("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !EscribeEnProc("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return false;
        }
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return propio;
}

bool MontaTmpfs(const fs::path& carpeta, const char* tamano) {
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    return EspacioDeMontajePropio() &&
           ::mount("tmpfs", carpeta.c_str(), "tmpfs", 0, (std::string("size=") + tamano).c_str()) == 0;
}

// Writes a file in `carpeta` until the disk has no room left.
void Llena(const fs::path& carpeta) {
    const int fd = ::open((carpeta / "relleno").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string bloque(4096, 'x');
    while (::write(fd, bloque.data(), bloque.size()) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
}

bool montado = false;

soporte::OpcionesPrograma OpcionesDisco() {
    auto o = OpcionesBanco();
    o.base = fs::path(TERVOXA_BUILD_DIR) / "pruebas_disco_lleno";
    montado = MontaTmpfs(o.base, "2m");
    return o;
}

class DiscoLleno : public Banco {
protected:
    DiscoLleno() : Banco(OpcionesDisco()) {}
};

TEST_F(DiscoLleno, UnaEscrituraQueFallaTerminaLaPruebaConSuMensajeYSinRespaldoVacio) {
    if (!montado) GTEST_SKIP() << "no private mount namespace with a tmpfs here";
    ASSERT_TRUE(MontaTmpfs(dir / "Resultados", "1m"));
    Abre({{"A", 1}, {"B", 1}}, {{3, "A", 1}, {7, "B", 1}});
    ASSERT_TRUE(Clic("CmdNext"));
    ASSERT_EQ(Filas().size(), 1u);
    ASSERT_FALSE(h->Terminado());

    Llena(dir);
    Clic("CmdNext");

    EXPECT_TRUE(h->Terminado());
    std::vector<std::string> disco;
    for (const auto& c : h->Cajas())
        if (c.texto.rfind("61 ", 0) == 0) disco.push_back(c.texto);
    ASSERT_EQ(disco.size(), 1u);
    EXPECT_EQ(disco[0].rfind("61 Disco lleno, no se pudo escribir el archivo: ", 0), 0u) << disco[0];
    EXPECT_NE(disco[0].find(rutaBanco.string()), std::string::npos) << disco[0];
    // The backup holds the row written before the failure, and nothing of an
    // empty test: one line.
    const fs::path respaldo = dir / "Resultados" / "0611-2013-1015-3301.TXT";
    ASSERT_TRUE(fs::exists(respaldo));
    EXPECT_EQ(soporte::Lineas(soporte::Lee(respaldo)).size(), 1u);
}

}  // namespace
