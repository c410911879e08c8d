#pragma once
// One run of the game in this process (the engine is one per process): the reproduction's start,
// its events, and, when a player is given, the events the player adds as it goes; the checks
// look at every frame. Used once per process.
#include <filesystem>
#include <map>
#include <set>
#include <optional>

#include "Invariants.h"
#include "Player.h"
#include "Reproduction.h"

struct SessionResult {
  std::vector<Violation> violations;  // the first of each check, in the order seen
  std::vector<platform::ScriptEvent> events;  // the reproduction's and the player's
  double seconds = 0;                         // of play, across restarts
  std::map<std::string, double> viewSeconds;  // how long each view was on top: what the run covered
  std::set<std::string> viewsShown;           // every view that was on the stack
};

// Plays in dataDir (which gets the start state first) until the end seconds, or until a violation
// of the check named stopAt when one is named.
SessionResult PlaySession(const Reproduction& start, const std::filesystem::path& dataDir, Player* player,
                          const std::string& stopAt = {});
