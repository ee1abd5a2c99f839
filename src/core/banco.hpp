#pragma once
// The question bank store: the bank carried as resource CUSTOM 101/102/103 is
// written next to the program as its bank name (Host::csBanco, "MSODBExcel")
// + ".accdb" / ".mdb", opened
// once into ctx.gcnBaseDatos and deleted when the connection closes.
#include <string>
#include <string_view>

#include "core/contexto.hpp"

namespace tervoxa {

// The database password of the connection strings: the setting
// TERVOXA_DB_PASSWORD, else the built-in one. Never logged or shown.
std::string ClaveBaseDatos(const Contexto& ctx);

// Program folder + "\" + the bank name + extension (".accdb" / ".mdb"), doubled
// backslashes made single.
std::string RutaBaseDatos(const Contexto& ctx, std::string_view extension);

// The three connection strings, as the openers build them.
std::string CadenaConexionAce(std::string_view ruta, std::string_view clave);
std::string CadenaConexionJet4(std::string_view ruta, std::string_view clave);
std::string CadenaConexionJet351(std::string_view ruta, std::string_view clave);

// Each sets gsRutaBaseDatos, writes its resource there when no file exists
// (GeneraRecursos), opens a new connection into gcnBaseDatos and returns true.
// A missing file records event 0 ("No se encontró la base de datos 2k7" /
// "2YK" / "v97"); a failure records its number with gsMensaje (set to the
// failure's description when blank). Both without a box; false is returned.
bool AbreBasedeDatos2007(Contexto& ctx);
bool AbreBasedeDatos2000(Contexto& ctx);
bool AbreBasedeDatos97(Contexto& ctx);

// Closes the connection when open and deletes gsRutaBaseDatos (read-only or
// not). A failure (no file to delete ...) is recorded with a box.
void CierraBasedeDatos(Contexto& ctx);

// Sets giTotalReactivos and giNumReactivos to SUM(TDF.Apariciones), doubled
// in training. Any failure (a Null sum included) leaves at once, silently.
void TotalReactivos(Contexto& ctx);

// Installs CierraBasedeDatos above as ctx.CierraBasedeDatos.
void InstalaServiciosBanco(Contexto& ctx);

}  // namespace tervoxa
