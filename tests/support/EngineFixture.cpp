/*
 * Gives each test a freshly booted runtime and drives it by hand. SetUp boots it on a new
 * temporary folder, Step runs frames and moves the manual clock, and TearDown resets the runtime
 * before deleting the folder. LogCapture adds its own sink to spdlog's default logger and takes it
 * off again when it dies; its state sits in file-level variables, so only one capture may live at
 * a time.
 */
#include "EngineFixture.h"

#include <spdlog/sinks/base_sink.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <random>

#include "core/Runtime.h"
#include "platform/engine/DiskWriter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/sdk/OsBridge.h"
#include "platform/ui/Text.h"

namespace testing_support {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

// An empty file gives an empty string; only a file that cannot be opened gives nullopt.
std::optional<std::string> ReadOnDisk(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> ShownToasts() {
  std::vector<std::string> texts;
  for (platform::GameObject* root : platform::SceneManager::Instance().PersistentScene().GetRootGameObjects())
    if (root->name() == platform::OsBridge::kToastObjectName && !root->IsDestroyed())
      if (auto* text = root->GetComponentInChildren<platform::Text>()) texts.push_back(text->text);
  return texts;
}

void EngineFixture::SetUp() {
  QvGame::Runtime::Reset();
  dataDir = MakeTempFolder("pegdrop-test");
  boot = {};
  // No test reaches outside the machine: every address points at a closed loopback port.
  boot.settings = {{"timeUrl", kClosedAddress + std::string("times.php")},
                   {"tableServerUrl", kClosedAddress},
                   {"serverUrl", kClosedAddress},
                   {"remoteSettingsUrl", kClosedAddress + std::string("ads.json")},
                   {"attributionUrl", kClosedAddress + std::string("attribution")}};
  // Replaces whole top-level keys, so a test can redirect one address and keep the others closed.
  // The overrides must be filled in before this SetUp runs.
  boot.settings.update(settingsOverrides);
  boot.dataDir = dataDir;
  boot.clock = &clock;
  boot.wall = &wall;
  ASSERT_EQ(QvGame::Runtime::Boot(boot), QvGame::BootResult::Ok);
}

void EngineFixture::TearDown() {
  QvGame::Runtime::Reset();
  // With an error code, a failed removal does not throw out of TearDown.
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

void EngineFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    platform::Engine::Instance().Tick();
    if (waitForTheWriter) platform::DiskWriter::Instance().Wait();
    clock.Advance(1.0 / 60.0);
  }
}

void EngineFixture::StepSeconds(double seconds) {
  // Summed steps of 1/60 can land a hair short of the end through rounding; the 1e-9 slack below
  // keeps that from costing another frame. Zero seconds run no frame.
  double end = platform::Time::realtimeSinceStartup + seconds;
  while (platform::Time::realtimeSinceStartup + 1e-9 < end) Step();
}

namespace {
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is the bare message, without the time and level a formatter would add.
    lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};
std::shared_ptr<CaptureSink> activeSink;
spdlog::level::level_enum levelBeforeCapture = spdlog::level::info;
}  // namespace

// Debug lines (drops, credits) are captured too; the console keeps the level it had.
LogCapture::LogCapture() {
  auto& logger = *spdlog::default_logger();
  levelBeforeCapture = logger.level();
  for (auto& sink : logger.sinks()) sink->set_level(levelBeforeCapture);
  activeSink = std::make_shared<CaptureSink>();
  activeSink->set_level(spdlog::level::debug);
  logger.sinks().push_back(activeSink);
  // Trace ranks below debug, so min lowers an info logger to debug but leaves one already at trace
  // alone.
  logger.set_level(std::min(levelBeforeCapture, spdlog::level::debug));
}

LogCapture::~LogCapture() {
  auto& logger = *spdlog::default_logger();
  std::erase(logger.sinks(), std::static_pointer_cast<spdlog::sinks::sink>(activeSink));
  logger.set_level(levelBeforeCapture);
  activeSink.reset();
}

const std::vector<std::string>& LogCapture::lines() const { return activeSink->lines; }

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
int LogCapture::Count(const std::string& text) const {
  int n = 0;
  for (auto& line : activeSink->lines)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() { activeSink->lines.clear(); }

}  // namespace testing_support
