/*
 * Pins down the date serials that the other conversions build on: building them from parts, taking
 * them apart, and passing them through std::tm and time points. Day 0 is 30 December 1899, and the
 * time of day is the fraction.
 */
#include "runtime/fechas.hpp"
#include "runtime/error.hpp"

#include <gtest/gtest.h>

using namespace tervoxa;

TEST(Fechas, SerialesDeFechaYHora) {
    EXPECT_EQ(DateSerial(1899, 12, 30), 0);
    EXPECT_EQ(DateSerial(1900, 1, 1), 2);
    EXPECT_EQ(DateSerial(2013, 11, 6), 41584);
    // Parts out of range carry over: month 13 is January of the next year, day 0 the last day of
    // the month before, and 30 February 2012 is 1 March, as that February has 29 days.
    EXPECT_EQ(DateSerial(2013, 13, 1), DateSerial(2014, 1, 1));
    EXPECT_EQ(DateSerial(2013, 3, 0), DateSerial(2013, 2, 28));
    EXPECT_EQ(DateSerial(2012, 2, 30), DateSerial(2012, 3, 1));
    // Two-digit years are completed to a century: 13 becomes 2013 and 99 becomes 1999.
    EXPECT_EQ(DateSerial(13, 1, 1), DateSerial(2013, 1, 1));
    EXPECT_EQ(DateSerial(99, 1, 1), DateSerial(1999, 1, 1));
    EXPECT_THROW(DateSerial(10000, 1, 1), ErrorDeEjecucion);
    EXPECT_DOUBLE_EQ(TimeSerial(12, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(TimeSerial(0, 90, 0), TimeSerial(1, 30, 0));
}

TEST(Fechas, PartesDeUnSerial) {
    double s = DateSerial(2013, 11, 6) + TimeSerial(22, 15, 33);
    EXPECT_EQ(Year(s), 2013);
    EXPECT_EQ(Month(s), 11);
    EXPECT_EQ(Day(s), 6);
    EXPECT_EQ(Hour(s), 22);
    EXPECT_EQ(Minute(s), 15);
    EXPECT_EQ(Second(s), 33);
    EXPECT_EQ(Weekday(s), 4);     // a Wednesday
    EXPECT_EQ(Weekday(s, 2), 3);  // counted from Monday
    EXPECT_EQ(Weekday(0), 7);     // 30 December 1899 was a Saturday
    // A time a hair before a whole second counts as that second.
    EXPECT_EQ(Second(TimeSerial(10, 0, 59) + 0.4 / 86400), 59);
    // 10:00:59.6 rounds to 10:01:00, and the carry reaches the minute.
    EXPECT_EQ(Minute(TimeSerial(10, 0, 59) + 0.6 / 86400), 1);
    // Before the epoch the fraction still adds time.
    auto p = Descompone(-1.25);
    // -1.25 is day -1, 29 December, plus 0.25 of a day, 06:00.
    EXPECT_EQ(p.dia, 29);
    EXPECT_EQ(p.hora, 6);
    EXPECT_DOUBLE_EQ(Compone(p), -1.25);
}

TEST(Fechas, ConversionConTmYTimePoint) {
    double s = DateSerial(2024, 2, 29) + TimeSerial(23, 59, 58);
    std::tm t = ATm(s);
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 1);
    EXPECT_EQ(t.tm_mday, 29);
    EXPECT_EQ(t.tm_wday, 4);
    // tm_yday counts from 0: 31 days of January plus 28 give 59.
    EXPECT_EQ(t.tm_yday, 59);
    EXPECT_DOUBLE_EQ(DesdeTm(t), s);
    EXPECT_NEAR(DesdeTimePoint(ATimePoint(s)), s, 1e-9);
    double ahora = Now();
    EXPECT_GT(ahora, DateSerial(2020, 1, 1));
    EXPECT_EQ(Today(), SoloFecha(ahora));
}
