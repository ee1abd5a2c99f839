// Window and system helpers: the font-size steps, the key colour, the user
// and system names.
#include <gtest/gtest.h>

#include "core/sistema.hpp"
#include "entorno_core.hpp"

namespace tervoxa::prueba {
namespace {

TEST(CambiaTamanoLetra, StepTable) {
    struct Caso {
        double antes, despues;
    };
    const Caso casos[] = {
        {11.99, 11.99}, {12, 14},    {13, 14},     {13.5, 13.5}, {14, 16},     {15, 16},       {15.05, 15.05},
        {15.1, 18},     {15.75, 18}, {17, 18},     {17.5, 17.5}, {18, 20},     {19, 20},       {19.5, 19.5},
        {20, 20},       {20.25, 12}, {72, 12},     {13.00004, 14}, {12.99996, 14},
    };
    for (const auto& c : casos) {
        forms::Control caja;
        caja.FontSize = c.antes;
        EXPECT_TRUE(CambiaTamanoLetra(caja));
        EXPECT_DOUBLE_EQ(caja.FontSize, c.despues) << c.antes;
    }
}

TEST(TransparentaFormulario, KeyColourBecomesTheBackground) {
    forms::Form f;
    TransparentaFormulario(f, forms::ColorRojo);
    EXPECT_TRUE(f.UsaColorClave);
    EXPECT_EQ(f.KeyColor, forms::ColorRojo);
    EXPECT_EQ(f.BackColor, forms::ColorRojo);
}

TEST(NombreSistemaOperativo, FromKernelNameAndRelease) {
    EXPECT_EQ(NombreSistemaOperativo("Linux", "6.1.0-18-amd64"), "Linux 6.1");
    EXPECT_EQ(NombreSistemaOperativo("Linux", "5.10"), "Linux 5.10");
    EXPECT_EQ(NombreSistemaOperativo("Linux", "6"), "Linux 6");
    EXPECT_EQ(NombreSistemaOperativo("Linux", "rc1"), "Linux");
    EXPECT_EQ(NombreSistemaOperativo("", "6.1"), "");
    EXPECT_EQ(NombreSistemaOperativo().rfind("Linux ", 0), 0u);
}

class UsuarioTest : public EntornoCore {};

TEST_F(UsuarioTest, LogonNameOfTheAccount) {
    const std::string u = sUsername(*ctx);
    EXPECT_FALSE(u.empty());
    EXPECT_EQ(u.find('\0'), std::string::npos);
    EXPECT_EQ(ctx->gsProcedimiento, "sUsername");
    EXPECT_TRUE(h->Cajas().empty());
}

}  // namespace
}  // namespace tervoxa::prueba
