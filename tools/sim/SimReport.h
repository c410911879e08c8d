#pragma once
// The figures of a simulated run, from its players' results: per player, their spread, and
// aggregated with 95 % intervals. Aggregates are computed from the players alone, in player
// order, so that merging the shards of a run gives the very report of the whole run.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace SimReport {

// A run's players and what they were run with; the unit that shards write and merge combines.
struct Partial {
  nlohmann::ordered_json run;                   // model, seed, players in all, tables, shard
  std::vector<nlohmann::ordered_json> players;  // in player order
};

// Combines the partial results of one run (names: where each came from, for the messages);
// false with a reason naming them when they belong to different runs, a slice is missing or
// given twice, or the slices cut the run in different ways.
bool Merge(const std::vector<Partial>& parts, const std::vector<std::string>& names, Partial& whole,
           std::string& error);

nlohmann::ordered_json Aggregate(const Partial& partial);
// One line per player, one column per figure; whole numbers written whole.
std::string PlayersCsv(const Partial& partial);
// The report's figures side by side, each with its paired difference, its p-value corrected for
// the number of figures compared (Holm) and whether that exceeds the noise. Both runs hold the
// same players.
nlohmann::ordered_json Diff(const Partial& a, const Partial& b);
std::string DiffHtml(const nlohmann::ordered_json& diff);

// The SHA-256 of the table package the players read, found as the game finds it (assets first).
std::string TablesDigest(const std::filesystem::path& assets);

// A partial result file, read within a size and nesting bound.
bool ReadPartial(const std::filesystem::path& file, Partial& partial, std::string& error);

}  // namespace SimReport
