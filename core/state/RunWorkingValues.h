#pragma once
// Every run starts from a fresh program's working values: what the runs
// keep between their steps and passes and no window shows nor the user
// sets is set, at every run's start, to what the program's start-up left
// in it. A run then shows the same whatever ran before it, unless the user
// set something it reads.
//
// Every run's start sets the procedures' scratch (forEachMainScratchMember)
// afresh; the start of a run that integrates also what an integration
// carries from step to step (forEachMainIntegrationMember). A run that does
// not integrate leaves those to a stopped integration as it found them.
// Each start calls it once its inputs are read and before it sets its own:
//
//   void Form2::Command1_Click() {
//     ...                                   // the start's inputs read
//     startIntegrationFromFreshValues();
//     takeStartInputs(inputs);              // the start sets its own
//
// A start refused after it has set them puts them back with everything
// else it set (ui/KeptBeforeRun.h).

#include <cstdint>

// The program's start-up is done (the start-up window loaded): what it left
// in the run-working values (and the objects it left chosen) is what every
// run starts from. Taken once for the shared state as resetSharedState()
// left it; later loads of the start-up window leave it as it is.
void keepFreshWorkingValues();

// The shared state is started afresh (resetSharedState): the next start-up
// gives the fresh working values again.
void forgetFreshWorkingValues();

// The start of a run that does not integrate: the scratch as the start-up
// left it (as the shared state starts, before a start-up).
void startRunFromFreshScratch();

// The start of a run that integrates: the scratch and what an integration
// carries from step to step, as the start-up left them.
void startIntegrationFromFreshValues();

// The objects the start-up left chosen: the followed object and its centre
// (SelectedObject, SecondObject). A run that works on a pair chosen in its
// own window takes this pair where its window has chosen none: the pair a
// fresh program runs, never one another window's run chose since.
struct ObjectPair {
  int32_t object = 0;
  int32_t second = 0;
};
ObjectPair freshObjectPair();
