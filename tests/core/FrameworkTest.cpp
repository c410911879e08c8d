/*
 * Drives the start-up of QvGameFramework through simulated frames and checks what it leaves
 * behind: the stored launch counter, the repaired player record, the loading bar, the advert calls
 * and the effect of the back key. Init takes a callback that marks the end of the start-up, and
 * the tests step frames until it has run. The advert tests put a RecordingAdNetwork in place of a
 * real one and open the interface root by hand, because the back key only acts once that root
 * exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/QvGameFramework.h"

#include "core/KwLocalization.h"
#include "data/GameData.h"
#include "platform/engine/Files.h"
#include "core/StartSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "core/ContextManager.h"
#include "core/contexts/ExitViewContext.h"
#include "core/UIManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/input/Input.h"
#include "services/PluginManager.h"
#include "support/EngineFixture.h"
#include "support/RecordingAdNetwork.h"

using namespace platform;
using QvGame::QvGameFramework;

namespace {

class FrameworkTest : public testing_support::EngineFixture {
 protected:
  // The back key for one frame.
  void Back() {
    // The key must go down before the step so that the frame sees it. BeginFrame comes after, so
    // that a later Step does not take the same press for a second one.
    Input::KeyDown(KeyCode::Escape);
    Step();
    Input::BeginFrame();
  }
  // What the game scene does first: the views get their root.
  static void OpenInterfaceRoot() {
    // UIManager finds its root by the tag and not by the name, so the object must exist and carry
    // the tag before Init is called.
    GameObject* root = GameObject::Create("UIRoot", nullptr, true);
    root->set_tag(QvGame::UIManager::kRootTag);
    QvGame::UIManager::Instance().Init();
  }
};

// Keeps what the loading scene showed last, when the game scene replaces it. Read every frame:
// by the time the scene's root is destroyed its children are gone.
class LastWords : public Behaviour {
 public:
  Ref<Text> text;
  Ref<Image> fill;
  // Both outputs point at locals of the test, which must outlive the last frame in which this
  // component is updated.
  std::string* lastText = nullptr;
  float* lastFill = nullptr;
  // Nothing here checks for null, so all four fields must be set before the next frame is stepped.
  void LateUpdate() override {
    *lastText = text->text;
    *lastFill = fill->fillAmount;
  }
};

TEST_F(FrameworkTest, SingletonLivesOnItsOwnPersistentObject) {
  QvGameFramework& framework = QvGameFramework::Instance();
  EXPECT_EQ(&QvGameFramework::Instance(), &framework);
  EXPECT_EQ(framework.gameObject().name(), "QvFramework");
  EXPECT_EQ(framework.gameObject().scene(), &SceneManager::Instance().PersistentScene());
  // These settings are checked without a call to Init, so they must be in place as soon as
  // Instance has returned.
  EXPECT_EQ(Application::targetFrameRate, 60);
  EXPECT_EQ(Screen::sleepTimeout, Screen::NeverSleep);
}

TEST_F(FrameworkTest, InitCountsStartUpsOnceAndLaterCallsAnswerAtOnce) {
  // The old count must be stored before Init reads it: 9 becomes 10, both in BootUpTimes and in
  // Prefs.
  Prefs::SetInt("boot_up_times", 9);
  QvGameFramework& framework = QvGameFramework::Instance();
  int finished = 0;
  framework.Init([&] { ++finished; });
  // True right after the call, before any frame is stepped, so it says nothing about whether the
  // start-up has finished.
  EXPECT_TRUE(framework.AlreadyInit());
  EXPECT_EQ(framework.BootUpTimes(), 10);
  EXPECT_EQ(Prefs::GetInt("boot_up_times"), 10);
  StepSeconds(7);
  EXPECT_EQ(finished, 1);
  int again = 0;
  // Once started, Init runs its callback inside the call: no Step lies between here and the check.
  // The counter stays at 10.
  framework.Init([&] { ++again; });
  EXPECT_EQ(again, 1);
  EXPECT_EQ(framework.BootUpTimes(), 10);
  framework.Init();  // an absent callback is fine
}

// A player's record with a value its field refuses is repaired at the start; the player hears of
// it once, in their language, when the texts are loaded.
TEST_F(FrameworkTest, ARepairedPlayerRecordIsToldWithALocalizedToast) {
  platform::Files::WriteAtomic(dataDir / "json" / "Profile_1",
                               R"({"userId":"42","facebookId":"0","facebookName":"Ann","avatar":"0","version":9,)"
                               R"("coin":1234,"dollar":1e10,"adsCount":3,"dragBallCount":7,"amazonCard":2})");
  int finished = 0;
  QvGameFramework::Instance().Init([&] { ++finished; });
  // Stepping stops with the frame in which the callback runs, so the toast is looked for right
  // after the start-up. The 600 frames only bound the wait.
  for (int frame = 0; frame < 600 && !finished; ++frame) Step();
  ASSERT_EQ(finished, 1);
  // The repair keeps the values that were fine: one refused field does not cost the player the
  // coins.
  EXPECT_EQ(GameData::Instance().profileList[0].Coin(), 1234);
  const std::string told = QvGame::KwLocalization::GetText(GameData::kRecordRepairedTextKey);
  EXPECT_NE(told, GameData::kRecordRepairedTextKey) << "the key has a text";
  // The whole list is compared, so a second toast would fail the test as well.
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{told});
}

// The label takes a percentage and not a fraction, and writes decimals only where there are some:
// 45.0f gives 45%, 12.5f gives 12.5%.
TEST_F(FrameworkTest, ProgressLabelUsesTheShortestNumber) {
  EXPECT_EQ(StartSceneManager::ProgressLabel(45.0f), "Loading ...45%");
  EXPECT_EQ(StartSceneManager::ProgressLabel(12.5f), "Loading ...12.5%");
  EXPECT_EQ(StartSceneManager::ProgressLabel(100), "Loading ...100%");
  EXPECT_EQ(StartSceneManager::ProgressLabel(0), "Loading ...0%");
}

TEST_F(FrameworkTest, LoadingSceneFollowsProgressAndHandsOverToTheGame) {
  GameObject* root = GameObject::Create("loading", nullptr, true);
  auto* fill = GameObject::Create("fill", &root->transform(), true)->AddComponent<Image>();
  auto* text = GameObject::Create("text", &root->transform(), true)->AddComponent<Text>();
  GameObject* android = GameObject::Create("android", &root->transform(), true);
  android->AddComponent<Text>();
  // Switched off here, so the activeSelf check further down can only pass if StartSceneManager
  // turns it on.
  android->SetActive(false);
  auto* manager = root->AddComponent<StartSceneManager>();
  manager->progressFill = fill;
  manager->progressText = text;
  manager->androidText = android->GetComponent<Text>();
  // The Ref turns false once its object is destroyed, which lets the loop below notice the end of
  // the loading scene. The plain root pointer would dangle.
  Ref<GameObject> loadingScene(root);
  fill->fillAmount = 0;
  // The silent output is put in place before the first step, so that it records the sound played
  // during loading.
  auto& speaker = platform::AudioOutput::UseSilent();
  StepSeconds(0.5);
  EXPECT_TRUE(android->activeSelf());
  // The bar follows the load frame by frame and fills before the game comes, however quick the
  // load: it is seen between empty and full, never going back.
  std::string lastText;
  float lastFill = 0;
  auto* last = root->AddComponent<LastWords>();
  last->text = text;
  last->fill = fill;
  last->lastText = &lastText;
  last->lastFill = &lastFill;
  std::vector<float> fills;
  // At most 1200 frames, which is twenty seconds at 60 frames a second.
  for (int frame = 0; frame < 20 * 60 && loadingScene; ++frame) {
    Step();
    // Only changes are kept: a bar shown at 0, 0, 0.1, 0.1, 0.2 is stored as 0, 0.1, 0.2, so
    // standing still does not count as movement.
    if (fills.empty() || fills.back() != lastFill) fills.push_back(lastFill);
  }
  EXPECT_FALSE(loadingScene);
  // Together with the order check below, this asks for ten different positions between empty and
  // full.
  EXPECT_GE(std::ranges::count_if(fills, [](float f) { return f > 0 && f < 1; }), 10) << "the bar jumped";
  EXPECT_TRUE(std::ranges::is_sorted(fills));
  EXPECT_EQ(lastText, "Loading ...100%");
  EXPECT_FLOAT_EQ(lastFill, 1.0f);
  EXPECT_EQ(SceneManager::Instance().GetActiveScene().name(), "Game");
  ASSERT_FALSE(speaker.played().empty());
  EXPECT_EQ(speaker.played().front().clip, "star");
}

TEST_F(FrameworkTest, StartUpStartsTheAdvertsAndTheBackKeyAsksForTheEndInterstitial) {
  testing_support::RecordingAdNetwork network;
  // Locals are destroyed in reverse order, so this guard, declared after the network, lets go of
  // the adverts while the network still exists, even when a failed ASSERT leaves the test early.
  struct DropAds {
    ~DropAds() { PluginManager::Instance().Reset(); }
  } dropAds;  // before the network goes
  QvGameFramework& framework = QvGameFramework::Instance();
  bool finished = false;
  framework.Init([&] { finished = true; });
  StepSeconds(7);
  ASSERT_TRUE(finished);
  ASSERT_TRUE(PluginManager::Instance().adsManager);
  EXPECT_EQ(network.Count("init", ""), 1);
  EXPECT_EQ(PluginManager::Instance().deviceId.size(), 32u);
  // The test plays the SDK's part: it reports the initialization itself and then names the
  // interstitials that are ready.
  network.SdkInitialized.Invoke();
  network.ready = {"android-interstitial-1", "android-interstitial-2"};
  OpenInterfaceRoot();
  auto back = [this] { Back(); };
  auto& views = QvGame::ContextManager::Instance();
  // An advert on screen takes the key itself.
  network.showing = true;
  back();
  EXPECT_TRUE(network.Shows().empty());
  EXPECT_FALSE(views.HaveActiveWindow());
  network.showing = false;
  back();
  // One press does both: it shows a single interstitial, the first of the two ready ones, and
  // opens the exit view.
  EXPECT_EQ(network.Shows(), std::vector<std::string>{"android-interstitial-1"});
  EXPECT_TRUE(std::dynamic_pointer_cast<QvGame::ExitViewContext>(views.PeekOrNull()));
  // The stack is a singleton, so the exit view is taken off before the test ends.
  views.Clear();
}

TEST_F(FrameworkTest, TheLoadingScreenIgnoresTheBackKeyUntilTheGameSceneIsUp) {
  testing_support::RecordingAdNetwork network;
  struct DropAds {
    ~DropAds() { PluginManager::Instance().Reset(); }
  } dropAds;
  testing_support::LogCapture log;
  auto& views = QvGame::ContextManager::Instance();
  bool finished = false;
  QvGameFramework::Instance().Init([&] { finished = true; });
  Back();  // the start-up runs: no advert facade yet
  StepSeconds(7);
  ASSERT_TRUE(finished);
  network.SdkInitialized.Invoke();
  network.ready = {"android-interstitial-1"};
  Back();  // started, still no game scene
  EXPECT_FALSE(views.HaveActiveWindow());
  EXPECT_TRUE(network.Shows().empty());
  // The early presses must not even ask for an advert; asking too soon would leave this message in
  // the log.
  EXPECT_FALSE(log.Contains("RequestInterstitial before Init"));
  // The root is the only thing that changes between the ignored press above and the next one, so
  // it alone decides whether the key counts.
  OpenInterfaceRoot();
  Back();
  EXPECT_TRUE(std::dynamic_pointer_cast<QvGame::ExitViewContext>(views.PeekOrNull()));
  EXPECT_EQ(network.Shows(), std::vector<std::string>{"android-interstitial-1"});
  views.Clear();
}

}  // namespace
