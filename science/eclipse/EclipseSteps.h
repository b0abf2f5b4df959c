#pragma once
// Steps of the eclipse run that turn geometric positions into apparent,
// topocentric and horizontal places, and the periodic perturbation of a
// planet's longitude. Plain procedures without a window: they act on the
// shared per-object tables of Main (X, Y, Z, VX.., LonL, LatB, ...) and the
// stages of a pass (EclipsePass.h) call them in the order of the chain of
// corrections. None has an error trap: a run-time error (an index outside
// the tables, a floating-point fault) reaches the run step's trap.
#include <cstdint>

#include "core/state/Tables.h"

namespace eclipse {

// The slots of a pass in the shared tables, named once for every step of
// the eclipse run: 0 the Sun, 3 the Earth, 11 the Moon, 12 the observer, 13
// the centre of the Earth's shadow, 14 the Earth-Moon barycentre from the
// Earth, 15 the origin, 16..21 the equinox record, 30..37 the limb points.
constexpr int16_t kSun = 0;
constexpr int16_t kEarth = 3;
constexpr int16_t kMoon = 11;
constexpr int16_t kObserver = 12;
constexpr int16_t kShadowCentre = 13;
constexpr int16_t kBarycentreOffset = 14;
constexpr int16_t kOrigin = 15;
// The equinox record: the Sun's ecliptic place of the date (16), its
// geocentric equatorial (17) and topocentric (18) places, and the inverse
// chain's topocentric (19), geocentric equatorial (20) and ecliptic (21)
// ones. PairDistance(kOrigin, kEquinoxPoint) carries the Sun's topocentric
// distance from TopocentricPlace to InverseEquinoxChain.
constexpr int16_t kEquinoxPoint = 16;
constexpr int16_t kSunEquatorial = 17;
constexpr int16_t kSunTopocentric = 18;
constexpr int16_t kInverseTopocentric = 19;
constexpr int16_t kInverseGeocentric = 20;
constexpr int16_t kInverseEcliptic = 21;
// Eight points of a limb, every 45 degrees round its centre.
constexpr int16_t kFirstLimbPoint = 30;
constexpr int kLimbPoints = 8;

}  // namespace eclipse

// Azimuth and altitude of each object slot 0..38 in degrees, written by
// HorizontalPlace into the tables its caller keeps (the eclipse window's).
// Azimuth in -180..180: 0 towards the south, +90 the west, -90 the east, 180
// the north; altitude above the horizon.
struct HorizonPlaces {
  Table1<double, 38> HorizonAzimuth;
  Table1<double, 38> HorizonAltitude;
};

// --- Apparent place of the Sun and of the followed body ---
void SourceLightTime();     // SourceLightTime.cpp: "+Аберр. источн."
void ObserverAberration();  // ObserverAberration.cpp: "+Аберр. приемн."
void ApparentNutation();    // ApparentNutation.cpp: "+Нутация"

// --- Observer on the Earth ---
void TopocentricPlace();            // TopocentricPlace.cpp: "ТОПО ЭКВ"
void HorizontalPlace(int16_t k, HorizonPlaces& places);  // HorizontalPlace.cpp: "ТОПО ГОР"

// --- Periodic perturbations of a planet's longitude by two others ---
void PlanetLongitudePerturbation();  // PlanetLongitudePerturbation.cpp
