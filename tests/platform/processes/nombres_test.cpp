/*
 * Checks the fixed table that ties an office program's host name, executable and window class to
 * the editor that stands in for it. Lookups by different keys must all lead to the same table
 * entry, and the order of the entries is part of what is checked.
 */
#include "platform/processes/nombres.hpp"

#include <gtest/gtest.h>

namespace tervoxa::procesos {
namespace {

TEST(TablaNombres, AnfitrionesYSusEquivalentes) {
    struct Caso { std::string_view app, exe, clase, editor; };
    const Caso casos[] = {
        {"Excel", "EXCEL.EXE", "XLMAIN", "libreoffice-calc"},
        {"Word", "WINWORD.EXE", "OpusApp", "libreoffice-writer"},
        {"PowerPoint", "POWERPNT.EXE", "PPTFrameClass", "libreoffice-impress"},
    };
    for (const auto& c : casos) {
        const ProgramaOficina* p = PorAplicacion(c.app);
        ASSERT_NE(p, nullptr) << c.app;
        EXPECT_EQ(p->ejecutable, c.exe);
        EXPECT_EQ(p->claseVentana, c.clase);
        EXPECT_EQ(p->claseEditor, c.editor);
        // Pointers are compared, so the lookups must return the table's own entry and not an equal
        // copy.
        EXPECT_EQ(PorEjecutable(c.exe), p);
        EXPECT_EQ(PorClaseVentana(c.clase), p);
        EXPECT_EQ(PorClaseVentana(c.editor), p);
        EXPECT_EQ(ClaseEnEscritorio(c.clase), c.editor);
        EXPECT_TRUE(EsProcesoDe(*p, "soffice.bin"));
        EXPECT_TRUE(EsProcesoDe(*p, c.exe));
    }
    EXPECT_EQ(PorAplicacion("excel"), nullptr);  // the host name is compared exactly
    // A class that the table does not know comes back unchanged.
    EXPECT_EQ(ClaseEnEscritorio("Otra"), "Otra");
}

TEST(TablaNombres, ProgramasDeLaComprobacionInicial) {
    const char* orden[] = {"OUTLOOK.EXE", "EXCEL.EXE", "POWERPNT.EXE", "MSACCESS.EXE", "WINWORD.EXE"};
    const char* visibles[] = {"Microsoft Office Outlook", "Microsoft Office Excel", "Microsoft Office Power Point",
                              "Microsoft Office Access", "Microsoft Office Word"};
    // Both lists run parallel to the table, so reordering its entries means reordering these too.
    for (std::size_t i = 0; i < TablaNombres.size(); ++i) {
        EXPECT_EQ(TablaNombres[i].ejecutable, orden[i]);
        EXPECT_EQ(TablaNombres[i].nombreVisible, visibles[i]);
    }
    // Executable names in any letter case; nothing with more after the name.
    EXPECT_EQ(PorEjecutable("outlook.exe"), &TablaNombres[0]);
    EXPECT_EQ(PorEjecutable("Excel.Exe"), &TablaNombres[1]);
    EXPECT_EQ(PorEjecutable("EXCEL.EXE2"), nullptr);
    EXPECT_FALSE(EsProcesoDe(TablaNombres[0], "soffice.bin"));  // the editor has no mail program
    // The editor's process name must match whole: "soffice" without ".bin" is not enough.
    EXPECT_FALSE(EsProcesoDe(TablaNombres[1], "soffice"));
}

}  // namespace
}  // namespace tervoxa::procesos
