// hojalen killed (kill -9) in the middle of an item, with the editor of the
// item and the spare kept ready for the next one running: both end with the
// program and their profiles go, and the next start is a clean one (no
// "office programs running" box) that takes back the lockdown the killed
// run left in the registry and logs that once.
#include <signal.h>

#include <string>
#include <utility>
#include <vector>

#include "candidate/paginas.hpp"
#include "core/registro/cqueryreg.hpp"
#include "lockdown/tabla_politicas.hpp"
#include "platform/registry/registry.hpp"
#include "support/prueba_e2e.hpp"
#include "support/sistema.hpp"

namespace tervoxa::prueba_e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using soporte::EsperaQue;
using soporte::Lee;
using soporte::LeeDeProceso;

class VidaE2E : public soporte::PruebaE2E {
protected:
    VidaE2E() : PruebaE2E(soporte::ProgramaE2E::De("hojalen", HOJALEN_E2E)) {}

    // The processes of the run started by the program: the editors and
    // their watchdogs name the run's folder on their command line. Id (as
    // the program's namespace numbers it) and short name.
    std::vector<std::pair<std::string, std::string>> ProcesosDeLaCorrida() {
        std::vector<std::pair<std::string, std::string>> r;
        for (const auto& e : fs::directory_iterator("/proc")) {
            const std::string pid = e.path().filename().string();
            if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
            if (LeeDeProceso(e.path() / "cmdline").find(raiz_.string()) == std::string::npos) continue;
            std::string comm = LeeDeProceso(e.path() / "comm");
            while (!comm.empty() && comm.back() == '\n') comm.pop_back();
            const std::string stat = LeeDeProceso(e.path() / "stat");
            const auto c = stat.rfind(')');
            if (c != std::string::npos && c + 2 < stat.size() && (stat[c + 2] == 'Z' || stat[c + 2] == 'X')) continue;
            r.emplace_back(PidPropio(e.path()), comm);
        }
        return r;
    }

    // The program's own process (inside its namespace when isolated): its
    // file, with the run's folders in its environment.
    int Programa() {
        std::error_code ec;
        const fs::path exe = fs::canonical(Ejecutable(), ec);
        for (const auto& e : fs::directory_iterator("/proc")) {
            const std::string pid = e.path().filename().string();
            if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
            std::error_code ee;
            if (fs::read_symlink(e.path() / "exe", ee) != exe || ee) continue;
            if (LeeDeProceso(e.path() / "environ").find(raiz_.string()) != std::string::npos) return std::stoi(pid);
        }
        return -1;
    }

    bool HayPerfiles() {
        for (const auto& e : fs::directory_iterator(raiz_ / "tmp"))
            if (e.path().filename().string().rfind("tervoxa-editor-", 0) == 0) return true;
        return false;
    }

    std::string Lista(const std::vector<std::pair<std::string, std::string>>& procesos) {
        std::string s;
        for (const auto& [pid, comm] : procesos) s += " " + pid + " " + comm;
        return s;
    }
};

TEST_F(VidaE2E, ProgramaMatadoNoDejaEditorNiPerfilYElSiguienteArrancaLimpio) {
    HastaLaPrueba("Entrenamiento");
    ASSERT_FALSE(HasFatalFailure());
    // The spare: a second editor of the run, with no window.
    const std::string propio = editor_.substr(editor_.find('/') + 1);
    std::string reserva;
    ASSERT_TRUE(EsperaQue([&] {
        for (const auto& [pid, comm] : ProcesosDeLaCorrida())
            if (comm == "soffice.bin" && pid != propio) reserva = pid;
        return !reserva.empty();
    }, 60s)) << "no arrancó el editor de reserva:" << Lista(ProcesosDeLaCorrida());
    EXPECT_EQ(escritorio_->Xdo("search --onlyvisible --pid " + reserva), "") << "el editor de reserva muestra una ventana";
    ASSERT_TRUE(HayPerfiles());

    const int programa = Programa();
    ASSERT_GT(programa, 0);
    ASSERT_EQ(::kill(programa, SIGKILL), 0);
    EXPECT_TRUE(EsperaQue([&] { return ProcesosDeLaCorrida().empty(); }, 20s))
        << "quedan procesos del programa:" << Lista(ProcesosDeLaCorrida());
    EXPECT_TRUE(EsperaQue([&] { return !HayPerfiles(); }, 20s)) << "quedan perfiles del editor";
    ASSERT_TRUE(Termino(30s));
    // Isolated, what ran on in the program's namespace once it was killed.
    if (aislado_) {
        EXPECT_EQ(Lee(raiz_ / "restos"), "");
    }

    // The killed run's lockdown is there for the next start to take back.
    {
        registro::Registro almacen(registro_);
        EXPECT_TRUE(cQueryReg(almacen).ExistKey(bloqueo::ClavePoliticasOficina));
    }

    // The next start finds nothing of ours running and goes on to the registration.
    Lanza();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(escritorio_->EsperaVentana(candidato::kFrmUsuario, "el registro", 60s).empty());
    if (const int otra = Programa(); otra > 0) ::kill(otra, SIGKILL);
    EXPECT_TRUE(Termino(30s));

    // The registry as the clean start left it: no office policies, the
    // shell folders back where they were before the killed run.
    {
        registro::Registro almacen(registro_);
        cQueryReg reg(almacen);
        EXPECT_FALSE(reg.ExistKey(bloqueo::ClavePoliticasOficina));
        const std::string carpetas =
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
        for (const auto& [valor, esperado] : {std::pair{"Personal", "%USERPROFILE%\\Documents"},
                                              std::pair{"My Pictures", "%USERPROFILE%\\Pictures"}})
            EXPECT_EQ(reg.GetRegString(carpetas, valor), esperado) << valor;
    }
    // One line in the program's log says the lockdown was taken back.
    std::vector<std::string> deshechos;
    for (const std::string& l : soporte::Lineas(Lee(dirPrograma_ / "Bitacora de hojalen.TXT")))
        if (l.find("; 10105; ") != std::string::npos) deshechos.push_back(l);
    EXPECT_EQ(deshechos.size(), 1u) << Lee(dirPrograma_ / "Bitacora de hojalen.TXT");
}

}  // namespace
}  // namespace tervoxa::prueba_e2e
