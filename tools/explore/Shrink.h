#pragma once
// Delta debugging of a failing event list: chunks of events are taken out while the run still
// shows the same violation, then the waits between the events left are shortened.
#include <functional>
#include <vector>

#include "Reproduction.h"

// Tells, for each candidate (tested together, in parallel where it can), whether it still shows
// the violation; fills in the violation's time for those that do.
using ShrinkTest = std::function<std::vector<bool>(std::vector<Reproduction>& candidates)>;

struct ShrinkStats {
  size_t eventsBefore = 0, eventsAfter = 0;
  int replays = 0;
};

// The smallest reproduction found, within about budgetSeconds of shrinking.
Reproduction Shrink(Reproduction failing, const ShrinkTest& test, double budgetSeconds, ShrinkStats& stats);
