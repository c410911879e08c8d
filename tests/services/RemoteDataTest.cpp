// The remote advert settings against a loopback server: the three origins of an answer, the keys
// and their two defaults, what is stored, and answers that are not a settings object.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "platform/engine/Files.h"
#include "platform/engine/Prefs.h"
#include "services/LoopbackServer.h"
#include "services/RemoteData.h"

using testing_support::LogCapture;
using testing_support::LoopbackServer;

// Runs the remote settings through whole launches against one loopback address. Answer() sets what
// the endpoint sends next, Launch() drops the old instance, creates a new one and waits for its
// fetch. Values() and Stored() list the settings in memory and in the preferences in the same
// order, so the two can be compared directly.
class RemoteDataTest : public testing_support::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // Drops an instance left by an earlier test, so the next one is created under the settings
    // applied here.
    RemoteData::Reset();
    platform::Settings::Instance().Apply({{"remoteSettingsUrl", server.Url("/ads.json")}, {"remoteSettingsTimeoutMs", 300}});
    server.server.Get("/ads.json", [this](const httplib::Request&, httplib::Response& res) {
      std::string body, type;
      int status;
      bool chunked;
      {
        // The answer is copied inside this block and the lock released at its end. Held any
        // longer, it would block Answer() on the test thread while the endpoint hangs.
        std::lock_guard lock(mutex);
        body = answer;
        type = contentType;
        status = this->status;
        chunked = this->chunked;
        ++requests;
      }
      // Status 0 is the fixture's own mark for an endpoint that does not answer.
      if (status == 0) return server.Hang();
      res.status = status;
      if (chunked)
        testing_support::SendChunked(res, std::move(body), type.c_str());
      else
        res.set_content(body, type);
    });
  }
  void TearDown() override {
    RemoteData::Reset();
    // The settings object is shared by the whole program, so the short limit must not reach later
    // tests.
    platform::Settings::Instance().Apply({{"remoteSettingsTimeoutMs", 5000}});
    DataFixture::TearDown();
  }
  void Answer(std::string body, int code = 200, std::string type = "application/json", bool inChunks = false) {
    std::lock_guard lock(mutex);
    answer = std::move(body);
    status = code;
    contentType = std::move(type);
    chunked = inChunks;
  }
  // A launch that reads the settings and waits for the fetch.
  RemoteData& Launch() {
    // The reference returned belongs to this launch; tests that compare across launches copy the
    // values first, since the next Reset() drops the instance.
    RemoteData::Reset();
    RemoteData& remote = RemoteData::Instance();
    Settle();
    return remote;
  }
  std::vector<int> Values(const RemoteData& r) {
    return {r.start, r.middle, r.end, r.banner, r.androidDollarUI, r.iosDollarUI, r.ads_count, r.ads_interval};
  }
  std::vector<int> Stored() {
    // -99 marks a key that was never written, which a stored 0 could not be told from otherwise.
    std::vector<int> values;
    for (const char* key : {"remote_data_start", "remote_data_middle", "remote_data_end", "remote_data_banner",
                            "android_dollar_ui", "ios_dollar_ui", "ads_count", "ads_interval"})
      values.push_back(platform::Prefs::HasKey(key) ? platform::Prefs::GetInt(key) : -99);
    return values;
  }

  LoopbackServer server;
  std::mutex mutex;
  std::string answer, contentType = "application/json";
  int status = 200;
  bool chunked = false;
  int requests = 0;
};

namespace {
// No line of a hostile answer lands in the log whole.
void ExpectShortLines(const LogCapture& log) {
  for (const std::string& line : log.lines()) EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
}
}  // namespace

TEST_F(RemoteDataTest, FetchedSettingsAreReadWithTheRemoteDefaultsAndStored) {
  // "android_middle" supplies the middle value, so a key may carry the platform's prefix, while
  // "other" is ignored.
  Answer(R"({"android_middle": 40, "android_dollar_ui": 1, "ads_count": 3, "ads_interval": 90, "other": "x"})");
  LogCapture log;
  RemoteData& remote = Launch();
  EXPECT_TRUE(log.Contains(RemoteData::kNewSettingsLog));
  // "start" is missing from the answer, so it takes the remote default 100, not the stored 0.
  const std::vector<int> expected{100, 40, 100, 0, 1, 0, 3, 90};
  EXPECT_EQ(Values(remote), expected);
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(requests, 1);
  // The next launch starts from the stored values, before its own fetch answers.
  Answer("", 503);
  // Not Launch(), which would wait for the fetch: the values are read while the 503 is still to
  // come, so they can only be the stored ones.
  RemoteData::Reset();
  EXPECT_EQ(Values(RemoteData::Instance()), expected);
  // Lets the pending fetch finish before the fixture is taken down.
  Settle();
}

TEST_F(RemoteDataTest, AFailedFetchUsesTheCachedOrTheDefaultValuesAndChangesNothing) {
  struct Case {
    const char* name;
    std::string body;
    int status;
    std::string type;
    const char* problem;  // what the log line says was wrong
  };
  const Case cases[] = {
      {"a web page", "<html><body>Service unavailable</body></html>", 200, "text/html", "not JSON"},
      {"an array", "[1, 2, 3]", 200, "application/json", "array, not an object"},
      {"an HTTP error", "{}", 500, "application/json", "500"},
      {"an empty answer", "", 200, "application/json", "not JSON"},
  };
  for (bool cached : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (cached ? ", cached" : ", nothing cached"));
      // Both the cache file and the preferences outlive a launch, so both are cleared or one row
      // would feed the next.
      std::filesystem::remove(dataDir / platform::DesktopRemoteSettings::kCacheFile);
      platform::Prefs::DeleteAll();
      // The values with nothing stored. Here start is 0, unlike the 100 it takes when a fetched
      // answer leaves it out.
      std::vector<int> before{0, 100, 100, 0, 0, 0, 60, 60};
      // A good launch fills the cache first; its values, among them start 7, end 8 and ads_count
      // 9, must survive the failing one.
      if (cached) {
        Answer(R"({"start": 7, "end": 8, "ads_count": 9})");
        before = Values(Launch());
      }
      Answer(c.body, c.status, c.type);
      // Begins after the good launch, so only lines of the failing one are counted.
      LogCapture log;
      RemoteData& remote = Launch();
      EXPECT_TRUE(log.Contains(cached ? RemoteData::kCachedSettingsLog : RemoteData::kDefaultSettingsLog));
      EXPECT_EQ(log.Count(server.Url("/ads.json")), 1) << "the address is named";
      EXPECT_TRUE(log.Contains(c.problem));
      EXPECT_EQ(Values(remote), before);
    }
  }
}

TEST_F(RemoteDataTest, AValueOfTheWrongTypeKeepsWhatWasStored) {
  platform::Prefs::SetInt("remote_data_end", 55);
  platform::Prefs::SetInt("ads_count", 12);
  // Two usable values around two unusable ones: a text holding a number is not converted and 2.5
  // is not rounded, yet start and ads_interval are still taken. The check is made for each value,
  // not for the answer as a whole.
  Answer(R"({"start": 5, "end": "20", "ads_count": 2.5, "ads_interval": 30})");
  LogCapture log;
  RemoteData& remote = Launch();
  EXPECT_EQ(remote.start, 5);
  EXPECT_EQ(remote.end, 55);
  EXPECT_EQ(remote.ads_count, 12);
  EXPECT_EQ(remote.ads_interval, 30);
  EXPECT_EQ(platform::Prefs::GetInt("remote_data_end"), 55);
  EXPECT_TRUE(log.Contains("\"end\" is \"20\", not an integer"));
  EXPECT_TRUE(log.Contains("\"ads_count\" is 2.5, not an integer"));
}

TEST_F(RemoteDataTest, AHangingServerEndsInTheDefaultsAtTheTimeOut) {
  // Shows that falling back to the defaults still respects a stored value: 45 stays instead of the
  // built-in 60.
  platform::Prefs::SetInt("ads_interval", 45);
  Answer("", 0);
  LogCapture log;
  RemoteData& remote = Launch();
  // Frees the endpoint that is still hanging; the client has already given up by then.
  server.Release();
  EXPECT_TRUE(log.Contains(RemoteData::kDefaultSettingsLog));
  EXPECT_TRUE(log.Contains(server.Url("/ads.json") + ": Timeout"));
  EXPECT_EQ(remote.ads_interval, 45);
  EXPECT_EQ(remote.start, 0);
}

TEST_F(RemoteDataTest, DeepOrOversizedAnswersAreRefusedAndTheCachedValuesStay) {
  // Valid JSON of about 1 MB with start 5. The cached start is 7, so taking any of it would show
  // in the values.
  const std::string padded = R"({"start": 5, "pad": ")" + std::string(1 << 20, 'x') + "\"}";
  // Each nested array takes two bytes: 100,000 are 200,000 bytes and break the 65,536-byte cap,
  // while 30,000 are 60,000 bytes, pass it and are refused for their depth.
  struct Case {
    const char* name;
    std::string body;
    bool chunked;
    const char* problem;
  };
  const Case cases[] = {
      {"100,000 nested arrays (200 KB)", testing_support::NestedArrays(100000), false, "larger than 65536 bytes"},
      {"100,000 nested arrays under a key (200 KB)", R"({"start": 5, "x": )" + testing_support::NestedArrays(100000) + "}",
       false, "larger than 65536 bytes"},
      {"30,000 nested arrays under a key (60 KB)", R"({"start": 5, "x": )" + testing_support::NestedArrays(30000) + "}",
       false, "nested deeper than 128 levels"},
      {"a 1 MB answer", padded, false, "the answer is larger than 65536 bytes; the transfer was stopped"},
      {"a 1 MB answer in chunks", padded, true, "the answer is larger than 65536 bytes; the transfer was stopped"},
  };
  Answer(R"({"start": 7, "end": 8, "ads_count": 9})");
  // A copy, because each launch in the loop replaces the instance.
  const std::vector<int> cached = Values(Launch());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer(c.body, 200, "application/json", c.chunked);
    LogCapture log;
    RemoteData& remote = Launch();
    EXPECT_TRUE(log.Contains(RemoteData::kCachedSettingsLog));
    EXPECT_EQ(log.Count(c.problem), 1);
    EXPECT_EQ(Values(remote), cached);
    EXPECT_EQ(Stored(), cached);
    ExpectShortLines(log);
  }
}

TEST_F(RemoteDataTest, ACachedAnswerBeyondTheLimitsIsDamagedAndTheDefaultsApply) {
  // Both texts hold start 7, so a start of 0 afterwards proves that nothing was taken from the
  // damaged cache.
  const std::string cases[] = {
      R"({"start": 7, "x": )" + testing_support::NestedArrays(30000) + "}",
      R"({"start": 7, "pad": ")" + std::string(1 << 20, 'x') + "\"}",
  };
  for (const std::string& cache : cases) {
    platform::Prefs::DeleteAll();
    // Written straight to the cache file, since an answer like this would be refused before it got
    // there.
    ASSERT_TRUE(platform::Files::WriteAtomic(dataDir / platform::DesktopRemoteSettings::kCacheFile, cache));
    // The failing fetch is what makes the launch turn to the cache.
    Answer("", 503);
    LogCapture log;
    RemoteData& remote = Launch();
    EXPECT_TRUE(log.Contains(RemoteData::kDefaultSettingsLog));
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_EQ(remote.start, 0);
    ExpectShortLines(log);
  }
}

TEST_F(RemoteDataTest, ALongValueIsLoggedByItsSizeNotItsText) {
  platform::Prefs::SetInt("remote_data_start", 3);
  // The whole answer stays just under the 65,536-byte cap, so it is read and parsed, and only the
  // value is refused.
  Answer(R"({"start": ")" + std::string(60000, 'x') + "\"}");
  LogCapture log;
  RemoteData& remote = Launch();
  EXPECT_EQ(remote.start, 3);
  // The text is described by its length, and the stored 3 that stays in use is named.
  EXPECT_TRUE(log.Contains("\"start\" is a text of 60000 characters, not an integer; keeping 3"));
  ExpectShortLines(log);
}
