/*
 * Plays skeleton animations on a three-bone figure and checks the poses that reach scene objects,
 * the Complete callback and the messages logged for bad data. The fixture writes the skeleton as a
 * scratch asset, builds objects named after two of its bones and records each completion with its
 * frame number. Tests set or queue animations by name, let frames pass and compare positions, the
 * current animation and the recorded completions. The root stands at (10, 20), so expected world
 * positions include that offset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/anim/BoneFollower.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/ScratchAssets.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using testing_support::EngineFixture;

// A stand bone with a card on an arm: "enter" slides the arm, "idle" turns the stand and loops.
const char* kSkeleton = R"({
  "bones": [
    {"name": "stand"},
    {"name": "arm", "parent": "stand", "x": 1, "y": 0},
    {"name": "card", "parent": "arm", "x": 1, "y": 0}
  ],
  "animations": {
    "enter": {"bones": {"arm": {"translate": [{"time": 0, "x": 1, "y": 0}, {"time": 0.5, "x": 3, "y": 0}]}}},
    "idle": {"duration": 0.5, "bones": {"stand": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}}},
    "active": {"duration": 1}
  }
})";

class SkeletonAnimationTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    assets.Write("Skeletons/test_stand.json", kSkeleton);
    Step();
    root = GameObject::Create("figure");
    root->transform().set_position({10, 20, 0});
    // The arm hangs straight from the root: the "stand" bone has no object here, yet its rotation
    // must still reach the arm and the card.
    card = GameObject::Create("card", &GameObject::Create("arm", &root->transform())->transform());
    skeleton = root->AddComponent<SkeletonAnimation>();
    skeleton->skeletonDataAsset = "Skeletons/test_stand";
    // The frame number lets a test check when an animation completed as well as which one.
    skeleton->Complete = [this](const std::string& name) {
      completions.push_back(name + "@" + std::to_string(Time::frameCount));
    };
  }
  testing_support::ScratchAssets assets;
  GameObject* root = nullptr;
  GameObject* card = nullptr;
  SkeletonAnimation* skeleton = nullptr;
  std::vector<std::string> completions;
};

TEST_F(SkeletonAnimationTest, AnAnimationPlayedOnceCompletesAtItsEndAndHoldsItsLastPose) {
  int64_t start = Time::frameCount;
  ASSERT_TRUE(skeleton->SetAnimation(0, "enter", false));
  StepSeconds(1);
  // 0.5 s is 30 frames of 1/60 s after the frame it was set in.
  EXPECT_EQ(completions, std::vector<std::string>{"enter@" + std::to_string(start + 30)});
  EXPECT_EQ(skeleton->CurrentAnimation(0), "enter");
  // Translate keys replace the arm's own offset of 1. Were they added to it, the arm would end at
  // 4 and the card at 15 instead of 14.
  EXPECT_NEAR(card->transform().position().x, 10 + 3 + 1, 1e-4) << "arm at 3, card one further";
}

TEST_F(SkeletonAnimationTest, ALoopingAnimationCompletesEveryLoop) {
  skeleton->SetAnimation(0, "idle", true);
  // Three whole loops of 0.5 s end at 1.5 s, which gives the three completions.
  StepSeconds(1.6);
  EXPECT_EQ(completions.size(), 3u);
  // 0.1 s into the fourth loop, give or take a frame (3 degrees).
  EXPECT_NEAR(skeleton->BoneWorldRotation("stand"), 18, 3.5f);
}

TEST_F(SkeletonAnimationTest, QueuedAndEventDrivenAnimationsFollowInOrder) {
  skeleton->SetAnimation(0, "enter", false);
  // The delay counts from the end of "enter": 0.5 + 0.25 puts the change at 0.75 s, between the
  // checks at 0.6 s and 0.8 s.
  skeleton->AddAnimation(0, "idle", true, 0.25f);
  StepSeconds(0.6);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "enter") << "the queued one waits for its delay";
  StepSeconds(0.2);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "idle");

  // The loading figure's pattern: when "enter" completes, play "active" once.
  completions.clear();
  // Takes the place of the fixture's callback and records bare names.
  skeleton->Complete = [this](const std::string& name) {
    completions.push_back(name);
    // Called from inside the callback, so the component has to accept a new animation while it is
    // still reporting the old one's end.
    if (name == "enter") skeleton->SetAnimation(0, "active", false);
  };
  skeleton->SetAnimation(0, "enter", false);
  StepSeconds(2);
  EXPECT_EQ(completions, (std::vector<std::string>{"enter", "active"}));
}

TEST_F(SkeletonAnimationTest, TimeScaleAndRealTime) {
  skeleton->timeScale = 2;
  skeleton->SetAnimation(0, "enter", false);
  // At double speed the 0.5 s animation ends after 0.25 s; at normal speed it would still be
  // running here.
  StepSeconds(0.3);
  EXPECT_EQ(completions.size(), 1u) << "twice as fast";

  skeleton->timeScale = 1;
  Time::timeScale = 0;
  skeleton->SetAnimation(0, "enter", false);
  StepSeconds(1);
  EXPECT_EQ(completions.size(), 1u) << "game time stands still";
  // Switched while "enter" is under way, so the animation held back by the stopped game time now
  // runs to its end.
  skeleton->unscaledTime = true;
  StepSeconds(1);
  EXPECT_EQ(completions.size(), 2u) << "real time goes on";
}

TEST_F(SkeletonAnimationTest, BonesComposeThroughTheirParents) {
  // Not looped, so the stand holds its 90 degrees past the end at 0.5 s. Each bone's offset of one
  // unit then points up, which puts the card two above the root's 20.
  skeleton->SetAnimation(0, "idle", false);
  StepSeconds(0.6);  // the stand turned 90 degrees: the arm's (1, 0) and the card's now point up
  glm::vec3 p = card->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 22, 1e-4);
  EXPECT_NEAR(skeleton->BoneWorldPosition("card").y, 22, 1e-4);
}

TEST_F(SkeletonAnimationTest, ABoneFollowerSticksToItsBoneUntilDisabled) {
  // The follower is not a child of the figure, so it moves only because it copies the bone's
  // position.
  auto* follower = GameObject::Create("follower")->AddComponent<BoneFollower>();
  follower->transform().set_position({0, 0, -5});
  follower->skeletonAnimation = skeleton;
  follower->boneName = "card";
  skeleton->SetAnimation(0, "enter", false);
  StepSeconds(0.25);
  glm::vec3 half = follower->transform().position();
  EXPECT_NEAR(half.x, skeleton->BoneWorldPosition("card").x, 1e-4);
  // Half way through "enter" the arm is at 2 and the card at 13; 12.5 leaves room for a few
  // frames.
  EXPECT_GT(half.x, 12.5f);
  EXPECT_EQ(half.z, -5) << "its own depth is kept";
  // "enter" has another 0.25 s to run, so the bone moves on to 14 while the follower must stay
  // exactly where it was.
  follower->set_enabled(false);
  StepSeconds(0.5);
  EXPECT_EQ(follower->transform().position(), half);
}

TEST_F(SkeletonAnimationTest, BadNamesAndFilesAreLoggedAndNothingPlays) {
  testing_support::LogCapture log;
  EXPECT_FALSE(skeleton->SetAnimation(0, "dance", true));
  EXPECT_TRUE(log.Contains("no animation \"dance\""));
  // The refused call leaves no animation current, which reads as an empty name.
  EXPECT_EQ(skeleton->CurrentAnimation(0), "");

  // Both bad references are logged and the rest still loads: bone "b" stays with parent -1,
  // although "zzz" does not exist.
  assets.Write("Skeletons/broken.json", R"({"bones": [{"name": "a"}, {"name": "b", "parent": "zzz"}],
      "animations": {"x": {"bones": {"nobody": {"rotate": []}}}}})");
  auto data = SkeletonData::Load("Skeletons/broken");
  ASSERT_TRUE(data) << "usable parts are kept";
  EXPECT_EQ(data->bones()[1].parent, -1);
  EXPECT_TRUE(log.Contains("parent \"zzz\""));
  EXPECT_TRUE(log.Contains("broken.json: animations.x.bones.nobody"));

  // A skeleton without bones has nothing usable, so here loading gives no data at all.
  assets.Write("Skeletons/empty.json", R"({"bones": []})");
  EXPECT_FALSE(SkeletonData::Load("Skeletons/empty"));
  EXPECT_TRUE(log.Contains("empty.json"));
}

}  // namespace
