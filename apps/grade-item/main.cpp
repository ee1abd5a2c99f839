// grade-item <program> <item> [--incisos N] [--como <name>]
//            [--ajuste <name>=<value>]... [--disposicion <name>=<value>]...
//            <document>                              grades the document
// grade-item <program> <item> --scenario <out>      writes the item's scenario
// grade-item --help                                 explains the options
//
// The program is one of hojalen, textalen, diapolen; its descriptor gives
// the host adapter, the graders, the bank and the scenarios. Grading runs the
// program's grader on the document through the same host and engine services
// as the exercise window's "Evaluar": the document stands in the candidate's
// documents folder under the scenario's name (TERVOXA.XLSX; the scenario's
// name with ".doc" in textalen, its "PC03Qnn.ppt" in diapolen, after the
// item's scenario opening has taken what the grader compares with), or under
// `--como` (a name relative to that folder, "VORTELA\VISITAS.XLSM": the name
// and folder a document saved under the candidate's own name is bound to,
// which the file does not carry); the host checks and saves it as before
// grading, and the grader writes one line per stored row (sub-item, status,
// diagnosis) and then the item's score. `--incisos` overrides the bank's
// sub-item count. What the editor holds beyond the file comes as options:
// `--ajuste` an application setting as the candidate left it (the settings
// the engine notes are the host's own before these), `--disposicion` an
// answer of the editor's page layout; the descriptor names both. The
// scenario written is the one the adapter opens and prepares for the item.
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/bitacora.hpp"
#include "core/contexto.hpp"
#include "engine/excel/hojalen.hpp"
#include "engine/word/textalen.hpp"
#include "engine/powerpoint/diapolen.hpp"
#include "engine/programa.hpp"
#include "platform/db/db.hpp"
#include "platform/files/files.hpp"
#include "platform/files/temporales.hpp"
#include "platform/forms/headless.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/ansi.hpp"
#include "runtime/conversion.hpp"
#include "scenarios/escenarios.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace fs = std::filesystem;
using namespace tervoxa;

namespace {

const motor::Programa* const kProgramas[] = {&motor::excel::Hojalen(), &motor::word::Textalen(),
                                             &motor::powerpoint::Diapolen()};

int Uso() {
    std::cerr << "use: grade-item <program> <item> [options] <document>\n"
                 "     grade-item <program> <item> --scenario <out>\n"
                 "     grade-item --help\n"
                 "     <program>: hojalen, textalen or diapolen\n";
    return 2;
}

int Ayuda() {
    std::cout
        << "grade-item <program> <item> [options] <document>\n"
           "  Grades <document> as the item's grader does when the candidate presses \"Evaluar\",\n"
           "  and prints one line per sub-item (sub-item, status, diagnosis) and the score.\n"
           "grade-item <program> <item> --scenario <out>\n"
           "  Writes the item's scenario as the program opens and prepares it.\n"
           "\n"
           "options:\n"
           "  --incisos <n>                 grade n sub-items instead of the bank's count\n"
           "  --como <name>                 the name and folder the document is bound to, relative to\n"
           "                                the candidate's documents folder (default: the scenario's\n"
           "                                name); for items that ask to save under another name\n"
           "  --ajuste <name>=<value>       an application setting as the candidate left it in the\n"
           "                                editor; a setting not given keeps the value it had when the\n"
           "                                scenario opened (repeatable)\n"
           "  --disposicion <name>=<value>  what the editor's page layout answers, for items that ask\n"
           "                                about pages or lines (repeatable)\n";
    for (const motor::Programa* p : kProgramas) {
        std::cout << "\n" << p->Nombre() << (p->piezas ? "" : " (no items yet)") << ":\n";
        const auto lista = [](const char* titulo, const std::vector<motor::DatoEditor>& datos) {
            std::cout << "  " << titulo << (datos.empty() ? " none\n" : "\n");
            for (const motor::DatoEditor& d : datos) {
                std::string nombre = "    " + d.nombre;
                nombre.resize(std::max<std::size_t>(nombre.size() + 1, 28), ' ');
                std::cout << nombre << d.descripcion << "\n";
            }
        };
        lista("--ajuste:", p->ajustes);
        lista("--disposicion:", p->disposicion);
    }
    return 0;
}

const motor::Programa* PorNombre(const std::string& nombre) {
    for (const motor::Programa* p : kProgramas)
        if (p->Nombre() == nombre) return p;
    return nullptr;
}

// "<name>=<value>" of an option.
struct Dato {
    std::string nombre;
    std::string valor;
};

std::optional<Dato> PartePar(const std::string& texto) {
    const auto igual = texto.find('=');
    if (igual == std::string::npos || igual == 0) return std::nullopt;
    return Dato{texto.substr(0, igual), texto.substr(igual + 1)};
}

struct DatosReactivo {
    int incisos = 1;
    std::string archivo;
    std::int16_t recurso = 0;
};

// The item's row of the program's bank as the build made it; nothing when
// the bank lacks it.
std::optional<DatosReactivo> DelBanco(const motor::Programa& programa, int id) {
    const fs::path banco = fs::path(TERVOXA_DIR_BANCOS) / (programa.Banco() + ".bank");
    if (!fs::exists(banco)) return std::nullopt;
    db::Connection cn;
    cn.Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + banco.string() +
            ";Jet OLEDB:Database Password=" + db::ContrasenaBaseDatos() + ";");
    db::Recordset rs;
    rs.Open("SELECT Incisos, Archivo, Recurso FROM Preg WHERE ID = ?;", {Variant(static_cast<long>(id))}, cn);
    if (rs.Eof()) return std::nullopt;
    DatosReactivo d;
    d.incisos = static_cast<int>(CLng(rs.Fields("Incisos").Value()));
    const Variant a = rs.Fields("Archivo").Value();
    d.archivo = a.EsNulo() ? std::string() : CStr(a);
    const Variant r = rs.Fields("Recurso").Value();
    d.recurso = r.EsNulo() ? std::int16_t{0} : CInt(r);
    return d;
}

// A program folder of its own, with the candidate's documents folder, and
// the program's host adapter and graders working on the files (no editor).
struct Sesion {
    explicit Sesion(const motor::Programa& programa)
        : carpeta("grade-item"), dir(carpeta.Ruta()), formas(std::make_unique<forms::Headless>()) {
        Configuracion c;
        c.dirPrograma = dir;
        ctx = std::make_unique<Contexto>(programa.host, c, formas);
        archivos::EstableceRutas(archivos::Rutas(dir / "unidades"));
        ctx->gsMisDocumentos = (dir / "Mis Documentos").string();
        fs::create_directories(dir / "Mis Documentos");
        // The program's own scenario documents (their resource numbers overlap).
        if (programa.Nombre() == motor::word::Textalen().Nombre())
            escenarios_texto::RegistraComoRecursos();
        else if (programa.Nombre() == motor::powerpoint::Diapolen().Nombre())
            escenarios_diapo::RegistraComoRecursos();
        else
            escenarios::RegistraComoRecursos();
        piezas = programa.piezas(*ctx, motor::EntornoHost{});
        piezas.host->AbreAplicacion();
    }
    ~Sesion() {
        piezas = {};
        ctx.reset();
    }
    // The work folder: private, removed with the session.
    archivos::CarpetaPrivada carpeta;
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
    if (args[0] == "--help" || args[0] == "-h") return Ayuda();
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
            Sesion s(*programa);
            const std::optional<int> recurso = programa->Escenario(item, d.recurso, d.archivo);
            if (!recurso || !recursos::Busca("ESCENARIOS", *recurso)) {
                std::cerr << "item " << id << " has no scenario\n";
                return 1;
            }
            // The scenario as the adapter opens and prepares it for the item.
            motor::MotorSinVentana motor(*s.piezas.host);
            motor.Recurso() = d.recurso;
            s.piezas.host->Conecta(motor);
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
        std::string como;
        std::vector<Dato> ajustes;
        std::vector<Dato> disposicion;
        for (; i + 1 < args.size(); i += 2) {
            if (args[i] == "--incisos") {
                d.incisos = std::atoi(args[i + 1].c_str());
            } else if (args[i] == "--como") {
                como = args[i + 1];
            } else if (args[i] == "--ajuste" || args[i] == "--disposicion") {
                const bool esAjuste = args[i] == "--ajuste";
                const std::optional<Dato> dato = PartePar(args[i + 1]);
                if (!dato) return Uso();
                if (!motor::BuscaDato(esAjuste ? programa->ajustes : programa->disposicion, dato->nombre)) {
                    std::cerr << "grade-item: " << programa->Nombre() << " has no " << args[i] << " named "
                              << dato->nombre << " (see grade-item --help)\n";
                    return 2;
                }
                (esAjuste ? ajustes : disposicion).push_back(*dato);
            } else {
                break;
            }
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
        if (como.empty())
            como = s.piezas.NombreDelEscenario ? s.piezas.NombreDelEscenario(item, d.archivo) : "TERVOXA.XLSX";
        motor::HostAplicacion& host = *s.piezas.host;
        // The rows the grader stores are printed.
        motor::MotorSinVentana motor(host, [](std::int16_t, std::int16_t inciso, std::string& r) {
            std::cout << inciso << "\t" << (r.empty() ? "Correcto" : "Incorrecto") << "\t" << r << "\n";
        });
        motor.Recurso() = d.recurso;
        host.Conecta(motor);
        // What the engine notes as the scenario opens: the host's settings
        // before the candidate works.
        if (s.piezas.AjustesActuales) motor.Ajustes() = s.piezas.AjustesActuales();
        // The item's scenario opening, for what the grader compares with.
        if (s.piezas.PreparaReactivo) {
            s.piezas.PreparaReactivo(item, static_cast<std::int16_t>(d.incisos), d.archivo);
            if (s.piezas.AjustesActuales) motor.Ajustes() = s.piezas.AjustesActuales();
        }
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
        // Then what the candidate changed in the editor.
        for (const auto& [lista, pon] : {std::pair{&ajustes, &s.piezas.PonAjuste},
                                         std::pair{&disposicion, &s.piezas.PonDisposicion}})
            for (const Dato& dato : *lista)
                if (!*pon || !(*pon)(dato.nombre, dato.valor)) {
                    std::cerr << "grade-item: " << dato.nombre << "=" << dato.valor
                              << " is not a value the host takes\n";
                    return 2;
                }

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
