/*
 * Plays a whole test through the exercise window and checks what it left in the bank.
 * PruebaCompleta puts a CandidatoAlTeclado in front of the real host adapter, installs the engine
 * and shows it; Avanza then clicks through the items while the candidate records each one opened.
 * Sorteables works out from the bank how many items should be drawn, and CompruebaPruebaCompleta
 * holds the records and the bank's rows against that number.
 */
#include "support/prueba_completa.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "candidate/resultados.hpp"
#include "platform/db/db.hpp"
#include "runtime/conversion.hpp"
#include "support/archivos.hpp"

namespace tervoxa::soporte {

namespace fs = std::filesystem;

void CandidatoAlTeclado::AbreEscenario(std::int16_t id, std::int16_t incisos, const std::string& archivo) {
    host_->AbreEscenario(id, incisos, archivo);
    abiertos.push_back(id);
    // With no resuelve_ function nothing is recorded as unsolved, so an empty sinSolucion alone
    // does not show that items were solved.
    if (resuelve_ && !resuelve_(id)) sinSolucion.push_back(id);
}

std::string DatosDelBanco(std::string_view cuotas, std::string_view carpeta) {
    const fs::path banks = fs::path(TERVOXA_SOURCE_DIR) / "resources" / "banks";
    std::string sql = Lee(banks / cuotas) + "\n";
    std::vector<fs::path> items;
    for (const auto& e : fs::directory_iterator(banks / carpeta))
        if (e.path().extension() == ".sql") items.push_back(e.path());
    // Directory iteration has no set order; sorting makes the rows go in the same way on every run
    // and machine, which a test with a fixed seed relies on.
    std::sort(items.begin(), items.end());
    for (const auto& f : items) sql += Lee(f) + "\n";
    return sql;
}

PruebaCompleta::PruebaCompleta(ProgramaSinPantalla& p, const motor::Programa& programa, motor::PiezasPrograma piezas,
                               std::function<bool(int)> resuelve, std::uint64_t semilla)
    : p_(p) {
    fs::create_directories(p.programa / "Resultados");
    // The candidate wraps the program's host and then takes its place in the pieces, so this must
    // come before InstalaPiezas moves them away.
    candidato = std::make_shared<CandidatoAlTeclado>(piezas.host, std::move(resuelve));
    piezas.host = candidato;
    auto servicios = std::make_shared<motor::ServiciosMotor>();
    servicios->semilla = semilla;
    motor::InstalaPiezas(*servicios, *p.ctx, programa, std::move(piezas));
    // The callback holds this object's address, so the object must stay in place for as long as
    // the engine may show results.
    servicios->MuestraResultados = [this] { terminado = true; };
    motor::InstalaMotor(*p.ctx, servicios);
    p.formas->Despacha([&p] { p.ctx->MuestraMotor(); });
}

// Stops when the results are shown, when the window is gone or after veces clicks, so callers must
// check terminado to tell a finished test from one that ran out. It clicks through p_.h and thus
// needs the headless backend.
void PruebaCompleta::Avanza(long veces) {
    for (long i = 0; i < veces && !terminado && p_.formas->Find(motor::kFrmMotor); ++i)
        ASSERT_TRUE(p_.h->Clic(motor::kFrmMotor, "CmdNext"));
}

long Sorteables(const ProgramaSinPantalla& p, const motor::Programa& programa, const motor::PiezasPrograma& piezas) {
    const auto califica = [&](std::int16_t id) {
        if (programa.flujo.FueraDelSorteo(id)) return false;
        // Ranges and graders are paired by position, up to the shorter list. The first range that
        // holds the id and has a grader decides; later ranges are not asked.
        for (std::size_t i = 0; i < programa.rangos.size() && i < piezas.calificadores.size(); ++i)
            if (id >= programa.rangos[i].desde && id <= programa.rangos[i].hasta && piezas.calificadores[i])
                return piezas.calificadores[i]->TieneReactivo(id);
        return false;
    };
    const long veces = p.ctx->gbEntrenamiento != 0 ? 2 : 1;
    long total = 0;
    db::Recordset cuotas;
    cuotas.Open("SELECT Categoria, Apariciones FROM TDF;", *p.ctx->gcnBaseDatos);
    for (; !cuotas.Eof(); cuotas.MoveNext()) {
        db::Recordset items;
        items.Open("SELECT ID FROM Preg WHERE categoria = ?;", {cuotas.Fields(0).Value()}, *p.ctx->gcnBaseDatos);
        long n = 0;
        for (; !items.Eof(); items.MoveNext())
            if (califica(static_cast<std::int16_t>(CLng(items.Fields(0).Value())))) ++n;
        // In training a quota of 3 becomes 6: a category with 10 gradable items adds 6 to the
        // total, one with 4 adds 4.
        total += std::min(n, veces * CLng(cuotas.Fields(1).Value()));
    }
    return total;
}

void CompruebaPruebaCompleta(const ProgramaSinPantalla& p, const CandidatoAlTeclado& c, bool resuelve,
                             long sorteables) {
    EXPECT_EQ(static_cast<long>(c.abiertos.size()), sorteables);
    EXPECT_EQ(p.Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Cont=1;"), sorteables);
    const long total = p.Cuenta("SELECT count(*) FROM Res;");
    // Incisos is the number of sub-items of an item, so its sum over the drawn items must equal
    // the number of result rows.
    EXPECT_EQ(total, p.Cuenta("SELECT sum(Incisos) FROM Preg WHERE Ini=1;"));
    const long correctos = p.Cuenta("SELECT count(*) FROM Res WHERE Status='Correcto';");
    if (resuelve) {
        std::ostringstream faltan;
        for (int id : c.sinSolucion) faltan << " " << id;
        EXPECT_TRUE(c.sinSolucion.empty()) << "items without a solution:" << faltan.str();
        std::ostringstream mal;
        db::Recordset rs;
        // NULL needs its own test, since in SQL a comparison with NULL is not true and an ungraded
        // row would slip through. The rows found only feed the failure message below.
        rs.Open("SELECT IdPregunta, Inciso, Resultado FROM Res WHERE Status<>'Correcto' OR Status IS NULL;",
                *p.ctx->gcnBaseDatos);
        while (!rs.Eof()) {
            mal << "\n  " << CStr(rs.Fields(0).Value()) << "." << CStr(rs.Fields(1).Value()) << ": "
                << CStr(rs.Fields(2).Value());
            rs.MoveNext();
        }
        EXPECT_EQ(correctos, total) << "rows not right:" << mal.str();
        EXPECT_EQ(candidato::CalculaPuntaje(correctos, total), 1000);
        EXPECT_EQ(p.Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Aciertos<1;"), 0);
    } else {
        EXPECT_EQ(p.Cuenta("SELECT count(*) FROM Res WHERE Status<>'Incorrecto' OR Status IS NULL;"), 0);
        EXPECT_EQ(candidato::CalculaPuntaje(correctos, total), 0);
        EXPECT_EQ(p.Cuenta("SELECT count(*) FROM Preg WHERE Ini=1 AND Aciertos<>0;"), 0);
    }
    const std::string bitacora = p.Bitacora();
    // These routine names must not appear anywhere in the log; a failure prints the whole log.
    for (const char* rutina : {"CalificaReactivo", "AbreEscenario", "ValidaEscenario", "AbreOriginal"})
        EXPECT_EQ(bitacora.find(rutina), std::string::npos) << bitacora;
}

}  // namespace tervoxa::soporte
