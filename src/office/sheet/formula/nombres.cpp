// Function names (English <-> Spanish), error texts and text helpers.
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "office/sheet/formula/detalle.hpp"
#include "runtime/cadenas.hpp"
#include "office/sheet/formula/formula.hpp"

namespace tervoxa::formula {

namespace {

// Two constant tables drive all the lookups here: one pairs English and Spanish function names
// with a flag for those the evaluator computes, the other ties each error code to its text in both
// languages. Every lookup walks its table from the top and stops at the first match. The
// translators and the error parser upper-case their input first, so they accept any case, while
// the check for computed functions compares the text as given. A miss is an ordinary result,
// reported as an upper-cased name, an empty string, nullopt or false, and nothing is modified
// between calls.
struct ParNombres {
    // Both names must be stored in upper case: the translators upper-case only the text they are
    // given, so an entry with a small letter would never match.
    const char* ingles;
    const char* local;
    bool conocida;  // computed by the evaluator
};

// Every function the evaluator computes, plus a few common ones whose
// Spanish name a formula may carry even though only their cached value is used.
constexpr ParNombres kFunciones[] = {
    {"SUM", "SUMA", true},
    {"SUMIF", "SUMAR.SI", true},
    {"SUMIFS", "SUMAR.SI.CONJUNTO", true},
    {"SUMPRODUCT", "SUMAPRODUCTO", true},
    {"PRODUCT", "PRODUCTO", true},
    {"COUNT", "CONTAR", true},
    {"COUNTA", "CONTARA", true},
    {"COUNTBLANK", "CONTAR.BLANCO", true},
    {"COUNTIF", "CONTAR.SI", true},
    {"COUNTIFS", "CONTAR.SI.CONJUNTO", true},
    {"AVERAGE", "PROMEDIO", true},
    {"AVERAGEA", "PROMEDIOA", true},
    {"AVERAGEIF", "PROMEDIO.SI", true},
    {"AVERAGEIFS", "PROMEDIO.SI.CONJUNTO", true},
    {"MAX", "MAX", true},
    {"MIN", "MIN", true},
    {"MAXA", "MAXA", true},
    {"MINA", "MINA", true},
    {"STDEV", "DESVEST", true},
    {"SUBTOTAL", "SUBTOTALES", true},
    {"IF", "SI", true},
    {"IFERROR", "SI.ERROR", true},
    {"AND", "Y", true},
    {"OR", "O", true},
    {"NOT", "NO", true},
    {"TRUE", "VERDADERO", true},
    {"FALSE", "FALSO", true},
    {"ISERROR", "ESERROR", true},
    {"ISNA", "ESNOD", true},
    {"ISBLANK", "ESBLANCO", true},
    {"ISNUMBER", "ESNUMERO", true},
    {"ISTEXT", "ESTEXTO", true},
    {"NA", "NOD", true},
    {"VLOOKUP", "BUSCARV", true},
    {"HLOOKUP", "BUSCARH", true},
    {"MATCH", "COINCIDIR", true},
    {"INDEX", "INDICE", true},
    {"ROUND", "REDONDEAR", true},
    {"ROUNDUP", "REDONDEAR.MAS", true},
    {"ROUNDDOWN", "REDONDEAR.MENOS", true},
    {"INT", "ENTERO", true},
    {"ABS", "ABS", true},
    {"MOD", "RESIDUO", true},
    {"SQRT", "RAIZ", true},
    {"POWER", "POTENCIA", true},
    {"TODAY", "HOY", true},
    {"NOW", "AHORA", true},
    {"DATE", "FECHA", true},
    {"YEAR", "AÑO", true},
    {"MONTH", "MES", true},
    {"DAY", "DIA", true},
    {"CONCATENATE", "CONCATENAR", true},
    {"LEFT", "IZQUIERDA", true},
    {"RIGHT", "DERECHA", true},
    {"MID", "EXTRAE", true},
    {"LEN", "LARGO", true},
    {"UPPER", "MAYUSC", true},
    {"LOWER", "MINUSC", true},
    {"PROPER", "NOMPROPIO", true},
    {"TRIM", "ESPACIOS", true},
    {"VALUE", "VALOR", true},
    {"PMT", "PAGO", true},
    {"ROWS", "FILAS", true},
    {"COLUMNS", "COLUMNAS", true},
    {"ROW", "FILA", true},
    {"COLUMN", "COLUMNA", true},
    // Known by name only.
    {"TEXT", "TEXTO", false},
    {"LOOKUP", "BUSCAR", false},
    {"FV", "VF", false},
    {"PV", "VA", false},
    {"RATE", "TASA", false},
    {"NPER", "NPER", false},
    {"MEDIAN", "MEDIANA", false},
    {"MODE", "MODA", false},
    {"RANK", "JERARQUIA", false},
    {"LARGE", "K.ESIMO.MAYOR", false},
    {"SMALL", "K.ESIMO.MENOR", false},
    {"CHOOSE", "ELEGIR", false},
    {"FIND", "ENCONTRAR", false},
    {"SEARCH", "HALLAR", false},
    {"SUBSTITUTE", "SUSTITUIR", false},
    {"REPLACE", "REEMPLAZAR", false},
    {"REPT", "REPETIR", false},
    {"WEEKDAY", "DIASEM", false},
    {"HOUR", "HORA", false},
    {"MINUTE", "MINUTO", false},
    {"SECOND", "SEGUNDO", false},
    {"TIME", "NSHORA", false},
    {"INDIRECT", "INDIRECTO", false},
    {"OFFSET", "DESREF", false},
    {"CONCAT", "CONCAT", false},
    {"TEXTJOIN", "UNIRCADENAS", false},
    {"STDEV.S", "DESVEST.M", false},
    {"STDEVP", "DESVESTP", false},
    {"VAR", "VAR", false},
    {"RAND", "ALEATORIO", false},
    {"PI", "PI", false},
};

// One error value with its two spellings. The English one must be in upper case, since CodigoError
// compares it unchanged with upper-cased input.
struct ParError {
    long codigo;
    const char* ingles;
    const char* local;
};
constexpr ParError kErrores[] = {
    {codigo::Nulo, "#NULL!", "#¡NULO!"},    {codigo::Div0, "#DIV/0!", "#¡DIV/0!"},
    {codigo::Valor, "#VALUE!", "#¡VALOR!"}, {codigo::Ref, "#REF!", "#¡REF!"},
    {codigo::Nombre, "#NAME?", "#¿NOMBRE?"}, {codigo::Num, "#NUM!", "#¡NUM!"},
    {codigo::NoDisp, "#N/A", "#N/A"},
};

}  // namespace

namespace detalle {

// Case-sensitive, unlike the translators: "SUM" gives true but "sum" gives false, so callers pass
// the upper-case English name.
bool FuncionConocida(std::string_view ingles) {
    for (const auto& f : kFunciones)
        if (ingles == f.ingles) return f.conocida;
    // A name missing from the table gets the same answer as one listed with false, such as "TEXT".
    return false;
}

}  // namespace detalle

std::string TextoError(long c) {
    for (const auto& e : kErrores)
        if (e.codigo == c) return e.ingles;
    return {};
}

// Accepts either language: "#div/0!" becomes "#DIV/0!" and gives 2007, and "#¡DIV/0!" gives 2007
// too. The whole text must match, so surrounding blanks lead to nullopt.
std::optional<long> CodigoError(std::string_view texto) {
    std::string t = UCase(texto);
    for (const auto& e : kErrores)
        if (t == e.ingles || t == UCase(e.local)) return e.codigo;
    return std::nullopt;
}

// Spanish counterpart of TextoError: 2015 gives "#¡VALOR!", while 2042 gives "#N/A" in both
// languages. An unknown code gives an empty string.
std::string detalle::TextoErrorLocal(long c) {
    for (const auto& e : kErrores)
        if (e.codigo == c) return e.local;
    return {};
}

// The flag plays no part here, so "text" still becomes "TEXTO".
std::string NombreLocal(std::string_view ingles) {
    std::string n = UCase(ingles);
    for (const auto& f : kFunciones)
        if (n == f.ingles) return f.local;
    // An unlisted name comes back in upper case, not as typed.
    return n;
}

// The table is searched before the spelling variants below, which cover only forms it lacks: it
// holds "AÑO" and "DIA", so "ANO" and "DÍA" need their own lines.
std::string NombreIngles(std::string_view local) {
    std::string n = UCase(local);
    for (const auto& f : kFunciones)
        if (n == f.local) return f.ingles;
    // Spanish names are also accepted without accents / with the accent.
    if (n == "ANO") return "YEAR";
    if (n == "DÍA") return "DAY";
    if (n == "ÍNDICE") return "INDEX";
    if (n == "RAÍZ") return "SQRT";
    if (n == "ESNÚMERO") return "ISNUMBER";
    // An English name that is not also a Spanish entry passes through, so "sum" gives "SUM".
    return n;
}

}  // namespace tervoxa::formula
