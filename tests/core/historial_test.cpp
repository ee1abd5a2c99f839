// The history line, the scrambled result backup read back by a decoder of
// the tests' own, and the scrambling routine's limits.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/archivos_programa.hpp"
#include "core/banco.hpp"
#include "core/historial.hpp"
#include "entorno_core.hpp"
#include "platform/db/db.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::prueba {
namespace {

// The reader of a backup line: every code lowered by the offset, the text
// reversed, split at ";".
std::vector<std::string> DescifraLinea(std::string_view bytes, int desplazamiento) {
    // The offset is taken off the code page bytes before they become text, and the reversal comes
    // before the split so the fields return in their written order. With offset 7, "IH" becomes
    // "BA" and then "AB". Going through unsigned char keeps accented letters, whose codes lie
    // above 127, from turning negative.
    std::string ansi;
    for (unsigned char c : bytes) ansi += static_cast<char>(static_cast<int>(c) - desplazamiento);
    return Split(StrReverse(DesdeAnsi(ansi)), ";");
}

std::vector<std::string> LineasCrudas(const std::string& t) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < t.size()) {
        auto fin = t.find("\r\n", i);
        EXPECT_NE(fin, std::string::npos);
        // The failed check alone would not stop the loop: npos + 2 wraps round to 1 and the
        // reading would start over. An unfinished last line is thus reported and left out.
        if (fin == std::string::npos) break;
        r.push_back(t.substr(i, fin - i));
        i = fin + 2;
    }
    return r;
}

class HistorialTest : public EntornoCore {
protected:
    HistorialTest() {
        ctx->gsMisDocumentos = AppPath(*ctx) + "\\Personales\\Mis Documentos";
        ctx->gsVoucher = "0611-2013-1015-3301";
        // The expected texts below rest on this offset, and DescifraLinea is handed the same 7.
        ctx->config.desplazamientoRespaldo = 7;
        Charge(*ctx);
    }
    void AbreBanco() {
        ASSERT_TRUE(AbreBasedeDatos2007(*ctx));
        // Rows the bank already holds would end up in the backup, so the tests start from an empty
        // result table.
        ctx->gcnBaseDatos->Execute("DELETE FROM Res;");
    }
    // The nine values go in by position, in the order of the column list. Being bound and not
    // pasted into the statement, they may hold quotes or semicolons.
    void Fila(const std::vector<Variant>& v) {
        ctx->gcnBaseDatos->Execute(
            "INSERT INTO Res (IdExamen, IdPregunta, Fecha, Inciso, App_Ide, Resultado, Categoria, SubCategoria, Status) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
            v);
    }
};

TEST_F(HistorialTest, HistoryLineHasSixFields) {
    RegistraHistorial(*ctx, ctx->gsVoucher, "Ana López", 1, 850, "12:5");
    RegistraHistorial(*ctx, ctx->gsVoucher, "Luis", 2, 0, "0:0");
    const std::string t = LeeBytes(programa / "Historial" / "Historial.txt");
    // The file is compared in code page bytes, where "ó" is one byte and not the two of UTF-8. The
    // second call appends, and both lines carry the same time because the test does not move the
    // clock.
    EXPECT_EQ(t, AAnsi("0611-2013-1015-3301; Ana López; 1; 850; 12:5; 2013-11-06 10:15:33\r\n"
                       "0611-2013-1015-3301; Luis; 2; 0; 0:0; 2013-11-06 10:15:33\r\n"));
}

// A missing folder is neither recreated nor reported: no box and no event.
TEST_F(HistorialTest, HistoryLineIsLostSilentlyWithoutItsFolder) {
    fs::remove_all(programa / "Historial");
    RegistraHistorial(*ctx, ctx->gsVoucher, "Ana", 3, 100, "1:2");
    EXPECT_FALSE(fs::exists(programa / "Historial"));
    EXPECT_TRUE(h->Cajas().empty());
    EXPECT_TRUE(Eventos().empty());
}

TEST_F(HistorialTest, BackupReadsBackRowByRow) {
    AbreBanco();
    Fila({"0611-2013-1015-3301", 12, "10:20:00", 1, "002", "", "Fórmulas", "Suma", "Correcto"});
    Fila({"0611-2013-1015-3301", 12, "10:20:00", 2, "002", "La celda (B2) no tiene; fórmula ", "Fórmulas", "Suma",
          "Incorrecto"});
    // Null comes back as an empty field, just like the empty string in the first row, so a reader
    // of the backup cannot tell the two apart.
    Fila({"0611-2013-1015-3301", 40, Variant::Nulo(), 1, "002", Variant::Nulo(), "Gráficos", "Títulos", "Correcto"});
    GeneraRespaldo(*ctx);
    EXPECT_TRUE(h->Cajas().empty());
    // One pause for three rows, so the wait belongs to the backup and not to each row.
    EXPECT_EQ(h->Sleeps(), 1);

    const fs::path archivo = programa / "Resultados" / "0611-2013-1015-3301.TXT";
    const auto lineas = LineasCrudas(LeeBytes(archivo));
    ASSERT_EQ(lineas.size(), 3u);
    // Scrambled: the plain text is nowhere in the file.
    EXPECT_EQ(LeeBytes(archivo).find("Correcto"), std::string::npos);
    const std::vector<std::string> f0 = {"0611-2013-1015-3301", "12", "10:20:00", "1", "002", "", "Fórmulas", "Suma",
                                         "Correcto"};
    EXPECT_EQ(DescifraLinea(lineas[0], 7), f0);
    // A ";" inside a value gives the line one field more; nothing escapes it.
    const auto f1 = DescifraLinea(lineas[1], 7);
    // The text splits into "La celda (B2) no tiene" and " fórmula ", so the fields after it move
    // up one place: nine become ten.
    EXPECT_EQ(f1.size(), 10u);
    EXPECT_EQ(f1[5], "La celda (B2) no tiene");
    const std::vector<std::string> f2 = {"0611-2013-1015-3301", "40", "", "1", "002", "", "Gráficos", "Títulos",
                                         "Correcto"};
    EXPECT_EQ(DescifraLinea(lineas[2], 7), f2);
}

TEST_F(HistorialTest, NoResultRowsLeaveAnEmptyFile) {
    AbreBanco();
    GeneraRespaldo(*ctx);
    const fs::path archivo = programa / "Resultados" / "0611-2013-1015-3301.TXT";
    // The file is created before it is known whether there are rows, so its presence does not
    // prove there were results.
    ASSERT_TRUE(fs::exists(archivo));
    EXPECT_EQ(fs::file_size(archivo), 0u);
}

TEST_F(HistorialTest, ARunRewritesItsOwnBackupButNeverAnEarlierRunsOne) {
    AbreBanco();
    // A run twelve hours earlier had the same identifier.
    Escribe(programa / "Resultados" / "0611-2013-1015-3301.TXT", "respaldo anterior\r\n");
    Fila({"0611-2013-1015-3301", 1, "", 1, "002", "", "A", "B", "Correcto"});
    GeneraRespaldo(*ctx);
    EXPECT_EQ(LeeBytes(programa / "Resultados" / "0611-2013-1015-3301.TXT"), "respaldo anterior\r\n");
    const fs::path nuevo = programa / "Resultados" / "0611-2013-1015-3301-2.TXT";
    ASSERT_TRUE(fs::exists(nuevo));
    EXPECT_EQ(LineasCrudas(LeeBytes(nuevo)).size(), 1u);
    // Written again in the same run: replaced, not appended to.
    archivos::FijaSoloLectura(nuevo.string(), true);
    // The read-only mark must not stop the rewrite, and the run has to remember the name it took:
    // looking for a free one again would lead to "-3".
    GeneraRespaldo(*ctx);
    EXPECT_EQ(LineasCrudas(LeeBytes(nuevo)).size(), 1u);
    EXPECT_FALSE(fs::exists(programa / "Resultados" / "0611-2013-1015-3301-3.TXT"));
}

TEST_F(HistorialTest, BackupWithoutABankIsReported) {
    // AbreBanco is not called here, so there is no connection to read from; the failure shows as
    // one box naming the routine.
    GeneraRespaldo(*ctx);
    ASSERT_EQ(h->Cajas().size(), 1u);
    EXPECT_NE(h->Cajas()[0].texto.find("mFuncionesGlobales: GeneraRespaldo"), std::string::npos);
}

TEST_F(HistorialTest, EncriptadorShiftsEachCodeAndStopsAboveTheCodePage) {
    EXPECT_EQ(sEncriptador(*ctx, ""), "");
    // 65 + 7 is 72, "H". The order is kept: reversing the line is the backup's work, not this
    // routine's.
    EXPECT_EQ(sEncriptador(*ctx, "AB"), "HI");
    EXPECT_EQ(sEncriptador(*ctx, "á"), std::string(1, static_cast<char>(0xE1 + 7)));
    // A character the code page lacks takes the replacement character's code.
    EXPECT_EQ(sEncriptador(*ctx, "\u4e2d"), std::string(1, static_cast<char>('?' + 7)));
    EXPECT_TRUE(h->Cajas().empty());
    // "ÿ" (255) + 7 is beyond the code page: what came before is kept.
    EXPECT_EQ(sEncriptador(*ctx, "abÿcd"), "hi");
    ASSERT_EQ(h->Cajas().size(), 1u);
    // Searching backwards from position 0 tests for a prefix: the box has to open with error
    // number 5.
    EXPECT_EQ(h->Cajas()[0].texto.rfind("5 ", 0), 0u);
    EXPECT_NE(h->Cajas()[0].texto.find("frmresultados: sEncriptador"), std::string::npos);
}

}  // namespace
}  // namespace tervoxa::prueba
