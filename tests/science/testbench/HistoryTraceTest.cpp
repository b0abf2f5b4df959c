// The trace of a body found in the model's position history (retardation
// variant DX3): a body moving on a known circle leaves its records at
// unevenly spaced times, and the trace for a delay T must lie on the circle
// at t − T within the error of linear interpolation between the records,
// h²·max|x''|/8 (h the spacing of the bracketing records), or, beyond the
// oldest record, within the remainder T³·max|x'''|/6 of the second-order
// extrapolation.
// Reference: the error of linear interpolation and Taylor's remainder, e.g.
//   Burden & Faires, Numerical Analysis, 9th ed., Theorem 3.3 and 1.14.
#include <gtest/gtest.h>

#include <cmath>

#include "core/state/SharedState.h"
#include "science/testbench/HistoryTrace.h"
#include "tests/science/testbench/CircularHistory.h"

using namespace circular_history;

namespace {

Point minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double length(const Point& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
Point traceOf(const bench::HistoryTrace& t) { return {t.x, t.y, t.z}; }

}  // namespace

TEST(HistoryTrace, TraceLiesOnTheKnownPathWithinTheInterpolationError) {
  recordCircularHistory();
  placeBodyNow();
  const double oldestAge = kNow - recordTime(lastRecord());
  struct Case {
    const char* name;
    double delay;
    bench::HistoryTraceSource source;
    int newerRecord;
    double bound;
  };
  using S = bench::HistoryTraceSource;
  const Case cases[] = {
      {"newer than record 0", 600, S::Present, -1, interpolationBound(kNewestAge)},
      {"just past record 0", kNewestAge + 1, S::Records, 0, interpolationBound(3600)},
      {"between 2 and 3", kNow - recordTime(2) + 900, S::Records, 2, interpolationBound(1800)},
      {"inside the short interval", kNow - recordTime(4) + 250, S::Records, 4, interpolationBound(500)},
      {"just before the oldest", oldestAge - 1, S::Records, lastRecord() - 1, interpolationBound(3600)},
      {"beyond the oldest", oldestAge + 5000, S::Extrapolated, -1,
       std::pow((oldestAge + 5000) * kAngularSpeed, 3) * kRadius / 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bench::HistoryTrace t = bench::traceFromHistorySnapshot(kBody, c.delay);
    EXPECT_EQ(t.source, c.source);
    EXPECT_EQ(t.newerRecord, c.newerRecord);
    EXPECT_LE(length(minus(traceOf(t), onCircle(kNow - c.delay))), c.bound);
  }
}

// A delay newer than record 0 lies on the straight line from the present
// position to record 0, at the fraction T / Tr of the way; a delay equal to
// the age of a record gives that record itself, the oldest one included.
TEST(HistoryTrace, DelaysOnTheRecordsGiveTheRecordsThemselves) {
  recordCircularHistory();
  placeBodyNow();
  EXPECT_EQ(bench::newestRecordAge(), kNewestAge);
  const bench::HistoryTrace quarter = bench::traceFromHistorySnapshot(kBody, kNewestAge / 4);
  const Point now = onCircle(kNow), newest = onCircle(recordTime(0));
  for (int d = 0; d < 3; ++d) EXPECT_NEAR(traceOf(quarter)[d], now[d] + (newest[d] - now[d]) / 4, 1e-3);
  for (const int record : {0, 1, 3, 5, lastRecord()}) {
    SCOPED_TRACE(record);
    const bench::HistoryTrace t = bench::traceFromHistorySnapshot(kBody, kNow - recordTime(record));
    const Point expected = {Main.HistorySnapshotX(kBody, record), Main.HistorySnapshotY(kBody, record),
                            Main.HistorySnapshotZ(kBody, record)};
    EXPECT_NEAR(length(minus(traceOf(t), expected)), 0, 1e-3);
  }
}
