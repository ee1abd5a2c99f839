#pragma once
// The run-time error a piece of code raises, for tests that check its number.
//
//   EXPECT_EQ(soporte::NumeroDeError([&] { libro.Sheets().Item(9L); }), 9);
#include <functional>
#include <string>

namespace tervoxa::soporte {

// The number of the ErrorDeEjecucion that f raises, 0 when it raises none;
// its description goes to *descripcion when asked for. Anything else f
// throws passes through.
long NumeroDeError(const std::function<void()>& f, std::string* descripcion = nullptr);

}  // namespace tervoxa::soporte
