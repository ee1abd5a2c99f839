/*
 * Checks which kind each way of building a Variant yields; true holds the integer -1, and a
 * Boolean does not count as a number.
 */
#include "runtime/variant.hpp"

#include <gtest/gtest.h>

using tervoxa::TipoVariant;
using tervoxa::Variant;

TEST(Variant, KindsFollowVarType) {
    EXPECT_EQ(Variant().Tipo(), TipoVariant::Empty);
    EXPECT_EQ(Variant::Nulo().Tipo(), TipoVariant::Null);
    EXPECT_EQ(Variant(true).Entero(), -1);
    EXPECT_EQ(Variant(2.5).Tipo(), TipoVariant::Double);
    EXPECT_EQ(Variant("á").Texto(), "á");
    EXPECT_TRUE(Variant::Entero16(3).EsNumero());
    EXPECT_FALSE(Variant(false).EsNumero());
}
