// The rating prompt at ten-dollar steps: which balances open the rating view, once per step in a
// run, never after the player rated, also after a restart.
#include <gtest/gtest.h>

#include "core/ContextManager.h"
#include "core/UIManager.h"
#include "core/contexts/RateViewContext.h"
#include "data/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "services/RateManager.h"
#include "support/EngineFixture.h"

using QvGame::ContextManager;

class RateManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameData::Instance().profileList.emplace_back();
    platform::GameObject::Create("Canvas", nullptr, true)->set_tag(QvGame::UIManager::kRootTag);
    QvGame::UIManager::Instance().Init();
    RateManager::Instance() = RateManager();
  }
  void TearDown() override {
    GameData::Instance().profileList.clear();
    EngineFixture::TearDown();
  }
  // Sets each balance in turn and asks; the steps (balance / 10) at which the view opened.
  std::vector<int> Offers(const std::vector<float>& balances) {
    std::vector<int> offered;
    for (float balance : balances) {
      GameData::Instance().profileList[0].SetDollar(balance);
      RateManager::Instance().TryPushRateView();
      if (ContextManager::Instance().Count() == 0) continue;
      EXPECT_TRUE(std::dynamic_pointer_cast<QvGame::RateViewContext>(ContextManager::Instance().PeekOrNull()));
      EXPECT_EQ(platform::Time::timeScale, 0.0f);  // the view holds the board
      offered.push_back(static_cast<int>(balance / 10));
      ContextManager::Instance().Pop();
      StepSeconds(0.5);
      EXPECT_EQ(platform::Time::timeScale, 1.0f);
    }
    return offered;
  }
};

TEST_F(RateManagerTest, TheViewOpensWhenTheBalanceEntersTheFirstDollarOfANewTen) {
  struct Case {
    std::vector<float> balances;
    std::vector<int> offered;
  };
  const Case cases[] = {
      {{19.5f, 19.99f, 21.0f, 29.0f}, {}},
      {{20.0f}, {2}},
      {{20.99f}, {2}},
      {{20.0f, 20.5f, 22.0f, 20.2f}, {2}},  // once per step in a run
      {{35.0f, 30.5f}, {3}},                // falling into a new step counts too
      {{20.1f, 30.1f, 20.1f, 40.9f}, {2, 3, 2, 4}},
      {{0.5f, 10.5f, 1000.5f}, {100}},
  };
  for (const Case& c : cases) {
    RateManager::Instance() = RateManager();
    EXPECT_EQ(Offers(c.balances), c.offered) << ::testing::PrintToString(c.balances);
  }
}

TEST_F(RateManagerTest, AfterARatingNoBalanceOpensTheViewAlsoAfterARestart) {
  RateManager::Instance().SetAllowRate(false);
  EXPECT_EQ(platform::Prefs::GetInt(RateManager::kAllowRateKey, 1), 0);
  EXPECT_EQ(Offers({20.0f, 30.0f}), std::vector<int>{});
  RateManager::Instance() = RateManager();  // a new run reads the stored answer
  EXPECT_FALSE(RateManager::Instance().AllowRate());
  EXPECT_EQ(Offers({40.0f}), std::vector<int>{});
}

TEST_F(RateManagerTest, ANewRunMayOfferTheCurrentStepAgain) {
  EXPECT_EQ(Offers({20.5f}), std::vector<int>{2});
  RateManager::Instance() = RateManager();
  EXPECT_TRUE(RateManager::Instance().AllowRate());
  EXPECT_EQ(Offers({20.5f}), std::vector<int>{2});
}

TEST_F(RateManagerTest, WithoutAProfileNothingHappens) {
  GameData::Instance().profileList.clear();
  RateManager::Instance().TryPushRateView();
  EXPECT_EQ(ContextManager::Instance().Count(), 0u);
  GameData::Instance().profileList.emplace_back();
}
