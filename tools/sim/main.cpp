// pegdrop-sim: the economy simulator. Plays many players on the real game, headless, one worker
// process per player (the engine is one per process), as many at once as there are cores, and
// writes what they earned, when they reached each cash-out goal, and charts of it.
#include <CLI/CLI.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>

#include "PlayerModel.h"
#include "SimPlayer.h"
#include "SimReport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/InstallLayout.h"

extern char** environ;

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The game's own exit codes, so that scripts tell the same failures apart.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;
constexpr int kExitCannotStart = 3;  // the tables cannot be read: no player could play

struct RunOptions {
  int players = 100;
  int days = 0;  // 0: the preset's
  std::string preset = "casual";
  std::string modelFile;
  uint32_t seed = 1;
  std::string out = "sim-out";
  std::string shard;  // "K/N"
  int jobs = 0;
  std::string assets;
};

// A player's seed from the run's: the same player plays the same game in every run of the seed.
uint32_t PlayerSeed(uint32_t runSeed, int index) { return runSeed * 1000003u + static_cast<uint32_t>(index) * 7919u + 1; }

fs::path ScratchFolder() {
  // In memory where the machine has it: the players' record files need no disk.
  fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "pegdrop-sim-XXXXXX").string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

std::optional<PlayerModel> ModelOf(const RunOptions& o, std::string& error) {
  auto model = PlayerModel::Preset(o.preset);
  if (!model) {
    error = "unknown preset \"" + o.preset + "\"";
    return std::nullopt;
  }
  if (!o.modelFile.empty()) {
    auto text = platform::Files::ReadText(o.modelFile);
    auto json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object()) {
      error = o.modelFile + ": not a JSON object of player model options";
      return std::nullopt;
    }
    Json merged = model->ToJson();
    merged.update(json);
    model = PlayerModel::FromJson(merged);
  }
  if (o.days > 0) model->days = o.days;
  return model;
}

// Runs the players of this shard in worker processes, at most jobs at once: kExitOk, kExitFailed
// when a worker failed, kExitCannotStart when the game cannot start at all.
int RunPlayers(const std::string& self, const RunOptions& o, const PlayerModel& model, SimReport::Partial& partial) {
  int shardIndex = 0, shardCount = 1;
  if (!o.shard.empty() && (std::sscanf(o.shard.c_str(), "%d/%d", &shardIndex, &shardCount) != 2 || shardCount < 1 ||
                           shardIndex < 1 || shardIndex > shardCount)) {
    std::cerr << "--shard wants K/N with 1 <= K <= N, not \"" << o.shard << "\"\n";
    return kExitBadInput;
  }
  if (o.shard.empty()) shardIndex = 1;
  fs::path scratch = ScratchFolder();
  if (scratch.empty()) {
    std::cerr << "no scratch folder for the players' data\n";
    return kExitFailed;
  }
  std::vector<int> players;
  for (int i = 0; i < o.players; ++i)
    if (i % shardCount == shardIndex - 1) players.push_back(i);
  int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::map<pid_t, int> running;
  size_t next = 0;
  auto started = std::chrono::steady_clock::now();
  bool ok = true, cannotStart = false;
  std::string modelJson = model.ToJson().dump();
  while (next < players.size() || !running.empty()) {
    while (next < players.size() && static_cast<int>(running.size()) < jobs) {
      int index = players[next++];
      std::vector<std::string> args = {self,       "worker", "--index", std::to_string(index),
                                       "--seed",   std::to_string(PlayerSeed(o.seed, index)),
                                       "--model",  modelJson,
                                       "--data",   (scratch / ("player" + std::to_string(index))).string(),
                                       "--result", (scratch / ("player" + std::to_string(index) + ".json")).string()};
      if (!o.assets.empty()) args.insert(args.end(), {"--assets", o.assets});
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      pid_t pid = 0;
      if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::cerr << "cannot start a worker for player " << index << "\n";
        ok = false;
        continue;
      }
      running[pid] = index;
    }
    int status = 0;
    pid_t done = wait(&status);
    if (done <= 0) break;
    int index = running[done];
    running.erase(done);
    // A player's data folder is of no use once the worker has written its result (the worker keeps
    // its record files in memory; what is left is the folder the game makes and checks at boot).
    std::error_code ec;
    fs::remove_all(scratch / ("player" + std::to_string(index)), ec);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kExitCannotStart) {
      // Every player would fail the same way: the run stops with the game's answer.
      cannotStart = true;
      next = players.size();
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::cerr << "player " << index << ": the worker failed (status " << status << ")\n";
      ok = false;
    }
  }
  if (cannotStart) {
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return kExitCannotStart;
  }
  for (int index : players) {
    auto text = platform::Files::ReadText(scratch / ("player" + std::to_string(index) + ".json"));
    auto json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object()) {
      std::cerr << "player " << index << ": no result\n";
      ok = false;
      continue;
    }
    partial.players.push_back(json);
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  // The speed of this run, kept out of the results so that they repeat byte for byte.
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  double cpu = children.ru_utime.tv_sec + children.ru_stime.tv_sec +
               (children.ru_utime.tv_usec + children.ru_stime.tv_usec) / 1e6;
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Drops are the balls that fell through the board into a box, the players' own and the game's
  // (prize showers, free balls) alike: what the board frame costs scale with.
  double spent = 0, drops = 0;
  for (const Json& p : partial.players) {
    spent += p.value("ballsSpent", 0.0);
    const Json hitsByBox = p.value("boxHits", Json::object());
    for (auto& [box, hits] : hitsByBox.items()) drops += hits.get<double>();
  }
  std::cerr << players.size() << " players in " << wall << " s with " << jobs << " workers: " << spent
            << " balls spent, " << drops << " balls landed, " << (cpu > 0 ? drops / (cpu / 60) : 0)
            << " drops per CPU-minute\n";
  partial.run = {{"model", model.ToJson()},
                 {"seed", o.seed},
                 {"players", o.players},
                 {"tables", o.assets.empty() ? "shipped" : o.assets}};
  if (!o.shard.empty()) partial.run["shard"] = o.shard;
  return ok ? kExitOk : kExitFailed;
}

// The report folder: report.json, players.csv, partial.json, and the charts and report.html.
bool WriteReport(const fs::path& out, const SimReport::Partial& partial) {
  fs::create_directories(out);
  Json partialJson = {{"run", partial.run}, {"players", partial.players}};
  bool ok = SimReport::WriteJson(out / "partial.json", partialJson) &&
            SimReport::WriteJson(out / "report.json", SimReport::Aggregate(partial)) &&
            platform::Files::WriteAtomic(out / "players.csv", SimReport::PlayersCsv(partial));
  if (!ok) return false;
  // The system's Python, where Debian's matplotlib is, before any other on the PATH.
  std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  std::string charts = python + " " + (platform::InstallLayout::SimScripts() / "report.py").string() + " " + (out / "report.json").string();
  if (std::system(charts.c_str()) != 0)
    std::cerr << "the charts and report.html were not made (python3 with matplotlib is needed); the JSON and CSV are\n";
  std::cout << "report in " << out.string() << "\n";
  return true;
}

// A table folder (source tables) or a package file as an asset folder the game searches first.
bool AssetsFor(const fs::path& tables, const fs::path& folder, std::string& error) {
  fs::path package = folder / "GameData/TableData/gamedata";
  fs::create_directories(package.parent_path());
  if (fs::is_regular_file(tables)) {
    fs::copy_file(tables, package, fs::copy_options::overwrite_existing);
    return true;
  }
  std::string pack = platform::InstallLayout::Program("pegdrop-tables").string() + " pack " + tables.string() + " " + package.string();
  if (std::system(pack.c_str()) != 0) {
    error = tables.string() + ": the tables do not pack (see the table tool's messages)";
    return false;
  }
  return true;
}

void AddRunOptions(CLI::App& app, RunOptions& o) {
  app.add_option("--players", o.players, "players to simulate")->check(CLI::PositiveNumber);
  app.add_option("--days", o.days, "days of play (default: the preset's)")->check(CLI::NonNegativeNumber);
  app.add_option("--preset", o.preset, "player model: no-adverts, casual, engaged")->capture_default_str();
  app.add_option("--model", o.modelFile, "JSON file of player model options over the preset");
  app.add_option("--seed", o.seed, "seed of the run");
  app.add_option("--jobs", o.jobs, "worker processes at once (default: the cores)");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"pegdrop-sim: simulated players on the real game, and what they earn"};
  cli.set_version_flag("--version", std::string("pegdrop-sim ") + PEGDROP_VERSION);
  cli.fallthrough();
  RunOptions o;
  AddRunOptions(cli, o);
  cli.add_option("--out", o.out, "report folder");
  cli.add_option("--shard", o.shard, "run only slice K of N of the players and write a partial result");
  cli.add_option("--assets", o.assets, "asset folder searched first (another table package)");

  SimPlayerSetup worker;
  std::string modelJson, result, assets;
  auto* workerCmd = cli.add_subcommand("worker", "play one player (used by the simulator itself)");
  workerCmd->add_option("--index", worker.index)->required();
  workerCmd->add_option("--seed", worker.seed)->required();
  workerCmd->add_option("--model", modelJson)->required();
  workerCmd->add_option("--data", worker.dataDir)->required();
  workerCmd->add_option("--result", result)->required();
  workerCmd->add_option("--assets", assets);

  std::vector<std::string> partials;
  std::string mergeOut;
  auto* mergeCmd = cli.add_subcommand("merge", "combine the partial results of the shards of one run");
  mergeCmd->add_option("partials", partials, "partial.json files (or report folders)")->required();
  mergeCmd->add_option("--into", mergeOut, "report folder to write")->required();

  std::string tablesA, tablesB;
  auto* diffCmd = cli.add_subcommand("diff", "the same players on two sets of tables, side by side");
  diffCmd->add_option("a", tablesA, "table folder or package")->required()->check(CLI::ExistingPath);
  diffCmd->add_option("b", tablesB, "table folder or package")->required()->check(CLI::ExistingPath);
  CLI11_PARSE(cli, argc, argv);

  std::string self = fs::canonical("/proc/self/exe").string();
  if (*workerCmd) {
    auto json = Json::parse(modelJson, nullptr, false);
    if (!json.is_object()) return 2;
    worker.model = PlayerModel::FromJson(json);
    worker.assets = assets;
    fs::create_directories(worker.dataDir / "json");
    auto played = PlaySimulatedPlayer(worker);
    if (!played) {
      std::cerr << "pegdrop-sim: player " << worker.index << ": the game cannot start: " << platform::Application::failure << "\n";
      return kExitCannotStart;
    }
    return SimReport::WriteJson(result, *played) ? 0 : 1;
  }
  if (*mergeCmd) {
    std::vector<SimReport::Partial> parts;
    for (const std::string& p : partials) {
      SimReport::Partial part;
      std::string error;
      fs::path file = fs::is_directory(p) ? fs::path(p) / "partial.json" : fs::path(p);
      if (!SimReport::ReadPartial(file, part, error)) {
        std::cerr << error << "\n";
        return 2;
      }
      parts.push_back(std::move(part));
    }
    SimReport::Partial whole;
    std::string error;
    if (!SimReport::Merge(parts, whole, error)) {
      std::cerr << error << "\n";
      return 2;
    }
    return WriteReport(mergeOut, whole) ? 0 : 1;
  }
  std::string error;
  auto model = ModelOf(o, error);
  if (!model) {
    std::cerr << error << "\n";
    return 2;
  }
  if (*diffCmd) {
    fs::path scratch = ScratchFolder();
    SimReport::Partial a, b;
    RunOptions oa = o, ob = o;
    oa.assets = (scratch / "a").string();
    ob.assets = (scratch / "b").string();
    bool ok = AssetsFor(tablesA, oa.assets, error) && AssetsFor(tablesB, ob.assets, error);
    if (!ok) {
      std::cerr << error << "\n";
      return 2;
    }
    int played = RunPlayers(self, oa, *model, a);
    if (played == kExitOk) played = RunPlayers(self, ob, *model, b);
    if (played != kExitOk) return played;
    fs::create_directories(o.out);
    Json diff = {{"a", tablesA}, {"b", tablesB}, {"players", o.players}, {"figures", SimReport::Diff(a, b)}};
    SimReport::WriteJson(fs::path(o.out) / "diff.json", diff);
    for (auto& [name, figure] : diff["figures"].items())
      std::cout << name << ": " << figure["a"]["mean"] << " -> " << figure["b"]["mean"] << " (difference "
                << figure["difference"]["mean"] << ", 95 % " << figure["difference"]["ci95"] << ")"
                << (figure["beyondNoise"].get<bool>() ? " beyond the noise" : "") << "\n";
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return kExitOk;
  }
  SimReport::Partial partial;
  int played = RunPlayers(self, o, *model, partial);
  if (played == kExitBadInput || played == kExitCannotStart) return played;
  bool ok = played == kExitOk;
  if (!o.shard.empty()) {
    fs::create_directories(o.out);
    ok = SimReport::WriteJson(fs::path(o.out) / "partial.json", {{"run", partial.run}, {"players", partial.players}}) && ok;
    std::cout << "partial result in " << o.out << "/partial.json\n";
    return ok ? 0 : 1;
  }
  return WriteReport(o.out, partial) && ok ? 0 : 1;
}
