/*
 * Writes a Variant as text under a format string, following the regional settings passed in.
 * Format handles named formats first, then EsFormatoDeFecha decides between the two engines:
 * FormatoFecha walks a date format letter by letter, while FormatoNumero turns one section of a
 * number format into tokens and fills them with the digits Digitos supplies. The named date and
 * time forms share their helpers with the letter codes of FormatoFecha. No state is kept between
 * calls.
 */
#include "runtime/formato.hpp"

#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"
#include "runtime/fechas.hpp"
#include "runtime/numeros.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace tervoxa {
namespace {

const char* const kMesesEs[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kMesesEsCortos[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                      "jul", "ago", "sep", "oct", "nov", "dic"};
const char* const kMesesEn[] = {"January", "February", "March", "April", "May", "June", "July",
                                "August", "September", "October", "November", "December"};
const char* const kDiasEs[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
// Spanish short names have their own table because an accented letter takes two bytes in UTF-8, so
// cutting "miércoles" to three bytes would split the "é"; the English names are plain ASCII and
// can be cut.
const char* const kDiasEsCortos[] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
const char* const kDiasEn[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The width is a minimum: a longer number is kept whole, never cut.
std::string Relleno(long long v, int ancho) {
    std::string s = std::to_string(v);
    while (static_cast<int>(s.size()) < ancho) s.insert(s.begin(), '0');
    return s;
}

// Only ASCII letters change, whatever the C locale; bytes of accented letters pass through
// untouched.
char Minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool IgualSinCaso(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Minuscula(a[i]) != Minuscula(b[i])) return false;
    return true;
}

bool EmpiezaSinCaso(std::string_view s, std::size_t i, std::string_view p) {
    // Needs i <= s.size(), or the unsigned subtraction wraps round; the loops that call it keep i
    // below the size.
    return s.size() - i >= p.size() && IgualSinCaso(s.substr(i, p.size()), p);
}

// Splits a format at ';' outside quotes and escapes.
std::vector<std::string> Secciones(std::string_view f) {
    // Starts with one empty section, so the result is never empty and Format can take secciones[0]
    // without a test.
    std::vector<std::string> out(1);
    bool comillas = false;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '"') comillas = !comillas;
        // The backslash and the character after it are copied as a pair, so "\;" does not split.
        // Quotes and backslashes stay in the text because FormatoNumero interprets them later.
        if (c == '\\' && !comillas && i + 1 < f.size()) {
            out.back() += c;
            out.back() += f[++i];
            continue;
        }
        if (c == ';' && !comillas) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

bool EsFormatoDeFecha(std::string_view f) {
    bool comillas = false;
    bool fecha = false;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '"') { comillas = !comillas; continue; }
        if (comillas) continue;
        if (c == '\\') { ++i; continue; }
        // One digit placeholder outside quotes settles it as a number format, even after date
        // letters. This keeps a format such as "0 d" with the number engine.
        if (c == '0' || c == '#') return false;
        char m = Minuscula(c);
        if (m == 'd' || m == 'm' || m == 'y' || m == 'h' || m == 'n' || m == 's' || m == 'w' || m == 'q' ||
            m == 'c' || m == 't')
            fecha = true;
    }
    return fecha;
}

// |x| rounded half away from zero to `decimales` decimals, as whole and
// fraction digit strings. The value is first read to 15 significant digits,
// so 2.675 is taken as the 2.675 that was written, not its binary neighbour.
void Digitos(double x, int decimales, std::string& enteros, std::string& fraccion) {
    // The sign is dropped here; FormatoNumero decides from its own x whether to write a minus.
    x = std::fabs(x);
    enteros.clear();
    fraccion.clear();
    const auto cifras = CifrasDe(x);
    const std::string& dig = cifras.digitos;
    const int exponente = cifras.exponente;
    // Digit i of `dig` has weight 10^(exponente - i). Keep digits down to 10^-decimales.
    long guardar = static_cast<long>(exponente) + 1 + decimales;  // digits to keep
    std::string kept;
    bool subir = false;
    // The first digit lies more than one place below the last decimal kept, so it cannot round up:
    // 0.001 to one decimal gives guardar = -3 + 1 + 1 = -1 and the result is zero.
    if (guardar < 0) {
        kept.clear();
    } else {
        kept = dig.substr(0, std::min<std::size_t>(dig.size(), static_cast<std::size_t>(guardar)));
        // For 2.675 to two decimals guardar is 3: "267" is kept, the next digit is '5', and the
        // carry makes "268". With guardar 0 nothing is kept but the first digit still decides, so
        // 0.05 to one decimal becomes 0.1.
        if (static_cast<std::size_t>(guardar) < dig.size()) subir = dig[static_cast<std::size_t>(guardar)] >= '5';
        while (static_cast<long>(kept.size()) < guardar) kept += '0';
    }
    // Value = kept * 10^-decimales (+1 unit when rounding up).
    if (subir) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        // Reached when every kept digit was a 9 or none was kept. 9.99 to one decimal goes from
        // "99" to "00" and then "100", read as 10.0.
        if (i < 0) kept.insert(kept.begin(), '1');
        else ++kept[static_cast<std::size_t>(i)];
    }
    while (static_cast<int>(kept.size()) < decimales) kept.insert(kept.begin(), '0');
    // The padding above guarantees at least `decimales` digits, so this cut cannot underflow: 0.05
    // to two decimals is "05", with no whole digits and fraction "05".
    enteros = kept.substr(0, kept.size() - static_cast<std::size_t>(decimales));
    fraccion = kept.substr(kept.size() - static_cast<std::size_t>(decimales));
    auto nz = enteros.find_first_not_of('0');
    // A whole part of zero is left empty. The "0" placeholders put zeros back, so 0.5 is "0.5"
    // under "0.0" but ".5" under "#.0".
    enteros = nz == std::string::npos ? std::string() : enteros.substr(nz);
}

// Only Literal uses texto; the other kinds mark a place whose text is worked out once the digits
// are known.
struct Token {
    enum Tipo { Literal, Cero, Almohadilla, Punto } tipo;
    std::string texto;
};

// Each token owns the slot of the same index in `salida`, and the slots are joined in order at the
// end, which keeps literals in place among the digits. With conSigno false no minus is written,
// since the section is expected to show the sign itself.
std::string FormatoNumero(double x, std::string_view seccion, bool conSigno, const Regional& r) {
    std::vector<Token> tokens;
    bool miles = false, porcentaje = false, punto = false;
    int decimales = 0;
    for (std::size_t i = 0; i < seccion.size(); ++i) {
        char c = seccion[i];
        if (c == '"') {
            auto fin = seccion.find('"', i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            if (fin == std::string_view::npos) fin = seccion.size();
            tokens.push_back({Token::Literal, std::string(seccion.substr(i + 1, fin - i - 1))});
            i = fin;
        } else if (c == '\\' && i + 1 < seccion.size()) {
            tokens.push_back({Token::Literal, std::string(1, seccion[++i])});
        } else if (c == '0' || c == '#') {
            tokens.push_back({c == '0' ? Token::Cero : Token::Almohadilla, {}});
            if (punto) ++decimales;
        } else if (c == '.' && !punto) {
            punto = true;
            tokens.push_back({Token::Punto, {}});
        } else if (c == ',') {
            // A comma is never written where it stands: anywhere before the point it turns on
            // grouping for the whole number, and after the point it is dropped.
            if (!punto) miles = true;
        } else if (c == '%') {
            porcentaje = true;
            tokens.push_back({Token::Literal, "%"});
        } else {
            tokens.push_back({Token::Literal, std::string(1, c)});
        }
    }
    // Scaled before rounding, so the decimals apply to the percentage: 0.1234 under "0.0%" becomes
    // 12.34 and then "12.3%". Several percent signs still scale once.
    if (porcentaje) x *= 100;
    std::string enteros, fraccion;
    Digitos(x, decimales, enteros, fraccion);

    // Whole-number placeholders, and how many of them must show a digit.
    std::vector<std::size_t> lugares;
    std::size_t ceros = 0;
    for (std::size_t k = 0; k < tokens.size() && tokens[k].tipo != Token::Punto; ++k)
        if (tokens[k].tipo == Token::Cero || tokens[k].tipo == Token::Almohadilla) {
            lugares.push_back(k);
        }
    {
        bool visto = false;
        for (auto k : lugares) {
            if (tokens[k].tipo == Token::Cero) visto = true;
            // From the leftmost "0" onwards every placeholder must show a digit, "#" included:
            // "0##" writes 5 as "005", while "##0" writes "5".
            if (visto) ++ceros;
        }
    }
    while (enteros.size() < ceros) enteros.insert(enteros.begin(), '0');
    // Grouping comes after the zero padding so that forced zeros are grouped too: 12 under "0,000"
    // is padded to "0012" and written "0,012" with a comma as separator.
    if (miles && enteros.size() > 3) {
        std::string agrupado;
        int n = 0;
        for (auto it = enteros.rbegin(); it != enteros.rend(); ++it, ++n) {
            if (n && n % 3 == 0) agrupado.insert(agrupado.begin(), r.separadorMiles);
            agrupado.insert(agrupado.begin(), *it);
        }
        enteros = agrupado;
    }

    // Whole digits fill the placeholders from the right; the leftmost takes
    // the rest. Grouped digits go whole to the first placeholder.
    std::vector<std::string> salida(tokens.size());
    // A section made of literals alone, such as a quoted word for zero, has no places and writes
    // no whole digits.
    if (!lugares.empty()) {
        if (miles) {
            salida[lugares[0]] = enteros;
        } else {
            // `resto` counts the digits not yet placed. Under "000-0000" the number 5551234
            // becomes "555-1234"; under "0-0" the number 1234 becomes "123-4", because the first
            // place takes what is left.
            std::size_t resto = enteros.size();
            for (std::size_t j = lugares.size(); j-- > 0;) {
                std::size_t k = lugares[j];
                if (j == 0) {
                    salida[k] = enteros.substr(0, resto);
                } else if (resto > 0) {
                    salida[k] = enteros.substr(resto - 1, 1);
                    --resto;
                }
            }
        }
    }
    std::size_t f = 0;
    // Trailing "#" decimals drop trailing zeros.
    std::size_t ultimoUtil = fraccion.size();
    {
        std::size_t obligatorios = 0, n = 0;
        bool despues = false;
        for (auto& t : tokens) {
            if (t.tipo == Token::Punto) despues = true;
            else if (despues && (t.tipo == Token::Cero || t.tipo == Token::Almohadilla)) {
                ++n;
                // Ends up as the position of the last "0" after the point, and decimals up to
                // there must stay. Under "0.0##" the value 2.5 has the fraction "500", which is
                // cut back to "5".
                if (t.tipo == Token::Cero) obligatorios = n;
            }
        }
        while (ultimoUtil > obligatorios && fraccion[ultimoUtil - 1] == '0') --ultimoUtil;
    }
    bool despues = false;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        auto& t = tokens[k];
        // The separator is written even if no decimal survives: 2 under "0.##" gives "2.".
        if (t.tipo == Token::Literal) salida[k] = t.texto;
        else if (t.tipo == Token::Punto) { salida[k] = std::string(1, r.separadorDecimal); despues = true; }
        else if (despues) {
            if (f < ultimoUtil) salida[k] = std::string(1, fraccion[f]);
            // Advances even when the digit was dropped, so each placeholder stays tied to its own
            // decimal.
            ++f;
        }
    }
    std::string out;
    // Judged on the rounded digits, so -0.001 under "0.00" is written "0.00" with no minus. '.'
    // and ',' are skipped because `enteros` may already hold group separators.
    bool cero = enteros.find_first_not_of("0.,") == std::string::npos &&
                fraccion.find_first_not_of('0') == std::string::npos;
    // The minus goes before the whole section, literals included: -5 under "$0" is "-$5".
    if (conSigno && x < 0 && !cero) out += '-';
    for (auto& s : salida) out += s;
    return out;
}

// Declared ahead because FechaLarga calls it and it calls FechaLarga for six or more d's. The
// recursion ends there, as the formats FechaLarga passes have no run of d longer than four.
std::string FormatoFecha(double serial, std::string_view f, const Regional& r);

std::string FechaCorta(double serial, const Regional& r) {
    // For a serial with a day part, dropping the time leaves exact midnight, and TextoDeFecha then
    // writes the date alone.
    return TextoDeFecha(SoloFecha(serial) == 0 && serial >= 0 ? 0.0 : SoloFecha(serial), r);
}

std::string FechaLarga(double serial, const Regional& r) {
    // "de" is quoted because a bare d would be read as the day number.
    if (r.nombresEnEspanol) return FormatoFecha(serial, "dddd, dd \"de\" mmmm \"de\" yyyy", r);
    return FormatoFecha(serial, "dddd, mmmm d, yyyy", r);
}

std::string HoraLarga(double serial, const Regional& r) {
    auto p = Descompone(serial);
    int h = p.hora;
    // Hours 0 and 12 both show as 12, and 13 as 1. The designator below is therefore chosen from
    // p.hora, since h no longer tells morning from afternoon.
    if (r.reloj12) h = h % 12 == 0 ? 12 : h % 12;
    std::string s = (r.horaConCero ? Relleno(h, 2) : std::to_string(h)) + r.separadorHora + Relleno(p.minuto, 2) +
                    r.separadorHora + Relleno(p.segundo, 2);
    if (r.reloj12) s += " " + (p.hora < 12 ? r.am : r.pm);
    return s;
}

std::string FormatoFecha(double serial, std::string_view f, const Regional& r) {
    auto p = Descompone(serial);
    // A 12-hour clock when the format carries a designator.
    bool doce = false;
    // The whole format is searched beforehand because the hour usually comes before its
    // designator: 22:15 under "h:nn am/pm" must already write 10 when it reaches the h.
    for (std::size_t i = 0; i < f.size(); ++i)
        if (EmpiezaSinCaso(f, i, "am/pm") || EmpiezaSinCaso(f, i, "a/p") || EmpiezaSinCaso(f, i, "ampm")) doce = true;
    int hora = doce ? (p.hora % 12 == 0 ? 12 : p.hora % 12) : p.hora;

    std::string out;
    bool trasHora = false;  // the last date/time token was an hour
    // The loop header does not advance i; each branch must step past what it consumed, or the loop
    // would never end.
    for (std::size_t i = 0; i < f.size();) {
        char c = f[i];
        char m = Minuscula(c);
        // Length of the run of one letter from i, in either case; the length selects the form
        // written, so "MM" equals "mm".
        auto corrida = [&](char letra) {
            std::size_t j = i;
            while (j < f.size() && Minuscula(f[j]) == letra) ++j;
            return j - i;
        };
        if (c == '"') {
            auto fin = f.find('"', i + 1);
            if (fin == std::string_view::npos) fin = f.size();
            out += f.substr(i + 1, fin - i - 1);
            // After an unclosed quote this leaves i one past the end, which still stops the loop.
            i = fin + 1;
            continue;
        }
        if (c == '\\' && i + 1 < f.size()) { out += f[i + 1]; i += 2; continue; }
        // Designators are matched before the switch, otherwise the m in "am/pm" would be taken for
        // a month or minutes.
        if (EmpiezaSinCaso(f, i, "am/pm")) {
            std::string d = p.hora < 12 ? "AM" : "PM";
            if (f[i] == 'a' || f[i] == 'A') {
                // The case of the first letter in the format picks the case of the output: "am/pm"
                // writes "pm", "AM/PM" writes "PM".
                if (f[i] == 'a') d = p.hora < 12 ? "am" : "pm";
            }
            out += d;
            i += 5;
            continue;
        }
        if (EmpiezaSinCaso(f, i, "a/p")) {
            char d = p.hora < 12 ? 'A' : 'P';
            if (f[i] == 'a') d = static_cast<char>(d + 32);
            out += d;
            i += 3;
            continue;
        }
        if (EmpiezaSinCaso(f, i, "ampm")) {
            // Only this spelling uses the regional designators; the other two write fixed letters.
            out += p.hora < 12 ? r.am : r.pm;
            i += 4;
            continue;
        }
        std::size_t n;
        switch (m) {
        case 'd':
            n = corrida('d');
            if (n == 1) out += std::to_string(p.dia);
            else if (n == 2) out += Relleno(p.dia, 2);
            else if (n == 3) out += WeekdayName(Weekday(serial), true, r);
            else if (n == 4) out += WeekdayName(Weekday(serial), false, r);
            else if (n == 5) out += FechaCorta(serial, r);
            else out += FechaLarga(serial, r);
            i += n;
            trasHora = false;
            continue;
        case 'm': {
            n = corrida('m');
            // Minutes right after an hour or right before seconds.
            bool minutos = false;
            // Three or more m's always mean the month name. Shorter runs depend on their
            // neighbours: in "dd/mm hh:mm" the first is the month and the second the minutes,
            // because separators leave trasHora set. In "mm:ss" the look-ahead past colons and
            // blanks finds the s.
            if (n <= 2) {
                if (trasHora) minutos = true;
                std::size_t j = i + n;
                while (j < f.size() && (f[j] == ':' || f[j] == ' ')) ++j;
                if (j < f.size() && Minuscula(f[j]) == 's') minutos = true;
            }
            if (minutos) out += n == 1 ? std::to_string(p.minuto) : Relleno(p.minuto, 2);
            else if (n == 1) out += std::to_string(p.mes);
            else if (n == 2) out += Relleno(p.mes, 2);
            else if (n == 3) out += MonthName(p.mes, true, r);
            else out += MonthName(p.mes, false, r);
            i += n;
            trasHora = false;
            continue;
        }
        case 'y':
            n = corrida('y');
            // A single y is the day of the year: 6 November 2013 is 41584, 1 January is 41275, and
            // 41584 - 41275 + 1 = 310.
            if (n == 1) out += std::to_string(static_cast<int>(SoloFecha(serial) - DateSerial(p.anio, 1, 1)) + 1);
            else if (n <= 3) out += Relleno(p.anio % 100, 2);
            else out += Relleno(p.anio, 4);
            i += n;
            trasHora = false;
            continue;
        case 'h':
            n = corrida('h');
            out += n == 1 ? std::to_string(hora) : Relleno(hora, 2);
            i += n;
            trasHora = true;
            continue;
        case 'n':
            n = corrida('n');
            out += n == 1 ? std::to_string(p.minuto) : Relleno(p.minuto, 2);
            i += n;
            trasHora = false;
            continue;
        case 's':
            n = corrida('s');
            out += n == 1 ? std::to_string(p.segundo) : Relleno(p.segundo, 2);
            i += n;
            trasHora = false;
            continue;
        case 'q':
            // Month 11 gives (11 - 1) / 3 + 1 = 4, the fourth quarter.
            out += std::to_string((p.mes - 1) / 3 + 1);
            ++i;
            continue;
        case 'w':
            n = corrida('w');
            out += std::to_string(Weekday(serial));
            i += n;
            continue;
        case 'c':
            out += TextoDeFecha(serial, r);
            ++i;
            continue;
        case 't':
            if (EmpiezaSinCaso(f, i, "ttttt")) {
                out += HoraLarga(serial, r);
                i += 5;
                continue;
            }
            // Fewer than five t's are no code; each is copied as an ordinary character below.
            break;
        default: break;
        }
        // '/' and ':' stand for the regional separators; a format that needs the character itself
        // must quote or escape it.
        if (c == '/') out += r.separadorFecha;
        else if (c == ':') out += r.separadorHora;
        else out += c;
        ++i;
    }
    return out;
}

}  // namespace

std::string MonthName(int mes, bool abreviado, const Regional& r) {
    // Tested before the tables are indexed with mes - 1.
    if (mes < 1 || mes > 12)
        throw ErrorDeEjecucion(err::LlamadaNoValida, "Llamada a procedimiento o argumento no válido", "MonthName");
    if (r.nombresEnEspanol) return abreviado ? kMesesEsCortos[mes - 1] : kMesesEs[mes - 1];
    std::string s = kMesesEn[mes - 1];
    return abreviado ? s.substr(0, 3) : s;
}

// `dia` counts from Sunday = 1, so it must come from Weekday with its default first day; a number
// counted from Monday would name the wrong day.
std::string WeekdayName(int dia, bool abreviado, const Regional& r) {
    if (dia < 1 || dia > 7)
        throw ErrorDeEjecucion(err::LlamadaNoValida, "Llamada a procedimiento o argumento no válido", "WeekdayName");
    if (r.nombresEnEspanol) return abreviado ? kDiasEsCortos[dia - 1] : kDiasEs[dia - 1];
    std::string s = kDiasEn[dia - 1];
    return abreviado ? s.substr(0, 3) : s;
}

std::string Format(const Variant& valor, std::string_view formato, const Regional& r) {
    // Answered before any conversion, because CDbl and CDate raise error 94 on Null.
    if (valor.EsNulo()) return {};
    if (formato.empty()) return valor.EsVacio() ? std::string() : CStr(valor, r);

    // Named formats.
    if (IgualSinCaso(formato, "General Date")) return TextoDeFecha(CDate(valor, r), r);
    if (IgualSinCaso(formato, "Short Date")) return FechaCorta(CDate(valor, r), r);
    if (IgualSinCaso(formato, "Long Date")) return FechaLarga(CDate(valor, r), r);
    if (IgualSinCaso(formato, "Long Time")) return HoraLarga(CDate(valor, r), r);
    if (IgualSinCaso(formato, "Short Time")) return FormatoFecha(CDate(valor, r), "hh:nn", r);
    // Unlike the numeric formats below, this one converts with CDbl, so text that is no number
    // raises error 13 instead of being returned.
    if (IgualSinCaso(formato, "General Number")) return TextoDeNumero(CDbl(valor, r), r);
    // Calls itself once with an explicit format, so text and sections follow the same path as a
    // format given by the caller.
    if (IgualSinCaso(formato, "Fixed")) return Format(valor, "0.00", r);
    if (IgualSinCaso(formato, "Standard")) return Format(valor, "#,##0.00", r);
    if (IgualSinCaso(formato, "Percent")) return Format(valor, "0.00%", r);

    if (EsFormatoDeFecha(formato)) {
        double serial;
        if (valor.EsTexto()) {
            auto f = FechaDeTexto(valor.Texto(), r);
            // Text that cannot be read as a date is returned unchanged, not raised as an error.
            if (!f) return valor.Texto();
            serial = *f;
        } else {
            // Any other value is used as a serial, so the number 41584 under "yyyy" gives "2013".
            serial = CDbl(valor, r);
        }
        return FormatoFecha(serial, formato, r);
    }

    double x;
    if (valor.EsTexto()) {
        auto v = NumeroDeTexto(valor.Texto(), r);
        if (!v) return valor.Texto();  // text that is no number is written as it is
        x = *v;
    } else {
        x = CDbl(valor, r);
    }
    auto secciones = Secciones(formato);
    // The section is chosen on the value before rounding. -5 under "0;(0)" gives "(5)" with no
    // minus; under "0;" the second section is empty, so the first is used with its sign and gives
    // "-5".
    if (x < 0 && secciones.size() >= 2 && !secciones[1].empty()) return FormatoNumero(x, secciones[1], false, r);
    if (x == 0 && secciones.size() >= 3 && !secciones[2].empty()) return FormatoNumero(x, secciones[2], false, r);
    return FormatoNumero(x, secciones[0], true, r);
}

}  // namespace tervoxa
