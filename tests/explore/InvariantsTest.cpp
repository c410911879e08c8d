// Each check against made-up frames: a planted fault makes it fail, the sound play beside it
// does not.
#include <gtest/gtest.h>

#include <functional>

#include "Invariants.h"

namespace {

// Frame numbers in the cases convert to time by this step: frame 30 is half a second in, frame 600
// ten seconds.
constexpr double kFrame = 1.0 / 60.0;

// The board open and quiet: the game up, no view, balls left.
Observation Quiet(double seconds) {
  // The cases lean on these numbers: an offer of 50 just meets offlineOfferMax while 100 exceeds
  // it, and a credit or a loss is measured against 100 coins.
  Observation f;
  f.seconds = seconds;
  f.realDelta = kFrame;
  f.gameUp = true;
  f.balls = 50;
  f.coins = 100;
  f.offlineOfferMax = 50;
  return f;
}

// Runs frames for the given seconds, each shaped by the step; the names of the checks that failed.
std::set<std::string> Play(double seconds, const std::function<void(Observation&, int)>& step) {
  // A new set for each run, so that failures of the fault run cannot show up in the sound run.
  InvariantSet checks;
  int frames = static_cast<int>(seconds / kFrame);
  for (int i = 0; i < frames; ++i) {
    // Every frame starts again from the quiet state. A step must therefore set a lasting condition
    // on each frame, and whatever it sets under i == 10 is gone on frame 11.
    Observation f = Quiet(i * kFrame);
    step(f, i);
    checks.Check(f);
  }
  std::set<std::string> names;
  for (const auto& v : checks.violations()) names.insert(v.name);
  return names;
}

// One check with two plays of the same length. Both are searched for the name in check alone, so
// other checks that fail along the way do not affect the result.
struct Case {
  const char* check;
  const char* what;
  double seconds;
  std::function<void(Observation&, int)> fault, sound;
};

class InvariantCase : public testing::TestWithParam<Case> {};

TEST_P(InvariantCase, FailsOnThePlantedFaultOnly) {
  const Case& c = GetParam();
  EXPECT_TRUE(Play(c.seconds, c.fault).contains(c.check)) << c.what;
  EXPECT_FALSE(Play(c.seconds, c.sound).contains(c.check)) << c.what << " (sound play)";
}

const Case kCases[] = {
    {"time-scale", "a view set the time scale to 0 and was left", 3,
     [](Observation& f, int) { f.timeScale = 0; },
     [](Observation& f, int) {
       // The same zero scale as in the fault; only the open freezing view excuses it.
       f.timeScale = 0;
       f.views = {"GetBallView"};
       f.viewAlive = {true};
       f.freezingViewOpen = true;
     }},
    {"view-stack", "the win view stays on top past its timer", 6,
     [](Observation& f, int) {
       f.views = {"WinView"};
       f.viewAlive = {true};
     },
     [](Observation& f, int i) {
       // The view is on top for 150 frames, 2.5 seconds, and then the stack is empty again. The
       // comma keeps both assignments under the if.
       if (i < 150) f.views = {"WinView"}, f.viewAlive = {true};
     }},
    {"view-stack", "a view on the stack whose object is gone", 5,
     [](Observation& f, int) {
       f.views = {"SettingView"};
       f.viewAlive = {false};
     },
     [](Observation& f, int) {
       f.views = {"SettingView"};
       f.viewAlive = {true};
     }},
    {"back-key", "the back key closed a view that is not a simple dialog", 1,
     [](Observation& f, int i) {
       // The view is missing for the first time on frame 30, the one frame that also reports the
       // back key.
       f.views = i < 30 ? std::vector<std::string>{"LotteryView"} : std::vector<std::string>{};
       f.backKey = i == 30;
     },
     [](Observation& f, int i) {
       // Here the key opens ExitView above LotteryView, which stays on the stack.
       f.views = i < 30 ? std::vector<std::string>{"LotteryView"} : std::vector<std::string>{"LotteryView", "ExitView"};
       f.backKey = i == 30;
     }},
    {"back-key", "the back key closed a view while the win view closed itself", 1,
     [](Observation& f, int i) {
       // WinView leaves on frame 30 in both plays. What differs is SettingView: lost here, still
       // below ExitView in the sound play.
       f.views = i < 30 ? std::vector<std::string>{"SettingView", "WinView"} : std::vector<std::string>{"ExitView"};
       f.backKey = i == 30;
     },
     [](Observation& f, int i) {
       f.views = i < 30 ? std::vector<std::string>{"SettingView", "WinView"}
                        : std::vector<std::string>{"SettingView", "ExitView"};
       f.backKey = i == 30;
     }},
    {"prize-credited", "a prize shown face up and never credited", 20,
     [](Observation& f, int i) {
       // The reveal is visible for a single frame, so the check has to remember it while it waits
       // for the credit.
       if (i == 10) f.revealed = {{"coin", 1000}};
     },
     [](Observation& f, int i) {
       if (i == 10) f.revealed = {{"coin", 1000}};
       // The credit comes one second after the reveal. Since each frame restarts at 100 coins,
       // this gives a steady 1100 and does not add up.
       if (i >= 70) f.coins += 1000;
     }},
    {"prize-credited", "a watched advert in the lottery that pays nothing", 20,
     [](Observation& f, int i) {
       f.views = {"LotteryView"};
       if (i == 10) f.rewardsPaid = 1, f.rewardView = "LotteryView";
     },
     [](Observation& f, int i) {
       f.views = {"LotteryView"};
       if (i == 10) f.rewardsPaid = 1, f.rewardView = "LotteryView";
       // The reward arrives as a piece, not coins, 390 frames or 6.5 seconds after the advert was
       // paid.
       if (i >= 400) f.pieces = 1;
     }},
    {"balances", "coins fall with no spending view open", 1,
     [](Observation& f, int i) { f.coins = i < 30 ? 100 : 40; },
     [](Observation& f, int i) {
       f.coins = i < 30 ? 100 : 40;
       f.views = {"GetBallView"};
       f.spendViewOpen = true;
     }},
    {"balances", "a record file that does not equal memory", 1,
     [](Observation& f, int i) {
       if (i == 20) f.recordProblem = "Profile_1 holds coin = 0 but the game 100";
     },
     [](Observation&, int) {}},
    {"board-takes-press", "a held press on the open board takes no ball", 2,
     [](Observation& f, int) { f.pointerOnBoard = f.pointerHeld = true; },
     [](Observation& f, int i) {
       f.pointerOnBoard = f.pointerHeld = true;
       // The first ball leaves a third of a second into the press.
       f.balls = i < 20 ? 50 : 49;
     }},
    {"board-takes-press", "balls in flight that never land", 40,
     [](Observation& f, int) { f.liveBalls = 3; },
     [](Observation& f, int i) { f.liveBalls = 3 - (i / 600) % 3; }},
    {"no-error-log", "an error-level line", 1,
     [](Observation& f, int i) {
       if (i == 5) f.errorLines = {"something failed"};
     },
     [](Observation&, int) {}},
    {"frozen-player", "nothing changes for minutes", 200, [](Observation&, int) {},
     [](Observation& f, int i) { f.balls = 50 - (i / 3600); }},
    {"earns-after-restart", "a restart after which pressing earns nothing", 40,
     [](Observation& f, int i) {
       f.restarts = i > 10 ? 1 : 0;
       f.pointerOnBoard = f.pointerHeld = true;
     },
     [](Observation& f, int i) {
       f.restarts = i > 10 ? 1 : 0;
       f.pointerOnBoard = f.pointerHeld = true;
       // Earning begins almost ten seconds after the restart count rises on frame 11.
       if (i > 600) f.coins = 110;
     }},
    {"offline-offer", "an offer over offLineBallMax", 1, [](Observation& f, int) { f.offlineOffer = 100; },
     [](Observation& f, int) { f.offlineOffer = 50; }},
};

INSTANTIATE_TEST_SUITE_P(Explore, InvariantCase, testing::ValuesIn(kCases), [](const auto& info) {
  // Several cases share a check, so the index keeps the test names unique. GoogleTest does not
  // accept dashes in them, hence back-key at index 3 becomes back_key_3.
  std::string name = std::string(info.param.check) + "_" + std::to_string(info.index);
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

TEST(InvariantSet, EveryCheckHasANameAndAnExplanationAndFailsOncePerRun) {
  InvariantSet checks;
  for (const auto& check : checks.checks()) {
    EXPECT_FALSE(std::string(check->name()).empty());
    EXPECT_GT(std::string(check->explanation()).size(), 20u) << check->name();
  }
  Observation f = Quiet(0);
  f.errorLines = {"one"};
  EXPECT_EQ(checks.Check(f).size(), 1u);
  // Another message from a check that has already failed adds nothing: repeats are dropped by
  // check, not by text.
  f.errorLines = {"two"};
  EXPECT_TRUE(checks.Check(f).empty());
  EXPECT_EQ(checks.violations().size(), 1u);
}

TEST(Violation, KeyNamesTheViewOfTheFault) {
  // The view name is picked out of the message text and joined to the check name with a colon; a
  // message that names no view gives the check name alone.
  EXPECT_EQ((Violation{"prize-credited", "the prize of a watched rewarded advert in LotteryView at 3 s", 0}).Key(),
            "prize-credited:LotteryView");
  EXPECT_EQ((Violation{"offline-offer", "the offer holds 100 balls", 0}).Key(), "offline-offer");
}

}  // namespace
