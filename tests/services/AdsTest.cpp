// The advert manager and the two rewarded-advert components over a recording network: pacing of
// interstitials, the daily rewarded count and its refill, the pay-out, reloads, the switch-off,
// the 15-second rule and the wait for a video.
#include <gtest/gtest.h>

#include "core/ContextManager.h"
#include "core/QvEventManager.h"
#include "core/contexts/AdsLoadingViewContext.h"
#include "core/contexts/NoAdsTipsViewContext.h"
#include "data/ClaimTimerHelper.h"
#include "data/DataFixture.h"
#include "data/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/sdk/GameService.h"
#include "platform/ui/Button.h"
#include "services/ButtonAds.h"
#include "services/NoButtonAds.h"
#include "services/PluginManager.h"
#include "services/RemoteData.h"
#include "support/RecordingAdNetwork.h"

using testing_support::RecordingAdNetwork;

namespace {
// Unit ids the recorded calls are compared with. The numbers also give the order of trial: with
// both units ready, the first one is shown.
const std::string kInter1 = "android-interstitial-1", kInter2 = "android-interstitial-2";
const std::string kReward1 = "android-rewarded-1", kReward2 = "android-rewarded-2";
}  // namespace

// Tests call Launch, set which units the network holds ready, raise the network's events by hand
// with Invoke, and then read the recorded calls. Nothing here waits for a real advert or a real
// clock.
class AdsTest : public testing_support::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // Tests write to the shared RemoteData instance, for example the chances and the interval, so
    // each one has to begin from a reset.
    RemoteData::Reset();
    // Plain views in place of the real ones, so the tests see what was pushed.
    for (const char* view : {"AdsLoadingView", "NoAdsTipsView"})
      platform::Files::WriteAtomic(assetsDir / "View" / (std::string(view) + ".json"),
                                   R"({"name": ")" + std::string(view) + R"(", "components": [{"type": "BaseView"}]})");
    // Contexts left on the shared stack by an earlier test would otherwise be what PeekOrNull
    // finds.
    QvGame::ContextManager::Instance().Clear();
  }

  // One launch: the data layer, the trusted clock at now, the claim timers, the facade and the
  // network's start.
  MaxAdsManager& Launch(int32_t now) {
    // The order matters: the clock stands at now before the timers and the facade start, since the
    // daily refill is decided during a launch. The returned manager belongs to this launch; after
    // PluginManager's Reset, take the reference from the next Launch.
    Start();
    QvGame::TimeManager::Instance().SetTimeStamp(now);
    QvGame::ClaimTimerHelper::Instance().Init();
    PluginManager::Instance().Init();
    network.SdkInitialized.Invoke();
    return *PluginManager::Instance().adsManager;
  }
  // Sets an absolute offset from noon, not a step from the last call. Only the trusted clock
  // moves; the wall clock and the engine's frame time stay where they are.
  void At(int32_t seconds) { QvGame::TimeManager::Instance().SetTimeStamp(kNoon + seconds); }
  // Reads the first profile, so the data layer must have been started and the list must not be
  // empty.
  int AdsCount() { return GameData::Instance().profileList.front().AdsCount(); }

  // Noon of the manual wall clock's first day.
  const int32_t kNoon = static_cast<int32_t>(wall.UnixSeconds()) + 12 * 3600;
  // Built with the fixture, before SetUp, so it is in place when Launch starts the facade, and its
  // record belongs to one test.
  RecordingAdNetwork network;
};

TEST_F(AdsTest, InterstitialsKeepTheirSpacingAndTryTheUnitsInOrder) {
  MaxAdsManager& ads = Launch(kNoon);
  EXPECT_EQ(network.sdkKey, "pegdrop-desktop-ads-key");
  EXPECT_EQ(network.Count("load", kInter1), 1);
  EXPECT_EQ(network.Count("load", kInter2), 1);
  // The offsets below are chosen around this value: 30 falls inside the spacing and 61 just
  // outside it.
  EXPECT_EQ(RemoteData::Instance().ads_interval, 60);

  struct Request {
    int32_t at;
    std::set<std::string> ready;
    std::vector<std::string> shows;  // all shows so far
  };
  // 30 s after a show nothing shows; 61 s after it the first ready unit does; a request with no
  // unit ready restarts the spacing all the same.
  const Request requests[] = {
      {0, {kInter1, kInter2}, {kInter1}},
      {30, {kInter1, kInter2}, {kInter1}},
      {61, {kInter2}, {kInter1, kInter2}},
      {122, {}, {kInter1, kInter2}},
      {152, {kInter1}, {kInter1, kInter2}},
      {183, {kInter1}, {kInter1, kInter2, kInter1}},
  };
  // The requests build on each other. At 152 the last show is 91 s old, yet nothing shows, because
  // the empty request at 122 was only 30 s ago; at 183 that request is 61 s old and the first unit
  // shows again.
  for (const Request& r : requests) {
    SCOPED_TRACE(r.at);
    At(r.at);
    network.ready = r.ready;
    // Launch and the earlier requests have loaded too, so only the difference made by this request
    // is compared.
    size_t loadsBefore = network.Count("load", kInter1);
    ads.RequestInterstitial(AdsPosition::GameEnd);
    EXPECT_EQ(network.Shows(), r.shows);
    // The requests at 30 and 152 fall within the spacing and are left out. The one at 122 is
    // included: it shows nothing but still loads.
    if (r.at != 30 && r.at != 152) { EXPECT_EQ(network.Count("load", kInter1), loadsBefore + 1) << "both units load again"; }
  }
}

TEST_F(AdsTest, EachPositionShowsWithItsOwnChance) {
  MaxAdsManager& ads = Launch(kNoon);
  RemoteData& remote = RemoteData::Instance();
  // With no interval and a clock that advances before each request, the spacing never refuses one,
  // and the chance alone decides.
  remote.ads_interval = 0;
  remote.start = 0;
  remote.middle = 0;
  remote.end = 100;
  constexpr int kRequests = 600;
  struct Case {
    AdsPosition position;
    int expectedShows;
  };
  // With a chance of 0 a request shows only on a draw of 0: replay the same draws to count them.
  platform::Random::Seed(7);
  // This relies on the manager making exactly one draw of the same range per request. Another draw
  // anywhere in that path would shift the sequence and break the expected count.
  int zeros = 0;
  for (int i = 0; i < kRequests; ++i) zeros += platform::Random::Range(0, 100) == 0;
  // Without a single 0 among the draws, the cases with a chance of 0 would expect no shows and
  // could not tell a rare show from none at all.
  ASSERT_GT(zeros, 0);
  // Declared outside the loop so that it runs on from 1 to 1800 over the three cases instead of
  // starting again at 1.
  int32_t second = 0;  // the trusted clock only moves forward
  for (Case c : {Case{AdsPosition::GameMiddle, zeros}, Case{AdsPosition::GameStart, zeros}, Case{AdsPosition::GameEnd, kRequests}}) {
    SCOPED_TRACE(static_cast<int>(c.position));
    network.calls.clear();
    // The same seed as in the count above, so each position meets the same 600 draws.
    platform::Random::Seed(7);
    for (int i = 0; i < kRequests; ++i) {
      At(++second);
      network.ready = {kInter1};
      ads.RequestInterstitial(c.position);
    }
    EXPECT_EQ(static_cast<int>(network.Shows().size()), c.expectedShows);
    // The second unit is never ready in this test, so its loads can't be mistaken for the result
    // of its own show.
    EXPECT_EQ(network.Count("load", kInter2), kRequests) << "a request that does not show still loads";
  }
}

TEST_F(AdsTest, AFreshInstallStartsWithTheStoredDefaults) {
  // No launch here: these are the values read right after the reset in SetUp, with nothing stored
  // by the test.
  RemoteData& remote = RemoteData::Instance();
  EXPECT_EQ(remote.start, 0);
  EXPECT_EQ(remote.middle, 100);
  EXPECT_EQ(remote.end, 100);
  EXPECT_EQ(remote.banner, 0);
  EXPECT_EQ(remote.androidDollarUI, 0);
  EXPECT_EQ(remote.ads_count, 60);
  EXPECT_EQ(remote.ads_interval, 60);
}

TEST_F(AdsTest, TheDailyCountRefillsOncePerDayOfTheRefreshTimer) {
  // Stored before the first launch, so that a refill gives 5 instead of the default of 60 and
  // stands out from the leftover counts below.
  platform::Prefs::SetInt("ads_count", 5);
  struct LaunchCase {
    const char* name;
    int32_t at;
    // Left empty, the stored count stays as the previous launch left it.
    std::optional<int> adsLeftBefore;
    int expected;
  };
  // The refresh timer is ready at the first launch and again from the next midnight.
  const LaunchCase launches[] = {
      {"first launch", kNoon, std::nullopt, 5},
      {"same day", kNoon + 3600, 2, 2},
      {"same day, none left", kNoon + 7200, -1, -1},
      {"next day", kNoon + 86400, -1, 5},
      {"later that day", kNoon + 86400 + 60, 3, 3},
  };
  // The launches form one history and can't be reordered. A count of -1 stays at -1 on the same
  // day and becomes 5 only after midnight, so the timer brings the refill, not the empty count.
  for (const LaunchCase& l : launches) {
    SCOPED_TRACE(l.name);
    if (l.adsLeftBefore) platform::Prefs::SetInt(MaxAdsManager::ADS_LEFT_KEY, *l.adsLeftBefore);
    wall.Set(l.at);  // the local date moves on with the trusted clock
    EXPECT_EQ(Launch(l.at).dailyAdsCountLeft, l.expected);
    // Ends this launch, so the next one has to take its count from the stored value.
    PluginManager::Instance().Reset();
  }
}

TEST_F(AdsTest, AWatchedVideoPaysCountsAndUsesTheDailyCount) {
  MaxAdsManager& ads = Launch(kNoon);
  // The lowest count that still allows a video; using it up takes the count to -1.
  ads.dailyAdsCountLeft = 0;
  int finished = 0;
  QvGame::QvEventManager::Instance().AddListener(QvGame::QvEventType::REWARD_ADS_FINISH,
                                                 QvGame::QvEventHandler(this, [&](const QvGame::EventArgs*) { ++finished; }));
  int paid = 0;
  // A reward event without a waiting callback pays nothing.
  network.RewardedReceivedReward.Invoke(kReward1);
  EXPECT_EQ(AdsCount(), 0);

  // A count of 0 still allows one video.
  network.ready = {kReward2};
  // One ready unit is enough, and here it is the second, which is therefore also the one shown.
  EXPECT_TRUE(ads.IsRewardedAdsReady());
  ads.ShowRewardAds([&] { ++paid; });
  EXPECT_EQ(network.Shows(), std::vector<std::string>{kReward2});
  EXPECT_EQ(ads.adsShowTime, kNoon);
  // The pay-out hangs on this event, not on the show. It runs the callback, raises the profile's
  // count, sends the finish event and stores the lowered daily count.
  network.RewardedReceivedReward.Invoke(kReward2);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(AdsCount(), 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ads.dailyAdsCountLeft, -1);
  EXPECT_EQ(platform::Prefs::GetInt(MaxAdsManager::ADS_LEFT_KEY), -1);
  // The first reward used up the waiting callback, so a repeated event finds nothing to pay.
  network.RewardedReceivedReward.Invoke(kReward2);
  EXPECT_EQ(paid, 1) << "one pay-out per video";

  // Below zero nothing shows and the callback never runs.
  network.ready = {kReward1, kReward2};
  // Both units are ready, so only the count of -1 can hold this video back.
  ads.ShowRewardAds([&] { ++paid; });
  network.RewardedReceivedReward.Invoke(kReward1);
  EXPECT_EQ(network.Shows().size(), 1u);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(AdsCount(), 1);
}

TEST_F(AdsTest, ARewardReportedWhileTheAdvertCoversTheGameIsPaidAtItsClose) {
  MaxAdsManager& ads = Launch(kNoon);
  int paid = 0;
  network.ready = {kReward1};
  ads.ShowRewardAds([&] { ++paid; });
  // While this is set, a reward is held over and neither the callback nor the count runs; in the
  // test above it was not set, and the reward paid at once.
  network.showing = true;
  network.RewardedReceivedReward.Invoke(kReward1);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(AdsCount(), 0);
  network.showing = false;
  network.RewardedHidden.Invoke(kReward1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(AdsCount(), 1);
  // A second close must find the held reward already cleared.
  network.RewardedHidden.Invoke(kReward1);
  EXPECT_EQ(paid, 1) << "one pay-out per video";
}

TEST_F(AdsTest, APaidVideoThatNothingListensForLogsNoWarning) {
  MaxAdsManager& ads = Launch(kNoon);
  // Started after the launch, so only messages from the videos are counted.
  testing_support::LogCapture log;
  int paid = 0;
  for (int video = 0; video < 2; ++video) {
    network.ready = {kReward1};
    ads.ShowRewardAds([&] { ++paid; });
    network.RewardedReceivedReward.Invoke(kReward1);
  }
  // Shows that both rewards really were handled, without which the missing warning would prove
  // nothing.
  EXPECT_EQ(paid, 2);
  EXPECT_EQ(log.Count(QvGame::QvEventManager::kNoListenerSuffix), 0);
}

TEST_F(AdsTest, UnitsLoadAgainThreeSecondsAfterALoadFailureAndAtOnceAfterAShow) {
  Launch(kNoon);
  const platform::AdError error{204, "no fill"};
  // Each event names one unit, but both units of its kind are expected to load again, after the
  // same delay.
  struct Case {
    const char* name;
    std::function<void()> raise;
    const std::string& unit1;
    const std::string& unit2;
    double delay;
  };
  const Case cases[] = {
      {"interstitial load failed", [&] { network.InterstitialLoadFailed.Invoke(kInter2, error); }, kInter1, kInter2, 3},
      {"interstitial display failed", [&] { network.InterstitialDisplayFailed.Invoke(kInter1, error); }, kInter1, kInter2, 0},
      {"interstitial closed", [&] { network.InterstitialHidden.Invoke(kInter1); }, kInter1, kInter2, 0},
      {"rewarded load failed", [&] { network.RewardedLoadFailed.Invoke(kReward1, error); }, kReward1, kReward2, 3},
      {"rewarded display failed", [&] { network.RewardedDisplayFailed.Invoke(kReward1, error); }, kReward1, kReward2, 0},
      {"rewarded closed", [&] { network.RewardedHidden.Invoke(kReward2); }, kReward1, kReward2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A view holding the game's time at 0 does not hold the retry.
    platform::Time::timeScale = 0;
    network.calls.clear();
    // Taken from the unscaled clock, which keeps running while the time scale is 0.
    double raisedAt = platform::Time::unscaledTime;
    c.raise();
    // One second longer than the longest delay, so a second load coming late would still be
    // recorded and counted.
    StepSeconds(4);
    platform::Time::timeScale = 1;
    for (const std::string* unit : {&c.unit1, &c.unit2}) {
      auto times = network.Times("load", *unit);
      // Exactly one load per unit, which also guards the access to the first time below.
      ASSERT_EQ(times.size(), 1u) << *unit;
      // A load may come up to one frame off: at 60 frames a second, a delay of 3 s passes between
      // about 2.983 and 3.017.
      EXPECT_NEAR(times[0] - raisedAt, c.delay, 1.0 / 60 + 1e-6) << *unit;
    }
  }
}

TEST_F(AdsTest, SwitchedOffAdvertsStayOffButRewardedVideosStillShow) {
  MaxAdsManager& ads = Launch(kNoon);
  PluginManager::Instance().SetDontShowAds();
  EXPECT_TRUE(platform::Prefs::HasKey("DONT_SHOW_ADS"));
  network.ready = {kInter1, kReward1};
  // Goes through the facade, while the request after the second launch goes straight to the
  // manager; both ways have to respect the switch.
  PluginManager::Instance().RequestInterstitial(AdsPosition::GameEnd);
  PluginManager::Instance().ShowBanner();
  EXPECT_TRUE(network.Shows().empty());
  EXPECT_EQ(network.Count("show banner", "android-banner-1"), 0);

  // Stands for closing the game: the switch has to come back from the stored key, as nothing sets
  // it again.
  PluginManager::Instance().Reset();
  MaxAdsManager& next = Launch(kNoon + 100);
  EXPECT_TRUE(PluginManager::Instance().AdsDisable());
  next.RequestInterstitial(AdsPosition::GameMiddle);
  next.ShowRewardAds([] {});
  // The first interstitial unit is still ready from before, so its absence here is due to the
  // switch.
  EXPECT_EQ(network.Shows(), std::vector<std::string>{kReward1});
  (void)ads;
}

TEST_F(AdsTest, ButtonAdsPaysOnlyAVideoWatchedFifteenSecondsOnTheDeviceClock) {
  Launch(kNoon);
  auto* go = platform::GameObject::Create("video", nullptr, true);
  auto* button = go->AddComponent<platform::Button>();
  auto* notice = platform::GameObject::Create("notice", &go->transform(), true);
  int viewListener = 0;
  // Added before Init on purpose, to show that Init drops it.
  button->onClick.AddListener([&] { ++viewListener; });
  auto* ads = go->AddComponent<ButtonAds>();
  int rewarded = 0;
  ads->Init([&] { ++rewarded; });
  EXPECT_FALSE(notice->activeSelf());

  struct Case {
    int64_t watched;
    int rewards;
  };
  int expected = 0;
  // 14 and 15 lie on either side of the limit, which itself pays. The running total therefore goes
  // 0, 1, 2.
  for (Case c : {Case{14, 0}, Case{15, 1}, Case{40, 1}}) {
    SCOPED_TRACE(c.watched);
    network.ready = {kReward1};
    int adsBefore = AdsCount();
    button->onClick.Invoke();
    // Moves only the device clock; the trusted clock stays at noon, so a check against that one
    // would never pay.
    wall.Advance(c.watched);
    network.RewardedReceivedReward.Invoke(kReward1);
    expected += c.rewards;
    EXPECT_EQ(rewarded, expected);
    EXPECT_EQ(AdsCount(), adsBefore + 1) << "the advert counts whether or not the view pays";
  }
  EXPECT_EQ(viewListener, 0) << "Init removes the button's other listeners";
}

TEST_F(AdsTest, TheWaitForAVideoEndsInTheVideoOrInTheNotice) {
  Launch(kNoon);
  struct Case {
    bool button;
    bool readyAfterWait;
    int shows;
    bool notice;
  };
  // Both components meet both outcomes, since each starts the wait in its own way: one by a click,
  // the other by a direct call.
  for (Case c : {Case{true, true, 1, false}, Case{true, false, 0, true}, Case{false, true, 1, false}, Case{false, false, 0, true}}) {
    SCOPED_TRACE(std::string(c.button ? "ButtonAds" : "NoButtonAds") + (c.readyAfterWait ? ", ready" : ", none"));
    auto& stack = QvGame::ContextManager::Instance();
    stack.Clear();
    network.calls.clear();
    // With nothing ready the request can't show a video at once and has to open the wait view.
    network.ready.clear();
    auto* go = platform::GameObject::Create("ads", nullptr, true);
    int rewarded = 0;
    if (c.button) {
      go->AddComponent<platform::Button>();
      auto* ads = go->AddComponent<ButtonAds>();
      ads->Init([&] { ++rewarded; });
      ads->button->onClick.Invoke();
    } else {
      go->AddComponent<NoButtonAds>()->ShowAds([&] { ++rewarded; });
    }
    auto wait = std::dynamic_pointer_cast<QvGame::AdsLoadingViewContext>(stack.PeekOrNull());
    ASSERT_TRUE(wait) << "the wait view opens when no video is ready";
    EXPECT_GE(network.Count("load", kReward1), 1) << "asking for readiness loads the units";
    // Popped before the callback runs, so that whatever is on the stack afterwards was pushed by
    // the callback. The shared pointer keeps the context alive meanwhile.
    stack.Pop();
    if (c.readyAfterWait) network.ready = {kReward2};
    // Called by hand in place of the view's own timing; this is where readiness is asked for
    // again.
    wait->waitFinishCallback();
    EXPECT_EQ(network.Shows().size(), static_cast<size_t>(c.shows));
    EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<QvGame::NoAdsTipsViewContext>(stack.PeekOrNull())), c.notice);
    // The object goes at the next step, so the pass runs one before the next object is made.
    platform::Object::Destroy(*go);
    Step();
  }
}

TEST_F(AdsTest, TheWaitEndingAfterItsViewWentDoesNothing) {
  Launch(kNoon);
  auto* go = platform::GameObject::Create("ads", nullptr, true);
  go->AddComponent<platform::Button>();
  auto* ads = go->AddComponent<ButtonAds>();
  ads->Init([] {});
  ads->button->onClick.Invoke();
  auto wait = std::dynamic_pointer_cast<QvGame::AdsLoadingViewContext>(QvGame::ContextManager::Instance().PeekOrNull());
  ASSERT_TRUE(wait);
  // The context is still held and its callback can still be called, although the component that
  // supplied it is gone after the step.
  platform::Object::Destroy(*go);
  Step();
  // A video is ready, so only the missing component can be the reason that nothing shows.
  network.ready = {kReward1};
  wait->waitFinishCallback();
  EXPECT_TRUE(network.Shows().empty());
}

namespace {
// Answers within the call itself, so the log can be checked straight after SubmitScore. The score
// is recorded before the answer, refused or not.
class SignedInGameService final : public platform::GameService {
 public:
  bool accepts = true;
  std::vector<int64_t> scores;
  bool IsSignedIn() const override { return true; }
  void ReportScore(int64_t score, const std::string& board, std::function<void(bool)> done) override {
    scores.push_back(score);
    done(accepts);
  }
};
}  // namespace

TEST_F(AdsTest, ScoresGoOnlyToASignedInGameService) {
  testing_support::LogCapture log;
  // No backend has been set by this test, so the score is dropped without either log message.
  PluginManager::Instance().SubmitScore(10);
  EXPECT_FALSE(log.Contains("Update Score"));
  SignedInGameService service;
  platform::GameService::SetBackend(&service);
  PluginManager::Instance().SubmitScore(20);
  service.accepts = false;
  PluginManager::Instance().SubmitScore(30);
  // The service is a local object and the backend a bare pointer to it, so it has to be taken out
  // before the test ends.
  platform::GameService::SetBackend(nullptr);
  // 10 is missing because nobody was signed in; 30 is present because a refusal comes only after
  // the report.
  EXPECT_EQ(service.scores, (std::vector<int64_t>{20, 30}));
  EXPECT_EQ(log.Count("Update Score Success"), 1);
  EXPECT_EQ(log.Count("Update Score Fail"), 1);
}

TEST_F(AdsTest, TheDeviceIdIsTheMd5OfTheMachineIdOrOfAKeptStandIn) {
  auto file = dataDir / "machine-id";
  // The file ends in a line break but the expected hash is taken without it, so the id must be
  // trimmed before hashing.
  platform::Files::WriteAtomic(file, "0123456789abcdef0123456789abcdef\n");
  EXPECT_EQ(PluginManager::DeviceId(file), QvGame::Utility::Md5Sum("0123456789abcdef0123456789abcdef"));

  testing_support::LogCapture log;
  std::string first = PluginManager::DeviceId(dataDir / "missing");
  EXPECT_TRUE(log.Contains("missing")) << "the missing file is named in the log";
  EXPECT_EQ(first.size(), 32u);
  platform::Files::WriteAtomic(file, "\n");
  EXPECT_EQ(PluginManager::DeviceId(file), first) << "an empty file uses the same stand-in";
  EXPECT_NE(first, QvGame::Utility::Md5Sum(""));
}
