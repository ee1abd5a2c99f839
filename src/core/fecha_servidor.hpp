#pragma once
// The run identifier gsVoucher and the reference date it is made from.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/contexto.hpp"
#include "runtime/regional.hpp"

namespace tervoxa {

// The date page: the TERVOXA_DATE_URL base (which ends in the folder
// "falcet"; added when the setting names only the server) + "/FechaServer.asp".
// Nothing when the setting is unset.
std::optional<std::string> DireccionFechaServidor(const Contexto& ctx);

// vGETDATE of the first row of a persisted recordset (XML), as a serial date;
// nothing when it has no such row or field or the value is no date.
std::optional<double> LeeFechaDeRecordset(std::string_view xml);

// The reference date (serial): the date service's answer when it can be read
// within a short time-out, else the local clock (ctx.forms.Now()). Never
// fails, records nothing.
double FechaServidor(Contexto& ctx, std::chrono::milliseconds espera = std::chrono::milliseconds(3000));

// The identifier from a date: its general date text in the regional format
// + "01", upper-cased, without "/", ":", "A.M.", "P.M." and blanks, cut into
// four groups of four joined by "-".
std::string ConstruyeVoucher(double fecha, const Regional& r);

// gsVoucher from FechaServidor in the regional settings in force.
void GeneraVoucher(Contexto& ctx);

}  // namespace tervoxa
