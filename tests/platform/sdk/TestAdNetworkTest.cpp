// The desktop advert network on the manual clock: load latency and fill, display failures, the
// order of events, the full-screen advert with its close button, and a rewarded advert that pays
// only when it ran its full length.
#include <gtest/gtest.h>

#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/sdk/TestAdNetwork.h"
#include "platform/sdk/TestAdvert.h"
#include "platform/engine/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

using platform::TestAdNetwork;

namespace {

// A behaviour of the game: counts its frames, hears the pauses, and waits on both of its clocks.
class GameProbe : public platform::Behaviour {
 public:
  int updates = 0;
  // The argument of each pause call in order: true when the game is paused, false when it resumes.
  std::vector<bool> pauses;
  bool realWaitOver = false, gameWaitOver = false;
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  // The two waits differ only in the clock they await; each sets its own flag, so a test can tell
  // which clock moved.
  platform::Coroutine WaitReal(float seconds) {
    co_await platform::WaitForSecondsRealtime(seconds);
    realWaitOver = true;
  }
  platform::Coroutine WaitGame(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    gameWaitOver = true;
  }
};

}  // namespace

// Holds one network at a time and writes down its events as text. A test calls Use to replace the
// network with one that has its own timings; the list of events is not emptied by that, so a test
// clears it where it wants to start afresh.
class TestAdNetworkTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Starts a network with no setting changed, so that one is installed even before a test asks
    // for its own.
    Use({});
  }
  void TearDown() override {
    platform::Settings::Instance().Apply(saved);
    // The backend is a plain pointer to the network owned here, so it is taken out before the
    // network is destroyed.
    platform::AdNetwork::SetBackend(nullptr);
    network.reset();
    EngineFixture::TearDown();
  }
  // A network started with these settings on top of the shipped ones.
  void Use(const nlohmann::json& settings) {
    for (auto& [key, value] : settings.items()) saved[key] = platform::Settings::Instance().Values().value(key, nlohmann::json());
    platform::Settings::Instance().Apply(settings);
    network = std::make_unique<TestAdNetwork>();
    platform::AdNetwork::SetBackend(network.get());  // the frame polls the installed network
    // Builds a listener that writes the given word and the unit, such as "loaded i1". It swallows
    // further arguments, so the same helper fits events that pass more than the unit. Interstitial
    // and rewarded adverts share the words, and only the unit's name tells them apart in the list.
    auto note = [this](std::string what) { return [this, what](const std::string& unit, auto&&...) { events.push_back(what + " " + unit); }; };
    network->SdkInitialized.AddListener([this] { events.push_back("initialised"); });
    network->InterstitialLoaded.AddListener(note("loaded"));
    network->InterstitialLoadFailed.AddListener([this](const std::string& u, const platform::AdError& e) {
      events.push_back("load failed " + u + " " + std::to_string(e.code));
    });
    network->InterstitialDisplayFailed.AddListener([this](const std::string& u, const platform::AdError& e) {
      events.push_back("display failed " + u + " " + std::to_string(e.code));
    });
    network->InterstitialDisplayed.AddListener(note("displayed"));
    network->InterstitialHidden.AddListener(note("hidden"));
    network->RewardedLoaded.AddListener(note("loaded"));
    network->RewardedDisplayed.AddListener(note("displayed"));
    network->RewardedReceivedReward.AddListener(note("reward"));
    network->RewardedHidden.AddListener(note("hidden"));
    network->SetSdkKey("key");
    // Comes after the listeners are attached, so that no event of the start can be missed, even
    // when the start takes no time.
    network->InitializeSdk();
  }
  // The advert on screen, if any.
  static platform::TestAdvert* Advert() {
    for (platform::Behaviour* b : platform::Behaviour::All())
      if (auto* advert = dynamic_cast<platform::TestAdvert*>(b); advert && !advert->IsDestroyed()) return advert;
    return nullptr;
  }
  // The back key for one frame.
  void PressBack() {
    platform::Input::KeyDown(platform::KeyCode::Escape);
    Step();
    platform::Input::BeginFrame();
  }
  // False when there is no advert, when it has no button, and when the button or a parent of it is
  // inactive. A test that expects false must therefore check separately that the advert is there.
  bool CloseButtonShows() {
    auto* advert = Advert();
    return advert && advert->closeButton && advert->closeButton->gameObject().activeInHierarchy();
  }

  std::unique_ptr<TestAdNetwork> network;
  std::vector<std::string> events;
  nlohmann::json saved = nlohmann::json::object();
};

TEST_F(TestAdNetworkTest, AUnitFillsAfterTheLatencyOrFailsWithNoFill) {
  Use({{"testAdsInitMs", 200}, {"testAdsLoadMs", 1500}, {"testAdsFillPercent", 100}});
  // The steps stop on either side of each limit: 0.1 s and then 0.25 s around the start at 0.2 s,
  // and after the load 1.4 s and then 1.6 s around its 1.5 s.
  StepSeconds(0.1);
  EXPECT_TRUE(events.empty());
  StepSeconds(0.15);
  EXPECT_EQ(events, std::vector<std::string>{"initialised"});
  network->LoadInterstitial("i1");
  network->LoadInterstitial("i1");  // a second load of a loading unit changes nothing
  StepSeconds(1.4);
  EXPECT_FALSE(network->IsInterstitialReady("i1"));
  StepSeconds(0.2);
  EXPECT_TRUE(network->IsInterstitialReady("i1"));
  EXPECT_FALSE(network->IsRewardedAdReady("i1")) << "a unit is of one kind";
  // A single "loaded i1" shows that the repeated load did not start another one.
  EXPECT_EQ(events, (std::vector<std::string>{"initialised", "loaded i1"}));

  // The list outlives the network, so the first half's events are dropped before the second
  // network reports its own start.
  events.clear();
  Use({{"testAdsInitMs", 0}, {"testAdsLoadMs", 500}, {"testAdsFillPercent", 0}});
  Step();
  network->LoadInterstitial("i2");
  StepSeconds(1);
  EXPECT_FALSE(network->IsInterstitialReady("i2"));
  EXPECT_EQ(events, (std::vector<std::string>{"initialised", "load failed i2 204"}));
}

TEST_F(TestAdNetworkTest, TheFillRateIsHeldOverManyLoads) {
  // The fixed seed makes the draws repeat from run to run. At 30 percent about 300 of the 1000
  // loads should fill, with a usual spread of about 14, so the bounds of 250 and 350 leave room
  // for another seed too.
  Use({{"testAdsInitMs", 0}, {"testAdsLoadMs", 0}, {"testAdsFillPercent", 30}, {"testAdsSeed", 11}});
  Step();
  int filled = 0;
  constexpr int kLoads = 1000;
  for (int i = 0; i < kLoads; ++i) {
    // Each load has a unit of its own, because a second load of a unit that is still loading
    // changes nothing and would not count as another draw.
    network->LoadInterstitial("u" + std::to_string(i));
  }
  Step(2);
  for (int i = 0; i < kLoads; ++i) filled += network->IsInterstitialReady("u" + std::to_string(i));
  EXPECT_GT(filled, 250);
  EXPECT_LT(filled, 350);
}

TEST_F(TestAdNetworkTest, AnInterstitialCoversTheScreenAndClosesOnceItRanItsLength) {
  Use({{"testAdsInitMs", 0}, {"testAdsLoadMs", 0}, {"testAdsInterstitialMs", 5000}});
  Step();
  network->LoadInterstitial("i1");
  Step(2);
  // Drops the start and the load, so that the comparison at the end sees only what showing the
  // advert brought.
  events.clear();
  testing_support::LogCapture log;
  network->ShowInterstitial("i1");
  EXPECT_TRUE(log.Contains("i1 shows an interstitial advert of 5 s"));
  ASSERT_TRUE(Advert());
  EXPECT_TRUE(network->IsShowingAd());
  EXPECT_FALSE(network->IsInterstitialReady("i1")) << "a shown advert is used up";
  // Stops just short of the 5 s length; the further 0.2 s below passes it, and only then may the
  // button show and the back key work.
  StepSeconds(4.9);
  EXPECT_FALSE(CloseButtonShows());
  PressBack();
  EXPECT_TRUE(Advert()) << "the back key does nothing before the close button shows";
  StepSeconds(0.2);
  ASSERT_TRUE(CloseButtonShows());
  PressBack();
  Step(2);
  EXPECT_FALSE(Advert());
  EXPECT_FALSE(network->IsShowingAd());
  EXPECT_EQ(events, (std::vector<std::string>{"displayed i1", "hidden i1"}));
}

// Portrait, tall, squat and landscape screens: the whole advert is on the screen, its parts do not
// cover each other, and the countdown's badge goes once the countdown is over.
TEST_F(TestAdNetworkTest, TheAdvertFitsEveryScreenShapeAndItsCountdownBadgeGoesWhenDone) {
  Use({{"testAdsInitMs", 0}, {"testAdsLoadMs", 0}, {"testAdsInterstitialMs", 3000}});
  Step();
  struct Box {
    glm::vec2 lo, hi;
    // The comparisons are strict, so parts that merely touch along an edge do not count as
    // overlapping.
    bool Overlaps(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  };
  // Takes a part's four corners to screen pixels through its canvas and returns the smallest
  // upright box around them. The box starts inside out, at 1e9 and -1e9, so that the first corner
  // sets both of its ends.
  auto screenBox = [](platform::Transform& t) {
    auto* canvas = t.gameObject().GetComponentInParent<platform::Canvas>();
    glm::vec3 corners[4];
    t.gameObject().rectTransform()->GetWorldCorners(corners);
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (glm::vec3 c : corners) {
      glm::vec2 p(canvas->WorldToScreen() * glm::vec4(c, 1.0f));
      box.lo = glm::min(box.lo, p);
      box.hi = glm::max(box.hi, p);
    }
    return box;
  };
  const glm::ivec2 screens[] = {{1080, 1920}, {1080, 2400}, {1080, 1350}, {1920, 1080}};
  for (glm::ivec2 screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    // The size is set before the advert is shown, so that it is laid out for this shape of screen
    // from its first frame.
    platform::Screen::width = screen.x;
    platform::Screen::height = screen.y;
    network->LoadInterstitial("i1");
    Step(2);
    network->ShowInterstitial("i1");
    Step();
    platform::TestAdvert* advert = Advert();
    ASSERT_NE(advert, nullptr);
    std::vector<std::pair<std::string, Box>> parts;
    for (const char* name : {"icon", "brand", "headline", "installBtn", "badge", "timer", "progress", "notice"})
      if (platform::Transform* part = advert->transform().Find(name)) parts.emplace_back(name, screenBox(*part));
    // A part that is not found is left out of the list, so the count is what notices a missing or
    // renamed one.
    ASSERT_EQ(parts.size(), 8u);
    for (size_t i = 0; i < parts.size(); ++i) {
      const Box& b = parts[i].second;
      // One pixel of slack on each side allows for rounding in the conversion to the screen.
      EXPECT_TRUE(b.lo.x >= -1 && b.lo.y >= -1 && b.hi.x <= screen.x + 1 && b.hi.y <= screen.y + 1) << parts[i].first << " leaves the screen";
      for (size_t k = i + 1; k < parts.size(); ++k)
        if (parts[i].first != "badge" || parts[k].first != "timer")
          EXPECT_FALSE(b.Overlaps(parts[k].second)) << parts[i].first << " covers " << parts[k].first;
    }
    // The countdown's badge is the part named "timer", not the one named "badge".
    platform::Transform* badge = advert->transform().Find("timer");
    EXPECT_TRUE(badge->gameObject().activeSelf());
    StepSeconds(3.2);
    // The same advert must still be up, or the pointer to its part used next would no longer be
    // valid.
    ASSERT_EQ(Advert(), advert);
    EXPECT_FALSE(badge->gameObject().activeSelf()) << "an empty countdown badge";
    // The advert does not go by itself at the end of its length here, so it is closed to free the
    // unit and the screen for the next shape.
    ASSERT_TRUE(network->CloseShowing());
    Step(2);
  }
  // The screen size is static and would otherwise carry over into later tests.
  platform::Screen::width = 1080;
  platform::Screen::height = 1920;
}

TEST_F(TestAdNetworkTest, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd) {
  // The close button is due after 5 s and the reward after 20 s, so closing at 6 s falls between
  // them: the button is there but nothing is paid.
  Use({{"testAdsInitMs", 0}, {"testAdsLoadMs", 0}, {"testAdsRewardedMs", 20000}, {"testAdsRewardedCloseMs", 5000}});
  Step();
  struct Case {
    const char* name;
    double closeAt;  // seconds after the show; < 0: watch it to the end
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"closed early", 6, {"displayed r1", "hidden r1"}},
      {"closed before the button shows", 1, {"displayed r1", "hidden r1"}},
      {"watched", -1, {"displayed r1", "reward r1", "hidden r1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    network->LoadRewardedAd("r1");
    Step(2);
    events.clear();
    testing_support::LogCapture log;
    network->ShowRewardedAd("r1");
    EXPECT_TRUE(log.Contains("r1 shows a rewarded advert of 20 s"));
    if (c.closeAt >= 0) {
      StepSeconds(c.closeAt);
      // At 6 s the button must show and at 1 s it must not, yet CloseShowing succeeds in both
      // cases: it does not depend on the button.
      EXPECT_EQ(CloseButtonShows(), c.closeAt >= 5);
      EXPECT_TRUE(network->CloseShowing());
    } else {
      // After this call nobody has to close the advert: it still runs at 19.9 s and is gone by
      // 20.9 s, with the reward reported before the hiding.
      EXPECT_TRUE(network->WatchShowing());
      StepSeconds(19.9);
      EXPECT_TRUE(Advert()) << "still running";
    }
    StepSeconds(1);
    EXPECT_FALSE(Advert());
    EXPECT_EQ(events, c.events);
  }
  EXPECT_FALSE(network->CloseShowing()) << "nothing left to close";
}

TEST_F(TestAdNetworkTest, ShowsThatCannotPlayFailToDisplay) {
  Use({{"testAdsInitMs", 0}, {"testAdsLoadMs", 0}, {"testAdsDisplayFailPercent", 100}});
  Step();
  // Two ways to fail, told apart by their codes: this unit was never loaded, while i1 loads
  // properly and then meets the display failure set to 100 percent.
  network->ShowInterstitial("never-loaded");
  network->LoadInterstitial("i1");
  Step(2);
  network->ShowInterstitial("i1");
  Step(2);
  EXPECT_FALSE(Advert());
  EXPECT_EQ(events, (std::vector<std::string>{"initialised", "display failed never-loaded -23", "loaded i1",
                                              "display failed i1 -5001"}));
}

TEST_F(TestAdNetworkTest, BadTimingSettingsKeepTheirDefaults) {
  // The capture begins before Use, because the complaints are logged while the network is being
  // set up.
  testing_support::LogCapture log;
  // One value of the wrong type, one above 100 percent and one negative length. Each complaint
  // must name the setting and the value it was given.
  Use({{"testAdsLoadMs", "soon"}, {"testAdsFillPercent", 140}, {"testAdsRewardedMs", -5}});
  EXPECT_EQ(network->config().loadSeconds, TestAdNetwork::Config{}.loadSeconds);
  EXPECT_EQ(network->config().fillPercent, 100);
  EXPECT_EQ(network->config().rewardedSeconds, TestAdNetwork::Config{}.rewardedSeconds);
  EXPECT_TRUE(log.Contains("\"testAdsLoadMs\" is \"soon\""));
  EXPECT_TRUE(log.Contains("\"testAdsFillPercent\" is 140"));
  EXPECT_TRUE(log.Contains("\"testAdsRewardedMs\" is -5"));
}

// An advert stands the game still as a phone pauses an app under it: no frame of the game runs,
// both of its clocks stand, it hears the pause, and it hears of the advert once it is back. The
// advert itself counts down meanwhile.
TEST_F(TestAdNetworkTest, UnderAnAdvertTheGameStandsStillAndHearsOfItAfterwards) {
  Use({{"testAdsInitMs", 0}, {"testAdsLoadMs", 0}, {"testAdsInterstitialMs", 5000}});
  Step();
  network->LoadInterstitial("i1");
  Step(2);
  auto* probe = platform::GameObject::Create("probe")->AddComponent<GameProbe>();
  Step();
  // Both waits last 2 s and 1 s of them passes before the advert, so either would end during the 4
  // s under the advert if its clock went on.
  probe->StartCoroutine(probe->WaitReal(2));
  probe->StartCoroutine(probe->WaitGame(2));
  StepSeconds(1);
  events.clear();
  network->ShowInterstitial("i1");
  // Read after the show and before the next frame, so any change found later was made under the
  // advert.
  int updates = probe->updates;
  double gameTime = platform::Time::time, gameRealTime = platform::Time::unscaledTime;
  // Shorter than the advert's 5 s, so it is still counting down when the game is examined.
  StepSeconds(4);
  ASSERT_TRUE(Advert());
  EXPECT_GE(Advert()->elapsed(), 3.9) << "the advert runs on";
  EXPECT_EQ(probe->updates, updates);
  EXPECT_EQ(platform::Time::time, gameTime);
  EXPECT_EQ(platform::Time::unscaledTime, gameRealTime);
  EXPECT_FALSE(probe->realWaitOver);
  EXPECT_FALSE(probe->gameWaitOver);
  EXPECT_EQ(probe->pauses, std::vector<bool>{true});
  EXPECT_TRUE(events.empty()) << "the game hears of the advert once it is back";

  network->CloseShowing();
  Step(2);
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
  // Both events were held back while the advert was up and arrive in the order in which they
  // happened.
  EXPECT_EQ(events, (std::vector<std::string>{"displayed i1", "hidden i1"}));
  EXPECT_GT(probe->updates, updates);
  StepSeconds(0.8);  // a second of each wait was left when the advert came
  EXPECT_FALSE(probe->realWaitOver);
  EXPECT_FALSE(probe->gameWaitOver);
  // Brings the time since the return to about 1.1 s, past the second that was left of each wait.
  StepSeconds(0.3);
  EXPECT_TRUE(probe->realWaitOver);
  EXPECT_TRUE(probe->gameWaitOver);
}
