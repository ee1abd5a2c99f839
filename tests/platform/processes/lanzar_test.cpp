/*
 * Starts small real programs and checks what they inherited, what they wrote and how a failed
 * start is reported. A detached program answers through a marker file that the test polls for; a
 * piped one is written to, read to the end and then reaped. The fixture first puts the test
 * process into a state that children normally inherit, so a trace of it in the child's answer or
 * status means it leaked.
 */
#include "platform/processes/lanzar.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/archivos.hpp"

namespace tervoxa::procesos {
namespace {

namespace fs = std::filesystem;

// Polls for up to 200 × 25 ms, about 5 s, so a file that never appears gives an empty string
// instead of a hang. The extra 50 ms is there because a shell redirection creates the file before
// the command has filled it.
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
    const soporte::CarpetaTemporal dir("lanzar");
    const fs::path marca = dir / "marca";
    const std::vector<std::string> entorno{"VALOR=uno", "MARCA=" + marca.string()};
    // HOME is not in the list, so ${HOME:-} must expand to nothing; an inherited HOME would be
    // appended to "uno".
    auto r = LanzaSinEsperar({"/bin/sh", "-c", "echo \"$VALOR${HOME:-}\" > \"$MARCA\""}, &entorno);
    EXPECT_EQ(r.estado, Lanzamiento::Estado::Iniciado);
    EXPECT_EQ(Espera(marca), "uno");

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

// A program started by us begins with no signal blocked, SIGPIPE not
// ignored, and none of our descriptors: checked on the /proc/self/status of
// the program itself (a shell would clear its mask) and, for the
// descriptor, by a shell.
void SenalesLimpias(const std::string& status) {
    // A missing field gives all ones, so both checks below fail rather than pass unnoticed.
    auto campo = [&](const char* nombre) {
        auto i = status.find(nombre);
        return i == std::string::npos ? ~0ull : std::stoull(status.substr(i + std::strlen(nombre)), nullptr, 16);
    };
    EXPECT_EQ(campo("SigBlk:"), 0u) << status;
    // Signal n is bit n-1 of the mask: SIGPIPE is 13 on Linux, so bit 12 (0x1000) is tested.
    EXPECT_EQ(campo("SigIgn:") & (1ull << (SIGPIPE - 1)), 0u) << status;
}

std::string DescriptorAbierto(int fd) {
    return "if [ -e /proc/self/fd/" + std::to_string(fd) + " ]; then echo abierto; else echo cerrado; fi";
}

// Our state that must not reach a program we start: a blocked signal, an
// ignored SIGPIPE and a descriptor without close-on-exec.
class EstadoHeredable : public ::testing::Test {
protected:
    void SetUp() override {
        sigset_t usr1;
        sigemptyset(&usr1);
        sigaddset(&usr1, SIGUSR1);
        pthread_sigmask(SIG_BLOCK, &usr1, &mascara_);
        // An ignored signal stays ignored across exec, whereas a handler would be reset to the
        // default.
        pipe_ = std::signal(SIGPIPE, SIG_IGN);
        fd_ = ::open("/dev/null", O_RDONLY);
    }
    void TearDown() override {
        ::close(fd_);
        std::signal(SIGPIPE, pipe_);
        pthread_sigmask(SIG_SETMASK, &mascara_, nullptr);
    }
    // Runs `args` with pipes, writes `entrada` to it and returns all it wrote.
    std::string Conversa(const std::vector<std::string>& args, const OpcionesLanzamiento& op, const std::string& entrada) {
        auto r = Lanza(args, op);
        EXPECT_EQ(r.estado, Lanzamiento::Estado::Iniciado);
        if (r.estado != Lanzamiento::Estado::Iniciado) return {};
        if (op.grupoPropio) {
            EXPECT_EQ(::getpgid(r.pid), r.pid);
        }
        EXPECT_EQ(::write(r.entrada, entrada.data(), entrada.size()), static_cast<ssize_t>(entrada.size()));
        ::close(r.entrada);
        std::string salida;
        char buf[512];
        // The read ends when the child's side of the pipe is closed. Waiting for the child before
        // this could block forever on a child with a full pipe.
        for (ssize_t n; (n = ::read(r.salida, buf, sizeof buf)) > 0;) salida.append(buf, static_cast<std::size_t>(n));
        ::close(r.salida);
        int estado = 0;
        EXPECT_EQ(::waitpid(r.pid, &estado, 0), r.pid);
        EXPECT_EQ(WEXITSTATUS(estado), 0);
        return salida;
    }
    int fd_ = -1;

private:
    sigset_t mascara_;
    void (*pipe_)(int) = SIG_DFL;
};

TEST_F(EstadoHeredable, UnHijoConTuberiasYGrupoPropioEmpiezaLimpio) {
    const soporte::CarpetaTemporal dir("lanzar_registro");
    const fs::path registro = dir / "registro";
    OpcionesLanzamiento op;
    op.grupoPropio = true;
    op.tuberias = true;
    op.registro = registro;
    // The last echo goes to stderr, so it must turn up in the log file and not in the piped
    // answer.
    EXPECT_EQ(Conversa({"sh", "-c", "read linea; echo \"<$linea>\"; " + DescriptorAbierto(fd_) + "; echo al-registro >&2"},
                       op, "hola\n"),
              "<hola>\ncerrado\n");
    EXPECT_EQ(Espera(registro), "al-registro");
    SenalesLimpias(Conversa({"cat", "/proc/self/status"}, op, ""));
}

TEST_F(EstadoHeredable, UnProgramaSinEsperarTambienEmpiezaLimpio) {
    const soporte::CarpetaTemporal dir("lanzar_limpio");
    const fs::path marca = dir / "marca";
    ASSERT_EQ(LanzaSinEsperar({"sh", "-c", DescriptorAbierto(fd_) + " > " + marca.string()}).estado,
              Lanzamiento::Estado::Iniciado);
    EXPECT_EQ(Espera(marca), "cerrado");
    // The old marker must go first, or Espera would return at once with the earlier answer.
    fs::remove(marca);
    ASSERT_EQ(LanzaSinEsperar({"cp", "/proc/self/status", marca.string()}).estado, Lanzamiento::Estado::Iniciado);
    Espera(marca);
    SenalesLimpias(soporte::Lee(marca));
}

TEST(Lanza, CadaFallaDiceDondeOcurrio) {
    OpcionesLanzamiento op;
    op.registro = "/no/existe/carpeta/registro.log";
    auto r = Lanza({"true"}, op);
    EXPECT_EQ(r.estado, Lanzamiento::Estado::SinPreparar);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_EQ(r.pid, -1);

    r = Lanza({"/no/existe/programa"}, OpcionesLanzamiento{});
    EXPECT_EQ(r.estado, Lanzamiento::Estado::NoArranco);
    EXPECT_EQ(r.error, ENOENT);
    EXPECT_EQ(r.pid, -1);
    EXPECT_EQ(r.entrada, -1);
    EXPECT_EQ(r.salida, -1);
    errno = 0;
    // With a living child this call would give 0, and with a zombie its id; -1 with ECHILD means
    // no child is left.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);  // the failed child was reaped
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace tervoxa::procesos
