/*
 * Turns date serials into calendar parts and back, and links them to struct tm and system clock
 * time points. Reading goes through Descompone, which splits a serial into days and seconds and
 * hands the days to CivilDesdeDias; writing goes through DiasDesdeCivil, called by Compone and
 * DateSerial. Adding or subtracting kDiaSerialCero moves a day count between the 1899 and 1970
 * origins. Nothing is stored here, but the clock conversions depend on the local time zone.
 */
#include "runtime/fechas.hpp"

#include "runtime/error.hpp"

#include <cmath>

namespace tervoxa {
namespace {

// Days and seconds of the day of a serial, the time rounded to a second.
void Partes(double serial, long long& dias, long long& segundos) {
    double entero = std::trunc(serial);
    // The absolute value is taken because the fraction of a negative serial still adds time: -1.25
    // gives day -1 and 0.25, which is 21600 seconds or 06:00.
    double fraccion = std::fabs(serial - entero);
    dias = static_cast<long long>(entero);
    segundos = std::llround(fraccion * 86400.0);
    // 0.999999 of a day rounds to 86400 seconds, which would read as hour 24; that serial becomes
    // day 1 at 00:00:00.
    if (segundos >= 86400) {
        segundos -= 86400;
        dias += serial < 0 ? -1 : 1;
    }
}

double DeDiasYSegundos(long long dias, long long segundos) {
    double f = static_cast<double>(segundos) / 86400.0;
    // Before day 0 the fraction is subtracted so that Partes can read it back: day -1 with 21600
    // seconds is -1.25, not -0.75.
    return dias < 0 ? static_cast<double>(dias) - f : static_cast<double>(dias) + f;
}

}  // namespace

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DiasDesdeCivil(long long y, unsigned m, unsigned d) {
    // Years run from March here, which puts the leap day last and keeps it out of the month
    // arithmetic.
    y -= m <= 2;
    // Taking off 399 first makes the division round down for negative years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilDesdeDias(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

double DateSerial(int anio, int mes, int dia) {
    long long y = anio;
    // The century is settled before months carry, so DateSerial(29, 13, 1) is January 2030.
    if (y >= 0 && y < 30) y += 2000;
    else if (y >= 30 && y < 100) y += 1900;
    long long m0 = static_cast<long long>(mes) - 1;
    // Rounds down as well: month 0 gives m0 = -1, hence one year back and month index 11,
    // December.
    y += m0 >= 0 ? m0 / 12 : (m0 - 11) / 12;
    m0 = ((m0 % 12) + 12) % 12;
    long long dias = DiasDesdeCivil(y, static_cast<unsigned>(m0 + 1), 1) + (dia - 1) - kDiaSerialCero;
    int yy, mm, dd;
    // The day can carry into another year too, so the range is tested on the finished date.
    CivilDesdeDias(dias + kDiaSerialCero, yy, mm, dd);
    if (yy < 100 || yy > 9999)
        throw ErrorDeEjecucion(err::LlamadaNoValida, "Llamada a procedimiento o argumento no válido", "DateSerial");
    return static_cast<double>(dias);
}

double TimeSerial(int hora, int minuto, int segundo) {
    long long s = static_cast<long long>(hora) * 3600 + static_cast<long long>(minuto) * 60 + segundo;
    return static_cast<double>(s) / 86400.0;
}

PartesFecha Descompone(double serial) {
    long long dias, segundos;
    Partes(serial, dias, segundos);
    PartesFecha p;
    CivilDesdeDias(dias + kDiaSerialCero, p.anio, p.mes, p.dia);
    p.hora = static_cast<int>(segundos / 3600);
    p.minuto = static_cast<int>(segundos / 60 % 60);
    p.segundo = static_cast<int>(segundos % 60);
    return p;
}

// Fields must already be in range, and a year such as 13 means year 13: the carrying and century
// rules belong to DateSerial.
double Compone(const PartesFecha& p) {
    long long dias = DiasDesdeCivil(p.anio, static_cast<unsigned>(p.mes), static_cast<unsigned>(p.dia)) - kDiaSerialCero;
    long long segundos = static_cast<long long>(p.hora) * 3600 + p.minuto * 60 + p.segundo;
    return DeDiasYSegundos(dias, segundos);
}

int Year(double s) { return Descompone(s).anio; }
int Month(double s) { return Descompone(s).mes; }
int Day(double s) { return Descompone(s).dia; }
int Hour(double s) { return Descompone(s).hora; }
int Minute(double s) { return Descompone(s).minuto; }
int Second(double s) { return Descompone(s).segundo; }

int Weekday(double serial, int primerDia) {
    if (primerDia < 0 || primerDia > 7)
        throw ErrorDeEjecucion(err::LlamadaNoValida, "Llamada a procedimiento o argumento no válido", "Weekday");
    if (primerDia == 0) primerDia = 1;
    long long dias, segundos;
    Partes(serial, dias, segundos);
    // Serial 0 (1899-12-30) was a Saturday, day 7 counted from Sunday.
    long long domingo = ((dias + 6) % 7 + 7) % 7;  // 0 = Sunday
    // Serial 41584, a Wednesday, has domingo = 3; with primerDia 2 this gives (3 - 1 + 7) % 7 + 1
    // = 3, the third day from Monday.
    return static_cast<int>((domingo - (primerDia - 1) + 7) % 7) + 1;
}

// Neither part is rounded to the second: for 1.999999 this gives 1, while Day already reads serial
// 2.
double SoloFecha(double serial) { return std::trunc(serial); }
double SoloHora(double serial) { return std::fabs(serial - std::trunc(serial)); }

double DesdeTm(const std::tm& t) {
    PartesFecha p{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
    return Compone(p);
}

std::tm ATm(double serial) {
    auto p = Descompone(serial);
    std::tm t{};
    t.tm_year = p.anio - 1900;
    t.tm_mon = p.mes - 1;
    t.tm_mday = p.dia;
    t.tm_hour = p.hora;
    t.tm_min = p.minuto;
    t.tm_sec = p.segundo;
    t.tm_wday = Weekday(serial) - 1;
    t.tm_yday = static_cast<int>(std::trunc(serial) - DateSerial(p.anio, 1, 1));
    // A negative value leaves it to mktime to work out whether summer time applies.
    t.tm_isdst = -1;
    return t;
}

double DesdeTimePoint(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    return DesdeTm(local);
}

std::chrono::system_clock::time_point ATimePoint(double serial) {
    std::tm t = ATm(serial);
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

double Now() { return DesdeTimePoint(std::chrono::system_clock::now()); }
double Today() { return SoloFecha(Now()); }

}  // namespace tervoxa
