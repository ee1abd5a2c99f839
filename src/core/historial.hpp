#pragma once
// The history line of every finished test and the scrambled result backup.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/contexto.hpp"

namespace tervoxa {

// Appends "<id>; <name>; <program>; <score>; <time>; YYYY-MM-DD HH:MM:SS" to
// program folder + "\Historial\Historial.txt". Never fails.
void RegistraHistorial(Contexto& ctx, std::string_view identificador, std::string_view nombre,
                       std::int16_t programa, std::int16_t puntaje, std::string_view tiempo);

// The backup file of this run: Resultados\<gsVoucher>.TXT, or with a suffix
// "-2", "-3" ... when an earlier run of the same identifier left that file.
// Chosen once per run (kept in ctx.gsRutaRespaldo).
std::string RutaRespaldo(Contexto& ctx);

// Writes every Res row as one scrambled line (values joined by ";",
// reversed, sEncriptador) into the run's backup file, replacing what this
// run wrote before. The file is replaced whole: a write that fails (a full
// disk) leaves what was there and no partial file. A failure is recorded
// with a box; the lines read before a failure of the bank are written.
void GeneraRespaldo(Contexto& ctx);
// The same when Res has rows; nothing at all (no empty file) when not, nor
// without a bank. Its failures are logged without a box.
void RespaldaLoEscrito(Contexto& ctx);

// Scrambles a text: each Windows-1252 code plus the offset
// (TERVOXA_BACKUP_OFFSET). The result is Windows-1252 bytes, one per
// character. A code above 255 records a failure ("frmresultados",
// "sEncriptador", box) and returns what was scrambled so far.
std::string sEncriptador(Contexto& ctx, std::string_view texto);

}  // namespace tervoxa
