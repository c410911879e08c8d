#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/DiskWriter.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class StorageTest : public testing_support::EngineFixture {};

TEST_F(StorageTest, PreferencesSurviveARestartWithTheirTypes) {
  auto file = dataDir / "prefs.json";
  Prefs::Open(file);
  Prefs::SetInt("boot_up_times", 3);
  Prefs::SetFloat("volume", 0.5f);
  Prefs::SetString("name", "玩家");
  Prefs::SetInt("gone", 1);
  // Set and deleted before the save, so the key must be missing from the saved text and not just
  // from the open store.
  Prefs::DeleteKey("gone");
  ASSERT_TRUE(Prefs::Save());
  // Opening the path again stands in for a restart: the values must come from what Save() stored,
  // each with its own type.
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetInt("boot_up_times"), 3);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(Prefs::GetString("name"), "玩家");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  // A key read as another type gives the fallback.
  EXPECT_EQ(Prefs::GetInt("name", 7), 7);
  // A write goes through a file named after the target plus ".tmp"; a finished one must leave none
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.tmp"));
  // Opened again through its own path.
  Prefs::Open(Prefs::File());
  // Open() was given a value taken from the very state it replaces, so both the path and the
  // values must come through.
  EXPECT_EQ(Prefs::File(), file);
  EXPECT_EQ(Prefs::GetInt("boot_up_times"), 3);
}

TEST_F(StorageTest, DamagedPreferencesStartEmptyAndAreKeptAside) {
  auto file = dataDir / "prefs.json";
  // The first two damaged files are kept; past them the newest takes the third name, so that a
  // file damaged again and again does not fill the folder.
  const char* asideNames[] = {"prefs.json.damaged", "prefs.json.damaged.2", "prefs.json.damaged.3",
                              "prefs.json.damaged.3", "prefs.json.damaged.3"};
  int n = 0;
  for (const char* damaged : {"{\"boot_up_times\": ", "[1, 2]", "{\"k\": 5}", R"({"k": {"int": 2147483648}})",
                              R"({"k": {"float": 1e39}})"}) {
    std::ofstream(file) << damaged;
    testing_support::LogCapture log;
    Prefs::Open(file);
    EXPECT_FALSE(Prefs::HasKey("boot_up_times"));
    EXPECT_TRUE(log.Contains("prefs.json is damaged")) << damaged;
    EXPECT_EQ(*Files::ReadText(dataDir / asideNames[n++]), damaged);
    Prefs::SetInt("boot_up_times", 1);
    EXPECT_TRUE(Prefs::Save());
    Files::Sync();
  }
  EXPECT_EQ(*Files::ReadText(dataDir / "prefs.json.damaged"), "{\"boot_up_times\": ");
  EXPECT_EQ(*Files::ReadText(dataDir / "prefs.json.damaged.2"), "[1, 2]");
  EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.json.damaged.4"));

  // An empty file is what a power cut leaves of one whose data had not reached the disk: there is
  // nothing in it to set aside.
  std::ofstream(file, std::ios::trunc).flush();
  testing_support::LogCapture log;
  Prefs::Open(file);
  EXPECT_FALSE(log.Contains("is damaged"));
  EXPECT_TRUE(log.Contains("prefs.json is empty"));
  EXPECT_EQ(*Files::ReadText(dataDir / "prefs.json.damaged.3"), R"({"k": {"float": 1e39}})");
}

TEST_F(StorageTest, AtomicWriteReplacesAndFailureKeepsTheOldFile) {
  auto file = dataDir / "json" / "Record_1";
  ASSERT_TRUE(Files::WriteAtomic(file, "first"));
  ASSERT_TRUE(Files::WriteAtomic(file, "second"));
  EXPECT_EQ(*Files::ReadText(file), "second");
  // A folder where the temporary file should go makes the write fail.
  std::filesystem::create_directories(dataDir / "json" / "Record_1.tmp");
  testing_support::LogCapture log;
  EXPECT_FALSE(Files::WriteAtomic(file, "third"));
  // The two reads differ on purpose: the disk still has the whole old text, while the refused text
  // is kept in memory.
  EXPECT_EQ(testing_support::ReadOnDisk(file), "second");
  EXPECT_EQ(Files::ReadText(file), "third");  // the kept text is what the game reads
  EXPECT_TRUE(log.Contains("Record_1.tmp"));
}

TEST_F(StorageTest, QueuedWritesReachTheDiskAtTheEndOfTheFrameAndAreReadBeforeThat) {
  using testing_support::ReadOnDisk;
  auto file = dataDir / "json" / "Record_1";
  Files::QueueWrite(file, "first");
  // Nothing is on disk yet, so the answer has to come from the queue.
  EXPECT_TRUE(Files::Exists(file));
  EXPECT_EQ(Files::ReadText(file), "first");
  // nullopt means that there is no file at all, which an empty string would not tell apart from an
  // empty file.
  EXPECT_EQ(ReadOnDisk(file), std::nullopt);
  EXPECT_EQ(Files::PendingCount(), 1u);
  Step();
  EXPECT_EQ(ReadOnDisk(file), "first");
  EXPECT_EQ(Files::PendingCount(), 0u);

  // The last text of a frame is the one written; a pause writes it at once.
  Files::QueueWrite(file, "second");
  // Texts queued for one path replace each other, so "second" never reaches the disk.
  Files::QueueWrite(file, "third");
  EXPECT_EQ(Files::ReadText(file), "third");
  EXPECT_EQ(ReadOnDisk(file), "first");
  // No frame runs between this call and the check, so the write has to happen inside SendPause
  // itself.
  Application::SendPause(true);
  EXPECT_EQ(ReadOnDisk(file), "third");
  Application::SendPause(false);

  // A direct write overtakes a queued text, which is then not written over it.
  Files::QueueWrite(file, "fourth");
  // This must also drop the queued "fourth"; otherwise the flush at the end of the next frame
  // would put the older text over the newer one.
  ASSERT_TRUE(Files::WriteAtomic(file, "fifth"));
  Step();
  EXPECT_EQ(ReadOnDisk(file), "fifth");
  EXPECT_FALSE(std::filesystem::exists(dataDir / "json" / "Record_1.tmp"));
}

TEST_F(StorageTest, FilesTheGameMakesAgainGoAFewAFrameBehindThePlayersAndAllOnSync) {
  using testing_support::ReadOnDisk;
  auto folder = dataDir / "fresh" / "json";  // made by the first write into it
  auto record = [&](int i) { return folder / ("Record_" + std::to_string(i)); };
  // Recreatable files may wait for later frames. A write queued without that argument, like the
  // profile's, goes out at the end of the same frame.
  for (int i = 0; i < 40; ++i) Files::QueueWrite(record(i), "package", Files::Durability::Recreatable);
  Files::QueueWrite(folder / "Profile_1", "player");
  // A file the player's values reach becomes one to write at once.
  Files::QueueWrite(record(39), "earned");
  Step();
  EXPECT_EQ(ReadOnDisk(folder / "Profile_1"), "player");
  EXPECT_EQ(ReadOnDisk(record(39)), "earned");
  // Of the 41 files queued, the profile and record 39 are written first, which leaves 39. The
  // bounds below allow between 1 and 8 of those in this frame: 39 - 8 = 31 still passes, 30 does
  // not.
  size_t left = Files::PendingCount();
  EXPECT_GT(left, 30u);
  EXPECT_LT(left, 39u);
  Step();
  EXPECT_LT(Files::PendingCount(), left);
  // By now some records are on disk and others still queued; a reader must not notice which.
  for (int i = 0; i < 39; ++i) EXPECT_EQ(Files::ReadText(record(i)), "package");  // read before they are written
  // Sync() ignores the limit per frame and empties the queue.
  Files::Sync();
  EXPECT_EQ(Files::PendingCount(), 0u);
  for (int i = 0; i < 39; ++i) EXPECT_EQ(ReadOnDisk(record(i)), "package");
}

// A disk sync that takes as long as the test lets it: what it synced, and whether it was let go.
class HeldDiskSync {
 public:
  HeldDiskSync() {
    DiskWriter::Instance().SetSyncFunction([this](const std::string& path, bool folder) {
      std::unique_lock lock(mutex_);
      started_ = true;
      changed_.notify_all();
      // Bounded, so that a frame that waits for the sync shows as a failure rather than a hang.
      if (!changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; })) heldTooLong_ = true;
      synced_.push_back(path + (folder ? "/" : ""));
    });
  }
  ~HeldDiskSync() {
    Release();
    DiskWriter::Instance().Wait();
    DiskWriter::Instance().SetSyncFunction(nullptr);
  }
  bool WaitUntilStarted() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return started_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::vector<std::string> Synced() {
    std::lock_guard lock(mutex_);
    return synced_;
  }
  bool HeldTooLong() {
    std::lock_guard lock(mutex_);
    return heldTooLong_;
  }

 private:
  // Guards the flags and the list below, which the syncing code and the test both use.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false, released_ = false, heldTooLong_ = false;
  std::vector<std::string> synced_;
};

TEST_F(StorageTest, FramesGoOnWhileTheWriterWaitsOnTheDiskAndSyncWaitsForIt) {
  using testing_support::ReadOnDisk;
  auto file = dataDir / "json" / "Record_1";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "zeroth";
  waitForTheWriter = false;
  HeldDiskSync disk;
  Files::QueueWrite(file, "first");
  Step();
  StepSeconds(1.1);  // the once-a-second sync is handed over
  ASSERT_TRUE(disk.WaitUntilStarted());
  // The frames go on and save while the writer is held by the disk; none of them touches a file
  // itself, and each reads what it saved.
  Files::QueueWrite(file, "second");
  Step(3);
  EXPECT_EQ(ReadOnDisk(file), "first");
  EXPECT_EQ(Files::ReadText(file), "second");
  EXPECT_EQ(Files::PendingCount(), 1u);
  EXPECT_TRUE(disk.Synced().empty());
  disk.Release();
  // Sync (pause, quit) returns only once the file and its folder are synced.
  Files::QueueWrite(file, "third");
  Files::Sync();
  EXPECT_FALSE(disk.HeldTooLong());
  std::vector<std::string> synced = disk.Synced();
  EXPECT_EQ(std::count(synced.begin(), synced.end(), file.native()), 2);
  EXPECT_EQ(std::count(synced.begin(), synced.end(), file.parent_path().native() + "/"), 2);
  EXPECT_EQ(ReadOnDisk(file), "third");
  EXPECT_EQ(Files::PendingCount(), 0u);
}

TEST_F(StorageTest, TheFirstTextOfAKeptFileIsSyncedBeforeItsNameAppears) {
  using testing_support::ReadOnDisk;
  auto file = dataDir / "json" / "Profile_1";
  auto package = dataDir / "json" / "Record_1";
  waitForTheWriter = false;
  HeldDiskSync disk;
  // A file the game makes again needs no sync; the player's own does, or a power cut could leave
  // its name over no data.
  Files::QueueWrite(package, "package", Files::Durability::Recreatable);
  Files::QueueWrite(file, "player");
  Step();
  ASSERT_TRUE(disk.WaitUntilStarted());
  EXPECT_EQ(ReadOnDisk(file), std::nullopt);
  disk.Release();
  Files::Sync();
  std::vector<std::string> synced = disk.Synced();
  ASSERT_FALSE(synced.empty());
  EXPECT_EQ(synced.front(), file.native() + ".tmp");
  EXPECT_EQ(std::count(synced.begin(), synced.end(), package.native()), 0);
  EXPECT_EQ(ReadOnDisk(file), "player");
  EXPECT_EQ(ReadOnDisk(package), "package");
}

// A text of one frame that shows whether it arrived whole.
std::string FrameText(int frame) { return nlohmann::json{{"frame", frame}, {"pad", std::string(1 << 16, 'x')}}.dump(); }

// Saves a few files frame after frame, a sync handed over every third frame, and tells the parent
// on out when the writer is inside a sync ('s') and which frame it knows to be written.
[[noreturn]] void SaveUntilKilled(const std::vector<std::filesystem::path>& files, int out) {
  DiskWriter::Instance().SetSyncFunction([out](const std::string&, bool) {
    char inside = 's';
    (void)!::write(out, &inside, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // long enough for the kill to land in it
  });
  for (int frame = 1;; ++frame) {
    for (const auto& file : files) Files::QueueWrite(file, FrameText(frame));
    Time::unscaledTime += 0.35;
    Files::Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the rest of the frame
    if (Files::PendingCount() == 0) {
      std::string written = "w" + std::to_string(frame) + "\n";
      (void)!::write(out, written.data(), written.size());
    }
  }
}

TEST_F(StorageTest, AProcessKilledWhileItsWriterWorksLeavesEveryFileWholeAndWhatItWrote) {
  std::vector<std::filesystem::path> files;
  for (int i = 0; i < 4; ++i) {
    files.push_back(dataDir / "json" / ("Record_" + std::to_string(i)));
    ASSERT_TRUE(Files::WriteAtomic(files.back(), FrameText(0)));
  }
  for (int kill = 0; kill < 12; ++kill) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      SaveUntilKilled(files, pipe[1]);
    }
    ::close(pipe[1]);
    // Half the kills land inside a sync, the others between two frames, wherever the writer is.
    int written = 0, syncs = 0;
    std::string line;
    for (bool killNow = false; !killNow;) {
      pollfd ready{pipe[0], POLLIN, 0};
      ASSERT_EQ(::poll(&ready, 1, 10000), 1) << "the child stopped saving";
      char c;
      ASSERT_EQ(::read(pipe[0], &c, 1), 1);
      ASSERT_LT(syncs, 10000) << "the writer never caught up with the frames";
      if (c == 's') {
        killNow = ++syncs == 3 + kill && kill % 2 == 0;
      } else if (c == '\n') {
        written = std::max(written, std::stoi(line.substr(1)));
        killNow = kill % 2 == 1 && written >= 2 + kill;
        line.clear();
      } else {
        line += c;
      }
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipe[0]);
    for (const auto& file : files) {
      auto text = testing_support::ReadOnDisk(file);
      ASSERT_TRUE(text) << file << " after kill " << kill;
      auto parsed = nlohmann::json::parse(*text, nullptr, false);
      ASSERT_FALSE(parsed.is_discarded()) << file << " is torn after kill " << kill;
      EXPECT_EQ(parsed["pad"].get<std::string>().size(), 1u << 16);
      EXPECT_GE(parsed["frame"].get<int>(), written) << file << " lost a written frame at kill " << kill;
    }
  }
}

TEST_F(StorageTest, AtQuitAFileTheDiskRefusesIsToldAndTriedAgainUntilItIsTakenOrThePlayerLeaves) {
  using testing_support::ReadOnDisk;
  auto file = dataDir / "json" / "Profile_1";
  auto blocker = dataDir / "json" / "Profile_1.tmp";  // a folder where the temporary file goes
  Files::QueueWrite(file, "first");
  Files::Sync();
  std::filesystem::create_directories(blocker);
  Files::QueueWrite(file, "second");
  std::vector<size_t> asked;
  // Leaving anyway: asked once, told how many files wait; the old file stays.
  EXPECT_FALSE(Files::SyncBeforeQuit([&](size_t unsaved) {
    asked.push_back(unsaved);
    return false;
  }));
  EXPECT_EQ(asked, std::vector<size_t>{1});
  EXPECT_EQ(ReadOnDisk(file), "first");
  // Space freed and tried again: the next try takes it, at once rather than after the retry pause.
  asked.clear();
  EXPECT_TRUE(Files::SyncBeforeQuit([&](size_t unsaved) {
    asked.push_back(unsaved);
    std::filesystem::remove(blocker);
    return true;
  }));
  EXPECT_EQ(asked, std::vector<size_t>{1});
  EXPECT_EQ(ReadOnDisk(file), "second");
  EXPECT_TRUE(Files::SyncBeforeQuit([](size_t) { return false; }));
}

TEST_F(StorageTest, AFolderKeptInMemoryIsReadWrittenAndSetAsideWithoutTheDisk) {
  using testing_support::ReadOnDisk;
  auto kept = dataDir / "player";
  auto record = kept / "json" / "Record_1";
  auto log = kept / "analytics.jsonl";
  auto outside = dataDir / "result.json";
  std::filesystem::create_directories(kept / "json");
  std::ofstream(record) << "on disk before";
  Files::KeepInMemory(kept);
  // A file already on disk is read until it is written.
  EXPECT_EQ(Files::ReadText(record), "on disk before");

  ASSERT_TRUE(Files::WriteAtomic(record, "first"));
  Files::QueueWrite(kept / "prefs.json", "{}");
  ASSERT_TRUE(Files::AppendLine(log, "a"));
  ASSERT_TRUE(Files::AppendLine(log, "b"));
  ASSERT_TRUE(Files::WriteAtomic(outside, "result"));
  // A frame's end and a full sync are the two ways to the disk; neither may write a file of the
  // kept folder.
  Step();
  Files::Sync();
  EXPECT_EQ(Files::ReadText(record), "first");
  EXPECT_EQ(Files::ReadText(kept / "prefs.json"), "{}");
  EXPECT_EQ(Files::ReadText(log), "a\nb\n");
  EXPECT_EQ(Files::PendingCount(), 0u);
  EXPECT_EQ(ReadOnDisk(record), "on disk before");
  EXPECT_FALSE(std::filesystem::exists(kept / "prefs.json"));
  EXPECT_FALSE(std::filesystem::exists(log));
  EXPECT_EQ(ReadOnDisk(outside), "result");  // other folders still go to the disk

  // A damaged file is set aside under a name that is free in memory and on disk.
  ASSERT_TRUE(Files::WriteAtomic(kept / "json" / "Record_2", "damaged"));
  // Written past Files, so this name is taken on disk only. SetAside must look there as well as in
  // memory and go on to ".damaged.2".
  std::ofstream(kept / "json" / "Record_2.damaged") << "older";
  EXPECT_EQ(Files::SetAside(kept / "json" / "Record_2"), kept / "json" / "Record_2.damaged.2");
  EXPECT_FALSE(Files::Exists(kept / "json" / "Record_2"));
  EXPECT_EQ(Files::ReadText(kept / "json" / "Record_2.damaged.2"), "damaged");
  EXPECT_FALSE(std::filesystem::exists(kept / "json" / "Record_2.damaged.2"));
}

TEST_F(StorageTest, SettingsOverrideKeyByKeyAndReportBadFiles) {
  auto shipped = dataDir / "shipped.json";
  auto over = dataDir / "override.json";
  std::ofstream(shipped) << R"({"timeUrl": "https://a/times.php", "version": "1.0.0"})";
  std::ofstream(over) << R"({"timeUrl": "http://127.0.0.1:9/times.php"})";
  // A copy, so that loading test files does not change the settings of the whole process.
  Settings settings = Settings::Instance();
  ASSERT_TRUE(settings.Load(shipped, over));
  EXPECT_EQ(settings.GetString("timeUrl"), "http://127.0.0.1:9/times.php");
  EXPECT_EQ(settings.GetString("version"), "1.0.0");
  // The override now fails to load, but the shipped file still counts. The address from the first
  // load must be gone too, so timeUrl falls back to the shipped one.
  std::ofstream(over, std::ios::trunc) << "[\"not an object\"]";
  testing_support::LogCapture log;
  EXPECT_FALSE(settings.Load(shipped, over));
  EXPECT_TRUE(log.Contains("override.json is not a JSON object"));
  EXPECT_EQ(settings.GetString("timeUrl"), "https://a/times.php");
}

TEST_F(StorageTest, ARefusedWriteIsKeptRetriedWithPausesAndLoggedOncePerFileAndMinute) {
  auto file = dataDir / "prefs.json";
  Prefs::Open(file);
  Prefs::SetInt("coins", 0);
  ASSERT_TRUE(Prefs::Save());
  Files::Sync();
  int failures = 0;
  Files::SetWriteFailureHandler([&] { ++failures; });
  std::filesystem::create_directories(dataDir / "prefs.json.tmp");  // the disk refuses the file
  testing_support::LogCapture log;
  for (int frame = 1; frame <= 90 * 60; ++frame) {  // 90 s, a change in every frame
    Prefs::SetInt("coins", frame);
    Prefs::Save();
    Step();
  }
  EXPECT_EQ(log.Count("cannot save " + file.string()), 2);  // at 0 s and at 60 s
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Files::PendingCount(), 1u);
  EXPECT_EQ(nlohmann::json::parse(*testing_support::ReadOnDisk(file))["coins"]["int"], 0);  // the old file is intact
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetInt("coins"), 90 * 60);  // opened again, the store has the kept values

  std::filesystem::remove(dataDir / "prefs.json.tmp");
  StepSeconds(61);  // the longest pause between tries
  EXPECT_EQ(Files::PendingCount(), 0u);
  EXPECT_TRUE(log.Contains(file.string() + " is saved again"));
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetInt("coins"), 90 * 60);
}

TEST_F(StorageTest, SettingsTimeOutsMustBePositive) {
  Settings settings = Settings::Instance();
  struct Case {
    nlohmann::json value;
    double seconds;
  };
  // 2500 ms gives 2.5 s. Zero, a negative number, a string and a number far too large all give the
  // fallback of 30000 ms, that is 30 s.
  const Case cases[] = {{2500, 2.5}, {0, 30.0}, {-1, 30.0}, {"fast", 30.0}, {1e12, 30.0}};
  for (const Case& c : cases) {
    settings.Apply({{"someTimeoutMs", c.value}});
    EXPECT_DOUBLE_EQ(settings.GetTimeoutSeconds("someTimeoutMs", 30000), c.seconds) << c.value;
  }
}

TEST_F(StorageTest, OnlyAddressSettingsCountAsAddresses) {
  Settings settings = Settings::Instance();
  // Both name and value count: keyUrl is named like an address but holds none, and dataKey holds
  // one under a name that is not an address setting's.
  settings.Apply({{"serverUrl", "https://api.example/"}, {"plainUrl", "http://127.0.0.1:9/"},
                  {"signKey", "secret"}, {"keyUrl", "secret"}, {"dataKey", "https://looks.like/a/url"}});
  EXPECT_TRUE(settings.IsAddress("serverUrl"));
  EXPECT_TRUE(settings.IsAddress("plainUrl"));
  EXPECT_FALSE(settings.IsAddress("signKey"));
  EXPECT_FALSE(settings.IsAddress("keyUrl"));
  EXPECT_FALSE(settings.IsAddress("dataKey"));
  EXPECT_FALSE(settings.IsAddress("missingUrl"));
}

TEST_F(StorageTest, ResourcePathsStayInsideTheAssetFolders) {
  // The file really exists, so a refusal below cannot be mistaken for a file that was not found.
  std::ofstream(dataDir / "outside.json") << "{}";
  Resources::SetSearchPaths({dataDir / "assets"});
  std::filesystem::create_directories(dataDir / "assets" / "View");
  std::ofstream(dataDir / "assets" / "View" / "Inside.json") << "{}";
  EXPECT_TRUE(Resources::Find("View/Inside"));
  // Tries an absolute path, climbs with both kinds of slash, and a zero byte. The length 13 keeps
  // that byte and the x after it; without it the string would end after 11 characters as the valid
  // "View/Inside". The last path stays inside but is refused for its leading dot.
  for (std::string path : {(dataDir / "outside").string(), std::string("../outside"), std::string("View/../../outside"),
                           std::string("View\\..\\..\\outside"), std::string("View/Inside\0x", 13), std::string("./View/Inside")}) {
    testing_support::LogCapture log;
    EXPECT_FALSE(Resources::Find(path)) << path;
    EXPECT_TRUE(log.Contains("must stay inside the asset folders")) << path;
  }
}

TEST_F(StorageTest, AProductNameThatIsNoFolderNameIsRefused) {
  for (const char* name : {"../../elsewhere", "a/b", "", ".."}) {
    Settings::Instance().Apply({{"productName", name}});
    testing_support::LogCapture log;
    Application::LoadIdentity();
    EXPECT_EQ(Application::productName, "pegdrop") << name;
    EXPECT_TRUE(log.Contains("cannot name the data folder")) << name;
  }
  // LoadIdentity() reads the shared settings, so the tests above had to change those and not a
  // copy; a usable name is put back and loaded for the tests that follow.
  Settings::Instance().Apply({{"productName", "pegdrop"}});
  Application::LoadIdentity();
}

struct Numbers {
  int count = 0;
  uint8_t small = 0;
  float ratio = 0;
  std::vector<int> steps;
  // Ties each JSON key to its member; the reader learns the target type, and so the allowed range,
  // from the member passed.
  void Fields(FieldVisitor& v) {
    v.Field("count", count);
    v.Field("small", small);
    v.Field("ratio", ratio);
    v.Field("steps", steps);
  }
};

TEST_F(StorageTest, TheFieldReaderRefusesNumbersThatDoNotFitInsteadOfNarrowingThem) {
  struct Case {
    const char* json;
    bool fits;
  };
  // Each type is tried on both sides of its limit: 255 fits uint8_t and 256 does not. A float with
  // no fraction, 3.0, is accepted for an int, 3.5 is not. List items are checked as well:
  // 4294967296 is 2^32, which would narrow to 0 in 32 bits.
  const Case cases[] = {
      {R"({"count": 2147483647})", true},  {R"({"count": 2147483648})", false}, {R"({"count": -2147483649})", false},
      {R"({"count": 1e40})", false},       {R"({"count": 3.0})", true},          {R"({"count": 3.5})", false},
      {R"({"count": "3"})", false},        {R"({"small": 255})", true},          {R"({"small": 256})", false},
      {R"({"small": -1})", false},         {R"({"ratio": 3.4e38})", true},       {R"({"ratio": 3.5e38})", false},
      {R"({"ratio": -1e300})", false},     {R"({"steps": [1, -2]})", true},      {R"({"steps": [1, 4294967296]})", false},
      {R"({"steps": [0.5]})", false},
  };
  for (const Case& c : cases) {
    Numbers numbers;
    auto errors = ReadJsonFields(nlohmann::json::parse(c.json), numbers, "json/Numbers_1");
    EXPECT_EQ(errors.empty(), c.fits) << c.json;
    if (!c.fits) {
      // Stops here when the list is empty, since the next line reads its first entry.
      ASSERT_FALSE(errors.empty());
      EXPECT_NE(errors[0].find("json/Numbers_1: field"), std::string::npos) << errors[0];
      // A refused value must leave the member at its default, not half converted.
      EXPECT_EQ(numbers.count, 0) << c.json;
    }
  }
}

}  // namespace
