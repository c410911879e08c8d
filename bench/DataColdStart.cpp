// Cold start of the data layer (decrypt the package, parse the twelve tables, read every record
// file) and the cost of one coin assignment with the save of the player's record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/QvEventManager.h"
#include "core/QvGameFramework.h"
#include "core/Runtime.h"
#include "data/GameData.h"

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

void BM_ProfileCoinAssignment(benchmark::State& state) {
  DataFolder folder;
  GameData data;
  data.Init();
  DataFolder::DropDownloads();
  // The game always has coin listeners (the counter, the release controller).
  int listener = 0;
  QvGame::QvEventManager::Instance().AddListener(QvGame::QvEventType::COINCHANGED,
                                                 QvGame::QvEventHandler(&listener, [](const QvGame::EventArgs*) {}));
  Profile& profile = data.profileList[0];
  int coin = 0;
  for (auto _ : state) profile.SetCoin(++coin);
  QvGame::QvEventManager::Instance().RemoveAllListener(QvGame::QvEventType::COINCHANGED);
}
BENCHMARK(BM_ProfileCoinAssignment)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
