// The checks on the real game scene, reading it as the explorer does, with a fault planted by
// the test: each one must be seen.
#include <gtest/gtest.h>

#include <fstream>

#include "GameObserver.h"
#include "Invariants.h"
#include "bonus/FortuneCardView.h"
#include "core/ContextManager.h"
#include "core/contexts/FortuneCardViewContext.h"
#include "core/contexts/FreeLineBallViewContext.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/BoardFixture.h"

namespace {

class PlantedFaultTest : public testing_support::BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    observer = std::make_unique<GameObserver>(dataDir, [] { return platform::Time::unscaledTime; }, [] { return 0; });
  }
  void TearDown() override {
    observer.reset();
    BoardFixture::TearDown();
  }
  // Frames for the given seconds, each changed by everyFrame, then read and checked; the checks
  // that failed, by key.
  std::set<std::string> Watch(double seconds, const std::function<void()>& everyFrame = {}) {
    double end = platform::Time::unscaledTime + seconds;
    while (platform::Time::unscaledTime < end) {
      Step();
      if (everyFrame) everyFrame();
      checks.Check(observer->Observe());
    }
    std::set<std::string> keys;
    for (const auto& v : checks.violations()) keys.insert(v.Key());
    return keys;
  }

  std::unique_ptr<GameObserver> observer;
  InvariantSet checks;
};

TEST_F(PlantedFaultTest, QuietPlayBreaksNoRule) { EXPECT_TRUE(Watch(5).empty()); }

TEST_F(PlantedFaultTest, ATimeScaleLeftAtZeroWithNoViewIsSeen) {
  platform::Time::timeScale = 0;  // what a freezing view destroyed before it closed left behind
  EXPECT_TRUE(Watch(3).contains("time-scale"));
}

TEST_F(PlantedFaultTest, ACardShownFaceUpWhoseCreditIsDroppedIsSeen) {
  profile().SetCoin(0);
  QvGame::ContextManager::Instance().Push(std::make_shared<QvGame::FortuneCardViewContext>());
  Watch(5.5);
  FortuneCardView* view = FortuneCardView::Instance();
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(view->cardList.empty());
  view->OnCardClick(*view->cardList.front());
  // The credit is taken back as soon as it lands: the player never gets it.
  int coins = 0;
  auto keys = Watch(15, [&] {
    if (profile().Coin() > coins) profile().SetCoin(coins);
  });
  EXPECT_TRUE(keys.contains("prize-credited:FortuneCardView")) << testing::PrintToString(keys);
}

TEST_F(PlantedFaultTest, AnOfflineOfferOverTheCapIsSeen) {
  QvGame::ContextManager::Instance().Push(std::make_shared<QvGame::FreeLineBallViewContext>(5, 0, 500, [](bool) {}));
  EXPECT_TRUE(Watch(1).contains("offline-offer"));
}

TEST_F(PlantedFaultTest, APlayerRecordThatDoesNotParseIsSeen) {
  Watch(1);
  std::ofstream(dataDir / "json" / ("Profile_" + std::to_string(profile().id))) << "{\"coin\": ";
  EXPECT_TRUE(Watch(6).contains("balances"));
}

TEST_F(PlantedFaultTest, AnErrorLineIsSeen) {
  platform::Log::Error("planted: a table row was refused");
  EXPECT_TRUE(Watch(0.1).contains("no-error-log"));
}

}  // namespace
