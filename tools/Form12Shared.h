#pragma once
#include <array>
#include <cstddef>
#include <tuple>
#include <utility>

#include "core/state/SharedState.h"
#include "core/state/Tables.h"

// What the files of Form12 share: the object slots of the converter and how
// its boxes show lengths and angles.
namespace form12slot {

inline constexpr int kSun = 0;
inline constexpr int kEarth = 3;
inline constexpr int kMoon = 10;
inline constexpr int kTyped = 11;
// The zero vector: the origin of the topocentric frames.
inline constexpr int kObserverOrigin = 15;
// The slots "Задать координаты" fills for the conversions and the picture
// that follow it: the observer on the equator (12, 22) and on the ecliptic
// (16, 26) and the Earth (13, 23), of the date and of J2000
// (Form12Frames.cpp); the Moon's mark (14, Form12Source.cpp); the origin of
// the topocentric frames (15).
inline constexpr std::array<int, 8> kContext{12, 13, 14, 15, 16, 22, 23, 26};

}  // namespace form12slot

// What "Задать координаты" sets in the shared state for the body and the
// date it computed and the presses after it read: the body, the date, the
// observer, its local sidereal time and the radius of its place, and the
// context slots. Other windows' runs write all of these (the model's runs
// choose the followed body and move slot 14, the date windows set JDut).
namespace form12work {

template <std::size_t... I>
auto contextReads(std::index_sequence<I...>) {
  using form12slot::kContext;
  return std::tuple_cat(std::tie(Main.X[kContext[I]], Main.Y[kContext[I]], Main.Z[kContext[I]])...);
}

inline auto placesReads() {
  MainModule& m = Main;
  return std::tuple_cat(std::tie(m.SelectedObject, m.JDut, m.ObsL, m.ObsB, m.LocalSiderealTime, m.ScratchRadius),
                        contextReads(std::make_index_sequence<form12slot::kContext.size()>()));
}

}  // namespace form12work

// The internal-frame places (m) of the Sun, the Earth, the Moon and the
// chosen body that the converter finds or is given, by object slot (0..11).
// The converter keeps them itself; the model's start data stay untouched.
struct Form12Places {
  Table1<double, 11> X, Y, Z;
};

// An angle or a time as the boxes show it: cut toward zero to six decimals.
double form12ShownAngle(double degrees);
// A length as the boxes show it: thousands of km, cut to the metre.
double form12ShownLength(double metres);
