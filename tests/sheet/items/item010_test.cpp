// Items 4, 10, 47 and 48: one worksheet function in one cell.
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

// Item 4's scenario as the engine opens it: the general total of K5 copied
// into K6, K5 emptied.
void PreparaItem4(hoja::Application& app) {
    // K6 starts out filled by this preparation, which is why the untouched item 4 is told that K6
    // holds no formula, while the untouched items 10, 47 and 48 count as not answered. Transposing
    // a single cell changes nothing.
    app.Sheets().Item(1).Select();
    app.Range("K5").Select();
    app.Selection().Copy();
    app.Range("K6").Select();
    app.Selection().PasteSpecial(hoja::xlPasteAll, hoja::xlNone, false, true);
    // K5 may be emptied only after the paste, since the total is taken from it.
    app.Range("K5").Value(Variant(""));
    app.CutCopyMode(false);
}

// Formulas are written with English names and commas, though the diagnoses quote the function
// names in Spanish. The sum for Norte is 45,708 out of the 83,180 that E5:E12 adds up to.
const bool kSol4 = RegistraSolucion(4, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Ventas").Range("K6").Formula("=SUMIF(C5:C12,\"Norte\",E5:E12)");
});
// Gives 9. A range starting one row lower, at C5, gives 8, so C4 is itself a match and has to be
// included.
const bool kSol10 = RegistraSolucion(10, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Personal").Range("K10").Formula("=COUNTIF(C4:C24,\"Ventas\")");
});
// Counts the 9 filled cells among the 14 of G5:G18. G4 is filled too, so a range from G4 gives 10,
// and COUNT gives 0 because none of the entries is a number.
const bool kSol47 = RegistraSolucion(47, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Tareas").Range("G20").Formula("=COUNTA(G5:G18)");
});
// Looks for the key of B6 in column D and returns the second column of D4:F20, which is E. FALSE
// asks for an exact match, so an unknown key such as 9999 yields an error and not a neighbouring
// row.
const bool kSol48 = RegistraSolucion(48, [](hoja::Application& app) {
    app.ActiveWorkbook().Sheets().Item("Consulta").Range("B8").Formula("=VLOOKUP(B6,D4:F20,2,FALSE)");
});

// One table serves four items, so each row carries its item number. This local type hides the Caso
// that the header provides and that other item tests use.
struct Caso {
    int item;
    const char* nombre;
    // What the candidate leaves in the cell: "" nothing, "-" the cell
    // cleared, a text beginning with "=" a formula (written as the file
    // stores it), anything else typed as a constant.
    const char* contenido;
    int puntaje;
    const char* diagnostico;
};

// The answer cell of an item, without its sheet. Item 48 has no case of its own and takes the
// default, so a further item would silently get B8 unless it is added here.
const char* Celda(int item) {
    switch (item) {
        case 4: return "K6";
        case 10: return "K10";
        case 47: return "G20";
        default: return "B8";
    }
}

class FuncionEnCelda : public ::testing::TestWithParam<Caso> {};

TEST_P(FuncionEnCelda, DiagnosticoYPuntaje) {
    const Caso& k = GetParam();
    BancoHoja b;
    b.Escenario(k.item);
    // This has to come before the content is written, because the preparation fills K6 itself and
    // would overwrite the work.
    if (k.item == 4) PreparaItem4(b.App());
    // The four answer cells all lie on the first sheet of their workbook, so the index serves
    // every item.
    auto celda = b.App().ActiveWorkbook().Sheets().Item(1).Range(Celda(k.item));
    const std::string c = k.contenido;
    // The dash has to be tested ahead of the last branch, which would type it into the cell as a
    // constant.
    if (c == "-") celda.ClearContents();
    else if (!c.empty() && c[0] == '=') celda.Formula(c);
    else if (!c.empty()) celda.Value(Variant(c));
    // Text results are compared without regard to case but with their blanks: LOWER around the
    // VLOOKUP passes, while TRIM fails because it turns the double blank in the expected name into
    // one.
    auto r = b.Califica(k.item, 1);
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), 1u);
    // Stored as the result writer cleans it (apostrophes dropped).
    EXPECT_EQ(r.Diagnostico(), motor::LimpiaMensaje(k.diagnostico));
    // Holds for error values too: in items 4, 10 and 48 a division by zero or a failed lookup is
    // an ordinary wrong answer and leaves no log entry.
    EXPECT_TRUE(r.bitacora.empty());
}

// The rows show which message a wrong formula gets. Without a parenthesis it is quoted whole and
// its result is not mentioned, as with =K9+1. With one, the text before the parenthesis is taken
// as the function name, so =SUM(F4:F24) is reported as SUMA and =(F4+F5) as an empty name, and a
// wrong result is added to the same message. INDEX(E4:E20,10) reads E13, the expected entry, so
// only its function is faulted.
INSTANTIATE_TEST_SUITE_P(
    Casos, FuncionEnCelda,
    ::testing::Values(
        // ---- item 10, CONTAR.SI in K10
        Caso{10, "intacto", "", 0, "Reactivo NO resuelto"},
        Caso{10, "texto_vacio", "=IF(1=2,1,\"\")", 0, "Reactivo NO resuelto"},
        Caso{10, "correcta", "=COUNTIF(C4:C24,\"Ventas\")", 1, ""},
        Caso{10, "criterio_en_minusculas", "=countif(c4:c24,\"ventas\")", 1, ""},
        Caso{10, "error_de_division", "=F4/0", 0, "La fórmula que escribio en la celda K10 ('=F4/0') ha provocado un error."},
        Caso{10, "constante", "9", 0, "La celda 'K10' no contiene ninguna función o fórmula"},
        Caso{10, "sin_funcion", "=K9+1", 0,
             "La fórmula escrita en la celda K10 ('=K9+1') no corresponde con la función CONTAR.SI"},
        Caso{10, "otra_funcion", "=SUM(F4:F24)", 0,
             "La fórmula escrita en la celda K10 ('SUMA') no corresponde con la función CONTAR.SI El resultado "
             "obtenido ('493700') no corresponde con el total esperado ('9')"},
        Caso{10, "parentesis_sin_funcion", "=(F4+F5)", 0,
             "La fórmula escrita en la celda K10 ('') no corresponde con la función CONTAR.SI El resultado obtenido "
             "('30900') no corresponde con el total esperado ('9')"},
        Caso{10, "total_distinto", "=COUNTIF(C5:C24,\"Ventas\")", 0,
             "El resultado obtenido ('8') no corresponde con el total esperado ('9')"},
        // A value that is no number is simply not the expected total.
        Caso{10, "resultado_texto", "=COUNTIF(C4:C24,\"Ventas\")&\" empleados\"", 0,
             "El resultado obtenido ('9 EMPLEADOS') no corresponde con el total esperado ('9')"},
        Caso{10, "resultado_texto_numerico", "=COUNTIF(C4:C24,\"Ventas\")&\"\"", 1, ""},
        // ---- item 4, SUMAR.SI in K6 (K6 holds the general total on opening)
        Caso{4, "intacto", "", 0, "La celda 'K6' no contiene ninguna función o fórmula"},
        Caso{4, "borrada", "-", 0, "Reactivo NO resuelto"},
        Caso{4, "correcta", "=SUMIF(C5:C12,\"Norte\",E5:E12)", 1, ""},
        Caso{4, "otra_region", "=SUMIF(C5:C12,\"Sur\",E5:E12)", 0,
             "El resultado obtenido ('19662') no corresponde con el total esperado ('$45,708')"},
        Caso{4, "suma_de_todo", "=SUM(E5:E12)", 0,
             "La fórmula escrita en la celda K6 ('SUMA') no corresponde con la función SUMAR.SI El resultado "
             "obtenido ('83180') no corresponde con el total esperado ('$45,708')"},
        Caso{4, "suma_a_mano", "=E5+E7+E9+E11", 0,
             "La fórmula escrita en la celda K6 ('=E5+E7+E9+E11') no corresponde con la función SUMAR.SI"},
        Caso{4, "constante_correcta", "45708", 0, "La celda 'K6' no contiene ninguna función o fórmula"},
        Caso{4, "error", "=E5/0", 0, "La fórmula que escribio en la celda K6 ('=E5/0') ha provocado un error."},
        // ---- item 48, BUSCARV in B8
        Caso{48, "intacto", "", 0, "Reactivo NO resuelto"},
        Caso{48, "correcta", "=VLOOKUP(B6,D4:F20,2,FALSE)", 1, ""},
        Caso{48, "en_minusculas", "=LOWER(VLOOKUP(B6,D4:F20,2,FALSE))", 1, ""},
        Caso{48, "un_solo_blanco", "=TRIM(VLOOKUP(B6,D4:F20,2,FALSE))", 0,
             "El resultado obtenido ('ANSELMO TREBOLAR T.') no corresponde con el esperado ('ANSELMO  TREBOLAR T.')"},
        Caso{48, "columna_equivocada", "=VLOOKUP(B6,D4:F20,3,FALSE)", 0,
             "El resultado obtenido ('GERENTE') no corresponde con el esperado ('ANSELMO  TREBOLAR T.')"},
        Caso{48, "no_encontrado", "=VLOOKUP(9999,D4:F20,2,FALSE)", 0,
             "La fórmula que escribio en la celda B8 ('=BUSCARV(9999;D4:F20;2;FALSO)') ha provocado un error."},
        Caso{48, "otra_funcion", "=INDEX(E4:E20,10)", 0,
             "La fórmula escrita en la celda B8 ('INDICE') no corresponde con la función BUSCARV"},
        Caso{48, "referencia_directa", "=E13", 0,
             "La fórmula escrita en la celda B8 ('=E13') no corresponde con la función BUSCARV"},
        Caso{48, "constante", "ANSELMO  TREBOLAR T.", 0, "La celda 'B8' no contiene ninguna función o fórmula"},
        // ---- item 47, CONTARA in G20
        Caso{47, "intacto", "", 0, "Reactivo NO resuelto"},
        Caso{47, "correcta", "=COUNTA(G5:G18)", 1, ""},
        Caso{47, "constante_correcta", "9", 0, "La celda 'G20' no contiene ninguna función o fórmula"},
        Caso{47, "rango_mayor", "=COUNTA(G4:G18)", 0,
             "El resultado obtenido ('10') no corresponde con el total esperado ('9')"},
        Caso{47, "contar_numeros", "=COUNT(G5:G18)", 0,
             "La fórmula escrita en la celda G20 ('CONTAR') no corresponde con la función CONTARA El resultado "
             "obtenido ('0') no corresponde con el total esperado ('9')"},
        Caso{47, "sin_funcion", "=G5", 0,
             "La fórmula escrita en la celda G20 ('=G5') no corresponde con la función CONTARA"}),
    [](const auto& i) { return "item" + std::to_string(i.param.item) + "_" + i.param.nombre; });

// Item 47 reads G20 with the grader's failure handler in force: an error
// value there cannot be graded, which is logged and stored as wrong.
TEST(Item047Falla, ValorDeError) {
    BancoHoja b;
    b.Escenario(47);
    // COUNTA gives 9 here, and 9 divided by 0 leaves an error value in G20 although the function
    // is the one asked for.
    b.Hoja("Tareas").Range("G20").Formula("=COUNTA(G5:G18)/0");
    auto r = b.Califica(47, 1);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    // The stored diagnosis has no outer blanks, hence the Trim on the expected side.
    EXPECT_EQ(r.Diagnostico(), Trim(hojacal::kNoEvaluable));
    ASSERT_EQ(r.bitacora.size(), 1u);
    EXPECT_NE(r.bitacora[0].find("CalificaReactivo"), std::string::npos);
}

// Items 4, 10 and 48 select their cell; item 47 selects nothing.
TEST(FuncionEnCeldaSeleccion, CeldaActiva) {
    for (int item : {4, 10, 47, 48}) {
        // Each item gets a fresh bench, so neither the workbook nor the selection of the previous
        // round carries over.
        BancoHoja b;
        b.Escenario(item);
        // A1 is selected first, so that another cell found active afterwards must have been
        // selected by the grading.
        b.App().ActiveWorkbook().Sheets().Item(1).Range("A1").Select();
        b.Califica(item, 1);
        // The two false arguments drop the absolute marks, giving K6 and not $K$6, which is the
        // form Celda returns.
        EXPECT_EQ(b.App().ActiveCell().Address(false, false), item == 47 ? "A1" : Celda(item)) << item;
    }
}

}  // namespace
