#pragma once
// A real process for tests: a copy of /bin/sleep under a chosen file name in a
// temporary folder, started as our child and reaped when the object goes.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/archivos.hpp"

extern char** environ;

namespace tervoxa::prueba {

class ProcesoPrueba {
public:
    // ignorarTerm: the process ignores SIGTERM (only SIGKILL ends it).
    explicit ProcesoPrueba(const std::string& nombre, bool ignorarTerm = false) : ruta_(dir_ / nombre) {
        std::filesystem::copy_file("/bin/sleep", ruta_);
        std::filesystem::permissions(ruta_, std::filesystem::perms::owner_all);
        std::vector<std::string> args;
        if (ignorarTerm)
            args = {"/bin/sh", "-c", "trap '' TERM; exec \"$0\" 60", ruta_.string()};
        else
            args = {ruta_.string(), "60"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
        // Wait until the process runs the copy (after the shell's exec, if any).
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (pid_ > 0 && std::chrono::steady_clock::now() < limite) {
            std::error_code ec;
            auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid_) + "/exe", ec);
            if (!ec && exe == ruta_) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~ProcesoPrueba() {
        if (pid_ > 0 && !estado_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ProcesoPrueba(const ProcesoPrueba&) = delete;
    ProcesoPrueba& operator=(const ProcesoPrueba&) = delete;

    int Id() const { return static_cast<int>(pid_); }
    const std::filesystem::path& Ruta() const { return ruta_; }

    // True while the process has not ended (a zombie has ended).
    bool Vive() {
        if (estado_) return false;
        int st = 0;
        pid_t r = ::waitpid(pid_, &st, WNOHANG);
        if (r == pid_) {
            estado_ = st;
            return false;
        }
        return true;
    }
    // The signal that ended it, once it has ended; 0 otherwise.
    int Senal() {
        Vive();
        return estado_ && WIFSIGNALED(*estado_) ? WTERMSIG(*estado_) : 0;
    }

private:
    const soporte::CarpetaTemporal dir_{"tervoxa-proc"};
    const std::filesystem::path ruta_;
    pid_t pid_ = -1;
    std::optional<int> estado_;
};

}  // namespace tervoxa::prueba
