/*
 * Runs the process table against real children: listing, lookup, ending and waiting. The children
 * belong to this test process, so one that was ended stays a zombie until Vive or Senal reaps it,
 * and the table has to count such a zombie as gone.
 */
#include "platform/processes/procesos.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/processes/proceso_prueba.hpp"
#include "runtime/error.hpp"

namespace tervoxa::procesos {
namespace {

using namespace std::chrono_literals;
using prueba::ProcesoPrueba;

TEST(ProcesosLinux, ListaDaNombreIdYRuta) {
    ProcesoPrueba p("soffice.bin");
    ASSERT_GT(p.Id(), 0);
    ProcesosLinux tabla;
    auto lista = tabla.Lista();
    auto it = std::find_if(lista.begin(), lista.end(), [&](const Proceso& x) { return x.id == p.Id(); });
    ASSERT_NE(it, lista.end());
    EXPECT_EQ(it->caption, "soffice.bin");
    EXPECT_EQ(it->ruta, p.Ruta().string());
    EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end(), [](auto& a, auto& b) { return a.id < b.id; }));
    auto propio = tabla.Busca(static_cast<int>(::getpid()));
    ASSERT_TRUE(propio);
    // This is the name of the test program itself, so renaming that program breaks the check.
    EXPECT_EQ(propio->caption, "processes_tests");
}

TEST(ProcesosLinux, SinListaEsUnaFalla) {
    ProcesosLinux tabla("/no/existe/proc");
    EXPECT_THROW(tabla.Lista(), ErrorDeEjecucion);
    // Lista throws when the folder cannot be read, while Busca just finds nothing.
    EXPECT_FALSE(tabla.Busca(1));
}

TEST(ProcesosLinux, TerminaConSigtermYEsperaElFin) {
    ProcesoPrueba p("SOFFICE.BIN");
    ProcesosLinux tabla;
    EXPECT_TRUE(tabla.Termina(p.Id(), "soffice.bin"));  // letter case does not matter
    EXPECT_FALSE(tabla.Busca(p.Id()));                  // gone (a zombie until reaped)
    EXPECT_FALSE(p.Vive());
    EXPECT_EQ(p.Senal(), SIGTERM);
}

TEST(ProcesosLinux, QuienIgnoraSigtermRecibeSigkill) {
    ProcesoPrueba p("soffice.bin", /*ignorarTerm=*/true);
    // SIGTERM has no effect on this child, so Termina must go on to SIGKILL, which cannot be
    // ignored.
    ProcesosLinux tabla("/proc", 200ms, 2000ms);
    EXPECT_TRUE(tabla.Termina(p.Id()));
    EXPECT_FALSE(p.Vive());
    EXPECT_EQ(p.Senal(), SIGKILL);
}

TEST(ProcesosLinux, NoTerminaLoQueNoDebe) {
    ProcesoPrueba p("soffice.bin");
    ProcesosLinux tabla;
    // Another program under the same id (a recycled id): left alone.
    EXPECT_FALSE(tabla.Termina(p.Id(), "EXCEL.EXE"));
    EXPECT_TRUE(p.Vive());
    // Never our own process, never init.
    EXPECT_FALSE(tabla.Termina(static_cast<int>(::getpid())));
    EXPECT_FALSE(tabla.Termina(1));
    // For kill(), id 0 means the caller's whole process group, so passing it on would signal the
    // tests themselves.
    EXPECT_FALSE(tabla.Termina(0));
    EXPECT_TRUE(p.Vive());
    // Waiting on a live process runs out.
    EXPECT_FALSE(tabla.EsperaFin(p.Id(), 30ms));
}

}  // namespace
}  // namespace tervoxa::procesos
