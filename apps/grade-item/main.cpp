// grade-item <program> <item> <book.xlsx>           grades the document
// grade-item <program> <item> --scenario <out.xlsx> writes the item's scenario
// grade-item <program> <item> --incisos N <book>     overrides the sub-item count
//
// Grading runs the program's grader on the document exactly as the exercise
// window does at "Evaluar", on the program's host adapter (the document
// placed where the adapter keeps the candidate's workbook, as TERVOXA.XLSX),
// and prints one line per stored row (sub-item, status, diagnosis) and then
// the item's score. The scenario written is the one the adapter opens and
// prepares for the item.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/bitacora.hpp"
#include "engine/excel/excel.hpp"
#include "platform/files/files.hpp"
#include "runtime/ansi.hpp"
#include "sheet/soporte.hpp"
#include "core/contexto.hpp"
#include "platform/db/db.hpp"
#include "platform/forms/headless.hpp"
#include "runtime/conversion.hpp"
#include "scenarios/escenarios.hpp"
#include "sheet/calificador.hpp"

namespace fs = std::filesystem;
using namespace tervoxa;

namespace {

int Uso() {
    std::cerr << "use: grade-item hojalen <item> <book.xlsx>\n"
                 "     grade-item hojalen <item> --scenario <out.xlsx>\n"
                 "     grade-item hojalen <item> --incisos <n> <book.xlsx>\n";
    return 2;
}

struct DatosReactivo {
    int incisos = 1;
    std::string archivo;
};

// The item's row of the program's bank; nothing when the bank lacks it.
std::optional<DatosReactivo> DelBanco(int id) {
    const fs::path banco = TERVOXA_BANCO_EXCEL;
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
// the program's host adapter on the spreadsheet model (no editor).
struct Sesion {
    Sesion()
        : dir(fs::temp_directory_path() / ("grade-item-" + std::to_string(::getpid()))),
          formas(std::make_unique<forms::Headless>()) {
        fs::create_directories(dir);
        Configuracion c;
        c.dirPrograma = dir;
        ctx = std::make_unique<Contexto>(HostHojalen(), c, formas);
        archivos::EstableceRutas(archivos::Rutas(dir / "unidades"));
        ctx->gsMisDocumentos = (dir / "Mis Documentos").string();
        fs::create_directories(dir / "Mis Documentos");
        escenarios::RegistraComoRecursos();
        tablas = std::make_shared<hojacal::TablasForma>();
        motor::excel::ServiciosExcel se;
        auto t = tablas;
        se.CondIni = [t] { hojacal::CondIni(*t); };
        excel = std::make_shared<motor::excel::HostExcel>(*ctx, se);
        excel->AbreAplicacion();
    }
    ~Sesion() {
        excel.reset();
        ctx.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    forms::Forms formas;
    std::unique_ptr<Contexto> ctx;
    std::shared_ptr<hojacal::TablasForma> tablas;
    std::shared_ptr<motor::excel::HostExcel> excel;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3 || args[0] != "hojalen") return Uso();
    const int id = std::atoi(args[1].c_str());
    if (id < 1 || id > 150) return Uso();
    const auto item = static_cast<std::int16_t>(id);
    try {
        DatosReactivo d = DelBanco(id).value_or(DatosReactivo{});
        if (args[2] == "--scenario") {
            if (args.size() != 4) return Uso();
            if (!escenarios::DeReactivo(id)) {
                std::cerr << "item " << id << " has no scenario\n";
                return 1;
            }
            // The scenario as the adapter opens and prepares it for the item.
            Sesion s;
            s.excel->AbreEscenario(item, static_cast<std::int16_t>(d.incisos), d.archivo);
            hoja::Application& app = s.excel->Aplicacion();
            if (!app.HayLibroActivo()) {
                std::cerr << "the scenario of item " << id << " did not open (see the event log)\n";
                return 1;
            }
            const fs::path salida = fs::absolute(args[3]);
            app.ActiveWorkbook().SaveAs(salida, hoja::xlOpenXMLWorkbook);
            return 0;
        }
        std::size_t i = 2;
        if (args[i] == "--incisos") {
            if (args.size() != 5) return Uso();
            d.incisos = std::atoi(args[3].c_str());
            i = 4;
        }
        if (args.size() != i + 1) return Uso();
        std::string bytes;
        {
            std::ifstream f(fs::absolute(args[i]), std::ios::binary);
            if (!f) {
                std::cerr << "cannot read " << args[i] << "\n";
                return 1;
            }
            bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }

        Sesion s;
        // The document stands where the adapter leaves the candidate's
        // workbook, under the scenario's name.
        const fs::path ruta = archivos::Mapea(s.ctx->gsMisDocumentos + "\\TERVOXA.XLSX");
        {
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        hoja::Application& app = s.excel->Aplicacion();
        app.Workbooks().Open(ruta).Activate();
        hojacal::CondIni(*s.tablas);

        auto excel = s.excel;
        auto proveedor = [excel]() { return excel->goAplicacion(); };
        auto g = id <= 50 ? hojacal::CreaCalificaReactivo(*s.ctx, s.tablas, proveedor)
                          : hojacal::CreaCalificaReactivo2(*s.ctx, s.tablas, proveedor);
        g->abreOriginal = [excel](std::int16_t n, std::int16_t incisos, const std::string& nombre) {
            excel->AbreOriginal(n, incisos, nombre);
        };
        const std::int16_t puntaje =
            g->Califica(nullptr, item, static_cast<std::int16_t>(d.incisos), 25, d.archivo,
                        [](std::int16_t, std::int16_t inciso, std::string& r) {
                            std::cout << inciso << "\t" << (r.empty() ? "Correcto" : "Incorrecto") << "\t" << r
                                      << "\n";
                        });
        std::cout << "Puntaje\t" << puntaje << "\n";
        // Failures the grader logged.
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
