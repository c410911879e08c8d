#include "SimReport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "platform/engine/Files.h"

namespace {

using Json = nlohmann::ordered_json;
using Metric = std::function<double(const Json&)>;

Json MeanWithInterval(const std::vector<double>& values) {
  if (values.empty()) return {{"mean", nullptr}, {"ci95", nullptr}, {"n", 0}};
  double sum = 0;
  for (double v : values) sum += v;
  double mean = sum / values.size();
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  double sd = values.size() > 1 ? std::sqrt(squares / (values.size() - 1)) : 0;
  double half = 1.96 * sd / std::sqrt(static_cast<double>(values.size()));
  return {{"mean", mean}, {"ci95", {mean - half, mean + half}}, {"n", values.size()}};
}

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

// The per-player figures the report and the diff look at.
const std::vector<std::pair<const char*, Metric>>& Metrics() {
  static const std::vector<std::pair<const char*, Metric>> metrics = {
      {"coinsPerBall", [](const Json& p) { return Ratio(p.value("coin", 0.0), p.value("ballsSpent", 0.0)); }},
      {"dollarsPerBall", [](const Json& p) { return Ratio(p.value("dollar", 0.0), p.value("ballsSpent", 0.0)); }},
      {"coinsPerAdvert", [](const Json& p) { return Ratio(p.value("coin", 0.0), p.value("adsCount", 0.0)); }},
      {"dollarsPerAdvert", [](const Json& p) { return Ratio(p.value("dollar", 0.0), p.value("adsCount", 0.0)); }},
      // The multiplier balls land on over the mean multiplier the nine boxes show.
      {"returnShare",
       [](const Json& p) {
         double landings = 0;
         const Json hitsByBox = p.value("boxHits", Json::object());
         for (auto& [box, hits] : hitsByBox.items()) landings += hits.get<double>();
         double landed = Ratio(p.value("shownMultiplierSum", 0.0), landings);
         double shown = Ratio(p.value("displayedMultiplierSum", 0.0), p.value("displayedFrames", 0.0));
         return Ratio(landed, shown);
       }},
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
  auto order = [](const std::string& name) {
    char* end = nullptr;
    double number = std::strtod(name.c_str(), &end);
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

const char* kGoals[] = {"coins", "dollars", "giftCards", "fruits"};

Json Goals(const std::vector<Json>& players) {
  Json out = Json::object();
  for (const char* goal : kGoals) {
    std::vector<double> minutes, adverts;
    for (const Json& p : players)
      if (auto r = p.value("reached", Json::object()); r.contains(goal)) {
        minutes.push_back(r[goal]["minutes"].get<double>());
        adverts.push_back(r[goal]["adverts"].get<double>());
      }
    double share = Ratio(minutes.size(), players.size());
    out[goal] = {{"reachedShare", share},
                 {"minutesPlayed", MeanWithInterval(minutes)},
                 {"advertsWatched", MeanWithInterval(adverts)}};
    if (minutes.empty()) out[goal]["verdict"] = "not reached within the horizon";
  }
  return out;
}

// Means over players of each session's end: the release row (adverts watched) and balances over time.
Json Timeline(const std::vector<Json>& players) {
  std::vector<std::map<std::string, std::vector<double>>> sessions;
  for (const Json& p : players) {
    const Json line = p.value("timeline", Json::array());
    if (sessions.size() < line.size()) sessions.resize(line.size());
    for (size_t i = 0; i < line.size(); ++i)
      for (const char* key : {"minutes", "coin", "dollar", "giftCards", "fruits", "adsCount", "balls"})
        sessions[i][key].push_back(line[i].value(key, 0.0));
  }
  Json out = Json::array();
  for (auto& session : sessions) {
    Json row = Json::object();
    for (auto& [key, values] : session) row[key] = MeanWithInterval(values)["mean"];
    out.push_back(row);
  }
  return out;
}

// Where dollars stop growing: the last session whose mean gain is at least 1 % of the first
// session's gain, and the balance then.
Json Stall(const Json& timeline) {
  double firstGain = timeline.empty() ? 0 : timeline[0].value("dollar", 0.0);
  for (size_t i = 1; i < timeline.size(); ++i) {
    double gain = timeline[i].value("dollar", 0.0) - timeline[i - 1].value("dollar", 0.0);
    if (firstGain > 0 && gain < 0.01 * firstGain)
      return {{"stalled", true}, {"session", i}, {"dollar", timeline[i - 1]["dollar"]}};
  }
  return {{"stalled", false}, {"dollar", timeline.empty() ? Json(nullptr) : timeline.back()["dollar"]}};
}

}  // namespace

bool SimReport::Merge(const std::vector<Partial>& parts, Partial& whole, std::string& error) {
  whole = {};
  std::set<int> seen;
  for (const Partial& part : parts) {
    Json key = part.run;
    key.erase("shard");
    if (whole.run.is_null()) {
      whole.run = key;
    } else if (key != whole.run) {
      error = "the partial results come from different runs (model, seed, players or tables differ)";
      return false;
    }
    for (const Json& p : part.players) {
      if (!seen.insert(p.value("player", -1)).second) {
        error = "player " + std::to_string(p.value("player", -1)) + " is in two partial results";
        return false;
      }
      whole.players.push_back(p);
    }
  }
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
    figures[name] = MeanWithInterval(values);
  }
  Json timeline = Timeline(players);
  // A player whose balls left the stock in a session and never landed: the board stood still.
  int frozen = 0;
  for (const Json& p : players) frozen += p.value("frozenSessions", 0) > 0 ? 1 : 0;
  return {{"run", partial.run},
          {"players", players.size()},
          {"frozenPlayers", frozen},
          {"targets", players.empty() ? Json(nullptr) : players.front().value("targets", Json(nullptr))},
          {"figures", figures},
          {"wheelCells", Shares(players, "wheelCells")},
          {"multipliers", Shares(players, "multipliers")},
          {"boxHits", Shares(players, "boxHits")},
          {"views", Shares(players, "views")},
          {"goals", Goals(players)},
          {"dollarStall", Stall(timeline)},
          {"timeline", timeline}};
}

std::string SimReport::PlayersCsv(const Partial& partial) {
  std::ostringstream csv;
  csv << "player,seed,minutes,ballsSpent,coin,dollar,giftCards,fruits,adsCount";
  for (auto& [name, metric] : Metrics()) csv << "," << name;
  for (const char* goal : kGoals) csv << ",minutesTo_" << goal;
  csv << "\n";
  for (const Json& p : partial.players) {
    csv << p.value("player", 0) << "," << p.value("seed", 0) << "," << p.value("minutes", 0.0) << ","
        << p.value("ballsSpent", 0) << "," << p.value("coin", 0) << "," << p.value("dollar", 0.0) << ","
        << p.value("giftCards", 0) << "," << p.value("fruits", 0) << "," << p.value("adsCount", 0);
    for (auto& [name, metric] : Metrics()) csv << "," << metric(p);
    for (const char* goal : kGoals) {
      auto reached = p.value("reached", Json::object());
      csv << ",";
      if (reached.contains(goal)) csv << reached[goal]["minutes"].get<double>();
    }
    csv << "\n";
  }
  return csv.str();
}

nlohmann::ordered_json SimReport::Diff(const Partial& a, const Partial& b) {
  Json out = Json::object();
  size_t n = std::min(a.players.size(), b.players.size());
  for (auto& [name, metric] : Metrics()) {
    std::vector<double> va, vb, delta;
    for (size_t i = 0; i < n; ++i) {
      va.push_back(metric(a.players[i]));
      vb.push_back(metric(b.players[i]));
      delta.push_back(vb.back() - va.back());  // same seed, same player: a paired difference
    }
    Json d = MeanWithInterval(delta);
    bool beyond = !d["ci95"].is_null() && (d["ci95"][0].get<double>() > 0 || d["ci95"][1].get<double>() < 0);
    out[name] = {{"a", MeanWithInterval(va)}, {"b", MeanWithInterval(vb)}, {"difference", d}, {"beyondNoise", beyond}};
  }
  return out;
}

bool SimReport::WriteJson(const std::filesystem::path& file, const nlohmann::ordered_json& json) {
  return platform::Files::WriteAtomic(file, json.dump(1) + "\n");
}

bool SimReport::ReadPartial(const std::filesystem::path& file, Partial& partial, std::string& error) {
  auto text = platform::Files::ReadText(file);
  if (!text) {
    error = file.string() + ": cannot be read";
    return false;
  }
  auto json = Json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("run") || !json["players"].is_array()) {
    error = file.string() + ": not a partial result (an object with \"run\" and \"players\")";
    return false;
  }
  partial.run = json["run"];
  partial.players.assign(json["players"].begin(), json["players"].end());
  return true;
}
