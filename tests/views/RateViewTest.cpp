// The rating view on its real template: choosing stars lights them, submitting without stars
// asks for them, and a rating thanks the player or opens the store by the cash-out mode.
#include <gtest/gtest.h>

#include "core/ContextManager.h"
#include "core/UIManager.h"
#include "core/contexts/RateViewContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/OsBridge.h"
#include "platform/ui/Canvas.h"
#include "services/RateManager.h"
#include "services/RemoteData.h"
#include "support/EngineFixture.h"
#include "views/RateView.h"

using QvGame::ContextManager;

// Builds a small UI root of its own and puts a recorder in place of the system's URL opener, so a
// visit to the store shows up as an entry in the list of opened addresses.
class RateViewTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::GameObject* root = platform::GameObject::Create("UIRoot", nullptr, true);
    // The tag and the canvas are put on the root before the UI manager is initialised, so it
    // starts with a complete root.
    root->set_tag(QvGame::UIManager::kRootTag);
    root->AddComponent<platform::Canvas>();
    QvGame::UIManager::Instance().Init();
    // The manager is a singleton that outlives a test, so a fresh value is assigned to keep an
    // earlier rating from leaking into this one.
    RateManager::Instance() = RateManager();
    platform::OsBridge::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The opener captures this fixture, so it is replaced by an empty one before the fixture is
    // destroyed.
    platform::OsBridge::SetUrlOpener({});
    EngineFixture::TearDown();
  }
  RateView* Open() {
    auto context = std::make_shared<QvGame::RateViewContext>();
    ContextManager::Instance().Push(context);
    Step();
    // Each context of a view that may be pushed more than once has a view of its own.
    platform::GameObject* go = QvGame::UIManager::Instance().GetSingleUI(context->ViewType());
    auto* view = go ? go->GetComponent<RateView>() : nullptr;
    EXPECT_NE(view, nullptr);
    return view;
  }
  // Which of the five stars show the lit sprite.
  static std::string Lit(const RateView& view) {
    // Gives one character per star, from left to right: with two stars chosen the result is
    // "**...".
    std::string lit;
    for (auto& star : view.stars) lit += star->sprite == view.star[1] ? '*' : '.';
    return lit;
  }
  std::vector<std::string> opened;
};

TEST_F(RateViewTest, StarsLightUpToTheChosenOneAndSubmittingNeedsOne) {
  RateView* view = Open();
  EXPECT_EQ(platform::Time::timeScale, 0.0f);
  ASSERT_EQ(view->stars.size(), 5u);
  EXPECT_EQ(Lit(*view), ".....");
  view->rateBtn->onClick.Invoke();
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"Please select review stars!"});
  // The refused submit keeps the view on the stack and does not use up the permission to rate.
  EXPECT_EQ(ContextManager::Instance().Count(), 1u);
  EXPECT_TRUE(RateManager::Instance().AllowRate());
  view->starBtn2->onClick.Invoke();
  EXPECT_EQ(Lit(*view), "**...");
  view->starBtn5->onClick.Invoke();
  EXPECT_EQ(Lit(*view), "*****");
  // Going from five stars down to one must put out the other four, so a choice replaces the last
  // one and does not add to it.
  view->starBtn1->onClick.Invoke();
  EXPECT_EQ(Lit(*view), "*....");
  EXPECT_EQ(view->rateLevel, 1);
  view->closeBtn->onClick.Invoke();
  // The context leaves the stack within the click, while the board is checked only after the fade
  // has had time to end.
  EXPECT_EQ(ContextManager::Instance().Count(), 0u);
  StepSeconds(0.5);
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
  EXPECT_TRUE(RateManager::Instance().AllowRate());  // closing is not a rating
}

TEST_F(RateViewTest, LowRatingsInCashOutModeAreThankedOthersGoToTheStore) {
  struct Case {
    int cashOut;
    int stars;
    bool store;
  };
  // In cash-out mode the limit lies between 3 and 4 stars: 3 gives a thank-you, 4 opens the store.
  // Outside that mode even a single star opens the store.
  const Case cases[] = {{1, 3, false}, {1, 1, false}, {1, 4, true}, {1, 5, true}, {0, 1, true}, {0, 3, true}};
  for (const Case& c : cases) {
    // The rating of the previous round cleared this flag, so it is set again before the view
    // opens.
    RateManager::Instance().SetAllowRate(true);
    RemoteData::Instance().androidDollarUI = c.cashOut;
    opened.clear();
    RateView* view = Open();
    // The table holds pointers to the members of this round's view, so it is rebuilt each time.
    // Stars count from 1 and the table from 0: 3 stars use entry 2.
    platform::Ref<platform::Button>* buttons[] = {&view->starBtn1, &view->starBtn2, &view->starBtn3, &view->starBtn4,
                                                  &view->starBtn5};
    (*buttons[c.stars - 1])->onClick.Invoke();
    view->rateBtn->onClick.Invoke();
    EXPECT_FALSE(RateManager::Instance().AllowRate()) << c.cashOut << " " << c.stars;
    EXPECT_EQ(ContextManager::Instance().Count(), 0u) << c.cashOut << " " << c.stars;
    EXPECT_EQ(opened.size(), c.store ? 1u : 0u) << c.cashOut << " " << c.stars;
    auto toasts = testing_support::ShownToasts();
    // Only the newest toast is compared, and it must be the thank-you exactly when the store stays
    // closed. The wait at the end of a round keeps an old thank-you from being taken for a new
    // one.
    EXPECT_EQ(!toasts.empty() && toasts.back() == "Thank you for your review!", !c.store) << c.cashOut << " " << c.stars;
    StepSeconds(4);  // the view fades away and the toast ends
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
  }
}
