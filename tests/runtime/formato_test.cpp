/*
 * Runs Format over numeric and date patterns. The pattern itself is written the same way for each
 * region, with a point for decimals and a comma for grouping; the regional setting decides which
 * characters come out, how a text argument is read, and how the named formats look.
 */
#include "runtime/formato.hpp"
#include "runtime/fechas.hpp"

#include <gtest/gtest.h>

using namespace tervoxa;

namespace {
const Regional kMX = Regional::EsMX();
const Regional kES = Regional::EsES();
}  // namespace

TEST(Formato, Numeros) {
    // 2.675 gives 2.68 although the nearest double lies slightly below it, so rounding must not
    // work from the exact binary value. A second section formats negatives without adding a minus,
    // and a third formats zero. A value that rounds to zero loses its sign. The text "3.5" is 35
    // in Spain, where the point groups digits; text that is no number passes through unchanged,
    // and Null gives an empty text.
    struct { Variant v; const char* f; const char* mx; const char* es; } casos[] = {
        {Variant(7), "00", "07", "07"},
        {Variant(123), "00", "123", "123"},
        {Variant(7.0671), "0.0", "7.1", "7,1"},
        {Variant(2.675), "0.00", "2.68", "2,68"},
        {Variant(2.5), "0", "3", "3"},          // Format rounds halves away from zero
        {Variant(-2.5), "0", "-3", "-3"},
        {Variant(0.625), "0%", "63%", "63%"},
        {Variant(0.5), "0.00%", "50.00%", "50,00%"},
        {Variant(1234567.891), "#,##0.00", "1,234,567.89", "1.234.567,89"},
        {Variant(12), "#,##0", "12", "12"},
        {Variant(0.5), "#.##", ".5", ",5"},
        {Variant(5), "#.##", "5.", "5,"},
        {Variant(0), "#", "", ""},
        {Variant(-0.001), "0.00", "0.00", "0,00"},
        {Variant(-5), "0;(0)", "(5)", "(5)"},
        {Variant(0), "0;-0;\"cero\"", "cero", "cero"},
        {Variant(42), "\"Total: \"0", "Total: 42", "Total: 42"},
        {Variant("3.5"), "0.00", "3.50", "35,00"},
        {Variant("abc"), "0.00", "abc", "abc"},
        {Variant(1.5), "", "1.5", "1,5"},
        {Variant::Nulo(), "0", "", ""},
        {Variant(0.25), "Percent", "25.00%", "25,00%"},
        {Variant(1234.5), "Standard", "1,234.50", "1.234,50"},
    };
    for (auto& c : casos) {
        EXPECT_EQ(Format(c.v, c.f, kMX), c.mx) << c.f;
        EXPECT_EQ(Format(c.v, c.f, kES), c.es) << c.f;
    }
}

TEST(Formato, Fechas) {
    Variant f = Variant::Fecha(DateSerial(2013, 11, 6) + TimeSerial(22, 5, 3));
    // "mm" means minutes after an hour and the month elsewhere. A 12-hour marker turns 22 into 10,
    // and AMPM takes its wording from the region. Quoted or backslashed characters are copied as
    // they are.
    struct { const char* f; const char* esperado; } casos[] = {
        {"yyyy-mm-dd hh:mm:ss", "2013-11-06 22:05:03"},
        {"YYYY-MM-DD HH:MM:SS", "2013-11-06 22:05:03"},
        {"dd/mm/yyyy", "06/11/2013"},
        {"hh:mm:ss", "22:05:03"},
        {"yyyy-mm-dd", "2013-11-06"},
        {"d/m/yy", "6/11/13"},
        {"h:nn AM/PM", "10:05 PM"},
        {"hh:mm am/pm", "10:05 pm"},
        {"h A/P", "10 P"},
        {"hh:mm:ss AMPM", "10:05:03 p.m."},
        {"dddd d \"de\" mmmm", "miércoles 6 de noviembre"},
        {"ddd mmm", "mié nov"},
        {"Long Date", "miércoles, 06 de noviembre de 2013"},
        {"Short Date", "06/11/2013"},
        {"Long Time", "10:05:03 p.m."},
        {"General Date", "06/11/2013 10:05:03 p.m."},
        {"\\h\\o\\y: dd", "hoy: 06"},
    };
    for (auto& c : casos) EXPECT_EQ(Format(f, c.f, kMX), c.esperado) << c.f;
    EXPECT_EQ(Format(f, "Long Time", kES), "22:05:03");
    EXPECT_EQ(Format(f, "dd.mm.yyyy", kES), "06.11.2013");
    // A date held as text is read under the regional settings first.
    EXPECT_EQ(Format(Variant("06/11/2013 10:15:33 a.m."), "yyyy-mm-dd", kMX), "2013-11-06");
    // A plain number under a date pattern is taken as a serial, here with half a day for noon.
    EXPECT_EQ(Format(Variant(41584.5), "yyyy-mm-dd hh:mm:ss", kMX), "2013-11-06 12:00:00");
}
