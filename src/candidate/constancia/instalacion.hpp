#pragma once
// Installing the PDF writer component when the exercise window loads.
#include <filesystem>
#include <functional>

#include "core/contexto.hpp"

namespace tervoxa {

// Writes the component's file (resource CUSTOM 107) into the system folder
// as "oPdf.dll" and starts its registration without waiting. A file already
// there is deleted first (read-only or not) and written anew; up to ten
// attempts, each after a pause of 500 ms. Records "InstalaLibrerias"; a
// failure is recorded in the event log (object "mFuncionesGlobales", no
// message box) and ends the routine. `registra` starts the registration
// (default: constancia::RegistraEnSegundoPlano).
void InstalaLibrerias(Contexto& ctx,
                      const std::function<void(const std::filesystem::path&)>& registra = {});

}  // namespace tervoxa
