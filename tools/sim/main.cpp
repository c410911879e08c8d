// pegdrop-sim: the economy simulator. Plays many players on the real game, headless, one worker
// process per player (the engine is one per process), as many at once as there are cores, and
// writes what they earned, when they reached each cash-out goal, and charts of it.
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
#include "SimProgress.h"
#include "SimReport.h"
#include "platform/engine/Application.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Files.h"
#include "platform/engine/InstallLayout.h"

// Handed to posix_spawn so that the workers inherit this process's environment.
extern char** environ;

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kProgram = "pegdrop-sim";
// The game's own exit codes, so that scripts tell the same failures apart.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = platform::kBadInputExitCode;
constexpr int kExitCannotStart = 3;  // the tables cannot be read: no player could play

// Bounds of the command line: beyond them a run would only exhaust the machine.
constexpr int kMostPlayers = 10'000'000;
constexpr int kMostJobs = 1024;
constexpr size_t kModelFileBytes = 1 << 20;

struct RunOptions {
  int players = 100;
  int days = 0;  // 0: the preset's
  std::string preset = "casual";
  std::string modelFile;
  uint32_t seed = 1;
  std::string out = "sim-out";
  std::string shard;  // "K/N"
  int jobs = 0;       // 0: the cores
  std::string assets;
  double ecpm = 0;  // advert revenue per thousand adverts, in dollars
};

struct Shard {
  int index = 1, count = 1;
};

// A player's seed from the run's: the same player plays the same game in every run of the seed.
uint32_t PlayerSeed(uint32_t runSeed, int index) { return runSeed * 1000003u + static_cast<uint32_t>(index) * 7919u + 1; }

int Refuse(const std::string& what) {
  std::cerr << kProgram << ": " << what << "\n";
  return kExitBadInput;
}

fs::path ScratchFolder() {
  // In memory where the machine has it: the players' record files need no disk.
  fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  // mkdtemp writes the chosen name over the six X's in place, so the pattern must be a writable
  // string, and that same string is then the path. A failure is reported as an empty path.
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
    auto text = platform::Files::ReadRegularFile(o.modelFile, kModelFileBytes, error);
    if (!text) return std::nullopt;
    auto json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
      error = o.modelFile + ": not JSON";
      return std::nullopt;
    }
    model = model->Apply(json, error);
    if (!model) {
      error = o.modelFile + ": " + error;
      return std::nullopt;
    }
  }
  if (o.days > 0) model->days = o.days;
  return model;
}

std::optional<Shard> ShardOf(const std::string& text) {
  Shard s;
  char end = 0;
  if (text.empty()) return s;
  if (std::sscanf(text.c_str(), "%d/%d%c", &s.index, &s.count, &end) != 2 || s.count < 1 || s.index < 1 ||
      s.index > s.count)
    return std::nullopt;
  return s;
}

// A folder for the results, refused before any player plays when it cannot be one.
bool OutFolder(const fs::path& out, std::string& error) {
  std::error_code ec;
  if (fs::exists(out, ec) && !fs::is_directory(out, ec)) {
    error = "--out " + out.string() + " is a file; give a folder for the results";
    return false;
  }
  fs::create_directories(out, ec);
  if (ec) {
    error = "--out " + out.string() + ": " + ec.message();
    return false;
  }
  return true;
}

double ChildrenCpuSeconds() {
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  return children.ru_utime.tv_sec + children.ru_stime.tv_sec +
         (children.ru_utime.tv_usec + children.ru_stime.tv_usec) / 1e6;
}

// Runs the players of this shard in worker processes, at most jobs at once: kExitOk, kExitFailed
// when a worker failed, kExitCannotStart when the game cannot start at all.
int RunPlayers(const std::string& self, const RunOptions& o, const Shard& shard, const PlayerModel& model,
               SimReport::Partial& partial) {
  fs::path scratch = ScratchFolder();
  if (scratch.empty()) {
    std::cerr << kProgram << ": no scratch folder for the players' data\n";
    return kExitFailed;
  }
  std::vector<int> players;
  for (int i = shard.index - 1; i < o.players; i += shard.count) players.push_back(i);
  int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  jobs = std::max(1, std::min<int>(jobs, static_cast<int>(players.size())));
  std::map<pid_t, int> running;
  size_t next = 0, done = 0;
  double cpuBefore = ChildrenCpuSeconds();
  auto started = std::chrono::steady_clock::now();
  bool ok = true, cannotStart = false;
  std::string modelJson = model.ToJson().dump();
  SimProgress progress(std::cerr, players.size());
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
        std::cerr << kProgram << ": cannot start a worker for player " << index << "\n";
        ok = false;
        continue;
      }
      running[pid] = index;
    }
    int status = 0;
    pid_t ended = wait(&status);
    if (ended <= 0) break;
    int index = running[ended];
    running.erase(ended);
    progress.Done(++done);
    // A player's data folder is of no use once the worker has written its result (the worker keeps
    // its record files in memory; what is left is the folder the game makes and checks at boot).
    std::error_code ec;
    fs::remove_all(scratch / ("player" + std::to_string(index)), ec);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kExitCannotStart) {
      // Every player would fail the same way: the run stops with the game's answer.
      cannotStart = true;
      next = players.size();
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::cerr << kProgram << ": player " << index << ": the worker failed (status " << status << ")\n";
      ok = false;
    }
  }
  progress.Finish();
  if (cannotStart) {
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return kExitCannotStart;
  }
  for (int index : players) {
    auto text = platform::Files::ReadText(scratch / ("player" + std::to_string(index) + ".json"));
    auto json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object()) {
      std::cerr << kProgram << ": player " << index << ": no result\n";
      ok = false;
      continue;
    }
    partial.players.push_back(json);
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  // The speed of this run, kept out of the results so that they repeat byte for byte. The
  // children's time is counted since this run began: a diff runs twice in one process.
  double cpu = ChildrenCpuSeconds() - cpuBefore;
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
                 {"tables", o.assets.empty() ? "shipped" : o.assets},
                 {"tablesDigest", SimReport::TablesDigest(o.assets)},
                 {"program", std::string(kProgram) + " " + PEGDROP_VERSION},
                 {"ecpm", o.ecpm}};
  if (shard.count > 1 || !o.shard.empty()) partial.run["shard"] = {{"index", shard.index}, {"count", shard.count}};
  return ok ? kExitOk : kExitFailed;
}

bool WriteText(const fs::path& file, const std::string& text) {
  std::string error;
  if (platform::Files::WriteFileNow(file, text, error)) return true;
  std::cerr << kProgram << ": not written: " << error << "\n";
  return false;
}

// The report folder: report.json, players.csv, partial.json, and the charts and report.html.
bool WriteReport(const fs::path& out, const SimReport::Partial& partial) {
  Json partialJson = {{"run", partial.run}, {"players", partial.players}};
  bool ok = WriteText(out / "partial.json", partialJson.dump(1) + "\n") &&
            WriteText(out / "report.json", SimReport::Aggregate(partial).dump(1) + "\n") &&
            WriteText(out / "players.csv", SimReport::PlayersCsv(partial));
  if (!ok) return false;
  // The system's Python, where Debian's matplotlib is, before any other on the PATH.
  std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  std::string charts = python + " " + (platform::InstallLayout::SimScripts() / "report.py").string() + " " + (out / "report.json").string();
  if (std::system(charts.c_str()) != 0)
    std::cerr << kProgram << ": the charts and report.html were not made (python3 with matplotlib is needed); the JSON and CSV are\n";
  std::cout << "report in " << out.string() << "\n";
  return true;
}

// A table folder (source tables) or a package file as an asset folder the game searches first.
bool AssetsFor(const fs::path& tables, const fs::path& folder, std::string& error) {
  fs::path package = folder / "GameData/TableData/gamedata";
  std::error_code ec;
  fs::create_directories(package.parent_path(), ec);
  if (fs::is_regular_file(tables)) {
    fs::copy_file(tables, package, fs::copy_options::overwrite_existing, ec);
    if (ec) error = tables.string() + ": " + ec.message();
    return !ec;
  }
  std::string pack = platform::InstallLayout::Program("pegdrop-tables").string() + " pack " + tables.string() + " " + package.string();
  if (std::system(pack.c_str()) != 0) {
    error = tables.string() + ": the tables do not pack (see the table tool's messages)";
    return false;
  }
  return true;
}

void AddRunOptions(CLI::App& app, RunOptions& o) {
  app.add_option("--players", o.players, "players to simulate")->check(CLI::Range(1, kMostPlayers));
  app.add_option("--days", o.days, "days of play (default: the preset's)")->check(CLI::Range(0, 3650));
  app.add_option("--preset", o.preset, "player model: no-adverts, casual, engaged")->capture_default_str();
  app.add_option("--model", o.modelFile, "JSON file of player model options over the preset");
  app.add_option("--seed", o.seed, "seed of the run");
  app.add_option("--jobs", o.jobs, "worker processes at once (default: the cores)")->check(CLI::Range(1, kMostJobs));
  app.add_option("--ecpm", o.ecpm, "advert revenue per thousand adverts, in dollars")->check(CLI::Range(0.0, 1e6));
}

int Merge(const std::vector<std::string>& partials, const fs::path& into) {
  std::vector<SimReport::Partial> parts;
  for (const std::string& p : partials) {
    SimReport::Partial part;
    std::string error;
    std::error_code ec;
    fs::path file = fs::is_directory(p, ec) ? fs::path(p) / "partial.json" : fs::path(p);
    if (!SimReport::ReadPartial(file, part, error)) return Refuse(error);
    parts.push_back(std::move(part));
  }
  SimReport::Partial whole;
  std::string error;
  if (!SimReport::Merge(parts, partials, whole, error)) return Refuse(error);
  if (!OutFolder(into, error)) return Refuse(error);
  return WriteReport(into, whole) ? kExitOk : kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"pegdrop-sim: simulated players on the real game, and what they earn", kProgram};
  cli.set_version_flag("--version", std::string(kProgram) + " " + PEGDROP_VERSION);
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
  if (auto stop = platform::ParseCommandLine(cli, argc, argv)) return *stop;

  std::string self = fs::canonical("/proc/self/exe").string();
  if (*workerCmd) {
    std::string error;
    auto model = PlayerModel().Apply(Json::parse(modelJson, nullptr, false), error);
    if (!model) return Refuse("worker --model: " + error);
    worker.model = *model;
    worker.assets = assets;
    fs::create_directories(worker.dataDir / "json");
    auto played = PlaySimulatedPlayer(worker);
    if (!played) {
      std::cerr << kProgram << ": player " << worker.index << ": the game cannot start: " << platform::Application::failure
                << "\n";
      return kExitCannotStart;
    }
    return WriteText(result, played->dump(1) + "\n") ? kExitOk : kExitFailed;
  }
  if (*mergeCmd) return Merge(partials, mergeOut);
  std::string error;
  auto model = ModelOf(o, error);
  if (!model) return Refuse(error);
  auto shard = ShardOf(o.shard);
  if (!shard) return Refuse("--shard wants K/N with 1 <= K <= N, not \"" + o.shard + "\"");
  if (!OutFolder(o.out, error)) return Refuse(error);
  if (*diffCmd) {
    fs::path scratch = ScratchFolder();
    SimReport::Partial a, b;
    RunOptions oa = o, ob = o;
    oa.assets = (scratch / "a").string();
    ob.assets = (scratch / "b").string();
    if (!AssetsFor(tablesA, oa.assets, error) || !AssetsFor(tablesB, ob.assets, error)) return Refuse(error);
    int played = RunPlayers(self, oa, *shard, *model, a);
    if (played == kExitOk) played = RunPlayers(self, ob, *shard, *model, b);
    std::error_code ec;
    fs::remove_all(scratch, ec);
    if (played != kExitOk) return played;
    Json diff = SimReport::Diff(a, b);
    diff["a"]["tables"] = tablesA;
    diff["b"]["tables"] = tablesB;
    bool ok = WriteText(fs::path(o.out) / "diff.json", diff.dump(1) + "\n") &&
              WriteText(fs::path(o.out) / "diff.html", SimReport::DiffHtml(diff));
    for (auto& [name, figure] : diff["figures"].items())
      std::cout << name << ": " << figure["a"]["mean"] << " -> " << figure["b"]["mean"] << " (difference "
                << figure["difference"]["mean"] << ", 95 % " << figure["difference"]["ci95"] << ")"
                << (figure["beyondNoise"].get<bool>() ? " beyond the noise" : "") << "\n";
    std::cout << "diff in " << o.out << "/diff.html\n";
    return ok ? kExitOk : kExitFailed;
  }
  SimReport::Partial partial;
  int played = RunPlayers(self, o, *shard, *model, partial);
  if (played == kExitBadInput || played == kExitCannotStart) return played;
  bool ok = played == kExitOk;
  if (!o.shard.empty()) {
    ok = WriteText(fs::path(o.out) / "partial.json", Json{{"run", partial.run}, {"players", partial.players}}.dump(1) + "\n") && ok;
    std::cout << "partial result in " << o.out << "/partial.json\n";
    return ok ? kExitOk : kExitFailed;
  }
  return WriteReport(o.out, partial) && ok ? kExitOk : kExitFailed;
}
