#pragma once
// A fresh engine on a manual clock for each test: frames are stepped by hand, resources come from
// the shipped and generated assets, the data folder is a new temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/Runtime.h"
#include "platform/engine/Clock.h"

namespace testing_support {

// A loopback address where nothing listens: requests fail at once.
inline constexpr const char* kClosedAddress = "http://127.0.0.1:9/";

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs frames of 1/60 s each; after each, waits until the disk writer has done what the frame
  // handed it, so that a test reads the disk as the frame left it.
  void Step(int frames = 1);
  // Runs frames of 1/60 s until at least this much real time has passed (an advert's cover included).
  void StepSeconds(double seconds);

  platform::ManualClock clock;
  platform::ManualWallClock wall;
  std::filesystem::path dataDir;
  // Off in a test that holds the disk writer: its frames must go on without it.
  bool waitForTheWriter = true;
  // Settings of this test's own, applied over the shipped ones before anything reads them.
  nlohmann::json settingsOverrides = nlohmann::json::object();
  // What the test booted with, for a restart on the same data folder.
  QvGame::BootOptions boot;
};

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const;
  bool Contains(const std::string& text) const;
  int Count(const std::string& text) const;
  void Clear();
};

// The texts of the toasts standing in the persistent scene.
std::vector<std::string> ShownToasts();

// The file's bytes on disk, past any text still queued or kept for it; empty when there is none.
std::optional<std::string> ReadOnDisk(const std::filesystem::path& file);

// A new empty folder under the system's temporary folder.
std::filesystem::path MakeTempFolder(const std::string& prefix);

}  // namespace testing_support
