// grade-item <program> <item> <book.xlsx>           grades the document
// grade-item <program> <item> --scenario <out.xlsx> writes the item's scenario
// grade-item <program> <item> --incisos N <book>     overrides the sub-item count
//
// Grading runs the program's grader on the document exactly as the exercise
// window does at "Evaluar" and prints one line per stored row
// (sub-item, status, diagnosis) and then the item's score.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/bitacora.hpp"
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

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3 || args[0] != "hojalen") return Uso();
    const int id = std::atoi(args[1].c_str());
    if (id < 1) return Uso();
    try {
        if (args[2] == "--scenario") {
            if (args.size() != 4) return Uso();
            const auto* e = escenarios::DeReactivo(id);
            if (!e) {
                std::cerr << "item " << id << " has no scenario\n";
                return 1;
            }
            const std::string bytes = escenarios::Construye(*e);
            std::ofstream f(args[3], std::ios::binary | std::ios::trunc);
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!f) {
                std::cerr << "cannot write " << args[3] << "\n";
                return 1;
            }
            return 0;
        }
        DatosReactivo d = DelBanco(id).value_or(DatosReactivo{});
        std::size_t i = 2;
        if (args[i] == "--incisos") {
            if (args.size() != 5) return Uso();
            d.incisos = std::atoi(args[3].c_str());
            i = 4;
        }
        if (args.size() != i + 1) return Uso();
        const fs::path libro = fs::absolute(args[i]);

        // A private program folder: the event log of the run goes there.
        const fs::path dir = fs::temp_directory_path() / ("grade-item-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        forms::Forms formas(std::make_unique<forms::Headless>());
        Configuracion c;
        c.dirPrograma = dir;
        Contexto ctx(HostHojalen(), c, formas);

        hoja::Application app;
        std::string bytes;
        {
            std::ifstream f(libro, std::ios::binary);
            if (!f) {
                std::cerr << "cannot read " << libro << "\n";
                return 1;
            }
            bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
        app.Workbooks().Open(libro, bytes).Activate();

        auto tablas = std::make_shared<hojacal::TablasForma>();
        auto proveedor = [&app]() { return &app; };
        auto g = id <= 50 ? hojacal::CreaCalificaReactivo(ctx, tablas, proveedor)
                          : hojacal::CreaCalificaReactivo2(ctx, tablas, proveedor);
        g->abreOriginal = [&app](std::int16_t item, std::int16_t, const std::string& nombre) {
            const auto* e = escenarios::DeReactivo(item);
            if (!e) throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se encontró el archivo", "AbreOriginal");
            escenarios::Abre(app, *e, nombre + ".xlsx");
        };
        const std::int16_t puntaje =
            g->Califica(nullptr, static_cast<std::int16_t>(id), static_cast<std::int16_t>(d.incisos), 25, d.archivo,
                        [](std::int16_t, std::int16_t inciso, std::string& s) {
                            std::cout << inciso << "\t" << (s.empty() ? "Correcto" : "Incorrecto") << "\t" << s
                                      << "\n";
                        });
        std::cout << "Puntaje\t" << puntaje << "\n";
        // Failures the grader logged.
        std::ifstream log(RutaBitacora(ctx), std::ios::binary);
        for (std::string l; std::getline(log, l);) std::cerr << "log: " << l << "\n";
        std::error_code ec;
        fs::remove_all(dir, ec);
        return 0;
    } catch (const ErrorDeEjecucion& e) {
        std::cerr << "grade-item: " << e.Numero() << " " << e.Descripcion() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "grade-item: " << e.what() << "\n";
        return 1;
    }
}
