#pragma once
// The figures of a simulated run, from its players' results: per player and aggregated with 95 %
// confidence intervals. Aggregates are computed from the players alone, in player order, so that
// merging the shards of a run gives the very report of the whole run.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace SimReport {

// A run's players and what they were run with; the unit that shards write and merge combines.
struct Partial {
  nlohmann::ordered_json run;                   // model, seed, players in all, tables
  std::vector<nlohmann::ordered_json> players;  // in player order
};

// Combines partial results of one run; false with a reason when they belong to different runs
// or a player appears twice.
bool Merge(const std::vector<Partial>& parts, Partial& whole, std::string& error);

nlohmann::ordered_json Aggregate(const Partial& partial);
// One line per player: the figures a spreadsheet wants.
std::string PlayersCsv(const Partial& partial);
// The report's figures side by side, each with its paired difference and whether it exceeds the
// noise (the 95 % interval of the difference excludes zero). Both runs must hold the same players.
nlohmann::ordered_json Diff(const Partial& a, const Partial& b);

bool WriteJson(const std::filesystem::path& file, const nlohmann::ordered_json& json);
bool ReadPartial(const std::filesystem::path& file, Partial& partial, std::string& error);

}  // namespace SimReport
