// pegdrop-explore: random play on the real game that knows the rules. Seeded sessions run in
// worker processes, several at once; every frame is checked against the invariants; a violation
// is shrunk to a small script that the game replays.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <spdlog/sinks/sink.h>
#include <spdlog/spdlog.h>

#include "Invariants.h"
#include "Jobs.h"
#include "Player.h"
#include "Reproduction.h"
#include "Session.h"
#include "Shrink.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Caps only the default; a --jobs value may go above it.
constexpr int kMaxDefaultJobs = 6;
// Seconds a reproduction runs on past its violation, so that its end does not cut off the frame
// that shows it: a violation at 42.1 s gives an end at 42.6 s.
constexpr double kAfterViolation = 0.5;
constexpr double kReplayTail = 10;

// Screens a session may have: phones from 4:3 to 21:9, a desktop window, a tablet.
constexpr const char* kSizes[] = {"1080x1920", "1080x2400", "1080x2520", "720x1280", "1080x1350", "1920x1080", "1536x2048"};

// Makes a new folder with a unique name, in the memory-backed /dev/shm where there is one, so that
// parallel processes do not share data. mkdtemp writes the final name over the X's in pattern,
// which is why the string must be writable. The result is an empty path on failure, and the caller
// removes the folder.
fs::path ScratchFolder(const std::string& prefix) {
  fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / (prefix + "-XXXXXX")).string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// The start of a seed's session: its screen, adverts and face of the game come from the seed.
Reproduction StartOf(uint32_t seed, double minutes) {
  // The draws below run in a fixed order: screen, fill, display failures, load time, attribution.
  // A new draw in between, or a longer list, gives existing seeds another session; saved
  // reproductions keep theirs because they store the results and not just the seed.
  std::mt19937 random(seed);
  // Picks evenly by position, so a repeated entry is a weight: in fills 100 stands three times out
  // of six and comes up half the time, while 0 comes up one time in six.
  auto pick = [&](auto& list) { return list[std::uniform_int_distribution<size_t>(0, std::size(list) - 1)(random)]; };
  static const int fills[] = {100, 100, 100, 80, 40, 0};
  static const int failures[] = {0, 0, 0, 10, 30};
  static const int loads[] = {300, 1000, 2500};
  Reproduction r;
  r.seed = seed;
  r.size = pick(kSizes);
  r.endSeconds = minutes * 60;
  // Every server is a closed loopback port: no run reaches outside the machine.
  r.settings = {{"timeUrl", "http://127.0.0.1:9/times.php"},
                {"tableServerUrl", "http://127.0.0.1:9/"},
                {"serverUrl", "http://127.0.0.1:9/"},
                {"remoteSettingsUrl", "http://127.0.0.1:9/ads.json"},
                {"attributionUrl", "http://127.0.0.1:9/install"},
                {"testAdsSeed", seed},
                {"testAdsFillPercent", pick(fills)},
                {"testAdsDisplayFailPercent", pick(failures)},
                {"testAdsLoadMs", pick(loads)}};
  if (std::uniform_real_distribution<double>(0, 1)(random) < 0.7)
    r.settings["attributionText"] = {{"network", "QA Promotion"}, {"campaign", "qa-cash-out"}, {"site", "qa-desktop"}};
  else
    r.settings["attributionText"] = "organic";
  return r;
}

Json ViolationJson(const Violation& v) {
  return {{"name", v.name}, {"key", v.Key()}, {"detail", v.detail}, {"seconds", v.seconds}};
}

Json ViolationsJson(const std::vector<Violation>& list) {
  Json all = Json::array();
  for (const auto& v : list) all.push_back(ViolationJson(v));
  return all;
}

// "prize-credited:LotteryView" as a folder name.
std::string FolderName(std::string key) {
  // Worker names the found folders with this and Explore looks them up with it, so both must go
  // through the same mapping.
  std::replace(key.begin(), key.end(), ':', '-');
  return key;
}

// Changes only the sinks attached at the time of the call, so it has to come after Log::Init.
void Quiet() {
  // The checks read every error line; the console shows none of the game's chatter.
  for (auto& sink : spdlog::default_logger()->sinks()) sink->set_level(spdlog::level::off);
}

// worker: one seed's session; writes result.json and, for each check that failed, found-NAME/ with
// the events up to its violation.
int Worker(uint32_t seed, double minutes, const ActionWeights& weights, const fs::path& out) {
  platform::Log::Init();
  Quiet();
  fs::create_directories(out);
  Reproduction start = StartOf(seed, minutes);
  // The player has a generator of its own with the same seed, so its draws do not depend on how
  // many StartOf made.
  Player player(seed, weights);
  fs::path data = ScratchFolder("pegdrop-explore");
  SessionResult result = PlaySession(start, data, &player);
  std::error_code ec;
  fs::remove_all(data, ec);
  Json json = {{"seed", seed}, {"size", start.size}, {"seconds", result.seconds}, {"events", result.events.size()},
               {"actions", player.actions()}, {"violations", ViolationsJson(result.violations)},
               {"viewSeconds", result.viewSeconds}};
  // Each violation gets its own reproduction, cut from the same session. Events after the
  // violation cannot have caused it and are left out: for one at 42.1 s, a tap at 42.0 stays and a
  // tap at 42.3 goes.
  for (const Violation& v : result.violations) {
    Reproduction found = start;
    for (const auto& e : result.events)
      if (e.seconds <= v.seconds) found.events.push_back(e);
    found.endSeconds = v.seconds + kAfterViolation;
    found.expect = v.Key();
    // The part of the key after the colon is the view: "prize-credited:LotteryView" gives
    // LotteryView. A key without a colon leaves reach empty, and Replay then skips its test for
    // the view.
    if (auto colon = found.expect.find(':'); colon != std::string::npos) found.reach = found.expect.substr(colon + 1);
    found.summary = fmt::format("{}: {} (seed {}, {})", v.name, v.detail, seed, start.size);
    found.Save(out / ("found-" + FolderName(v.Key())));
  }
  platform::Files::WriteAtomic(out / "result.json", json.dump(2) + "\n");
  // The exit code only tells whether something was found; Explore takes the details from
  // result.json and treats a missing or unreadable one as a failed worker.
  return result.violations.empty() ? 0 : 1;
}

// replay: the folder's run with the checks. Exit 1 on a violation of the folder's check (of any
// check with any), 3 when the run never showed the view it is about, 0 when it does not show.
int Replay(const fs::path& folder, std::string expect, bool any, const fs::path& resultFile, bool quiet) {
  platform::Log::Init();
  if (quiet) Quiet();
  std::string error;
  auto r = Reproduction::Load(folder, error);
  if (!r) {
    std::cerr << "pegdrop-explore: " << error << "\n";
    return 2;
  }
  // The command line goes before the folder's own check. With --any and no --expect the name stays
  // empty, so PlaySession has nothing to stop at and plays to the end.
  if (expect.empty() && !any) expect = r->expect;
  // A mended game may take a little longer to reach the view the fault was in.
  r->endSeconds += kReplayTail;
  fs::path data = ScratchFolder("pegdrop-replay");
  SessionResult result = PlaySession(*r, data, nullptr, expect);
  std::error_code ec;
  fs::remove_all(data, ec);
  std::optional<Violation> shown;
  // A bare name matches the check in whatever view it failed, a full key only in that one view.
  // The list is in the order seen, so the first match is the earliest.
  for (const Violation& v : result.violations)
    if (any || v.name == expect || v.Key() == expect) {
      shown = v;
      break;
    }
  // "violation" is null when nothing matched; TestCandidates relies on that to tell a candidate
  // that no longer fails.
  if (!resultFile.empty())
    platform::Files::WriteAtomic(resultFile, Json{{"violation", shown ? ViolationJson(*shown) : Json()},
                                                  {"violations", ViolationsJson(result.violations)}}.dump() + "\n");
  if (!quiet) {
    for (const Violation& v : result.violations)
      std::cout << fmt::format("violation {} at {:.2f} s: {}\n", v.name, v.seconds, v.detail);
    // What the run showed: a replay that no longer reaches its view proves nothing.
    std::string views;
    for (const auto& [view, seconds] : result.viewSeconds) views += fmt::format(" {} {:.1f} s,", view, seconds);
    // Every entry ends in a comma, so the last character is cut off; the empty case is tested
    // first because size() - 1 would wrap around.
    std::cout << "views on top:" << (views.empty() ? " none" : views.substr(0, views.size() - 1)) << "\n";
    std::cout << fmt::format("{}: {} in {:.1f} s of play\n", folder.string(),
                             shown ? "shows " + shown->name : "shows no violation" + (expect.empty() ? "" : " of " + expect),
                             result.seconds);
  }
  // A violation decides the exit code before the view is looked at, so 3 is returned only for a
  // run that showed no match.
  if (shown) return 1;
  // Looks at every view that was on the stack, not just those on top, so a view covered by another
  // one still counts as reached.
  if (!r->reach.empty() && !result.viewsShown.contains(r->reach)) {
    if (!quiet)
      std::cerr << fmt::format("pegdrop-explore: {} never showed {}: the replay proves nothing\n", folder.string(), r->reach);
    return 3;
  }
  return 0;
}

// The defaults play seeds 1 to 6 for 10 simulated minutes each, an hour of play in all. Zero jobs
// means choose by the number of cores, and shrinkBudget is in seconds of real time for each
// violation, not of play.
struct RunOptions {
  uint32_t seed = 1;
  int seeds = 6;
  double minutes = 10;
  int jobs = 0;
  std::string out = "explore-out";
  std::vector<std::string> weights;
  bool shrink = true;
  bool shrinkAll = false;
  double shrinkBudget = 600;
};

// Replays candidates in parallel: which still show the violation (the same invariant).
std::vector<bool> TestCandidates(const std::string& self, std::vector<Reproduction>& candidates, const std::string& expect,
                                 int jobs) {
  // Each candidate runs in a child process because the engine can be started only once in a
  // process. The folders are named by index, which ties a result back to its candidate.
  fs::path scratch = ScratchFolder("pegdrop-shrink");
  std::vector<std::vector<std::string>> commands;
  for (size_t i = 0; i < candidates.size(); ++i) {
    fs::path folder = scratch / std::to_string(i);
    candidates[i].Save(folder);
    commands.push_back({self, "replay", folder.string(), "--expect", expect, "--quiet", "--result",
                        (folder / "result.json").string()});
  }
  std::vector<int> codes = RunAll(commands, jobs);
  // Shrink reads this by candidate index, so it keeps one entry per candidate; one whose replay
  // broke or left no result stays false, as if it no longer failed.
  std::vector<bool> fails(candidates.size(), false);
  for (size_t i = 0; i < candidates.size(); ++i) {
    auto text = platform::Files::ReadText(scratch / std::to_string(i) / "result.json");
    Json json = text ? Json::parse(*text, nullptr, false) : Json();
    // The object test has to come before the lookup, since indexing a JSON value that is neither
    // an object nor null with a string throws.
    if (codes[i] < 0 || !json.is_object() || !json["violation"].is_object()) continue;
    // Replay also accepts a bare check name. The exact key is required here so that shrinking does
    // not drift to the same check failing in another view.
    if (json["violation"].value("key", "") != expect) continue;
    fails[i] = true;
    // Moves the end to just after the violation, and Shrink carries that on when it takes the
    // candidate. A run that was to end at 300 s but fails at 12 s now ends at 12.5 s, which leaves
    // less play for later replays.
    candidates[i].endSeconds = json["violation"].value("seconds", 0.0) + kAfterViolation;
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return fails;
}

int Explore(const std::string& self, const RunOptions& o) {
  // Parsed here only to refuse a bad option before any worker starts; the workers get the option
  // strings and parse them again.
  ActionWeights weights = DefaultWeights();
  for (const auto& w : o.weights) {
    std::string error;
    if (!SetWeight(weights, w, error)) {
      std::cerr << "pegdrop-explore: " << error << "\n";
      return 2;
    }
  }
  // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept: 16
  // cores give 6 jobs, 4 give 4, unknown gives 1.
  int jobs = o.jobs > 0 ? o.jobs : std::min<int>(kMaxDefaultJobs, std::max(1u, std::thread::hardware_concurrency()));
  fs::path out = o.out;
  fs::create_directories(out);
  std::vector<std::vector<std::string>> commands;
  for (int i = 0; i < o.seeds; ++i) {
    // The loop that reads the results works out the same seed and folder name from i; the two must
    // stay alike.
    uint32_t seed = o.seed + static_cast<uint32_t>(i);
    std::vector<std::string> c = {self, "worker", "--seed", std::to_string(seed), "--minutes", fmt::format("{}", o.minutes),
                                  "--out", (out / fmt::format("seed-{}", seed)).string()};
    for (const auto& w : o.weights) c.insert(c.end(), {"--weight", w});
    commands.push_back(std::move(c));
  }
  auto started = std::chrono::steady_clock::now();
  // Results are read only after the whole batch has ended, and codes are taken in the order of the
  // commands, so codes[i] belongs to seed o.seed + i.
  std::vector<int> codes = RunAll(commands, jobs);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  double played = 0;
  int failed = 0, broken = 0;
  std::map<std::string, uint32_t> firstByName;
  std::vector<std::pair<uint32_t, std::string>> found;
  for (int i = 0; i < o.seeds; ++i) {
    uint32_t seed = o.seed + static_cast<uint32_t>(i);
    fs::path folder = out / fmt::format("seed-{}", seed);
    auto text = platform::Files::ReadText(folder / "result.json");
    Json json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object()) {
      std::cout << fmt::format("seed {}: the worker failed (exit {})\n", seed, codes[static_cast<size_t>(i)]);
      ++broken;
      continue;
    }
    played += json.value("seconds", 0.0);
    // Counts sessions, not violations: a seed with three of them adds one.
    if (!json["violations"].empty()) ++failed;
    for (const Json& v : json["violations"]) {
      std::string name = v.value("key", "");
      std::cout << fmt::format("seed {} ({}): {} at {:.1f} s: {}\n", seed, json.value("size", ""), name,
                               v.value("seconds", 0.0), v.value("detail", ""));
      // try_emplace succeeds only the first time a key appears. If seeds 2 and 5 both show the
      // same key, only seed 2's is shrunk, unless --shrink-all is given. The key holds the view as
      // well, so one check failing in two views is shrunk twice.
      if (firstByName.try_emplace(name, seed).second || o.shrinkAll) found.emplace_back(seed, name);
    }
  }
  std::cout << fmt::format("{} seeds, {:.1f} simulated minutes in {:.1f} s with {} workers: {} with a violation\n",
                           o.seeds, played / 60, wall, jobs, failed);
  // Without shrinking the loop runs over an empty list of the same type, and the found folders
  // stay as the workers wrote them.
  for (const auto& [seed, name] : o.shrink ? found : decltype(found){}) {
    fs::path folder = out / fmt::format("seed-{}", seed);
    std::string error;
    auto failing = Reproduction::Load(folder / ("found-" + FolderName(name)), error);
    if (!failing) {
      std::cout << error << "\n";
      continue;
    }
    auto shrinkStart = std::chrono::steady_clock::now();
    ShrinkStats stats;
    // Shrink knows nothing of processes or files; it hands over batches of candidates, and this
    // call replays them and moves the ends of those that still fail.
    Reproduction shrunk = Shrink(*failing, [&](std::vector<Reproduction>& c) { return TestCandidates(self, c, name, jobs); },
                                 o.shrinkBudget, stats);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - shrinkStart).count();
    // Built from the summary of the violation as found, so the seed and screen stay in the text
    // ahead of the shrinking figures.
    shrunk.summary = failing->summary + fmt::format("; shrunk from {} to {} events in {:.0f} s", stats.eventsBefore,
                                                    stats.eventsAfter, took);
    fs::path to = folder / ("shrunk-" + FolderName(name));
    shrunk.Save(to);
    std::cout << fmt::format("seed {}: {} shrunk from {} to {} events ({:.1f} s of play) in {:.1f} s, {} replays: {}\n",
                             seed, name, stats.eventsBefore, stats.eventsAfter, shrunk.endSeconds, took, stats.replays,
                             to.string());
  }
  // A broken worker outranks a violation, because the results are then incomplete: 2 for broken, 1
  // for violations, 0 for none.
  if (broken > 0) return 2;
  return failed > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"pegdrop-explore: seeded random play on the real game, checked against its rules"};
  cli.set_version_flag("--version", std::string("pegdrop-explore ") + PEGDROP_VERSION);
  RunOptions o;
  cli.add_option("--seed", o.seed, "first seed");
  cli.add_option("--seeds", o.seeds, "sessions, one seed each")->check(CLI::PositiveNumber);
  cli.add_option("--minutes", o.minutes, "simulated minutes per session")->check(CLI::PositiveNumber);
  cli.add_option("--jobs", o.jobs, "worker processes at once (default: the cores, at most 6)");
  cli.add_option("--out", o.out, "folder for the results and reproductions");
  cli.add_option("--weight", o.weights, "NAME=WEIGHT of an action (wait, board, button, back, focus, watch, close, restart, reload, clock, zone)");
  // The leading "!" makes this a negative flag: giving --no-shrink sets o.shrink to false.
  cli.add_flag("!--no-shrink", o.shrink, "keep the violations as found");
  cli.add_flag("--shrink-all", o.shrinkAll, "shrink every violation, not only the first of each invariant");
  cli.add_option("--shrink-seconds", o.shrinkBudget, "time allowed for shrinking one violation")->capture_default_str();
  bool list = false;
  cli.add_flag("--list", list, "print the invariants and exit");

  // The subcommands have variables of their own, so their --seed and --minutes do not mix with the
  // explorer's options of the same name.
  uint32_t workerSeed = 1;
  double workerMinutes = 10;
  std::string workerOut;
  std::vector<std::string> workerWeights;
  auto* workerCmd = cli.add_subcommand("worker", "play one seed (used by the explorer itself)");
  workerCmd->add_option("--seed", workerSeed)->required();
  workerCmd->add_option("--minutes", workerMinutes)->required();
  workerCmd->add_option("--out", workerOut)->required();
  workerCmd->add_option("--weight", workerWeights);

  std::string replayFolder, expect, resultFile;
  bool quiet = false, any = false;
  auto* replayCmd = cli.add_subcommand("replay", "play a reproduction folder again with the checks; exit 1 on a violation");
  replayCmd->add_option("folder", replayFolder, "folder with script and settings.json")->required()->check(CLI::ExistingDirectory);
  replayCmd->add_option("--expect", expect, "the invariant to look for (default: the folder's)");
  replayCmd->add_flag("--any", any, "look for a violation of any invariant");
  replayCmd->add_option("--result", resultFile, "write the violation as JSON to this file");
  replayCmd->add_flag("--quiet", quiet, "print nothing");
  // This macro returns from main on a parse error and also after --help or --version, so the code
  // below sees only a complete set of options.
  CLI11_PARSE(cli, argc, argv);

  if (list) {
    for (const auto& check : AllInvariants()) std::cout << check->name() << ": " << check->explanation() << "\n";
    return 0;
  }
  // The explorer starts itself again for its workers and replays. The resolved path of the running
  // program works whatever the current folder is and however the program was called.
  std::string self = fs::canonical("/proc/self/exe").string();
  if (*workerCmd) {
    ActionWeights weights = DefaultWeights();
    for (const auto& w : workerWeights) {
      std::string error;
      // No message here: the explorer has already checked the same strings and reported a bad one.
      if (!SetWeight(weights, w, error)) return 2;
    }
    return Worker(workerSeed, workerMinutes, weights, workerOut);
  }
  if (*replayCmd) return Replay(replayFolder, expect, any, resultFile, quiet);
  return Explore(self, o);
}
