// The frame's passes over behaviours: who takes part, what changes under a running pass, and the
// programmer errors the engine stops on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/BehaviourList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// One log shared by all behaviours in these tests, so it shows the order of calls across objects.
// SetUp empties it after the engine's own set-up.
std::vector<std::string> calls;

// Logs its label before running the hook, so the log shows that the pass reached it whatever the
// hook then does to the scene.
class Updater : public Behaviour {
 public:
  std::string label;
  std::function<void()> onUpdate;
  void Update() override {
    calls.push_back(label);
    if (onUpdate) onUpdate();
  }
};

// Overrides none of the per-frame calls.
class Quiet : public Behaviour {
 public:
  void OnEnable() override { calls.push_back("quiet.OnEnable"); }
};

class LateOnly : public Behaviour {
 public:
  void LateUpdate() override { calls.push_back("late"); }
};

// In its OnDestroy it starts a step sequence on another behaviour.
class StartsOnDestroy : public Behaviour {
 public:
  Behaviour* target = nullptr;
  void OnDestroy() override { target->StartCoroutine(Wait()); }
  static Coroutine Wait() { co_await NextFrame(); }
};

class FrameTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
  }
  // The object is active while the component is added and is switched off only afterwards, so an
  // inactive one has joined the passes and left them again.
  static Updater* Make(const std::string& label, bool active = true) {
    GameObject* go = GameObject::Create(label);
    auto* u = go->AddComponent<Updater>();
    u->label = label;
    go->SetActive(active);
    return u;
  }
  static size_t Members(FramePass pass) { return Behaviour::Members(pass).size(); }
};

TEST_F(FrameTest, PassesHoldOnlyTheActiveBehavioursThatOverrideTheirCall) {
  // Counts are compared with this baseline, so members that were there before the test do not
  // matter.
  size_t updates = Members(FramePass::Update), lates = Members(FramePass::LateUpdate);
  Make("on");
  GameObject::Create("quiet")->AddComponent<Quiet>();
  GameObject::Create("late")->AddComponent<LateOnly>();
  // A pool of sleeping objects costs the passes nothing.
  for (int i = 0; i < 50; ++i) Make("pooled", false);
  Step();
  EXPECT_EQ(Members(FramePass::Update), updates + 1);
  EXPECT_EQ(Members(FramePass::LateUpdate), lates + 1);
  // OnEnable is logged while the component is being added, before the frame, and so comes ahead of
  // "on". Quiet adds nothing during the frame itself.
  EXPECT_EQ(calls, (std::vector<std::string>{"quiet.OnEnable", "on", "late"}));

  Updater* x = Make("x");
  Step();
  EXPECT_EQ(Members(FramePass::Update), updates + 2);
  x->set_enabled(false);
  EXPECT_EQ(Members(FramePass::Update), updates + 1) << "a disabled behaviour leaves the pass";
  x->gameObject().SetActive(false);
  // Membership needs both an enabled behaviour and an active object; enabling alone does not bring
  // it back.
  x->set_enabled(true);
  EXPECT_EQ(Members(FramePass::Update), updates + 1) << "so does one on an inactive object";
  x->gameObject().SetActive(true);
  EXPECT_EQ(Members(FramePass::Update), updates + 2);
}

TEST_F(FrameTest, APassSeesChangesAheadOfItAndLetsNewBehavioursWaitForTheNextFrame) {
  Updater* first = Make("first");
  Updater* second = Make("second");
  Updater* third = Make("third");
  Step();  // all three started
  third->gameObject().SetActive(false);
  calls.clear();
  bool done = false;
  first->onUpdate = [&] {
    // The exchange returns the old value: false on the first call, which goes on, and true on any
    // later one, which returns.
    if (std::exchange(done, true)) return;
    second->set_enabled(false);              // behind in the list: skipped in this pass
    third->gameObject().SetActive(true);     // back ahead of the pass: updated in it
    Make("made")->onUpdate = [] { calls.push_back("made ran"); };  // starts in the next frame
    // The deferred Destroy matters here: this lambda is stored in first, and destroying it at once
    // would free the code's own captures while it runs.
    Object::Destroy(first->gameObject());
  };
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  second->set_enabled(true);
  Step();
  // Re-enabled, second is again ahead of third, so it runs in its old order. The made object
  // starts now, one frame after its creation, and first is gone.
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "third", "made", "made ran"}));
}

using FrameDeathTest = FrameTest;

TEST_F(FrameDeathTest, ProgrammerErrorsStopTheProgramWithWhatWentWrong) {
  // In this style each death statement runs in a newly started copy of the test program. The
  // parent never executes the statements, so one fatal error leaves no trace for the next.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Make("reentrant")->onUpdate = [] { Engine::Instance().Tick(); };
        Step();
      },
      "Engine::Tick was called from inside a frame");
  // Without this stop the two transforms would be each other's parent, and a walk up or down the
  // hierarchy would never end.
  EXPECT_DEATH(
      {
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", &parent->transform());
        parent->transform().SetParent(&child->transform());
      },
      "a transform was made a child of its own child");
  EXPECT_DEATH(
      {
        Updater* u = Make("destroyer");
        GameObject* other = GameObject::Create("other");
        u->onUpdate = [other] { other->DestroyNow(); };
        Step();
      },
      "destroyed at once during a pass of the frame");
  EXPECT_DEATH(
      {
        // Children are torn down first: the child's behaviour is gone when the parent's goes.
        GameObject* parent = GameObject::Create("parent");
        Updater* child = Make("child");
        child->transform().SetParent(&parent->transform());
        parent->AddComponent<StartsOnDestroy>()->target = child;
        Object::Destroy(parent);
        Step();
      },
      "a coroutine was started on a destroyed behaviour");
}

}  // namespace
