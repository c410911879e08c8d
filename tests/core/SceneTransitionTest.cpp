/*
 * Drives scene changes through SMSceneManager and checks the order and timing of what happens. The
 * fixture collects marks, each a name with a time, from the scene load events, from the callbacks
 * given to LoadScreen, and from RunTransition, which steps frames while it watches the
 * transition's state and the active scene. Tests then compare the whole sequence and measure the
 * gaps between marks. LoadScreen has to come before RunTransition, which needs a live transition
 * to follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/QvEventManager.h"
#include "core/ResourceManager.h"
#include "core/SMFadeTransition.h"
#include "core/SMSceneManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "support/ScratchAssets.h"
#include "support/EngineFixture.h"

using QvGame::SMTransitionState;

namespace {

// Two small scenes of the test's own; the shipped fade transition changes between them.
class SceneTransitionTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    for (const char* name : {"Before", "After"})
      assets.Write(std::string("Scenes/") + name, R"({"objects": [{"name": "marker"}]})");
    platform::SceneManager::Instance().LoadScene("Before");
    Step();
    // The listeners are added only after the first scene is in place, so nothing in the set-up can
    // leave a mark.
    bus().AddListener(QvGame::QvEventType::SCENE_LOAD_START, {this, [this](const QvGame::EventArgs*) { Mark("start"); }});
    bus().AddListener(QvGame::QvEventType::SCENE_LOAD_FINISH, {this, [this](const QvGame::EventArgs*) { Mark("finish"); }});
  }
  void TearDown() override {
    // The listeners capture this fixture while the event manager is a shared instance, so they
    // must go before the fixture does, or a later event would call into a dead object. This drops
    // all listeners of the two events, not just the fixture's own.
    bus().RemoveAllListener(QvGame::QvEventType::SCENE_LOAD_START);
    bus().RemoveAllListener(QvGame::QvEventType::SCENE_LOAD_FINISH);
    EngineFixture::TearDown();
  }
  static QvGame::QvEventManager& bus() { return QvGame::QvEventManager::Instance(); }
  // Looks through the active and the persistent scene, since an object may live in either. Empty
  // slots and objects already destroyed but still listed do not count.
  static bool Exists(const std::string& name) {
    auto& scenes = platform::SceneManager::Instance();
    for (platform::Scene* scene : {&scenes.GetActiveScene(), &scenes.PersistentScene()})
      for (auto& object : scene->objects())
        if (object && !object->IsDestroyed() && object->name() == name) return true;
    return false;
  }
  static std::string ActiveScene() { return platform::SceneManager::Instance().GetActiveScene().name(); }

  struct Mark_ {
    std::string what;
    double at;
  };
  // Unscaled time keeps the measured gaps independent of the time scale.
  void Mark(const std::string& what) { marks.push_back({what, platform::Time::unscaledTime}); }
  // Gives the time of the first mark with that name. A missing mark fails the test without ending
  // it, and -1 lets the caller carry on.
  double At(const std::string& what) const {
    for (auto& m : marks)
      if (m.what == what) return m.at;
    ADD_FAILURE() << "no " << what;
    return -1;
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> order;
    for (auto& m : marks) order.push_back(m.what);
    return order;
  }

  // Steps frames until the transition has removed itself, marking each phase as it begins.
  void RunTransition() {
    // The Ref turns false once the transition is destroyed, which a plain pointer could not show;
    // the loop below ends on it.
    platform::Ref<QvGame::SMTransition> transition(QvGame::SMTransition::Instance());
    ASSERT_TRUE(transition);
    auto* fade = dynamic_cast<QvGame::SMFadeTransition*>(transition.get());
    std::string scene = ActiveScene();
    // Stands for no phase seen yet, so that the first phase gets a mark too.
    int state = -1;
    // The limit of 600 frames turns a transition that never ends into a failure below instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && transition; ++frame) {
      Step();
      // The step may have destroyed the transition, so this is tested again before its state is
      // read.
      if (!transition) break;
      if (static_cast<int>(transition->state) != state && transition->started()) {
        state = static_cast<int>(transition->state);
        Mark(transition->state == SMTransitionState::Out ? "cover" : transition->state == SMTransitionState::Hold ? "hold" : "uncover");
      }
      // Checked after the phase, so if both changed in one frame the phase would be marked first.
      // The expected "load" before "uncover" therefore means that the new scene is active at least
      // a frame before the reveal is seen.
      if (ActiveScene() != scene) {
        scene = ActiveScene();
        Mark("load");
        // The cover is complete before the new scene shows.
        if (fade && fade->image) { EXPECT_FLOAT_EQ(fade->image->color.a, 1.0f); }
      }
    }
    ASSERT_FALSE(transition) << "the transition did not end";
    Mark("remove");
    Step();
    EXPECT_FALSE(Exists(QvGame::SMTransition::kMaskName));
  }

  testing_support::ScratchAssets assets;
  std::vector<Mark_> marks;
};

TEST_F(SceneTransitionTest, ASceneIsLoadedBehindTheFadeThenRevealed) {
  auto& manager = QvGame::SMSceneManager::Instance();
  // Given a known value first, because LoadScreen moves it to LastScene.
  manager.CurrentScene = "Before";
  manager.LoadScreen(
      "After", 0,
      [this]() -> platform::Coroutine {
        Mark("job");
        co_await platform::WaitForSecondsRealtime(0.3f);
      },
      [this] { Mark("jobFinish"); });
  // Both names change during the call itself, before a frame has run and long before the scene is
  // loaded.
  EXPECT_EQ(manager.CurrentScene, "After");
  EXPECT_EQ(manager.LastScene, "Before");
  RunTransition();
  // The job waits 0.3 s, so "jobFinish" ahead of "load" shows that the scene waits for the job to
  // end.
  EXPECT_EQ(Order(), (std::vector<std::string>{"start", "cover", "hold", "job", "jobFinish", "load", "uncover", "finish", "remove"}));
  EXPECT_EQ(ActiveScene(), "After");
  // Each phase lasts about its second; the new scene is announced half-way through the reveal.
  EXPECT_NEAR(At("hold") - At("cover"), 1.0, 0.05);
  EXPECT_NEAR(At("finish") - At("uncover"), 0.5, 0.05);
  EXPECT_NEAR(At("remove") - At("uncover"), 1.0, 0.05);
}

TEST_F(SceneTransitionTest, OnlyTheRevealRunsWhenAskedToTransitionIn) {
  QvGame::SMSceneManager::Instance().LoadScreen("After");
  ASSERT_NE(QvGame::SMTransition::Instance(), nullptr);
  // Set before the first frame, so the transition starts with the reveal: nothing is covered or
  // loaded, and the old scene stays active.
  QvGame::SMTransition::Instance()->JustTransitionIn = true;
  RunTransition();
  EXPECT_EQ(Order(), (std::vector<std::string>{"start", "uncover", "finish", "remove"}));
  EXPECT_EQ(ActiveScene(), "Before");
}

TEST_F(SceneTransitionTest, AMissingTransitionLoadsNothingAndKeepsThePools) {
  auto& manager = QvGame::SMSceneManager::Instance();
  auto& pools = QvGame::ResourceManager::Instance();
  pools.InitPool("Prefab/Common/coin_ball", 2);
  ASSERT_NE(pools.FindPool("Prefab/Common/coin_ball"), nullptr);
  // The manager is shared, so its paths are saved here and put back straight after the one call
  // that needs the wrong path.
  const auto shipped = manager.transitionPathArray;
  manager.transitionPathArray = {"Transitions/NoSuchTransition"};
  testing_support::LogCapture log;
  manager.LoadScreen("After");
  manager.transitionPathArray = shipped;
  EXPECT_TRUE(log.Contains("no transition prefab found at path Transitions/NoSuchTransition"));
  EXPECT_EQ(QvGame::SMTransition::Instance(), nullptr);
  EXPECT_NE(pools.FindPool("Prefab/Common/coin_ball"), nullptr);
  // Two hundred frames would do no more than these 120: they give a load that had started anyway
  // the time to show itself.
  Step(120);
  EXPECT_EQ(ActiveScene(), "Before");
  EXPECT_TRUE(marks.empty());
}

}  // namespace
