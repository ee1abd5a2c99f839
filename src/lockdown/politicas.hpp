#pragma once
// The office policy lockdown and the per-user registry set-up of a test:
// MSOPolicies writes the policy table, EliminaPoliticas removes the policy
// tree, CambiaLlaves / RegresaLlaves set and put back a few per-user values,
// SaveValue writes one value, HexADecimal reads a hexadecimal text.
//
// Failures are reported through the event recorder, which the program hands
// in as a callback together with the program-wide procedure name.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/registro/cqueryreg.hpp"
#include "lockdown/tabla_politicas.hpp"
#include "platform/registry/registry.hpp"

namespace tervoxa::bloqueo {

// The event recorder's entry: number, description, object, procedure,
// style (64 information, 16 critical), kind, show a message box.
using ManejadorError = std::function<void(long numero, std::string_view descripcion, std::string_view objeto,
                                          std::string_view procedimiento, std::int16_t estilo, std::int16_t tipo,
                                          bool mostrar)>;

struct Entorno {
    registro::Registro& registro;     // the store every registry class instance works on
    std::string& gsProcedimiento;     // program-wide: name of the routine that recorded one last
    ManejadorError ManejaError;
    // The registry class instances the routines keep between calls: a run
    // stopped by a failure leaves its instance here, and the next run
    // releases it (which saves what it had written).
    std::unique_ptr<cQueryReg> cReg;
    std::unique_ptr<cQueryReg> goReg;
};

// Value of a hexadecimal text ("0A" -> 10); any character that is not a
// hexadecimal digit makes the whole result 0; "" gives 0.
double HexADecimal(std::string_view texto);

// Writes the policy table row by row. A run-time failure at a row stops the
// walk there and is reported ("Policies", style 64, message box); refusals of
// the registry are not failures. Never throws.
void MSOPolicies(Entorno& e);
void MSOPolicies(Entorno& e, std::span<const FilaPolitica> filas);  // another table (tests)

// Deletes HKEY_CURRENT_USER\Software\Policies\Microsoft\Office with all below it.
void EliminaPoliticas(Entorno& e);

// Creates the key below `raiz` when missing and writes one value: tipo 4
// REG_DWORD from a number text, 1 / 2 REG_SZ / REG_EXPAND_SZ text; any other
// type writes nothing. A text that is no number for tipo 4 is reported
// ("mFuncionesGlobales", message box) and nothing is written.
void SaveValue(Entorno& e, registro::HKEY raiz, const std::string& clave, const std::string& nombre,
               const std::string& dato, long tipo);

// Before a test: shell folders into the candidate's documents folder, the
// host's macro settings and recent-file list, the office user identity.
void CambiaLlaves(Entorno& e, std::string_view csNombreAplicacion, std::string_view gsMisDocumentos);

// After a test: fixed values for the host's macro settings and recent-file
// list, and the profile's shell folders named for the system version
// `nombreSistema` (the Windows XP names when it contains "WINDOWS XP").
void RegresaLlaves(Entorno& e, std::string_view csNombreAplicacion, std::string_view nombreSistema);

// What a run that did not end leaves in the registry: the office policy tree,
// or the profile's documents or pictures folder pointing into the
// candidate's documents folder `gsMisDocumentos`. When either is there it
// is undone as a finished test undoes it (EliminaPoliticas, RegresaLlaves)
// and true is returned; false when nothing was left.
bool DeshazBloqueoPendiente(Entorno& e, std::string_view csNombreAplicacion, std::string_view gsMisDocumentos,
                            std::string_view nombreSistema);

}  // namespace tervoxa::bloqueo
