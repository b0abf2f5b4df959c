#pragma once
// A body on a known circle and the position history a model run would leave
// of it (retardation variant DX3): records at unevenly spaced times before
// the present positions, the other bodies at fixed places apart, and the
// error of linear interpolation between two records, h²·max|x''|/8.
// Reference: the error of linear interpolation, e.g. Burden & Faires,
//   Numerical Analysis, 9th ed., Theorem 3.3.
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/state/SharedState.h"

namespace circular_history {

using Point = std::array<double, 3>;

// Mercury-like circular motion in the XY plane.
inline constexpr double kRadius = 5.79e10;                                      // m
inline constexpr double kAngularSpeed = 2 * std::numbers::pi / (88 * 86400.0);  // rad/s
inline constexpr double kNow = 1e7;         // model time of the present positions, s
inline constexpr double kNewestAge = 1200;  // age of record 0, s
// Spacing of the records, newest first, s.
inline const std::vector<double> kSpacing = {3600, 3600, 1800, 3600, 500, 3600, 3600, 2900, 3600, 3600};
inline constexpr int kBody = 1;

inline Point onCircle(double t) {
  return {kRadius * std::cos(kAngularSpeed * t), kRadius * std::sin(kAngularSpeed * t), 0};
}
inline Point velocityOnCircle(double t) {
  return {-kRadius * kAngularSpeed * std::sin(kAngularSpeed * t), kRadius * kAngularSpeed * std::cos(kAngularSpeed * t),
          0};
}
inline Point accelerationOnCircle(double t) {
  const Point r = onCircle(t);
  return {-kAngularSpeed * kAngularSpeed * r[0], -kAngularSpeed * kAngularSpeed * r[1], 0};
}

inline double recordTime(int record) {
  double t = kNow - kNewestAge;
  for (int j = 0; j < record; ++j) t -= kSpacing[j];
  return t;
}
inline int lastRecord() { return static_cast<int>(kSpacing.size()); }

// The history as a model run leaves it: body kBody on the circle, the other
// bodies at fixed places apart; the present state at the model time kNow.
inline void recordCircularHistory() {
  const int m = lastRecord();
  Main.HistoryPoints = static_cast<int16_t>(m);
  for (auto* table : {&Main.HistorySnapshotX, &Main.HistorySnapshotY, &Main.HistorySnapshotZ}) table->redim(10, m);
  Main.HistorySnapshotTime.redim(m);
  for (int j = 0; j <= m; ++j) {
    Main.HistorySnapshotTime[j] = recordTime(j);
    for (int b = 0; b <= 10; ++b) {
      const Point r = b == kBody ? onCircle(recordTime(j)) : Point{(b + 1) * 9.1e10, -(b + 3) * 4.3e10, b * 2.2e9};
      Main.HistorySnapshotX(b, j) = r[0];
      Main.HistorySnapshotY(b, j) = r[1];
      Main.HistorySnapshotZ(b, j) = r[2];
    }
  }
  Main.TestBenchSnapshotTime = kNow;  // the bodies' snapshot is taken now
}

inline void placeBodyNow() {
  const Point r = onCircle(kNow), v = velocityOnCircle(kNow), a = accelerationOnCircle(kNow);
  Main.X[kBody] = r[0];
  Main.Y[kBody] = r[1];
  Main.Z[kBody] = r[2];
  Main.VX[kBody] = v[0];
  Main.VY[kBody] = v[1];
  Main.VZ[kBody] = v[2];
  Main.AccelerationX[kBody] = a[0];
  Main.AccelerationY[kBody] = a[1];
  Main.AccelerationZ[kBody] = a[2];
}

inline double interpolationBound(double spacing) {
  return spacing * spacing * kAngularSpeed * kAngularSpeed * kRadius / 8 * (1 + 1e-9) + 1e-3;
}

}  // namespace circular_history
