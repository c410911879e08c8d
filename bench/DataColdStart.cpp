// Cold start of the data layer (decrypt the package, parse the twelve tables, read every record
// file), the cost of one coin assignment with the save of the player's record, and of a frame
// that credits once (the assignment and the record file written at the frame's end).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/QvEventManager.h"
#include "core/QvGameFramework.h"
#include "core/Runtime.h"
#include "data/GameData.h"
#include "platform/engine/Files.h"
#include "platform/engine/Time.h"

namespace {

struct DataFolder {
  DataFolder() {
    std::random_device rd;
    folder = std::filesystem::temp_directory_path() / ("pegdrop-bench-" + std::to_string(rd()));
    QvGame::Runtime::Reset();
    QvGame::BootOptions boot;
    // The remote overrides go to a closed port: the cold start measures local work only.
    boot.settings = {{"tableServerUrl", "http://127.0.0.1:9/"}};
    boot.dataDir = folder;
    if (QvGame::Runtime::Boot(boot) != QvGame::BootResult::Ok) std::abort();
    spdlog::set_level(spdlog::level::err);
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // Ends the downloads a start began, so that runs do not pile them up.
  static void DropDownloads() { QvGame::QvGameFramework::Instance().StopAllCoroutines(); }
  std::filesystem::path folder;
};

void BM_DataColdStart(benchmark::State& state) {
  DataFolder folder;
  {
    GameData first;  // writes the record files
    first.Init();
    platform::Files::Sync();
  }
  DataFolder::DropDownloads();
  for (auto _ : state) {
    GameData data;
    data.Init();
    benchmark::DoNotOptimize(data.profileList.data());
    state.PauseTiming();
    DataFolder::DropDownloads();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DataColdStart)->Unit(benchmark::kMillisecond);

// A started data layer whose player record has the coin listeners the game always has (the
// counter, the release controller).
struct CreditingProfile {
  CreditingProfile() {
    data.Init();
    platform::Files::Sync();  // the first start's files are not part of a frame
    DataFolder::DropDownloads();
    QvGame::QvEventManager::Instance().AddListener(QvGame::QvEventType::COINCHANGED,
                                                   QvGame::QvEventHandler(&listener, [](const QvGame::EventArgs*) {}));
  }
  ~CreditingProfile() { QvGame::QvEventManager::Instance().RemoveAllListener(QvGame::QvEventType::COINCHANGED); }
  Profile& profile() { return data.profileList[0]; }

  DataFolder folder;
  GameData data;
  int listener = 0;
};

void BM_ProfileCoinAssignment(benchmark::State& state) {
  CreditingProfile crediting;
  int coin = 0;
  for (auto _ : state) crediting.profile().SetCoin(++coin);
}
BENCHMARK(BM_ProfileCoinAssignment)->Unit(benchmark::kMicrosecond);

// A frame that credits once: the assignment and the end-of-frame write of the record file, with
// the disk sync it brings once a second of frame time.
void BM_ProfileCoinAssignmentFrame(benchmark::State& state) {
  CreditingProfile crediting;
  int coin = 0;
  for (auto _ : state) {
    crediting.profile().SetCoin(++coin);
    platform::Time::unscaledTime += 1.0 / 60.0;
    platform::Files::Flush();
  }
}
BENCHMARK(BM_ProfileCoinAssignmentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
