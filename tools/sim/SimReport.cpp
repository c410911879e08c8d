/*
 * Turns the per-player results of a run into a report, a CSV and a paired comparison of two runs.
 * ReadPartial loads one slice, Merge checks that the slices make up one whole run and puts its
 * players in order, and the other steps compute from such a partial. The report, the CSV and the
 * comparison share one table of metrics, so a figure added there appears in all three. Diff pairs
 * players by position and so relies on the order that Merge leaves.
 */
#include "SimReport.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "Statistics.h"
#include "platform/engine/Files.h"
#include "platform/engine/InstallLayout.h"
#include "platform/engine/JsonText.h"

namespace {

using Json = nlohmann::ordered_json;
using Metric = std::function<double(const Json&)>;

constexpr size_t kPartialBytes = size_t{2} << 30;  // a partial of a million players fits
constexpr int kPartialDepth = 16;                   // a partial nests six levels deep
// Each resample rebuilds a survival curve over as many players as the run has, once per goal, so
// the cost of Goals grows with this number.
constexpr int kResamples = 1000;

Json IntervalJson(Stats::Interval interval) {
  auto finite = [](double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); };
  // Neither element is a key and value pair, so the braces make an array of two, not an object.
  return {finite(interval.first), finite(interval.second)};
}

// Mean with its normal 95 % interval (fine for the many-player means of the report), and spread.
Json Spread(const std::vector<double>& values) {
  // An empty sample keeps only these three keys: a reader must not count on sd or the percentiles.
  // Goals gets this form when nobody reached a goal, and Diff when there are no players to pair.
  if (values.empty()) return {{"mean", nullptr}, {"ci95", nullptr}, {"n", 0}};
  double mean = Stats::Mean(values), sd = Stats::StandardDeviation(values);
  // A standard deviation of 2 over 100 players gives 1.96 * 2 / 10 = 0.392 on either side of the
  // mean.
  double half = 1.96 * sd / std::sqrt(static_cast<double>(values.size()));
  return {{"mean", mean},
          {"ci95", {mean - half, mean + half}},
          {"n", values.size()},
          {"sd", sd},
          {"p10", Stats::Quantile(values, 0.1)},
          {"p50", Stats::Quantile(values, 0.5)},
          {"p90", Stats::Quantile(values, 0.9)}};
}

// A denominator of zero gives 0, which keeps infinities and NaN out of the means and the CSV. A
// player who watched no advert thus enters coinsPerAdvert as 0 and lowers its mean, instead of
// being left out.
double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

double Landings(const Json& p) {
  double landings = 0;
  // items() refers to its object without owning it, so the copy gets a name that outlives the
  // loop.
  const Json hitsByBox = p.value("boxHits", Json::object());
  for (auto& [box, hits] : hitsByBox.items()) landings += hits.get<double>();
  return landings;
}

double WheelSpins(const Json& p) {
  double spins = 0;
  const Json cells = p.value("wheelCells", Json::object());
  for (auto& [cell, count] : cells.items()) spins += count.get<double>();
  return spins;
}

// The simulated player adds one timeline entry at the end of each session, so the length is the
// number of sessions.
double Sessions(const Json& p) { return static_cast<double>(p.value("timeline", Json::array()).size()); }
double Days(const Json& p) {
  const Json line = p.value("timeline", Json::array());
  // Days count from zero: a last entry on day 2 means three days played.
  return line.empty() ? 0 : line.back().value("day", 0.0) + 1;
}

// The per-player figures the report and the diff look at.
const std::vector<std::pair<const char*, Metric>>& Metrics() {
  // Table order is the order of the CSV columns and of the report's figures. Its length is also
  // the number of comparisons Diff corrects for, so a new figure can raise the corrected p-values
  // of the others.
  static const std::vector<std::pair<const char*, Metric>> metrics = {
      {"coinsPerBall", [](const Json& p) { return Ratio(p.value("coin", 0.0), p.value("ballsSpent", 0.0)); }},
      {"dollarsPerBall", [](const Json& p) { return Ratio(p.value("dollar", 0.0), p.value("ballsSpent", 0.0)); }},
      {"coinsPerSession", [](const Json& p) { return Ratio(p.value("coin", 0.0), Sessions(p)); }},
      {"dollarsPerSession", [](const Json& p) { return Ratio(p.value("dollar", 0.0), Sessions(p)); }},
      {"coinsPerAdvert", [](const Json& p) { return Ratio(p.value("coin", 0.0), p.value("adsCount", 0.0)); }},
      {"dollarsPerAdvert", [](const Json& p) { return Ratio(p.value("dollar", 0.0), p.value("adsCount", 0.0)); }},
      // The multiplier balls land on over the mean multiplier the nine boxes show.
      {"returnShare",
       [](const Json& p) {
         // shownMultiplierSum adds the multiplier of each box that was hit, while
         // displayedMultiplierSum adds the mean over the boxes once a frame. Hits on 2, 2 and 5
         // give 9 / 3 = 3; a displayed sum of 8000 over 2000 frames gives 4; the share is 0.75.
         // Above 1, balls land on better boxes than the board shows on average.
         double landed = Ratio(p.value("shownMultiplierSum", 0.0), Landings(p));
         double shown = Ratio(p.value("displayedMultiplierSum", 0.0), p.value("displayedFrames", 0.0));
         return Ratio(landed, shown);
       }},
      {"ballsPerSpin", [](const Json& p) { return Ratio(p.value("ballsSpent", 0.0), WheelSpins(p)); }},
      {"spinsPerSession", [](const Json& p) { return Ratio(WheelSpins(p), Sessions(p)); }},
      {"advertsPerDay", [](const Json& p) { return Ratio(p.value("adsCount", 0.0), Days(p)); }},
      {"ballsSpent", [](const Json& p) { return p.value("ballsSpent", 0.0); }},
      {"adverts", [](const Json& p) { return p.value("adsCount", 0.0); }},
      {"coin", [](const Json& p) { return p.value("coin", 0.0); }},
      {"dollar", [](const Json& p) { return p.value("dollar", 0.0); }},
      {"giftCards", [](const Json& p) { return p.value("giftCards", 0.0); }},
      {"fruits", [](const Json& p) { return p.value("fruits", 0.0); }},
  };
  return metrics;
}

// Counts summed over players, as shares of their total; numeric names (cells, multipliers, boxes)
// in numeric order, other names (views) after them in name order.
Json Shares(const std::vector<Json>& players, const char* key) {
  // false sorts before true, so numeric names lead, and "2" comes before "10", which plain text
  // order would reverse. The name closes the tuple so that "1" and "1.0", equal as numbers, stay
  // separate entries.
  auto order = [](const std::string& name) {
    char* end = nullptr;
    double number = std::strtod(name.c_str(), &end);
    // The whole name must parse: "3x" stops strtod early and is sorted as text.
    bool numeric = !name.empty() && end && *end == '\0';
    return std::make_tuple(!numeric, numeric ? number : 0.0, name);
  };
  std::map<std::tuple<bool, double, std::string>, double> counts;
  double total = 0;
  for (const Json& p : players) {
    const Json group = p.value(key, Json::object());
    for (auto& [name, count] : group.items()) {
      counts[order(name)] += count.get<double>();
      total += count.get<double>();
    }
  }
  Json out = Json::object();
  for (auto& [name, count] : counts) out[std::get<2>(name)] = {{"count", count}, {"share", Ratio(count, total)}};
  return out;
}

// The wheel's cells with the names the tables give them.
Json WheelCells(const std::vector<Json>& players) {
  Json cells = Shares(players, "wheelCells");
  // The first player's names serve for everyone, since the players of one run share its tables.
  Json names = players.empty() ? Json::object() : players.front().value("wheelCellNames", Json::object());
  // share refers into cells, so the name is added in place; a cell the tables do not name goes
  // without one.
  for (auto& [cell, share] : cells.items())
    if (names.contains(cell)) share["name"] = names[cell];
  return cells;
}

// These must match the names the simulated player writes under "reached"; a goal spelt differently
// would count as not reached by anyone. The order is also that of the CSV's last columns.
const char* kGoals[] = {"coins", "dollars", "giftCards", "fruits"};

// The time to each goal as a survival curve: a player who has not reached it by the horizon
// counts up to the minutes they played (censored). The median comes with a bootstrap interval
// (a median beyond the horizon in a resample is +infinity, written null), the share reaching it
// with its Wilson interval.
Json Goals(const std::vector<Json>& players, uint32_t seed) {
  Json out = Json::object();
  for (const char* goal : kGoals) {
    // times and reached hold one entry per player at the same index, as the curve needs;
    // minutesReached and adverts hold only the players who got there.
    std::vector<double> times, minutesReached, adverts;
    std::vector<bool> reached;
    for (const Json& p : players) {
      Json r = p.value("reached", Json::object());
      bool got = r.contains(goal);
      reached.push_back(got);
      // A player who got there at minute 42 gives 42 with true; one who played 45 minutes without
      // it gives 45 with false.
      times.push_back(got ? r[goal]["minutes"].get<double>() : p.value("minutes", 0.0));
      if (got) {
        minutesReached.push_back(r[goal]["minutes"].get<double>());
        adverts.push_back(r[goal]["adverts"].get<double>());
      }
    }
    auto curve = Stats::KaplanMeier(times, reached);
    auto median = Stats::MedianTime(curve);
    // The sample holds player indices, which may repeat, so that a time and its flag are always
    // drawn together. Infinity in place of a missing median lets such a resample count as later
    // than any other; dropping it would make the goal look quicker than it is.
    auto medianOf = [&](const std::vector<size_t>& sample) {
      std::vector<double> t;
      std::vector<bool> r;
      for (size_t i : sample) {
        t.push_back(times[i]);
        r.push_back(reached[i]);
      }
      return Stats::MedianTime(Stats::KaplanMeier(t, r)).value_or(std::numeric_limits<double>::infinity());
    };
    Json curveJson = Json::array();
    for (const auto& step : curve)
      curveJson.push_back({{"minutes", step.time}, {"notYet", step.surviving}, {"atRisk", step.atRisk}});
    size_t count = minutesReached.size();
    // minutesPlayed and advertsWatched describe only those who reached the goal, so they must be
    // read beside reachedShare: with a low share they tell of the quickest players.
    out[goal] = {{"reachedShare", Ratio(count, players.size())},
                 {"reachedShareCi95", IntervalJson(Stats::ShareInterval(count, players.size()))},
                 {"medianMinutes", median ? Json(*median) : Json(nullptr)},
                 {"medianMinutesCi95", IntervalJson(Stats::BootstrapInterval(players.size(), medianOf, seed, kResamples))},
                 {"minutesPlayed", Spread(minutesReached)},
                 {"advertsWatched", Spread(adverts)},
                 {"survival", curveJson}};
    if (count == 0) out[goal]["verdict"] = "not reached within the horizon";
  }
  return out;
}

// Means over players of each session's end: the release row (adverts watched) and balances over time.
Json Timeline(const std::vector<Json>& players) {
  std::vector<std::map<std::string, std::vector<double>>> sessions;
  for (const Json& p : players) {
    const Json line = p.value("timeline", Json::array());
    // Grows to the longest timeline seen. Where lengths differ, a late session's mean covers only
    // the players who have that session.
    if (sessions.size() < line.size()) sessions.resize(line.size());
    for (size_t i = 0; i < line.size(); ++i)
      for (const char* key : {"minutes", "coin", "dollar", "giftCards", "fruits", "adsCount", "balls"})
        sessions[i][key].push_back(line[i].value(key, 0.0));
  }
  Json out = Json::array();
  for (auto& session : sessions) {
    Json row = Json::object();
    // The inner map is sorted, so a row's keys come out in name order, not in the order they were
    // collected.
    for (auto& [key, values] : session) row[key] = Stats::Mean(values);
    out.push_back(row);
  }
  return out;
}

// Where dollars stop growing: the last session whose mean gain is at least 1 % of the first
// session's gain, and the balance then.
Json Stall(const Json& timeline) {
  // The balance after the first session stands for its gain, and is the yardstick for the later
  // ones. If it is zero there is nothing to measure by, and the result is "not stalled".
  double firstGain = timeline.empty() ? 0 : timeline[0].value("dollar", 0.0);
  for (size_t i = 1; i < timeline.size(); ++i) {
    // Mean balances of 10, 15 and 15.05 give gains of 5 and 0.05; the second is under 1 % of 10,
    // so the stall is reported at i = 2 with 15 dollars. i counts from zero and names the first
    // session that falls short; what comes after it is not looked at. A falling balance is a
    // negative gain and counts too.
    double gain = timeline[i].value("dollar", 0.0) - timeline[i - 1].value("dollar", 0.0);
    if (firstGain > 0 && gain < 0.01 * firstGain)
      return {{"stalled", true}, {"session", i}, {"dollar", timeline[i - 1]["dollar"]}};
  }
  return {{"stalled", false}, {"dollar", timeline.empty() ? Json(nullptr) : timeline.back()["dollar"]}};
}

// Advert revenue from the run's eCPM beside the cash value the player holds.
Json Adverts(const std::vector<Json>& players, double ecpm) {
  std::vector<double> revenue, cash;
  for (const Json& p : players) {
    // eCPM is the revenue of a thousand adverts: 12 adverts at an eCPM of 10 earn 0.12.
    revenue.push_back(p.value("adsCount", 0.0) * ecpm / 1000);
    cash.push_back(p.value("dollar", 0.0));
  }
  return {{"ecpm", ecpm}, {"revenuePerPlayer", Spread(revenue)}, {"cashHeldPerPlayer", Spread(cash)}};
}

// to_chars writes the shortest text that reads back as the same double, with a point whatever the
// locale, so a decimal comma cannot split a CSV cell.
std::string Number(double v) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return error == std::errc() ? std::string(buffer, end) : std::string("nan");
}

// Goes through the input once, character by character, so the ampersands it writes are not escaped
// again.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Four significant digits for the page: 0.123456 shows as 0.1235. A null, such as the mean of an
// empty sample, shows as a dash.
std::string Shown(const Json& value) {
  if (value.is_number()) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", value.get<double>());
    return buffer;
  }
  return value.is_null() ? "–" : Escaped(value.dump());
}

}  // namespace

bool SimReport::Merge(const std::vector<Partial>& parts, const std::vector<std::string>& names, Partial& whole,
                      std::string& error) {
  // Filled step by step from here on, so after a false return it may hold some of the players and
  // must not be used.
  whole = {};
  if (parts.empty()) {
    error = "no partial results to merge";
    return false;
  }
  auto nameOf = [&](size_t i) { return i < names.size() ? names[i] : "partial " + std::to_string(i + 1); };
  std::map<int, size_t> slices;  // slice number -> part
  int count = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    Json key = parts[i].run;
    // A partial without a shard is taken as slice 1 of 1, so an undivided run passes through the
    // same checks.
    Json shard = key.contains("shard") ? key["shard"] : Json{{"index", 1}, {"count", 1}};
    // The shard is what rightly differs between slices of one run, so it is removed before the
    // runs are compared.
    key.erase("shard");
    if (i == 0) {
      whole.run = key;
    } else if (key != whole.run) {
      error = nameOf(i) + " comes from another run than " + nameOf(0) + " (model, seed, players or tables differ)";
      return false;
    }
    int index = shard.value("index", 0), of = shard.value("count", 0);
    if (i == 0) count = of;
    if (of != count) {
      error = nameOf(i) + " is slice " + std::to_string(index) + " of " + std::to_string(of) + ", but " + nameOf(0) +
              " is one of " + std::to_string(count) + ": the shards cut the run in different ways";
      return false;
    }
    // emplace leaves an earlier entry as it is, so at->second still points to the part that came
    // first and the message can name both.
    if (auto [at, added] = slices.emplace(index, i); !added) {
      error = "slice " + std::to_string(index) + "/" + std::to_string(count) + " is given twice: " + nameOf(at->second) +
              " and " + nameOf(i);
      return false;
    }
  }
  std::string missing;
  // Slices count from 1: with 1/3 and 3/3 given, the message names 2/3.
  for (int k = 1; k <= count; ++k)
    if (!slices.contains(k)) missing += (missing.empty() ? "" : ", ") + std::to_string(k) + "/" + std::to_string(count);
  if (!missing.empty()) {
    error = "the run's slices " + missing + " are missing: the report would count only some of its players";
    return false;
  }
  std::set<int> seen;
  for (size_t i = 0; i < parts.size(); ++i)
    for (const Json& p : parts[i].players) {
      // A record without a number reads as player -1, so a second one of those is refused as well.
      if (!seen.insert(p.value("player", -1)).second) {
        error = "player " + std::to_string(p.value("player", -1)) + " is in two partial results (" + nameOf(i) + ")";
        return false;
      }
      whole.players.push_back(p);
    }
  // Makes the result independent of the order the files were given in. Diff needs it to pair
  // players by position, and Goals because its bootstrap draws players by index.
  std::sort(whole.players.begin(), whole.players.end(),
            [](const Json& a, const Json& b) { return a.value("player", 0) < b.value("player", 0); });
  return true;
}

nlohmann::ordered_json SimReport::Aggregate(const Partial& partial) {
  const auto& players = partial.players;
  Json figures = Json::object();
  for (auto& [name, metric] : Metrics()) {
    std::vector<double> values;
    for (const Json& p : players) values.push_back(metric(p));
    figures[name] = Spread(values);
  }
  // Computed once, since both the report and the dollar stall use it.
  Json timeline = Timeline(players);
  // A player whose balls left the stock in a session and never landed: the board stood still.
  int frozen = 0;
  // Counts players, not sessions: one with four frozen sessions adds 1.
  for (const Json& p : players) frozen += p.value("frozenSessions", 0) > 0 ? 1 : 0;
  uint32_t seed = partial.run.value("seed", 1u);
  // Targets and reachability are taken from the first player, as they come from the tables the
  // whole run shares.
  return {{"run", partial.run},
          {"players", players.size()},
          {"frozenPlayers", frozen},
          {"targets", players.empty() ? Json(nullptr) : players.front().value("targets", Json(nullptr))},
          {"reachability", players.empty() ? Json::array() : players.front().value("reachability", Json::array())},
          {"figures", figures},
          {"adverts", Adverts(players, partial.run.value("ecpm", 0.0))},
          {"wheelCells", WheelCells(players)},
          {"multipliers", Shares(players, "multipliers")},
          {"boxHits", Shares(players, "boxHits")},
          {"views", Shares(players, "views")},
          {"goals", Goals(players, seed)},
          {"dollarStall", Stall(timeline)},
          {"timeline", timeline}};
}

std::string SimReport::PlayersCsv(const Partial& partial) {
  std::ostringstream csv;
  // The header and the rows below walk the metrics and then the goals in the same order; a column
  // added to one must be added to the other at the same place.
  csv << "player,seed,minutes,frozenSessions";
  for (auto& [name, metric] : Metrics()) csv << "," << name;
  for (const char* goal : kGoals) csv << ",minutesTo_" << goal;
  csv << "\n";
  for (const Json& p : partial.players) {
    csv << p.value("player", 0) << "," << p.value("seed", 0u) << "," << Number(p.value("minutes", 0.0)) << ","
        << p.value("frozenSessions", 0);
    for (auto& [name, metric] : Metrics()) csv << "," << Number(metric(p));
    for (const char* goal : kGoals) {
      auto reached = p.value("reached", Json::object());
      csv << ",";
      // A goal not reached leaves its cell empty; a 0 would read as reached at the very start.
      if (reached.contains(goal)) csv << Number(reached[goal]["minutes"].get<double>());
    }
    csv << "\n";
  }
  return csv.str();
}

nlohmann::ordered_json SimReport::Diff(const Partial& a, const Partial& b) {
  Json figures = Json::object();
  std::vector<double> p;
  // When one side has more players, its surplus is left out of the comparison and of both means.
  size_t n = std::min(a.players.size(), b.players.size());
  for (auto& [name, metric] : Metrics()) {
    std::vector<double> va, vb, delta;
    for (size_t i = 0; i < n; ++i) {
      va.push_back(metric(a.players[i]));
      vb.push_back(metric(b.players[i]));
      delta.push_back(vb.back() - va.back());  // same seed, same player: a paired difference
    }
    Json d = Spread(delta);
    double se = Stats::StandardDeviation(delta) / std::sqrt(std::max<size_t>(1, n));
    double mean = Stats::Mean(delta);
    // A mean difference of 0.5 with a standard deviation of 2 over 100 players has a standard
    // error of 0.2 and gives 2.5. When the standard error is zero there is nothing to divide by:
    // no shift at all gets p = 1, the same shift for everyone gets 0.
    p.push_back(se > 0 ? Stats::TwoSidedP(mean / se) : (mean == 0 ? 1.0 : 0.0));
    figures[name] = {{"a", Spread(va)}, {"b", Spread(vb)}, {"difference", d}};
  }
  // Holm's correction ranks all the p-values together, so no figure can be judged until the loop
  // above has ended. With 16 figures the smallest is multiplied by 16: 0.004 becomes 0.064 and
  // stays unmarked.
  std::vector<double> adjusted = Stats::HolmAdjusted(p);
  size_t i = 0;
  // p was filled in the order the figures were inserted, and ordered_json keeps that order, so i
  // matches. A JSON type that sorts its keys would give figures each other's p-values.
  for (auto& [name, figure] : figures.items()) {
    figure["p"] = p[i];
    figure["pHolm"] = adjusted[i];
    figure["beyondNoise"] = adjusted[i] < 0.05;
    ++i;
  }
  return {{"a", {{"run", a.run}}}, {"b", {{"run", b.run}}}, {"players", n}, {"figures", figures}};
}

// Expects the shape Diff returns, since keys read with square brackets must exist. Diff puts only
// "run" under "a" and "b"; the "tables" shown in the first paragraph has to be added by the
// caller, and is blank otherwise.
std::string SimReport::DiffHtml(const nlohmann::ordered_json& diff) {
  std::ostringstream page;
  page << "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>pegdrop economy diff</title>\n"
          "<style>body { font-family: DejaVu Sans, sans-serif; margin: 2em; color: #222; background: #fbf7ef; }\n"
          "h1 { color: #8a5a00; } table { border-collapse: collapse; margin: 1em 0; }\n"
          "td, th { border: 1px solid #d8c8a8; padding: 4px 10px; text-align: right; } th { background: #f3e3c0; }\n"
          "td:first-child { text-align: left; } tr.beyond { background: #ffe0a0; font-weight: bold; }</style></head><body>\n"
          "<h1>pegdrop economy diff</h1>\n<p>The same "
       << diff.value("players", 0) << " players on A: <code>" << Escaped(diff["a"].value("tables", std::string()))
       << "</code> and B: <code>" << Escaped(diff["b"].value("tables", std::string()))
       << "</code>. A difference is marked beyond the noise when its p-value, corrected for the "
       << diff["figures"].size() << " figures compared (Holm), is below 0.05.</p>\n"
       << "<table><tr><th>figure</th><th>A mean</th><th>B mean</th><th>B − A</th><th>95 % of B − A</th>"
          "<th>p</th><th>p (Holm)</th><th></th></tr>\n";
  for (auto& [name, f] : diff["figures"].items()) {
    bool beyond = f.value("beyondNoise", false);
    // Null rather than an array when no players were paired, hence the test before its ends are
    // read.
    const Json& ci = f["difference"]["ci95"];
    page << "<tr" << (beyond ? " class=\"beyond\"" : "") << "><td>" << Escaped(name) << "</td><td>"
         << Shown(f["a"]["mean"]) << "</td><td>" << Shown(f["b"]["mean"]) << "</td><td>"
         << Shown(f["difference"]["mean"]) << "</td><td>"
         << (ci.is_array() ? Shown(ci[0]) + " … " + Shown(ci[1]) : "–") << "</td><td>" << Shown(f["p"]) << "</td><td>"
         << Shown(f["pHolm"]) << "</td><td>" << (beyond ? "beyond the noise" : "") << "</td></tr>\n";
  }
  page << "</table>\n<p>Program " << Escaped(diff["a"]["run"].value("program", std::string())) << "; tables digest A "
       << Escaped(diff["a"]["run"].value("tablesDigest", std::string())) << ", B "
       << Escaped(diff["b"]["run"].value("tablesDigest", std::string())) << ".</p>\n</body></html>\n";
  return page.str();
}

std::string SimReport::TablesDigest(const std::filesystem::path& assets) {
  // The folders in the game's search order: the run's own, the built package, the shipped one.
  const char* package = "GameData/TableData/gamedata";
  std::filesystem::path file;
  for (const std::filesystem::path& folder :
       {assets, platform::InstallLayout::GeneratedAssets(), platform::InstallLayout::ShippedAssets()}) {
    // With an error code, a folder that cannot be examined is passed over instead of throwing.
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_regular_file(folder / package, ec)) {
      file = folder / package;
      // The first folder that has the file wins, so later copies do not affect the digest.
      break;
    }
  }
  std::string error;
  auto text = platform::Files::ReadRegularFile(file, size_t{64} << 20, error);
  // The reason is dropped: an empty digest is all the caller learns when the tables cannot be
  // read.
  if (!text) return "";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text->data(), text->size(), digest, &length, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out = "sha256:";
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: a byte of 63 gives 63 >> 4 = 3 and 63 & 15 = 15, written "3f".
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

bool SimReport::ReadPartial(const std::filesystem::path& file, Partial& partial, std::string& error) {
  auto text = platform::Files::ReadRegularFile(file, kPartialBytes, error);
  if (!text) return false;
  // Checked on the text, before a tree is built from it.
  if (!platform::JsonText::DepthWithin(*text, kPartialDepth)) {
    error = file.string() + ": nests deeper than a partial result does (" + std::to_string(kPartialDepth) + " levels)";
    return false;
  }
  // With exceptions off, malformed text gives a discarded value, which the test below turns into
  // an error message.
  auto json = Json::parse(*text, nullptr, false);
  // Releases the text, which may be up to 2 GiB, before the players are copied.
  text.reset();
  // The order matters: a string key on an array would throw, so is_object comes first. On an
  // object, [] adds a missing key as null, which then fails its own type test.
  if (json.is_discarded() || !json.is_object() || !json["run"].is_object() || !json["players"].is_array()) {
    error = file.string() + ": not a partial result (an object with \"run\" and \"players\")";
    return false;
  }
  // partial is first touched here, so a failed read leaves it as it was.
  partial.run = json["run"];
  partial.players.assign(json["players"].begin(), json["players"].end());
  return true;
}
