#pragma once
// Dates as the old desktop language keeps them: a double counting days since
// 30 December 1899, its fraction the time of day (0.5 = noon). Before that
// day the whole part counts backwards and the fraction still adds time:
// -1.25 is 29 December 1899 06:00.
#include <chrono>
#include <ctime>

namespace tervoxa {

struct PartesFecha {
    int anio = 1899, mes = 12, dia = 30;
    int hora = 0, minuto = 0, segundo = 0;
};

// Months and days beyond their range carry over as the language does:
// DateSerial(2013, 13, 1) is 1 January 2014, day 0 the last day of the month
// before. Years 0-29 are 2000-2029 and 30-99 are 1930-1999. A result outside
// years 100-9999 raises error 5.
double DateSerial(int anio, int mes, int dia);
// Fraction of a day; hours, minutes and seconds carry over (may leave 0-1).
double TimeSerial(int hora, int minuto, int segundo);

// Parts of a serial, the time taken to the nearest second.
PartesFecha Descompone(double serial);
double Compone(const PartesFecha& p);

int Year(double serial);
int Month(double serial);
int Day(double serial);
int Hour(double serial);
int Minute(double serial);
int Second(double serial);
// 1..7; primerDia 1 = Sunday (the default), 2 = Monday ... 7 = Saturday.
int Weekday(double serial, int primerDia = 1);

// The date part / the time part of a serial.
double SoloFecha(double serial);
double SoloHora(double serial);

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
long long DiasDesdeCivil(long long anio, unsigned mes, unsigned dia);
void CivilDesdeDias(long long dias, int& anio, int& mes, int& dia);
// Serial 0, 30 December 1899, in days from 1970-01-01.
inline constexpr long long kDiaSerialCero = -25569;

// Local clock.
double Now();
double Today();

// Conversions. struct tm fields as mktime fills them (tm_year since 1900,
// tm_mon 0-11); time points are read and written in local time.
double DesdeTm(const std::tm& t);
std::tm ATm(double serial);
double DesdeTimePoint(std::chrono::system_clock::time_point t);
std::chrono::system_clock::time_point ATimePoint(double serial);

}  // namespace tervoxa
