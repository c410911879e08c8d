/*
 * Plays the tutorial guide on a small scene built from JSON and checks which step is visible, what
 * progress is stored and where the mask opening and the hand are placed. A test builds its steps,
 * starts a block with a first index and a length, then alternates between pressing a step's next
 * button and running a frame, because a step appears only at the end of a frame. The helper is
 * shared by the tests and the progress lives in the preferences, so the scene must be built before
 * the helper is used.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/QvGuideConfig.h"
#include "core/QvGuideHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Prefs.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"
#include "widgets/CutoutMask.h"

using nlohmann::json;
using QvGame::QvGuideHelper;

namespace {

// A screen-space canvas (pixels) holding a button to highlight, a world object, and a guide
// root whose steps each have their own explanation and next button.
class GuideTest : public testing_support::EngineFixture {
 protected:
  // Makes the JSON node of one rectangle, with position and size in pixels. An inactive node is
  // one that the guide is expected to switch on itself.
  static json Rect(const std::string& name, glm::vec2 position, glm::vec2 size, json components = json::array(),
                   bool active = true) {
    return {{"name", name},
            {"active", active},
            {"rect", {{"anchoredPosition", {position.x, position.y}}, {"sizeDelta", {size.x, size.y}}}},
            {"components", components}};
  }
  // Passing false affects step 1 alone: Steps(4, false) gives true, false, true, true. The paths
  // are relative to the guide root and must match the names that BuildGuide gives its children.
  static json Steps(int count, bool autoMoveToNext = true) {
    json steps = json::array();
    for (int i = 0; i < count; ++i)
      steps.push_back({{"nextButton", "step" + std::to_string(i) + "/next"},
                       {"showObject", "step" + std::to_string(i)},
                       {"followObject", "follow"},
                       {"handTrs", "hand"},
                       {"autoMoveToNext", autoMoveToNext || i != 1}});
    return steps;
  }
  // Builds the scene's canvas and a guide root tagged "guide" with these steps.
  QvGame::QvGuideConfig& BuildGuide(json steps) {
    json children = {{{"name", "mask"},
                      {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                      {"components", {{{"type", "CutoutMask"}}}},
                      {"children", {Rect("cutout", {0, 0}, {0, 0}, json::array(), false)}}},
                     Rect("follow", {0, 0}, {10, 10}, json::array(), false),
                     Rect("hand", {0, 0}, {10, 10})};
    // Adds one hidden panel for each step, so the number of panels follows the list that was
    // passed in. Shown relies on their being inactive at first.
    for (size_t i = 0; i < steps.size(); ++i) {
      json step = Rect("step" + std::to_string(i), {0, -600}, {600, 300}, json::array(), false);
      step["children"] = {Rect("next", {0, -100}, {200, 80}, {{{"type", "Image"}}, {{"type", "Button"}}})};
      children.push_back(step);
    }
    // The canvas centre is at (540, 960), so this button's centre lies at (840, 1760) on the
    // screen.
    json settings = Rect("settings", {300, 800}, {120, 100}, {{{"type", "Image"}}, {{"type", "Button"}}});
    settings["tag"] = "guideClean";
    platform::GameObject* screen =
        Build({{"name", "screen"}, {"rect", json::object()}, {"components", {{{"type", "Canvas"}}}}, {"children", {settings}}});
    // A world object: a plain transform, no rect.
    Build({{"name", "board"}, {"tag", "guideDrop"}, {"transform", {{"localPosition", {490, 1160, 0}}}}});
    platform::GameObject* root = Build({{"name", "guide"},
                                        {"tag", "guide"},
                                        {"active", false},
                                        {"rect", json::object()},
                                        {"components", {{{"type", "Canvas"}}, {{"type", "QvGuideConfig"}, {"guideObjectList", steps}}}},
                                        {"children", children}});
    for (auto* go : {screen, root}) go->GetComponent<platform::Canvas>()->UpdateRoot();
    // The helper outlives the tests; it takes up this guide root on its next use.
    QvGuideHelper::Instance().OnGuideStartEvent = nullptr;
    // A callback left by an earlier test may hold references to that test's local variables, which
    // no longer exist.
    QvGuideHelper::Instance().OnGuideEndEvent = nullptr;
    return *root->GetComponent<QvGame::QvGuideConfig>();
  }
  // Reports each build error as a test failure without stopping, so that one run lists them all.
  static platform::GameObject* Build(const json& node) {
    std::vector<std::string> errors;
    platform::GameObject* go = platform::Prefab::Build(node, "test", {}, errors);
    for (auto& e : errors) ADD_FAILURE() << e;
    return go;
  }
  // The result of Find is used without a check, so the path must exist.
  static platform::GameObject& Child(QvGame::QvGuideConfig& guide, const std::string& path) {
    return guide.transform().Find(path)->gameObject();
  }
  // Fires the click event directly, past the mask and any hit test. That is why it also works on
  // the button of a step that is already hidden.
  static void Next(QvGame::QvGuideConfig& guide, int step) {
    Child(guide, "step" + std::to_string(step) + "/next").GetComponent<platform::Button>()->onClick.Invoke();
  }
  // The steps whose explanation is on the screen.
  static std::string Shown(QvGame::QvGuideConfig& guide) {
    // Gives the digits of the visible steps, such as "1". An empty text means that the guide is on
    // but no step has appeared yet, and "hidden" that the whole guide root is off.
    std::string shown;
    if (!guide.gameObject().activeSelf()) return "hidden";
    for (int i = 0; i < guide.Count(); ++i)
      if (Child(guide, "step" + std::to_string(i)).activeSelf()) shown += std::to_string(i);
    return shown;
  }
};

// Walks through a block that covers the whole guide. Progress is stored when the block starts, not
// when it ends: 0 + 4 reaches the last of the 4 steps, so INT_MAX is saved at once.
TEST_F(GuideTest, FourStepsFollowTheirNextButtonsAndTheBlockCountsAsSeenFromItsStart) {
  QvGame::QvGuideConfig& guide = BuildGuide(Steps(4));
  QvGuideHelper& helper = QvGuideHelper::Instance();
  ASSERT_EQ(helper.GuideConfig(), &guide);
  EXPECT_TRUE(helper.IsFirstStart());
  helper.StartGuide(0, 4);
  EXPECT_EQ(platform::Prefs::GetInt("guide"), INT_MAX);
  EXPECT_TRUE(helper.IsGuideOn());
  // A step appears at the end of the frame it starts in.
  EXPECT_EQ(Shown(guide), "");
  Step();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Shown(guide), std::to_string(i));
    EXPECT_EQ(helper.GuideIndex(), i);
    EXPECT_TRUE(Child(guide, "follow").activeSelf());
    EXPECT_EQ(Child(guide, "follow").transform().position(), Child(guide, "step" + std::to_string(i) + "/next").transform().position());
    Next(guide, i);
    Step();
  }
  EXPECT_EQ(Shown(guide), "hidden");
  EXPECT_FALSE(helper.IsGuideOn());
  EXPECT_EQ(helper.GuideIndex(), 0);
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(platform::Prefs::GetInt("guide", -1), 0);
  // A pressed button of an ended step no longer moves anything.
  Next(guide, 3);
  EXPECT_EQ(Shown(guide), "hidden");
}

// The block covers steps 0 and 1 of four, so its start stores 0 + 2 = 2. Step 1 does not move on
// by itself, and the index already reads 2 while it is still on screen. Starting at 0 again then
// does nothing, while starting at 2 resumes, and 2 + 2 = 4 reaches the end and stores INT_MAX.
TEST_F(GuideTest, AStepThatDoesNotMoveOnEndsTheBlockAndTheNextStartResumesAfterIt) {
  QvGame::QvGuideConfig& guide = BuildGuide(Steps(4, false));
  QvGuideHelper& helper = QvGuideHelper::Instance();
  helper.StartGuide(0, 2);
  EXPECT_EQ(platform::Prefs::GetInt("guide"), 2);
  Step();
  Next(guide, 0);
  Step();
  // Step 1 moves the progress on as soon as it is shown.
  EXPECT_EQ(Shown(guide), "1");
  EXPECT_EQ(helper.GuideIndex(), 2);
  Next(guide, 1);
  Step();
  EXPECT_EQ(Shown(guide), "hidden");
  EXPECT_EQ(helper.GuideIndex(), 2);
  // A block that does not hold the progress does nothing; the one that does resumes there.
  helper.StartGuide(0, 2);
  Step();
  EXPECT_EQ(Shown(guide), "hidden");
  helper.StartGuide(2, 2);
  Step();
  EXPECT_EQ(Shown(guide), "2");
  EXPECT_EQ(platform::Prefs::GetInt("guide"), INT_MAX);
}

// Two steps end here but the end callback runs once, so it has to be set again for each step that
// needs it. The start callback stays in place and reports 0, 1 and 2.
TEST_F(GuideTest, TheEndEventOfAStepFiresOnceAndIsThenCleared) {
  QvGame::QvGuideConfig& guide = BuildGuide(Steps(3));
  QvGuideHelper& helper = QvGuideHelper::Instance();
  std::vector<int> started;
  int ended = 0;
  helper.OnGuideStartEvent = [&started](int index, QvGame::QvGuideObject&) { started.push_back(index); };
  helper.OnGuideEndEvent = [&ended] { ++ended; };
  helper.StartGuide(0, 3);
  Step();
  Next(guide, 0);
  Step();
  Next(guide, 1);
  Step();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
}

TEST_F(GuideTest, TheCutoutAndTheHandGoOverATaggedButtonOrAroundAWorldTarget) {
  json steps = Steps(2);
  steps[0]["targetTag"] = "guideClean";
  steps[1]["targetTag"] = "guideDrop";
  // The board has no rectangle to take a size from, so its step states the size of the opening
  // itself.
  steps[1]["size"] = {300, 200};
  QvGame::QvGuideConfig& guide = BuildGuide(steps);
  QvGuideHelper::Instance().StartGuide(0, 2);
  Step();
  // The tagged button is 120 x 100, centred 300 right of and 800 above the screen's centre.
  ASSERT_TRUE(guide.mask && guide.mask->target);
  const glm::vec2 button{840, 1760}, board{490, 1160};
  EXPECT_EQ(guide.mask->target->sizeDelta, glm::vec2(120, 100));
  EXPECT_EQ(glm::vec2(guide.mask->target->position()), button);
  EXPECT_EQ(glm::vec2(Child(guide, "hand").transform().position()), button);
  // False means that the mask lets the touch through at this point, and true that it holds it
  // back.
  EXPECT_FALSE(guide.mask->raycastFilter(button));
  EXPECT_TRUE(guide.mask->raycastFilter(board));
  Next(guide, 0);
  // Between steps the whole screen is blocked.
  EXPECT_TRUE(guide.mask->raycastFilter(button));
  Step();
  EXPECT_EQ(guide.mask->target->sizeDelta, glm::vec2(300, 200));
  EXPECT_EQ(glm::vec2(guide.mask->target->position()), board);
  EXPECT_EQ(glm::vec2(Child(guide, "hand").transform().position()), board);
  // The opening reaches 150 and 100 pixels from its centre, so an offset of (140, 90) is just
  // inside it.
  EXPECT_FALSE(guide.mask->raycastFilter(board + glm::vec2(140, 90)));
  EXPECT_TRUE(guide.mask->raycastFilter(button));
}

// The stored INT_MAX marks the guide as finished before the scene is built. Asking for the config
// then gives null and the guide root is destroyed within a frame; a later start must not switch
// anything on.
TEST_F(GuideTest, AFinishedGuideThatWasNeverAskedForAgainLeavesTheScene) {
  platform::Prefs::SetInt("guide", INT_MAX);
  // Holds a reference that notices destruction, because the root is expected to disappear during
  // the test.
  platform::Ref<platform::GameObject> root(&BuildGuide(Steps(1)).gameObject());
  QvGuideHelper& helper = QvGuideHelper::Instance();
  EXPECT_EQ(helper.GuideConfig(), nullptr);
  Step();
  EXPECT_FALSE(root);
  EXPECT_TRUE(helper.IsGuideFinish());
  helper.StartGuide(0, 1);
  EXPECT_FALSE(helper.IsGuideOn());
}

}  // namespace
