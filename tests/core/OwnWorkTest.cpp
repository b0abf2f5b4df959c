#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/state/OwnWork.h"

namespace {

// The shared values a window's step sets about its work (a count and a
// text), and the digest of the work's file, which cannot be put back.
struct Shared {
  int count = 0;
  std::string text;
  int fileDigest = 0;
};
Shared shared;

using Reads = std::tuple<int&, std::string&, int>;
Reads readNow() { return Reads{shared.count, shared.text, shared.fileDigest}; }

}  // namespace

// A press computes over what the window's step kept, whatever another
// window set since, and leaves the other's values in place as it ends;
// what the press sets itself stays, and is the work's from then on.
TEST(OwnWork, APressComputesOverTheStepsWorkAndLeavesTheOthersValues) {
  shared = {3, "loaded", 1};
  OwnWork<Reads> work(readNow);
  {
    const auto own = work.inForce();  // no work yet: nothing is put in place
    EXPECT_EQ(shared.count, 3);
  }
  work.keep();
  shared = {19, "another run", 1};  // another window's run, after the step

  {
    const auto own = work.inForce();
    EXPECT_EQ(shared.count, 3);
    EXPECT_EQ(shared.text, "loaded");
    {
      const auto inner = work.inForce();  // a press inside the press: the same work
      EXPECT_EQ(shared.count, 3);
    }
    EXPECT_EQ(shared.count, 3);
  }
  EXPECT_EQ(shared.count, 19);
  EXPECT_EQ(shared.text, "another run");

  {
    const auto own = work.inForce();
    shared.count = 2;  // the press deletes a point
  }
  EXPECT_EQ(shared.count, 2);             // the press's value stays
  EXPECT_EQ(shared.text, "another run");  // what it did not set goes back
  shared.count = 40;                      // another run again
  {
    const auto own = work.inForce();
    EXPECT_EQ(shared.count, 2);  // the work holds what the press left
    EXPECT_EQ(shared.text, "loaded");
  }
  EXPECT_EQ(shared.count, 40);
}

// The work's file changed since the step: the work is out of date, and is
// so until the step is made again; a window with no work is never out of
// date, and a forgotten work puts nothing in place.
TEST(OwnWork, IsOutOfDateWhenWhatCannotBePutBackChanged) {
  shared = {5, "a", 7};
  OwnWork<Reads> work(readNow);
  EXPECT_FALSE(work.isOutOfDate());
  work.keep();
  shared.count = 6;  // can be put back
  EXPECT_FALSE(work.isOutOfDate());
  shared.fileDigest = 8;
  EXPECT_TRUE(work.isOutOfDate());
  work.keep();
  EXPECT_FALSE(work.isOutOfDate());
  EXPECT_EQ(std::get<0>(work.kept()), 6);

  work.forget();
  EXPECT_FALSE(work.isKept());
  shared.count = 1;
  {
    const auto own = work.inForce();
    EXPECT_EQ(shared.count, 1);
  }
}

// An out-of-date work is never put in place: a press made over it runs
// over the shared values as they stand, and the work stays out of date (its
// copy is not taken for the press's) until the step is made again.
TEST(OwnWork, AnOutOfDateWorkIsNotPutInPlaceNorMadeUpToDateByAPress) {
  shared = {3, "loaded", 1};
  OwnWork<Reads> work(readNow);
  work.keep();
  shared = {19, "another run", 2};  // the work's file written by another window
  ASSERT_TRUE(work.isOutOfDate());
  {
    const auto own = work.inForce();
    EXPECT_EQ(shared.count, 19);
    EXPECT_EQ(shared.text, "another run");
    shared.count = 20;  // a press that does not need the work
  }
  EXPECT_EQ(shared.count, 20);
  EXPECT_TRUE(work.isOutOfDate());
  EXPECT_EQ(std::get<0>(work.kept()), 3);
}

// A press that sets a shared value to what the work holds already, for the
// other windows too, keeps it there; the values it leaves alone go back.
TEST(OwnWork, AValueThePressSaysItSetStaysAlsoWhenTheWorkHeldIt) {
  shared = {0, "loaded", 1};
  OwnWork<Reads> work(readNow);
  work.keep();
  shared.count = 1;  // another window's plan number
  shared.text = "another";
  {
    const auto own = work.inForce();
    shared.count = 0;
    own.setByThePress(shared.count);
  }
  EXPECT_EQ(shared.count, 0);
  EXPECT_EQ(shared.text, "another");
  EXPECT_EQ(std::get<0>(work.kept()), 0);
}
