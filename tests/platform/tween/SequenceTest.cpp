/*
 * Plays sequences on a manual clock and checks that nested tweens, pauses and callbacks behave as
 * one timeline. Most tests build a sequence on the fixture's object, step the clock to chosen
 * moments and read the transform or an event log. Others cover control of the whole timeline,
 * looping, easing and what ends a sequence early. The tween registry is global, so the fixture
 * empties it before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Sequence.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;
using testing_support::EngineFixture;

class SequenceTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Tweens::KillAll();
    go = GameObject::Create("board");
    // This step gets the first frame of the fresh clock out of the way, before a test makes its
    // sequence.
    Step();
  }
  Transform& t() { return go->transform(); }
  // Logs an event with the time it happened, in whole frames of 1/60 s.
  std::function<void()> Mark(std::string name) {
    // Rounding absorbs the small error of adding up frame times, so 0.5 s is logged as "@30".
    return [this, name] { events.push_back(name + "@" + std::to_string(std::lround(Time::time * 60))); };
  }
  GameObject* go = nullptr;
  std::vector<std::string> events;
};

TEST_F(SequenceTest, ItemsRunInTimelineOrderWithCallbacksAndIntervals) {
  // The move fills 0 to 0.5 s and the joined scale starts with it, ending at 0.25 s, frame 15. The
  // interval then runs to 1 s, frame 60, where the last callback fires just before the sequence
  // completes. The inserted tween is placed at 0.1 s, frame 6, and does not push the others back.
  Sequence::Create()
      .AppendCallback(Mark("begin"))
      .Append(Tween::LocalMoveX(t(), 1, 0.5f).OnComplete(Mark("moved")))
      .Join(Tween::Scale(t(), 2.0f, 0.25f).OnComplete(Mark("scaled")))
      .AppendInterval(0.5f)
      .AppendCallback(Mark("after pause"))
      .Insert(0.1f, Tween::LocalMoveY(t(), 3, 0.1f).OnStart(Mark("y starts")))
      .OnComplete(Mark("done"));
  StepSeconds(1.2);
  // Time 0 is when the sequence was made; its first frame is frame 1.
  std::vector<std::string> expected{"begin@1",  "y starts@6",     "scaled@15",
                                    "moved@30", "after pause@60", "done@60"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(t().localPosition(), glm::vec3(1, 3, 0));
  EXPECT_EQ(t().localScale(), glm::vec3(2));
}

TEST_F(SequenceTest, EndlessRestartLoopsReturnToTheFirstStartEveryTime) {
  t().set_localPosition({0.5f, 0, 0});
  int turns = 0;
  Sequence slide = Sequence::Create()
                       .Append(Tween::LocalMoveX(t(), 2.6f, 6).SetEase(Ease::Linear))
                       .Append(Tween::LocalMoveX(t(), -2.6f, 6).SetEase(Ease::Linear))
                       .AppendCallback([&] { ++turns; })
                       .SetLoops(-1);
  StepSeconds(6);
  EXPECT_NEAR(t().localPosition().x, 2.6f, 0.01f);
  // A loop that read its start from the current position would set out from -2.6 and be at 0 here,
  // not at 1.55.
  StepSeconds(6.0 + 3.0);  // a quarter into the second loop: half way from the first start to 2.6
  EXPECT_NEAR(t().localPosition().x, 1.55f, 0.02f);
  EXPECT_EQ(turns, 1);
  // This makes 39 s in total. Loops end at 12, 24 and 36 s, hence three turns.
  StepSeconds(24);
  EXPECT_EQ(turns, 3);
  EXPECT_TRUE(slide.IsPlaying());
}

TEST_F(SequenceTest, PauseAndPlayHoldTheWholeTimeline) {
  // Auto-kill is off so that the handle outlives completion; IsComplete and Restart below depend
  // on it.
  Sequence s = Sequence::Create().Append(Tween::LocalMoveX(t(), 1, 1).SetEase(Ease::Linear)).SetAutoKill(false);
  StepSeconds(0.5);
  s.Pause();
  float held = t().localPosition().x;
  StepSeconds(2);
  EXPECT_EQ(t().localPosition().x, held);
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  StepSeconds(0.6);
  EXPECT_EQ(t().localPosition().x, 1);
  EXPECT_TRUE(s.IsComplete());
  s.Restart();
  // Restart puts the start value back at once, without waiting for a step.
  EXPECT_EQ(t().localPosition().x, 0);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Sequence::Create()
      .Append(Tween::LocalMoveX(t(), 1, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveY(t(), 1, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // One pass takes 1 s, so this is 0.25 s into the way back. The y move is undone first, and x
  // stays at 1 until y is back at 0.
  StepSeconds(1.25);  // back half way through the y move
  EXPECT_EQ(t().localPosition().x, 1);
  EXPECT_NEAR(t().localPosition().y, 0.5f, 0.05f);
  StepSeconds(1);
  EXPECT_EQ(t().localPosition(), glm::vec3(0));
}

TEST_F(SequenceTest, TheSequenceCurveEasesTheWholeTimeline) {
  Sequence::Create()
      .Append(Tween::LocalMoveX(t(), 1, 0.5f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveX(t(), 2, 0.5f).SetEase(Ease::Linear))
      .SetEase(Ease::OutCubic);
  // The second move begins at 0.5 of the timeline, so it is (0.578 - 0.5) / 0.5 = 0.156 done,
  // which puts x at 1 + 0.156.
  StepSeconds(0.25);
  // A quarter of the time is OutCubic(0.25) = 0.578 of the timeline: into the second move.
  EXPECT_NEAR(t().localPosition().x, 1.156f, 0.03f);
}

TEST_F(SequenceTest, AStepSkippingSeveralItemsStillFiresThemAllInOrder) {
  Sequence::Create()
      .Append(Tween::PunchRotation(t(), {0, 0, 10}, 0.05f, 0, 1).OnComplete([&] { events.push_back("tick 1"); }))
      .Append(Tween::PunchRotation(t(), {0, 0, 10}, 0.05f, 0, 1).OnComplete([&] { events.push_back("tick 2"); }))
      .AppendCallback([&] { events.push_back("end"); });
  // A normal frame first gets the sequence going. At 1/60 s it is shorter than the first 0.05 s
  // item, so nothing has been logged yet.
  Step();
  clock.Advance(0.3);  // one long frame
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"tick 1", "tick 2", "end"}));
}

TEST_F(SequenceTest, KillByTargetKillsTheSequenceThatMovesIt) {
  auto* wheel = GameObject::Create("wheel");
  bool called = false;
  Sequence spin = Sequence::Create()
                      .Append(Tween::LocalRotate(wheel->transform(), {0, 0, -720}, 2, RotateMode::FastBeyond360).SetRelative())
                      .AppendCallback([&] { called = true; });
  StepSeconds(0.5);
  // The target belongs to the nested tween, yet the kill takes the whole sequence, which counts as
  // one.
  EXPECT_EQ(Tweens::Kill(wheel->transform()), 1);
  EXPECT_FALSE(spin);
  // Waits past 2 s, when the callback would have fired had the sequence lived.
  StepSeconds(3);
  EXPECT_FALSE(called);
}

TEST_F(SequenceTest, ASequenceDiesWhenAnyOfItsTargetsDies) {
  auto* coin = GameObject::Create("coin");
  bool called = false;
  Sequence s = Sequence::Create()
                   .Append(Tween::LocalMoveX(coin->transform(), 1, 1))
                   .AppendCallback([&] { called = true; });
  StepSeconds(0.2);
  Object::Destroy(coin);
  StepSeconds(2);
  EXPECT_FALSE(s);
  EXPECT_FALSE(called);
}

TEST_F(SequenceTest, NestedTweensCannotBeControlledOrAddedTwice) {
  // Misuse is reported in the log and otherwise ignored, so the capture must be in place before
  // the second Append.
  testing_support::LogCapture log;
  Tween move = Tween::LocalMoveX(t(), 1, 1);
  Sequence first = Sequence::Create().Append(move);
  Sequence second = Sequence::Create().Append(move);
  EXPECT_TRUE(log.Contains("already in a sequence"));
  move.Pause();
  EXPECT_TRUE(log.Contains("control the sequence"));
  // The first sequence still owns the move and carries it to its end.
  StepSeconds(1.1);
  EXPECT_EQ(t().localPosition().x, 1) << "the pause of a nested tween is ignored";
}

}  // namespace
