// Parsing and printing: Formula, FormulaLocal, FormulaR1C1 and their conversions.
#include <gtest/gtest.h>

#include "office/sheet/formula/formula.hpp"
#include "runtime/error.hpp"

namespace tervoxa::formula {
namespace {

// One row feeds both directions. `escrito` is only read, while the other three texts are what
// printing must give and, for the local and R1C1 ones, also what is read back, so they have to be
// in printed form: capitals, shortest numbers, blanks kept.
struct CasoTexto {
    const char* escrito;  // as typed / stored (A1 notation)
    const char* a1;       // Formula
    const char* local;    // FormulaLocal
    // Counted from 1. They matter only for R1C1, where a relative reference is a distance from
    // this cell: seen from G16 (16, 7), G12 is R[-4]C because 12 - 16 = -4 and the column is the
    // same.
    int fila, col;        // the formula's cell
    const char* r1c1;     // FormulaR1C1 seen from that cell
};

// Between them the rows show what the local form changes: function names, TRUE and FALSE, ";"
// between arguments, "\" between the columns of an array constant, #DIV/0! and #All. The decimal
// point, sheet names, defined names and unknown functions stay as they are. Written variants meet
// in one printed text, such as 1E3 printed as 1000 and _xlfn.STDEV.S printed as STDEV.S.
const CasoTexto kCasos[] = {
    {"=CountA(g12:g15)", "=COUNTA(G12:G15)", "=CONTARA(G12:G15)", 16, 7, "=COUNTA(R[-4]C:R[-1]C)"},
    {"=COUNTIF(D2:D28,\"investigación\")", "=COUNTIF(D2:D28,\"investigación\")",
     "=CONTAR.SI(D2:D28;\"investigación\")", 29, 4, "=COUNTIF(R[-27]C:R[-1]C,\"investigación\")"},
    {"=+D2*100/B2", "=+D2*100/B2", "=+D2*100/B2", 2, 5, "=+RC[-1]*100/RC[-3]"},
    {"=b4/$h$4", "=B4/$H$4", "=B4/$H$4", 5, 2, "=R[-1]C/R4C8"},
    {"=B4/$H4", "=B4/$H4", "=B4/$H4", 5, 2, "=R[-1]C/R[-1]C8"},
    {"=C4/H$5", "=C4/H$5", "=C4/H$5", 6, 3, "=R[-2]C/R5C[5]"},
    {"=(C2-B2)/B2", "=(C2-B2)/B2", "=(C2-B2)/B2", 2, 5, "=(RC[-2]-RC[-3])/RC[-3]"},
    {"=IF(EXISTENCIA<=REORDEN,MÁXIMO-EXISTENCIA,0)", "=IF(EXISTENCIA<=REORDEN,MÁXIMO-EXISTENCIA,0)",
     "=SI(EXISTENCIA<=REORDEN;MÁXIMO-EXISTENCIA;0)", 6, 10, "=IF(EXISTENCIA<=REORDEN,MÁXIMO-EXISTENCIA,0)"},
    {"=if(E3>F3,\"NO CUMPLIÓ\",\"CUMPLIÓ\")", "=IF(E3>F3,\"NO CUMPLIÓ\",\"CUMPLIÓ\")",
     "=SI(E3>F3;\"NO CUMPLIÓ\";\"CUMPLIÓ\")", 3, 7, "=IF(RC[-2]>RC[-1],\"NO CUMPLIÓ\",\"CUMPLIÓ\")"},
    {"=SUM(Tabla1[Alcanzado])", "=SUM(Tabla1[Alcanzado])", "=SUMA(Tabla1[Alcanzado])", 20, 6,
     "=SUM(Tabla1[Alcanzado])"},
    {"=Tabla1[[#Totals],[Meta anual]]+[@Meta]", "=Tabla1[[#Totals],[Meta anual]]+[@Meta]",
     "=Tabla1[[#Totales];[Meta anual]]+[@Meta]", 3, 3, "=Tabla1[[#Totals],[Meta anual]]+[@Meta]"},
    {"=Desarrollo!F6+Gerencia!F6", "=Desarrollo!F6+Gerencia!F6", "=Desarrollo!F6+Gerencia!F6", 6, 6,
     "=Desarrollo!RC+Gerencia!RC"},
    {"='Hoja 1'!A1+'Diseño gráfico'!$B$3:$C$4", "='Hoja 1'!A1+'Diseño gráfico'!$B$3:$C$4",
     "='Hoja 1'!A1+'Diseño gráfico'!$B$3:$C$4", 1, 1, "='Hoja 1'!RC+'Diseño gráfico'!R3C2:R4C3"},
    {"=Diseño!A1+'O''Neil'!B2", "=Diseño!A1+'O''Neil'!B2", "=Diseño!A1+'O''Neil'!B2", 2, 2,
     "=Diseño!R[-1]C[-1]+'O''Neil'!RC"},
    {"=SUM(Hoja1!$A$1:$B$3)", "=SUM(Hoja1!$A$1:$B$3)", "=SUMA(Hoja1!$A$1:$B$3)", 1, 1, "=SUM(Hoja1!R1C1:R3C2)"},
    {"=SUM(A:A)+SUM($B:$C)+SUM(1:1)", "=SUM(A:A)+SUM($B:$C)+SUM(1:1)", "=SUMA(A:A)+SUMA($B:$C)+SUMA(1:1)", 5, 4,
     "=SUM(C[-3])+SUM(C2:C3)+SUM(R[-4])"},
    {"=VLOOKUP(A2,Empleados!$A$2:$D$40,4,FALSE)", "=VLOOKUP(A2,Empleados!$A$2:$D$40,4,FALSE)",
     "=BUSCARV(A2;Empleados!$A$2:$D$40;4;FALSO)", 2, 6, "=VLOOKUP(RC[-5],Empleados!R2C1:R40C4,4,FALSE)"},
    {"=SUMIF(B2:B20,\">=5\",C2:C20)", "=SUMIF(B2:B20,\">=5\",C2:C20)", "=SUMAR.SI(B2:B20;\">=5\";C2:C20)", 1, 1,
     "=SUMIF(R[1]C[1]:R[19]C[1],\">=5\",R[1]C[2]:R[19]C[2])"},
    {"=ROUND(AVERAGE(D3:D27),2)", "=ROUND(AVERAGE(D3:D27),2)", "=REDONDEAR(PROMEDIO(D3:D27);2)", 12, 7,
     "=ROUND(AVERAGE(R[-9]C[-3]:R[15]C[-3]),2)"},
    {"=IFERROR(PMT(0.1/12,12,-1000),0)", "=IFERROR(PMT(0.1/12,12,-1000),0)", "=SI.ERROR(PAGO(0.1/12;12;-1000);0)", 1,
     1, "=IFERROR(PMT(0.1/12,12,-1000),0)"},
    {"=CONCATENATE(PROPER(A1),\" \",UPPER(LEFT(B1,1)))", "=CONCATENATE(PROPER(A1),\" \",UPPER(LEFT(B1,1)))",
     "=CONCATENAR(NOMPROPIO(A1);\" \";MAYUSC(IZQUIERDA(B1;1)))", 1, 3,
     "=CONCATENATE(PROPER(RC[-2]),\" \",UPPER(LEFT(RC[-1],1)))"},
    {"=_xlfn.STDEV.S(A1:A3)", "=STDEV.S(A1:A3)", "=DESVEST.M(A1:A3)", 4, 1, "=STDEV.S(R[-3]C:R[-1]C)"},
    {"=AND(TRUE,NOT(FALSE))", "=AND(TRUE,NOT(FALSE))", "=Y(VERDADERO;NO(FALSO))", 1, 1, "=AND(TRUE,NOT(FALSE))"},
    {"=IF(ISERROR(A1/0),#N/A,#DIV/0!)", "=IF(ISERROR(A1/0),#N/A,#DIV/0!)", "=SI(ESERROR(A1/0);#N/A;#¡DIV/0!)", 1, 2,
     "=IF(ISERROR(RC[-1]/0),#N/A,#DIV/0!)"},
    {"=-A1^2%&\"a\"\"b\"", "=-A1^2%&\"a\"\"b\"", "=-A1^2%&\"a\"\"b\"", 1, 2, "=-RC[-1]^2%&\"a\"\"b\""},
    {"=1.50+.5+1E3", "=1.5+0.5+1000", "=1.5+0.5+1000", 1, 1, "=1.5+0.5+1000"},
    {"=SUM((A1,B2))+SUM(A1:C3 B2:B9)", "=SUM((A1,B2))+SUM(A1:C3 B2:B9)", "=SUMA((A1;B2))+SUMA(A1:C3 B2:B9)", 1, 1,
     "=SUM((RC,R[1]C[1]))+SUM(RC:R[2]C[2] R[1]C[1]:R[8]C[1])"},
    {"={1,2;3,4}", "={1,2;3,4}", "={1\\2;3\\4}", 1, 1, "={1,2;3,4}"},
    {"=IF(A1,,2)", "=IF(A1,,2)", "=SI(A1;;2)", 1, 2, "=IF(RC[-1],,2)"},
    {"=Hoja1!PRECIO*TODAY()", "=Hoja1!PRECIO*TODAY()", "=Hoja1!PRECIO*HOY()", 1, 1, "=Hoja1!PRECIO*TODAY()"},
    {"=MIFUNCION(A1)", "=MIFUNCION(A1)", "=MIFUNCION(A1)", 1, 2, "=MIFUNCION(RC[-1])"},
    {"=SUM(T[['#n]])+T[@[Meta anual]]+Tabla1[#All]", "=SUM(T[['#n]])+T[@[Meta anual]]+Tabla1[#All]",
     "=SUMA(T[['#n]])+T[@[Meta anual]]+Tabla1[#Todo]", 1, 1, "=SUM(T[['#n]])+T[@[Meta anual]]+Tabla1[#All]"},
    // Blanks stay where they were typed.
    {"= D2 * 100/ B2", "= D2 * 100/ B2", "= D2 * 100/ B2", 2, 5, "= RC[-1] * 100/ RC[-3]"},
    {"=if( A1 ,1 , 2 )+ (3) %", "=IF( A1 ,1 , 2 )+ (3) %", "=SI( A1 ;1 ; 2 )+ (3) %", 1, 2,
     "=IF( RC[-1] ,1 , 2 )+ (3) %"},
    {"=SUM(A1:C3  B2)", "=SUM(A1:C3  B2)", "=SUMA(A1:C3  B2)", 1, 1, "=SUM(RC:R[2]C[2]  R[1]C[1])"},
};

// Each row goes through the parsed Formula and through the free conversion functions, so the two
// routes are held to the same texts.
TEST(FormulaTexto, ImprimeEnLasTresNotacionesYVuelve) {
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.escrito);
        Formula f = Formula::Analiza(c.escrito);
        EXPECT_EQ(f.ImprimeA1(), c.a1);
        EXPECT_EQ(f.ImprimeLocal(), c.local);
        EXPECT_EQ(f.ImprimeR1C1(c.fila, c.col), c.r1c1);
        // Both ways: the local and R1C1 texts read back to the same A1 formula.
        EXPECT_EQ(DesdeLocal(c.local), c.a1);
        // The cell has to be the one used for printing: the same R[-1]C read from another cell
        // would name another address.
        EXPECT_EQ(DesdeR1C1(c.r1c1, c.fila, c.col), c.a1);
        // ALocal and AR1C1 take the text as it was typed, so parsing and printing happen in a
        // single call here.
        EXPECT_EQ(ALocal(c.escrito), c.local);
        EXPECT_EQ(AR1C1(c.escrito, c.fila, c.col), c.r1c1);
    }
}

// Reads R1C1 alone, with the cell given as row and column. Numbers without brackets become "$"
// parts and numbers in brackets are added to the cell: from row 5, R1:R[1] is row 1 fixed and row
// 5 + 1 = 6, hence $1:6.
TEST(FormulaTexto, R1C1AbsolutoRelativoYEnvolvente) {
    struct {
        const char* r1c1;
        int fila, col;
        const char* a1;
    } casos[] = {
        {"=R2C3", 9, 9, "=$C$2"},
        {"=SUM(R1C1:R3C3)", 5, 5, "=SUM($A$1:$C$3)"},
        {"=R[-1]C+RC[2]", 5, 2, "=B4+D5"},
        {"=Hoja1!R[-1]C", 5, 2, "=Hoja1!B4"},
        {"='Año 2024'!R1C[1]", 5, 2, "='Año 2024'!C$1"},
        {"=SUM(C[-1]:C)", 5, 2, "=SUM(A:B)"},
        {"=SUM(R1:R[1])", 5, 2, "=SUM($1:6)"},
        {"=R[-1]C", 1, 1, "=A1048576"},  // above row 1 wraps to the last row
        {"=rc[1]", 3, 3, "=D3"},
        {"=R[2]C[1]:R[-1]C2", 3, 3, "=$B2:D5"},  // corners put in order, "$" kept with its row/column
    };
    // In the last case, seen from C3, the corners are row 5, column D and row 2, fixed column B.
    // Sorting gives rows 2 to 5 and columns B to D, and the "$" moves along with B.
    for (auto& c : casos) {
        SCOPED_TRACE(c.r1c1);
        EXPECT_EQ(DesdeR1C1(c.r1c1, c.fila, c.col), c.a1);
    }
}

// Starts with texts that are accepted but rewritten, then goes on to those refused with an error.
TEST(FormulaTexto, TextosQueLaAplicacionRechaza) {
    // Columns and rows are sorted separately, each with its own "$": B fixed and A give A then $B,
    // 3 and 1 fixed give $1 then 3, which makes A$1:$B3.
    EXPECT_EQ(NormalizaA1("=$B3:A$1"), "=A$1:$B3");
    EXPECT_EQ(NormalizaA1("=SUM($C:A)"), "=SUM(A:$C)");
    // A chain of ":" over whole columns or rows folds into the span that covers them: A:D with B:C
    // stays A:D, and row 3 with row 1 becomes 1:3.
    EXPECT_EQ(NormalizaA1("=SUM(A:D:B:C)+SUM(3:3:1:1)"), "=SUM(A:D)+SUM(1:3)");
    // RC and R1C1 are refused here because this is A1 notation, where they are neither cells nor
    // usable names. The array constant fails for holding a reference, and "A1" for lacking its
    // "=".
    const char* malos[] = {"=RC", "=R1C1+1", "=1:A1", "=2:\"x\"", "=SUM(A1", "=1+", "=\"abc", "=", "A1", "=SUM(A1))", "=#FOO!", "=A1 +* 2",
                           "='Hoja 1A1", "={1,A1}", "=Tabla1[[#Nada],[X]]", "=1A"};
    for (const char* t : malos) {
        SCOPED_TRACE(t);
        try {
            Formula::Analiza(t);
            // ADD_FAILURE lets the loop go on, so one text accepted by mistake does not hide the
            // result of those after it.
            ADD_FAILURE() << "aceptada";
        } catch (const ErrorDeEjecucion& e) {
            EXPECT_EQ(e.Numero(), err::DefinidoPorAplicacion);
        }
    }
    // Depth and length have limits: thousands of nested parentheses, a run of 5000 signs or a
    // 9000-character string must end in the ordinary error, not in a crash.
    EXPECT_THROW(Formula::Analiza("=" + std::string(3000, '(') + "1" + std::string(3000, ')')), ErrorDeEjecucion);
    EXPECT_THROW(Formula::Analiza("=" + std::string(5000, '-') + "1"), ErrorDeEjecucion);
    EXPECT_THROW(Formula::Analiza("=\"" + std::string(9000, 'x') + "\""), ErrorDeEjecucion);
    // Sixty levels are still accepted, and parentheses that change nothing are printed back: 1 for
    // "=", 60 + 60 parentheses and the digit make 122 characters.
    EXPECT_EQ(Formula::Analiza("=" + std::string(60, '(') + "1" + std::string(60, ')')).ImprimeA1().size(), 122u);
    // The local form separates arguments with ";": a "," there is refused, as
    // the application does with this regional setting.
    EXPECT_THROW(DesdeLocal("=CONTAR.SI(A1:G24,\"PROMEDIO*\")"), ErrorDeEjecucion);
    // Function names are matched without regard to case, in the local language as well.
    EXPECT_EQ(DesdeLocal("=contar.si(A1:G24;\"PROMEDIO*\")"), "=COUNTIF(A1:G24,\"PROMEDIO*\")");
}

// Lookups ignore case in both languages, accented letters included, as "año" shows.
TEST(FormulaTexto, NombresDeFuncionYDirecciones) {
    EXPECT_EQ(NombreLocal("sumifs"), "SUMAR.SI.CONJUNTO");
    EXPECT_EQ(NombreLocal("COUNTIFS"), "CONTAR.SI.CONJUNTO");
    EXPECT_EQ(NombreLocal("HLOOKUP"), "BUSCARH");
    // A name that is not in the table comes back unchanged, which is how unknown functions keep
    // their text.
    EXPECT_EQ(NombreLocal("NOSUCH"), "NOSUCH");
    EXPECT_EQ(NombreIngles("año"), "YEAR");
    EXPECT_EQ(NombreIngles("Promedio.Si"), "AVERAGEIF");
    EXPECT_EQ(LetraColumna(1), "A");
    EXPECT_EQ(LetraColumna(28), "AB");
    // The last column of a sheet: X, F and D are 24, 6 and 4, and 24*676 + 6*26 + 4 = 16384. XFE
    // would be 16385, so it gives 0, the answer for "no such column".
    EXPECT_EQ(LetraColumna(16384), "XFD");
    EXPECT_EQ(NumeroColumna("xfd"), 16384);
    EXPECT_EQ(NumeroColumna("XFE"), 0);
    auto r = LeeDireccionA1("'Hoja 1'!$A$1:B3");
    ASSERT_TRUE(r);
    // The quotes belong to the written address and not to the sheet name; DireccionA1 puts them
    // back because the name has a blank.
    EXPECT_EQ(r->hoja, "Hoja 1");
    EXPECT_EQ(r->fila2, 3);
    EXPECT_EQ(r->col2, 2);
    // The "$" marks are kept for each corner on its own: $A$1 is fixed both ways, B3 is not.
    EXPECT_TRUE(r->colAbs1 && r->filaAbs1 && !r->colAbs2);
    EXPECT_EQ(DireccionA1(*r), "'Hoja 1'!$A$1:B3");
    // Passing false leaves the sheet name out and changes nothing else.
    EXPECT_EQ(DireccionA1(*r, false), "$A$1:B3");
    // Row 0 does not exist, and SUMA has letters but no row number, so neither text is an address.
    EXPECT_FALSE(LeeDireccionA1("A0"));
    EXPECT_FALSE(LeeDireccionA1("SUMA"));
    // Sheet names that read as references must be quoted.
    EXPECT_EQ(DireccionA1(Referencia::Celda(1, 1, "A1")), "'A1'!A1");
    EXPECT_EQ(DireccionA1(Referencia::Celda(1, 1, "R2C3")), "'R2C3'!A1");
    EXPECT_EQ(DireccionA1(Referencia::Celda(1, 1, "Ventas")), "Ventas!A1");
    EXPECT_EQ(TextoError(codigo::Div0), "#DIV/0!");
    EXPECT_EQ(CodigoError("#n/a"), codigo::NoDisp);
    // An unknown error text gives an empty result, not an exception.
    EXPECT_FALSE(CodigoError("#NADA"));
}

TEST(FormulaTexto, FuncionesDesconocidas) {
    Formula f = Formula::Analiza("=SUM(A1)+MIFUNCION(B1,OTRA(2))+MIFUNCION(3)");
    // Each unknown name is listed once, in order of first appearance: OTRA is found inside an
    // argument and the second MIFUNCION adds nothing.
    EXPECT_EQ(f.FuncionesDesconocidas(), (std::vector<std::string>{"MIFUNCION", "OTRA"}));
    // Read in local notation, SI.ERROR is the known IFERROR, so the list is empty.
    EXPECT_TRUE(Formula::Analiza("=SI.ERROR(1;2)", Notacion::Local).FuncionesDesconocidas().empty());
}

}  // namespace
}  // namespace tervoxa::formula
