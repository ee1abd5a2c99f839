#include <gtest/gtest.h>
TEST(InteropPendiente, Nada) { GTEST_SKIP(); }
