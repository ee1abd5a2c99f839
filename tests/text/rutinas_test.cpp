// The inspection routines the word-processing graders share.
#include <gtest/gtest.h>

#include <memory>

#include "support/programa.hpp"
#include "text/prueba_texto.hpp"
#include "text/rutinas.hpp"

namespace {

using namespace prueba_texto;

TEST(AnchoDeBorde, LosAnchosDelProcesadorYLosDemas) {
    BancoTexto b;
    const std::pair<long, const char*> casos[] = {
        {2, "1/4 pto"},   {4, "1/2 pto"},         {6, "3/4 pto"},         {8, "1 pto"},
        {12, "1 1/2 pto"}, {18, "2 1/4 pto"},     {24, "3 pto"},          {36, "4 1/2 pto"},
        {48, "6 pto"},    {0, "No especificado"}, {1, "No especificado"}, {10, "No especificado"},
        {16, "No especificado"}, {72, "No especificado"}, {-8, "No especificado"}, {-48, "No especificado"},
    };
    for (const auto& [ancho, texto] : casos) EXPECT_EQ(textocal::AnchoDeBorde(b.Ctx(), ancho), texto) << ancho;
    EXPECT_EQ(b.Ctx().gsProcedimiento, "AnchoDeBorde");
}

}  // namespace
