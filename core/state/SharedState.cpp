#include "core/state/SharedState.h"

#include <memory>
#include <tuple>
#include <utility>

void resetSharedState() {
  // The modules are too large for the stack: build the fresh copies on the heap.
  Main = *std::make_unique<MainModule>();
  Stat = *std::make_unique<StatModule>();
}

namespace {

auto openFileMembers(MainModule& main) {
  return std::tie(main.DataFileHandle, main.RecordFileHandle, main.FileState, main.DE405FileHandle, main.DE405FileYear,
                  main.DE405RecordNumber, main.DE405RecordsInFile, main.DE405BlockStartJD, main.DE405BlockEndJD,
                  main.DE405Buffer);
}

}  // namespace

void putBackButOpenFiles(MainModule& main, const MainModule& kept) {
  auto now = std::apply([](auto&... member) { return std::make_tuple(std::move(member)...); }, openFileMembers(main));
  main = kept;
  openFileMembers(main) = std::move(now);
}
