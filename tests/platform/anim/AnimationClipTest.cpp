/*
 * Plays JSON animation clips on a card with a front and a back child, and checks what the curves
 * write into scales, active flags, colours and group alpha. The fixture writes the clips as
 * scratch assets, builds the three objects and lists the clips on the parent's Animation. Tests
 * then take one of two routes: they set a state's normalised time and call Sample to pose the
 * objects at once, or they call Play and let engine frames pass. A clip has to be playing before a
 * test moves its state by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "support/ScratchAssets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using testing_support::EngineFixture;

// A card turning over: the face shrinks to nothing, then the back shows and grows.
const char* kToBack = R"({"length": 0.5, "curves": [
  {"path": "front", "property": "localScale.x", "keys": [[0, 1], [0.25, 0]]},
  {"path": "front", "property": "active", "keys": [[0, 1], [0.25, 0]]},
  {"path": "back", "property": "active", "keys": [[0, 0], [0.25, 1]]},
  {"path": "back", "property": "localScale.x", "keys": [[0.25, 0], [0.5, 1]]}]})";
// The curve has no path, so it turns the object that carries the Animation.
const char* kSpin = R"({"length": 1, "wrapMode": "Loop", "curves": [
  {"property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]}]})";

class AnimationClipTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    assets.Write("Anim/Card/toback.json", kToBack);
    assets.Write("Anim/spin.json", kSpin);
    Step();
    card = GameObject::Create("card");
    front = GameObject::Create("front", &card->transform());
    back = GameObject::Create("back", &card->transform());
    // Starts hidden, matching the clip's first key for the back.
    back->SetActive(false);
    animation = card->AddComponent<Animation>();
    // Nothing moves until a test calls Play itself.
    animation->playAutomatically = false;
    // Tests play a listed clip by the last part of its path: "Anim/Card/toback" is played as
    // "toback".
    animation->clips = {"Anim/Card/toback", "Anim/spin"};
  }
  testing_support::ScratchAssets assets;
  GameObject *card = nullptr, *front = nullptr, *back = nullptr;
  Animation* animation = nullptr;
};

TEST_F(AnimationClipTest, SamplingAtNormalisedTimesSetsEveryCurve) {
  ASSERT_TRUE(animation->Play("toback"));
  AnimationState* state = (*animation)["toback"];
  ASSERT_TRUE(state);
  EXPECT_FLOAT_EQ(state->length(), 0.5f);
  struct Case {
    float normalized, frontScale, backScale;
    bool frontShown, backShown;
  };
  // Normalised 0.25 is 0.125 s of the 0.5 s clip, half way through the front's shrinking, so its
  // scale is 0.5; the back's scale holds the 0 of its first key, which comes at 0.25 s. Both
  // active curves would blend to 0.5 at that point, yet the front is shown and the back is not: a
  // flag keeps its last key's value until the next key is reached.
  for (Case c : {Case{0, 1, 0, true, false}, Case{0.25f, 0.5f, 0, true, false}, Case{0.75f, 0, 0.5f, false, true},
                 Case{1, 0, 1, false, true}}) {
    state->set_normalizedTime(c.normalized);
    animation->Sample();
    EXPECT_FLOAT_EQ(front->transform().localScale().x, c.frontScale) << c.normalized;
    EXPECT_FLOAT_EQ(back->transform().localScale().x, c.backScale) << c.normalized;
    EXPECT_EQ(front->activeSelf(), c.frontShown) << c.normalized;
    EXPECT_EQ(back->activeSelf(), c.backShown) << c.normalized;
  }
}

TEST_F(AnimationClipTest, AClipPlayedOnceEndsOnItsLastFrameAndStops) {
  animation->Play("toback");
  EXPECT_TRUE(animation->isPlaying());
  // 0.3 s is past the swap at 0.25 s; the second 0.3 s runs past the end at 0.5 s.
  StepSeconds(0.3);
  EXPECT_TRUE(back->activeSelf());
  StepSeconds(0.3);
  EXPECT_FALSE(animation->isPlaying());
  // Compared exactly, because the last key must be applied before the clip stops.
  EXPECT_EQ(back->transform().localScale().x, 1);
}

TEST_F(AnimationClipTest, ALoopingClipWrapsAndStandsStillAtTimeScaleZero) {
  animation->Play("spin");
  StepSeconds(1.5);
  // One and a half turns of a one-second loop leave it half way to 90 degrees. The tolerance is
  // one frame's turn: 90 degrees a second over 60 frames is 1.5.
  EXPECT_NEAR(card->transform().localEulerAngles().z, 45, 1.5f);
  EXPECT_TRUE(animation->IsPlaying("spin"));
  Time::timeScale = 0;
  float held = card->transform().localEulerAngles().z;
  StepSeconds(1);
  EXPECT_EQ(card->transform().localEulerAngles().z, held);
}

TEST_F(AnimationClipTest, PlayingAnotherClipStopsTheFirst) {
  animation->Play("spin");
  animation->Play("toback");
  EXPECT_FALSE(animation->IsPlaying("spin"));
  EXPECT_TRUE(animation->IsPlaying("toback"));
}

TEST_F(AnimationClipTest, CurvesDriveGraphicColoursAndGroupAlpha) {
  assets.Write("Anim/fade.json", R"({"length": 1, "curves": [
      {"path": "front", "property": "color.a", "keys": [[0, 1], [1, 0]]},
      {"path": "front", "property": "color.g", "keys": [[0, 1], [1, 0.5]]},
      {"property": "alpha", "keys": [[0, 0], [1, 1]]}]})");
  auto* image = front->AddComponent<Image>();
  auto* group = card->AddComponent<CanvasGroup>();
  // A clip loaded by hand is played under the name given here.
  animation->AddClip(AnimationClip::Load("Anim/fade"), "fade");
  animation->Play("fade");
  (*animation)["fade"]->set_normalizedTime(0.5f);
  animation->Sample();
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FLOAT_EQ(image->color.g, 0.75f);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(AnimationClipTest, UnknownClipsChildrenAndPropertiesAreLogged) {
  testing_support::LogCapture log;
  EXPECT_FALSE(animation->Play("tofront"));
  EXPECT_TRUE(log.Contains("no clip \"tofront\""));

  // Each curve is bad in its own way. The one without a property is dropped while loading, so two
  // curves remain; the missing child and the unknown property stay in the clip and are reported by
  // the time it has played. No length is given, so it comes from the key at 1.
  assets.Write("Anim/odd.json", R"({"curves": [{"path": "ghost", "property": "localScale.x", "keys": [[0, 1]]},
      {"property": "wobble", "keys": [[0, 1], [1, 2]]}, {"keys": [[0, 1]]}]})");
  auto odd = AnimationClip::Load("Anim/odd");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->curves.size(), 2u);
  EXPECT_TRUE(log.Contains("odd.json: curves[2]"));
  EXPECT_FLOAT_EQ(odd->length, 1) << "the last key's time";
  animation->AddClip(odd, "odd");
  animation->Play("odd");
  StepSeconds(0.2);
  EXPECT_TRUE(log.Contains("no child \"ghost\""));
  // 0.2 s is about 12 frames, so a message repeated on each frame would be counted many times.
  EXPECT_EQ(log.Count("cannot drive \"wobble\""), 1) << "said once";
}

}  // namespace
