#pragma once
// The process table: the running processes as the programs see them (caption =
// executable file name, id, executable path) and the termination of one of
// them. The Linux implementation reads /proc; tests may put their own table in.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::procesos {

struct Proceso {
    int id = 0;
    std::string caption;  // executable file name, e.g. "soffice.bin"
    std::string ruta;     // full executable path; empty when it cannot be read
    int padre = 0;        // parent's id; 0 when not known
};

class TablaProcesos {
public:
    virtual ~TablaProcesos() = default;

    // Every running process, in ascending id order. Throws ErrorDeEjecucion
    // when the list cannot be had at all.
    virtual std::vector<Proceso> Lista() = 0;

    // One process by id; nothing when it does not exist (or has already ended
    // and only waits to be reaped).
    virtual std::optional<Proceso> Busca(int id) = 0;

    // Ends the process: SIGTERM, a bounded wait, then SIGKILL and a second
    // bounded wait. Refuses our own process and ids below 2. When
    // `captionEsperado` is not empty the process is only signalled while its
    // caption still matches it (letter case ignored), so a recycled id is
    // never hit. True when the process is gone on return.
    virtual bool Termina(int id, std::string_view captionEsperado = {}) = 0;

    // True once the process no longer runs (gone, or a zombie waiting to be
    // reaped), false when it still runs after `espera`.
    virtual bool EsperaFin(int id, std::chrono::milliseconds espera) = 0;
};

// /proc reader. `raiz` lets tests point it elsewhere.
class ProcesosLinux final : public TablaProcesos {
public:
    explicit ProcesosLinux(std::string raiz = "/proc",
                           std::chrono::milliseconds esperaTerm = std::chrono::milliseconds(3000),
                           std::chrono::milliseconds esperaKill = std::chrono::milliseconds(2000));

    std::vector<Proceso> Lista() override;
    std::optional<Proceso> Busca(int id) override;
    bool Termina(int id, std::string_view captionEsperado = {}) override;
    bool EsperaFin(int id, std::chrono::milliseconds espera) override;

private:
    std::string raiz_;
    std::chrono::milliseconds esperaTerm_;
    std::chrono::milliseconds esperaKill_;
};

// Whether this program started `p`, directly or through others of `lista`
// (the editors its sessions start are the start script's children).
bool EsDeEsteProceso(const std::vector<Proceso>& lista, const Proceso& p);

// Upper-cases ASCII letters; process and executable names are compared this way.
std::string Mayusculas(std::string_view s);
bool IgualesSinMayusculas(std::string_view a, std::string_view b);

}  // namespace tervoxa::procesos
