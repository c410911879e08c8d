#pragma once
// A run the explorer can play again exactly: the seed, screen, clock and settings it started
// with, the data folder's starting state (a folder copied before the start; none is an empty
// folder) and the timed events. Saved as a folder: "script" (the game's --script format, with
// the rest in its header comments), "settings.json" and, when not empty, "data/".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/ScriptedInput.h"

struct Reproduction {
  uint32_t seed = 1;
  std::string size = "1080x1920";
  int64_t wallClock = 1767225600;  // 2026-01-01 00:00 UTC
  nlohmann::json settings = nlohmann::json::object();
  std::filesystem::path startData;  // empty: an empty folder
  std::vector<platform::ScriptEvent> events;
  double endSeconds = 0;     // the run stops here
  std::string expect;        // the violation it shows, when it is a reproduction
  std::string reach;         // a view the run must open, or the replay proves nothing
  std::string summary;

  bool Save(const std::filesystem::path& folder) const;
  static std::optional<Reproduction> Load(const std::filesystem::path& folder, std::string& error);
  // The command that replays the folder in the game itself.
  std::string ReplayCommand(const std::filesystem::path& folder) const;
};

// One event as a script line ("12.5 tap 540 960").
std::string ScriptLine(const platform::ScriptEvent& e);
