// grade-item <program> <item> [--incisos N] [--como <name>] <document>
//                                                    grades the document
// grade-item <program> <item> --scenario <out>      writes the item's scenario
//
// The program is one of hojalen, textalen, diapolen; its descriptor gives
// the host adapter, the graders, the bank and the scenarios. Grading runs the
// program's grader on the document through the same host and engine services
// as the exercise window's "Evaluar": the document stands in the candidate's
// documents folder under the scenario's name (TERVOXA.XLSX), or under
// `--como` (a name relative to that folder, "VORTELA\VISITAS.XLSM": the name
// and folder a document saved under the candidate's own name is bound to,
// which the file does not carry); the host checks and saves it as before
// grading, and the grader writes one line per stored row (sub-item, status,
// diagnosis) and then the item's score. `--incisos` overrides the bank's
// sub-item count. The scenario written is the one the adapter opens and
// prepares for the item.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/bitacora.hpp"
#include "core/contexto.hpp"
#include "engine/excel/hojalen.hpp"
#include "engine/programa.hpp"
#include "platform/db/db.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "runtime/ansi.hpp"
#include "runtime/conversion.hpp"
#include "scenarios/escenarios.hpp"

namespace fs = std::filesystem;
using namespace tervoxa;

namespace {

int Uso() {
    std::cerr << "use: grade-item <program> <item> [--incisos <n>] [--como <name>] <document>\n"
                 "     grade-item <program> <item> --scenario <out>\n"
                 "     <program>: hojalen, textalen or diapolen\n";
    return 2;
}

const motor::Programa* PorNombre(const std::string& nombre) {
    for (const motor::Programa* p : {&motor::excel::Hojalen(), &motor::Textalen(), &motor::Diapolen()})
        if (p->Nombre() == nombre) return p;
    return nullptr;
}

struct DatosReactivo {
    int incisos = 1;
    std::string archivo;
};

// The item's row of the program's bank as the build made it; nothing when
// the bank lacks it.
std::optional<DatosReactivo> DelBanco(const motor::Programa& programa, int id) {
    const fs::path banco = fs::path(TERVOXA_DIR_BANCOS) / (programa.banco + ".bank");
    if (!fs::exists(banco)) return std::nullopt;
    db::Connection cn;
    cn.Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + banco.string() +
            ";Jet OLEDB:Database Password=" + db::ContrasenaBaseDatos() + ";");
    db::Recordset rs;
    rs.Open("SELECT Incisos, Archivo FROM Preg WHERE ID = ?;", {Variant(static_cast<long>(id))}, cn);
    if (rs.Eof()) return std::nullopt;
    DatosReactivo d;
    d.incisos = static_cast<int>(CLng(rs.Fields("Incisos").Value()));
    const Variant a = rs.Fields("Archivo").Value();
    d.archivo = a.EsNulo() ? std::string() : CStr(a);
    return d;
}

// A program folder of its own, with the candidate's documents folder, and
// the program's host adapter and graders working on the files (no editor).
struct Sesion {
    explicit Sesion(const motor::Programa& programa)
        : dir(fs::temp_directory_path() / ("grade-item-" + std::to_string(::getpid()))),
          formas(std::make_unique<forms::Headless>()) {
        fs::create_directories(dir);
        Configuracion c;
        c.dirPrograma = dir;
        ctx = std::make_unique<Contexto>(programa.host, c, formas);
        archivos::EstableceRutas(archivos::Rutas(dir / "unidades"));
        ctx->gsMisDocumentos = (dir / "Mis Documentos").string();
        fs::create_directories(dir / "Mis Documentos");
        escenarios::RegistraComoRecursos();
        piezas = programa.piezas(*ctx, motor::EntornoHost{});
        piezas.host->AbreAplicacion();
    }
    ~Sesion() {
        piezas = {};
        ctx.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    forms::Forms formas;
    std::unique_ptr<Contexto> ctx;
    motor::PiezasPrograma piezas;
};

std::shared_ptr<motor::Calificador> CalificadorDe(const motor::Programa& programa, const Sesion& s,
                                                  std::int16_t id) {
    for (std::size_t i = 0; i < programa.rangos.size() && i < s.piezas.calificadores.size(); ++i)
        if (id >= programa.rangos[i].desde && id <= programa.rangos[i].hasta) return s.piezas.calificadores[i];
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Uso();
    const motor::Programa* programa = PorNombre(args[0]);
    if (programa == nullptr) return Uso();
    if (!programa->piezas || programa->rangos.empty()) {
        std::cerr << "grade-item: " << programa->Nombre() << " has no items yet\n";
        return 1;
    }
    if (args.size() < 3) return Uso();
    const int id = std::atoi(args[1].c_str());
    if (id < 1 || id > 32767) return Uso();
    const auto item = static_cast<std::int16_t>(id);
    try {
        DatosReactivo d = DelBanco(*programa, id).value_or(DatosReactivo{});
        if (args[2] == "--scenario") {
            if (args.size() != 4) return Uso();
            if (!escenarios::DeReactivo(id)) {
                std::cerr << "item " << id << " has no scenario\n";
                return 1;
            }
            // The scenario as the adapter opens and prepares it for the item.
            Sesion s(*programa);
            s.piezas.host->AbreEscenario(item, static_cast<std::int16_t>(d.incisos), d.archivo);
            if (!s.piezas.GuardaActivoComo(fs::absolute(args[3]))) {
                std::cerr << "the scenario of item " << id << " did not open (see the event log)\n";
                return 1;
            }
            return 0;
        }
        if (!programa->Califica(item)) {
            std::cerr << "item " << id << " is not graded by " << programa->Nombre() << "\n";
            return 1;
        }
        std::size_t i = 2;
        std::string como = "TERVOXA.XLSX";
        for (; i + 1 < args.size(); i += 2) {
            if (args[i] == "--incisos") d.incisos = std::atoi(args[i + 1].c_str());
            else if (args[i] == "--como") como = args[i + 1];
            else break;
        }
        if (args.size() != i + 1) return Uso();
        // Only a regular file, refused at once otherwise (a device would be
        // read without end, a pipe would wait for a writer).
        std::string bytes;
        try {
            bytes = archivos::LeeDocumento(fs::absolute(args[i]), archivos::kMaxDocumento);
        } catch (const ErrorDeEjecucion& e) {
            std::cerr << "cannot read " << args[i] << ": " << e.Descripcion() << "\n";
            return 1;
        }

        Sesion s(*programa);
        motor::HostAplicacion& host = *s.piezas.host;
        // The rows the grader stores are printed.
        motor::MotorSinVentana motor(host, [](std::int16_t, std::int16_t inciso, std::string& r) {
            std::cout << inciso << "\t" << (r.empty() ? "Correcto" : "Incorrecto") << "\t" << r << "\n";
        });
        host.Conecta(motor);
        // What the engine notes as the scenario opens: the host's settings
        // before the candidate works.
        if (s.piezas.AjustesActuales) motor.Ajustes() = s.piezas.AjustesActuales();
        // The document stands where the candidate left it, bound to that name.
        for (char& c : como)
            if (c == '/') c = '\\';
        const fs::path ruta = archivos::Mapea(s.ctx->gsMisDocumentos + "\\" + como);
        fs::create_directories(ruta.parent_path());
        {
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        s.piezas.AbreDocumento(ruta);

        // As "Evaluar": the host checks (and saves) the document to grade,
        // then the grader of the item's range grades it.
        const auto incisos = static_cast<std::int16_t>(d.incisos);
        if (!host.ValidaEscenario(item, incisos, d.archivo)) {
            std::cerr << "grade-item: the host has no document to grade under the name " << como
                      << " (see the event log)\n";
            return 1;
        }
        std::int16_t idQ = item;
        std::int16_t numIn = incisos;
        std::int16_t cntPal = 25;
        std::string sNE = d.archivo;
        const std::int16_t puntaje = CalificadorDe(*programa, s, item)->CalificaReactivo(motor, idQ, numIn, cntPal, sNE);
        std::cout << "Puntaje\t" << puntaje << "\n";
        // Failures the grader and the host logged.
        std::ifstream log(RutaBitacora(*s.ctx), std::ios::binary);
        for (std::string l; std::getline(log, l);) std::cerr << "log: " << DesdeAnsi(l) << "\n";
        return 0;
    } catch (const ErrorDeEjecucion& e) {
        std::cerr << "grade-item: " << e.Numero() << " " << e.Descripcion() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "grade-item: " << e.what() << "\n";
        return 1;
    }
}
