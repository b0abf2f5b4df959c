#pragma once
// The values of the shared modules that one pass of the observation run
// writes: the epoch's date and record, the bodies, elements and theories'
// scratch that the reduction chain evaluates, the observer's chain
// (sidereal time, parallax, refraction, the horizon), the deviation of the
// pass, and what an accepted epoch leaves (its mean date, the criterion and
// the weight of the data point). The run keeps them at the start of a pass
// that may write a report record and puts them back when the system refuses
// one. Not among them: the files the run reads, which stay open as they
// stand, and the shifts table (ModelShifts), of which a pass writes only
// its own experiment's column and which the window keeps itself.
//
// A value that a pass comes to write belongs here: the refused-write tests
// of the observation window compare the whole of Main and Stat after going
// back with their values at a stop, over several reduction chains.
#include <tuple>

#include "core/state/SharedState.h"

namespace form10pass {

inline auto sharedWrites(MainModule& m, StatModule& s) {
  return std::tie(
      // the epoch: its date, record, times and loop counters
      m.CalendarMode, m.DayStartHour, m.CalendarDay, m.CalendarMonth, m.CalendarYear, m.ObsDay, m.ObsDayWithTime,
      m.ObsMonth, m.ObsYear, m.ObservationLine, m.DateErrorFlag, m.DayHours, m.DecimalDate, m.Hours, m.Minutes,
      m.Seconds, m.JD, m.JDut, m.JDet1, m.EphemerisJD, m.TCenturies, m.TimeScratch, m.CurrentObject, m.SecondObject,
      m.LoopIndexJ, m.LoopIndexK, m.IterIndex,
      // the bodies and their elements, as the theories leave them
      m.X, m.Y, m.Z, m.VX, m.VY, m.VZ, m.X0, m.Y0, m.Z0, m.Mass, m.MassRatio, m.MeanAnomaly, m.kodMoon, m.kodBary,
      m.AlfaL, m.AlfaP, m.AlfaU, m.Betta, m.Eks, m.Rsr, m.RsrAU, m.Wsr, m.Lae, m.TheoryT, m.ArgumentOfLatitude,
      m.TrueAnomaly, m.SemiLatusRectum, m.RadiusVector, m.KeplerIterates, m.KeplerTolerance, m.RadialSpeed,
      m.TransverseSpeed, m.PlanetPerturbationCoefficients,
      // the ephemeris' evaluation
      m.ChebyshevT, m.ChebyshevU, m.ChebyshevTime, m.DE405Coefficients, m.DE405SubStartJD, m.DE405SumX, m.DE405SumY,
      m.DE405SumZ, m.DE405SumVX, m.DE405SumVY, m.DE405SumVZ,
      // the chain from the bodies to the apparent place
      m.LonL, m.LatB, m.PairDX, m.PairDY, m.PairDZ, m.PairDistance, m.PairDistanceXY, m.PairLongitude,
      m.PropagationTime, m.RelativeLongitude, m.RelativeLatitude, m.Rpl, m.StartDistance, m.GeneralPrecession,
      m.PrecessionL, m.PrecessionMatrix, m.LocalSiderealTime, m.SiderealTimeHours, m.TopoRadius, m.Altitude,
      m.HourAngle, m.kUgol, s.Azimuth,
      // an accepted epoch
      m.JDet2, s.Criterion, s.CriterionAbsence, s.CriterionKept, s.CriterionKind, s.CriterionPlan, s.ZeroLevels);
}

template <typename... Values>
std::tuple<Values...> valuesOf(const std::tuple<Values&...>&);
// The kept values themselves.
using SharedWrites = decltype(valuesOf(sharedWrites(Main, Stat)));

}  // namespace form10pass
