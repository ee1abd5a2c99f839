#pragma once
// What the tests ask of the machine they run on: whether a program is
// installed, the editor and its scripting bridge among them; shell words and
// command lines; waiting for something to happen.
//
//   if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
//   const std::string texto = soporte::Salida("pdftotext " + soporte::Comillas(pdf) + " -");
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tervoxa::soporte {

// An executable file of that name in a folder of PATH.
bool EnElPath(std::string_view programa);

// The editor installed: soffice on PATH and, unless `conUno` is false,
// /usr/bin/python3 able to import its bridge (uno).
bool HaySoffice(bool conUno = true);

// `carpeta` made the editor profile an editor session starts with (Spanish
// menus, the program's regional setting), for scripts that start the
// editor themselves; returns it.
std::filesystem::path PerfilDeEditor(const std::filesystem::path& carpeta);

// The editor's AutoCorrect replacement table for Spanish (Mexico) in the
// editor profile `perfil`, as the editor writes it once entries are added:
// the package user/autocorr/acor_es-MX.dat listing `entradas`
// (abbreviation, replacement) in order. False when it could not be written.
bool EscribeAutocorreccion(const std::filesystem::path& perfil,
                           const std::vector<std::pair<std::string, std::string>>& entradas);

// `s` as one single-quoted word for /bin/sh.
std::string Comillas(std::string_view s);

// Runs a command line with /bin/sh; what it wrote to its standard output.
// Its exit status (as pclose gives it) into *estado when asked for.
std::string Salida(const std::string& comando, int* estado = nullptr);

// Polls cond every 20 ms until it holds (true) or the time is up (false).
bool EsperaQue(const std::function<bool()>& cond, std::chrono::milliseconds max = std::chrono::seconds(20));

}  // namespace tervoxa::soporte
