#pragma once
// Goals the tables put out of reach: a cash-out target above every ceiling of the release table,
// a collection goal with more fruits than the game ever grants. The table tool warns of them and
// the simulator's report repeats them beside what the players reached.
#include <string>
#include <vector>

#include "data/GameData.h"

std::vector<std::string> ReachabilityWarnings(const GameData& tables);
