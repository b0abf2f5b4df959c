#pragma once
// Calendars, Julian Day, ET-UT and sidereal time: procedures of the shared
// module Main. The calendar in force is Main.CalendarMode (0 Julian up to
// 1582-10-04 and Gregorian from 1582-10-15, 1 Julian only, 2 Egyptian era of
// Nabonassar), the hour at which a civil day starts Main.DayStartHour (0 or
// 12). Results go to the shared date variables; each file's header says which
// ones. Only the two date conversions have an error trap of their own (they
// report through Main.DateErrorFlag = 1 and a box titled "Celvan7.0"); a
// run-time error in the others reaches the caller's trap.
#include <cstdint>

// --- Calendar date and Julian Day ---
// JulianDayFromDate.cpp
double JulianDayFromDate(double day, int32_t month, int32_t year);
// DateFromJulianDay.cpp
void DateFromJulianDay(double julianDay);
// calendarDateOf: the date DateFromJulianDay gives, returned instead of set.
// Reads:    Main.CalendarMode, Main.DayStartHour
// Returns:  the day of the month with its fraction, the month, the year
// Notes:    throws RuntimeError(Overflow), with no message, for a Julian Day
//           that isNameableJulianDay says cannot be named.
struct CalendarDate {
  double day = 0;
  int32_t month = 0;
  int32_t year = 0;
};
CalendarDate calendarDateOf(double julianDay);
// isNameableJulianDay: whether DateFromJulianDay names the date of the
// Julian Day in the calendar in force, rather than showing its message of
// a Julian Day it cannot convert.
bool isNameableJulianDay(double julianDay);
// convertibleYears: the years of whose dates JulianDayFromDate converts
// every one in calendar `calendarMode` (as Main.CalendarMode numbers the
// calendars): in calendars 0 and 1 those a 16-bit number holds together
// with the year before, in the Egyptian one those whose day count fits 32
// bits.
struct YearSpan {
  int32_t least = 0;
  int32_t largest = 0;
};
YearSpan convertibleYears(int16_t calendarMode);
// NormalizeCalendarDate.cpp
void NormalizeCalendarDate(double day, int32_t month, int32_t year);
// daysInMonth: the days of month 1..12 of the year in calendar
// `calendarMode`: February by the year's leap rule in calendars 0 and 1,
// month 12 of the Egyptian calendar with its five extra days.
// Reads:    Main.MonthLength (the months other than February)
int32_t daysInMonth(int16_t calendarMode, int32_t month, int32_t year);
// DayFractionToHMS.cpp
void DayFractionToHMS(double day);

// --- Dates a run steps through (RunDates.cpp) ---
// isRunJulianDay: whether a run may stand on the Julian Day (|JD| at most
// timeconst::kLargestRunJulianDay).
bool isRunJulianDay(double julianDay);
// isDayStepEitherWay: whether a run over dates can take a step of `days`
// forward or back: its size lies from timeconst::kShortestDayStep to
// kLongestDayStep (a step of zero, one lost in the date or beyond every
// date, and no number, are not).
bool isDayStepEitherWay(double days);

// --- ET-UT, seconds (DeltaT.cpp) ---
double DeltaTParabola();
double DeltaTPiecewise();
double DeltaTForDependency(int16_t kind, double julianDay);
// Sets ET-UT law `kind` (1 or 2) as Form17's "Задать значения" does: the
// coefficients a (s), b (s per century), c (s per century squared) and the
// selector (±1 quadratic, ±2 piecewise, 0 none). The epoch stays in
// Main.ET1Epoch / Main.ET2Epoch.
void setDeltaTLaw(int16_t kind, double a, double b, double c, double selector);

// --- Sidereal time (GreenwichMeanSiderealTime.cpp) ---
double GreenwichMeanSiderealTime(double modifiedJulianDay);
