// The test bench with traces from the model's position history (retardation
// variant DX3): its presses settle on the light time of the recorded path,
// it refuses a history that was never recorded, and after a model run its
// trace agrees with the body's present motion carried back.
#include <cmath>
#include <numbers>

#include "science/testbench/HistoryTrace.h"
#include "tests/science/testbench/CircularHistory.h"
#include "tests/windows/model/Form7Fixture.h"

using namespace bench_test;
using namespace circular_history;

// On the bench: DX3 presses iterate the delay until the trace found in the
// history satisfies the light-time condition |x_k(t) − x_i(t − T)| = Vgr·T,
// and the trace lies on the body's real past path.
TEST_F(Form7Test, StoredTracesSettleOnTheLightTimeOfTheRecordedPath) {
  Form7& form = openBench();
  recordCircularHistory();
  for (int body = 0; body <= 10; ++body)
    putInModelSnapshot(body, {(body + 1) * 9.1e10, -(body + 3) * 4.3e10, body * 2.2e9}, {0, 0, 0});
  putInModelSnapshot(kBody, onCircle(kNow), velocityOnCircle(kNow), accelerationOnCircle(kNow));
  putInModelSnapshot(2, {-4e10, 9e10, 1e9}, {-30000, -12000, 0});
  Main.Vgr = 0.011 * Main.Vsv;
  Main.kodDX = 3;
  form.Check2.setValue(1);
  click(form.Command1);
  press(form, 30);
  ASSERT_EQ(boxes.count(), 0);

  const double t = Main.PropagationTime(1, 2);
  ASSERT_GT(t, kNewestAge);
  ASSERT_LT(t, kNow - recordTime(lastRecord()));
  EXPECT_NEAR(length(minus(position(2), trace(1))), Main.Vgr * t, 1e-9 * Main.Vgr * t);
  EXPECT_LE(length(minus(trace(1), onCircle(kNow - t))), interpolationBound(3600));
}

// DX3 with no history recorded: the placement goes on without the marks of
// the records, and a press stops with the message.
TEST_F(Form7Test, StoredTracesWithoutAHistoryAreRefused) {
  Form7& form = openBench();
  Main.kodDX = 3;
  click(form.Command1);
  ASSERT_EQ(boxes.count(), 0);
  click(form.Command3);
  expectBadDataMessage();
}

// After a model run with stored traces and "текст теста", the bench reads
// the run's own history: the age of its newest record lies within one
// step, and the trace it finds for the settled delay agrees with the
// body's present motion carried back, x − v·T + a·T²/2, within the
// remainder of that extrapolation (|x'''|·T³/6, about ω³·r·T³/6 for a
// near-circular orbit) and the interpolation error of the records.
TEST_F(Form7Test, HistoryOfAModelRunAgreesWithTheBodysPresentMotion) {
  click(form1().Command1);
  Form2& model = form2();
  model.Show();
  type(model.Text40, "1801");  // a run that ends within its start year
  click(model.Check13);
  type(model.Text35, "0,01");
  Main.kodDX = 3;
  click(model.Command1);
  // Two more steps with "текст теста", which leaves the snapshot.
  click(model.Check21);
  click(model.Check14);
  type(model.Text37, "2");
  click(model.Command2);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_TRUE(bench::historyRecorded());

  click(model.Command7);
  Form7& form = form7();
  form.Check2.setValue(1);
  click(form.Command1);
  press(form, 20);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  const double age = bench::newestRecordAge();
  EXPECT_GE(age, 0);
  EXPECT_LE(age, Main.P00);
  const double t = Main.PropagationTime(1, 2);
  EXPECT_NEAR(length(minus(position(2), trace(1))), Main.Vgr * t, 1e-9 * Main.Vgr * t);
  Vector carriedBack;
  const Vector a = {Main.AccelerationX[1], Main.AccelerationY[1], Main.AccelerationZ[1]};
  for (int d = 0; d < 3; ++d) carriedBack[d] = position(1)[d] - velocity(1)[d] * t + a[d] * t * t / 2;
  // Mercury: ω = 2π / 88 days at r = 0.47 AU at most; ω·r·ω² bounds |x'''|.
  const double omega = 2 * std::numbers::pi / (88 * 86400.0), r = 0.47 * 1.496e11;
  const double bound = std::pow(omega * t, 3) * r / 6 + interpolationBound(Main.P00) * 2;
  EXPECT_LE(length(minus(trace(1), carriedBack)), bound);
}

// A run that goes on without "текст теста" after the snapshot was left adds
// newer records to the history; the bench still measures the ages from the
// snapshot's own time, so its trace stays the body's past, not a point some
// hours off.
TEST_F(Form7Test, HistoryOfARunThatWentOnPastTheSnapshotStillAgreesWithTheSnapshot) {
  click(form1().Command1);
  Form2& model = form2();
  model.Show();
  type(model.Text40, "1801");
  click(model.Check13);
  type(model.Text35, "0,01");
  Main.kodDX = 3;
  click(model.Command1);
  click(model.Check21);
  click(model.Check14);
  type(model.Text37, "2");
  click(model.Command2);  // two steps that leave the snapshot
  click(model.Check21);
  click(model.Command2);  // two more without it
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;
  ASSERT_TRUE(bench::historyRecorded());
  EXPECT_LT(bench::newestRecordAge(), 0);  // the history runs past the snapshot

  click(model.Command7);
  Form7& form = form7();
  form.Check2.setValue(1);
  click(form.Command1);
  press(form, 20);
  ASSERT_EQ(boxes.count(), 0) << boxes.last().text;

  const double t = Main.PropagationTime(1, 2);
  Vector carriedBack;
  const Vector a = {Main.AccelerationX[1], Main.AccelerationY[1], Main.AccelerationZ[1]};
  for (int d = 0; d < 3; ++d) carriedBack[d] = position(1)[d] - velocity(1)[d] * t + a[d] * t * t / 2;
  const double omega = 2 * std::numbers::pi / (88 * 86400.0), r = 0.47 * 1.496e11;
  const double bound = std::pow(omega * t, 3) * r / 6 + interpolationBound(Main.P00) * 2;
  EXPECT_LE(length(minus(trace(1), carriedBack)), bound);
}
