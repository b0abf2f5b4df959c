#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/state/RunWorkingValues.h"
#include "core/state/SharedState.h"
#include "core/state/SharedStateMembers.h"

TEST(SharedState, TablesHoldTheirDeclaredBoundsAndRefuseOthers) {
  resetSharedState();
  Main.ObjectIncluded[12] = 1;  // "0 To 12" holds thirteen values
  EXPECT_EQ(Main.ObjectIncluded[12], 1);
  EXPECT_THROW(Main.ObjectIncluded[13], RuntimeError);
  EXPECT_THROW(Main.PairIncluded(0, -1), RuntimeError);
  Main.PairDX(15, 39) = 2.5;
  EXPECT_EQ(Main.PairDX(15, 39), 2.5);
}

TEST(SharedState, ResetBringsEverythingBackToZeroAndEmpty) {
  Main.JD = 2451545.0;
  Main.ScratchText = "x";
  Stat.PlanMatrix(27, 91) = 1.0;
  Main.DE405Buffer.redim(1019);
  resetSharedState();
  EXPECT_EQ(Main.JD, 0.0);
  EXPECT_TRUE(Main.ScratchText.empty());
  EXPECT_EQ(Stat.PlanMatrix(27, 91), 0.0);
  EXPECT_EQ(Main.DE405Buffer.upper(), -1);
}

namespace {

// The bytes of a module that hold its members: those that a default
// construction sets alike over two different fillings of the memory (the
// padding between members keeps what was there).
template <typename Module>
std::vector<bool> memberBytes() {
  auto* a = static_cast<unsigned char*>(::operator new(sizeof(Module)));
  auto* b = static_cast<unsigned char*>(::operator new(sizeof(Module)));
  std::memset(a, 0xAA, sizeof(Module));
  std::memset(b, 0x55, sizeof(Module));
  auto* ma = new (a) Module;
  auto* mb = new (b) Module;
  std::vector<bool> members(sizeof(Module));
  for (std::size_t i = 0; i < sizeof(Module); ++i) members[i] = a[i] == b[i];
  ma->~Module();
  mb->~Module();
  ::operator delete(a);
  ::operator delete(b);
  return members;
}

// How many times each byte of a module is covered by the members that
// `forEach` lists.
template <typename Module, typename ForEach>
std::vector<int> listedBytes(ForEach forEach) {
  auto module = std::make_unique<Module>();
  const auto* start = reinterpret_cast<const unsigned char*>(module.get());
  std::vector<int> covered(sizeof(Module));
  forEach([&](auto member) {
    const auto* at = reinterpret_cast<const unsigned char*>(&((*module).*member));
    for (std::size_t i = 0; i < sizeof((*module).*member); ++i) ++covered[at - start + i];
  });
  return covered;
}

template <typename Module>
void expectEveryMemberListedOnce(const std::vector<int>& covered) {
  const std::vector<bool> members = memberBytes<Module>();
  for (std::size_t i = 0; i < sizeof(Module); ++i) {
    EXPECT_LE(covered[i], 1) << "byte " << i << " is listed twice";
    if (members[i]) {
      EXPECT_EQ(covered[i], 1) << "byte " << i << " belongs to a member missing from the list";
    }
  }
}

}  // namespace

// Every member of Main is once either a run's working value (the scratch of
// the procedures or what an integration carries), a value the windows own
// or the state of an open file.
TEST(SharedState, TheListsOfMembersHoldEveryMemberOnce) {
  expectEveryMemberListedOnce<MainModule>(listedBytes<MainModule>([](auto mark) {
    forEachMainScratchMember(mark);
    forEachMainIntegrationMember(mark);
    forEachMainWindowsValueMember(mark);
    forEachMainOpenFileMember(mark);
  }));
  expectEveryMemberListedOnce<StatModule>(listedBytes<StatModule>([](auto mark) { forEachStatMember(mark); }));
}

// A run starts from the working values the program's start-up left, taken
// once per fresh shared state: every run from the procedures' scratch, a
// run that integrates also from what an integration carries; the windows'
// values stay as they are.
TEST(SharedState, ARunStartsFromTheWorkingValuesTheStartUpLeft) {
  resetSharedState();
  Main.DateErrorFlag = 1;
  startRunFromFreshScratch();
  EXPECT_EQ(Main.DateErrorFlag, 0);  // before a start-up: as the module starts

  Main.RelativeLongitude[1] = 12.5;  // what the start-up's initial data left
  keepFreshWorkingValues();
  Main.StepCounter = 4;
  Main.DateErrorFlag = 1;
  Main.AlfaUPrevious = 48.5;
  Main.RelativeLongitude[1] = 30;
  Main.Mass[1] = 3.3e23;
  keepFreshWorkingValues();  // a later load of the start-up window

  startRunFromFreshScratch();
  EXPECT_EQ(Main.DateErrorFlag, 0);
  EXPECT_EQ(Main.StepCounter, 4);  // a stopped integration's
  EXPECT_EQ(Main.AlfaUPrevious, 48.5);

  startIntegrationFromFreshValues();
  EXPECT_EQ(Main.StepCounter, 0);
  EXPECT_EQ(Main.AlfaUPrevious, 0.0);
  EXPECT_EQ(Main.RelativeLongitude[1], 12.5);
  EXPECT_EQ(Main.Mass[1], 3.3e23);

  resetSharedState();  // a fresh program: its own start-up's values
  Main.RelativeLongitude[1] = 30;
  startIntegrationFromFreshValues();
  EXPECT_EQ(Main.RelativeLongitude[1], 0.0);
}
