#pragma once
// What the files of Form16 share: a time of day as its boxes show it, and
// the calendar date of a Julian Day as a pass takes it.
#include <string>

// The time of day of a day count (its fraction) as "hh:mm:ss", each field
// cut toward zero; leaves Main.Hours, Main.Minutes, Main.Seconds.
std::string form16TimeOfDay(double day);

// The calendar date of a Julian Day for a pass, by DateFromJulianDay in the
// calendar and day start set. A Julian Day that has no date there shows the
// date procedure's message, and the pass ends at once with
// Form16DateRefused (caught by the pass, which is the only caller): the
// run stops with that one message instead of meeting the same date at
// every stage and every pass.
struct Form16DateRefused {};
void form16DateOfPass(double julianDay);
