// The table snapshots of the word-processing graders: the capture, the
// comparison with a snapshot and the diagnosis of the table count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "office/text/modelo.hpp"
#include "office/text/tablas.hpp"
#include "runtime/error.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "text/rutinas_tablas.hpp"

namespace {

using namespace tervoxa;
using Filas = std::vector<std::vector<std::string>>;

// A table of these rows; a cell written "<<" spans the grid column of the
// cell before it as well (the row has one cell fewer).
std::string Tabla(const Filas& filas) {
    std::size_t columnas = 0;
    for (const auto& f : filas) columnas = std::max(columnas, f.size());
    std::string t = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>";
    for (std::size_t c = 0; c < columnas; ++c) t += "<w:gridCol w:w=\"500\"/>";
    t += "</w:tblGrid>";
    for (const auto& f : filas) {
        t += "<w:tr>";
        for (std::size_t c = 0; c < f.size(); ++c) {
            if (f[c] == "<<") continue;
            const bool abarca = c + 1 < f.size() && f[c + 1] == "<<";
            t += "<w:tc>";
            if (abarca) t += "<w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr>";
            t += "<w:p><w:r><w:t>" + f[c] + "</w:t></w:r></w:p></w:tc>";
        }
        t += "</w:tr>";
    }
    return t + "</w:tbl><w:p/>";
}

// A grid of r rows by c columns whose cells read "f<row>c<col>".
Filas Rejilla(int r, int c) {
    Filas f(static_cast<std::size_t>(r));
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j) f[static_cast<std::size_t>(i)].push_back("f" + std::to_string(i + 1) + "c" + std::to_string(j + 1));
    return f;
}

struct Documento {
    texto::Application app;
    texto::Document* doc;
    explicit Documento(const std::vector<Filas>& tablas) {
        std::string cuerpo = "<w:p><w:r><w:t>Tablas</w:t></w:r></w:p>";
        for (const Filas& t : tablas) cuerpo += Tabla(t);
        doc = &app.Documents().Open("Tablas.docx", escenarios_texto::Documento(cuerpo));
    }
};

// The snapshot is addressed [row][column]: on a table of 2 rows by 3
// columns, row 1's third cell is m[1][3] and nothing is written beyond the
// table; comparing the same table with it answers true.
TEST(CapturaTabla, FilaYColumnaEnUnaTablaQueNoEsCuadrada) {
    Documento d({Rejilla(1, 1), Rejilla(2, 3)});
    textocal::MatrizTabla m{};
    m[3][1] = "antes";
    textocal::CapturaTabla(*d.doc, 2, m);
    EXPECT_EQ(m[1][3], "f1c3\r\a");
    EXPECT_EQ(m[2][1], "f2c1\r\a");
    EXPECT_EQ(m[3][1], "antes");
    EXPECT_EQ(m[1][4], "");
    EXPECT_TRUE(textocal::TablaComoLaFoto(*d.doc, 2, m));
}

// A column beyond the tenth fails with subscript out of range, the first
// ten cells of row 1 taken.
TEST(CapturaTabla, MasDeDiezColumnasFalla) {
    Documento d({Rejilla(2, 11)});
    textocal::MatrizTabla m{};
    try {
        textocal::CapturaTabla(*d.doc, 1, m);
        ADD_FAILURE() << "sin falla";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), err::SubindiceFueraDeRango);
    }
    EXPECT_EQ(m[1][10], "f1c10\r\a");
    EXPECT_EQ(m[2][1], "");
}

// The table compared with a snapshot of a 3 x 3 grid: every cell, case
// aside; anything that stops the walk midway is no match, whatever the
// cells before it compared.
TEST(TablaComoLaFoto, CeldaPorCeldaYLasFallasAMitad) {
    textocal::MatrizTabla m{};
    const auto con = [](Filas f, int r, int c, const std::string& texto) {
        f[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = texto;
        return f;
    };
    Filas once = Rejilla(11, 3);
    Filas ancha = Rejilla(3, 11);
    Filas masFilas = Rejilla(4, 3);
    masFilas[3] = {"", "", ""};
    struct Caso {
        const char* nombre;
        std::vector<Filas> tablas;
        long n;
        bool igual;
    } casos[] = {
        {"igual", {Rejilla(3, 3)}, 1, true},
        {"solo_mayusculas", {con(Rejilla(3, 3), 2, 2, "F2C2")}, 1, true},
        {"una_celda_cambiada", {con(Rejilla(3, 3), 2, 2, "otra")}, 1, false},
        {"la_ultima_celda_cambiada", {con(Rejilla(3, 3), 3, 3, "otra")}, 1, false},
        {"filas_transpuestas", {{{"f1c1", "f2c1", "f3c1"}, {"f1c2", "f2c2", "f3c2"}, {"f1c3", "f2c3", "f3c3"}}}, 1, false},
        // Row 3 has two cells over three grid columns: its third cell cannot
        // be addressed after eight equal cells.
        {"celda_combinada_en_la_ultima_fila", {con(Rejilla(3, 3), 3, 3, "<<")}, 1, false},
        {"fila_de_mas_vacia", {masFilas}, 1, false},
        {"once_filas_con_las_diez_primeras_iguales", {once}, 1, false},
        {"once_columnas", {ancha}, 1, false},
        {"sin_esa_tabla", {Rejilla(3, 3)}, 2, false},
        {"sin_tablas", {}, 1, false},
    };
    // The snapshot holds "f<row>c<col>" in all its cells: the eleven-row and
    // eleven-column tables agree with it on every cell it has.
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                "f" + std::to_string(r) + "c" + std::to_string(c) + "\r\a";
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Documento d(k.tablas);
        EXPECT_EQ(textocal::TablaComoLaFoto(*d.doc, k.n, m), k.igual);
    }
}

TEST(DiagnosticoDeOchoTablas, CadaCuenta) {
    const std::pair<long, const char*> casos[] = {
        {8, ""},
        {0, "No hay ninguna tabla en el documento. "},
        {9, "Agregó1 tabla(s) en el documento. "},
        {10, "Agregó2 tabla(s) en el documento. "},
        {7, "Eliminó (1 tabla(s) del documento. "},
        {1, "Eliminó (7 tabla(s) del documento. "},
    };
    for (const auto& [n, texto] : casos) EXPECT_EQ(textocal::DiagnosticoDeOchoTablas(n), texto) << n;
}

}  // namespace
