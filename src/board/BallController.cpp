/*
 * Balls reach the board by one route: the drop and shower methods choose a template and a
 * position, and PlaceBall takes the ball from its pool and puts it under balls. Init must run
 * first, as it finds that parent and the point whose height the drops use. The showers are
 * coroutines that spread the balls over time and run their callback at the end.
 */
#include "board/BallController.h"

#include <algorithm>

#include "board/Ball.h"
#include "board/GameWindow.h"
#include "core/ResourceManager.h"
#include "data/GameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/physics/Rigidbody2D.h"

void BallController::Init() {
  instance = this;
  creatPos = transform().Find("creatPos");
  creatPos777 = transform().Find("creatPos777");
  balls = transform().Find("balls");
  if (!creatPos || !balls) platform::Log::Error("BallController on \"{}\": child \"creatPos\" or \"balls\" is missing", gameObject().name());
}

// Position and scale are set after the parent because both are local to it, so a reused ball keeps
// neither from its last drop.
platform::GameObject* BallController::PlaceBall(const char* path, glm::vec2 localPosition) {
  platform::GameObject* ball = QvGame::ResourceManager::Instance().GetObjectFromPool(path, true, kPoolSize);
  if (!ball) return nullptr;
  platform::Transform& t = ball->transform();
  t.SetParent(balls.get(), true);
  t.set_localPosition(glm::vec3(localPosition, 0.0f));
  t.set_localScale(BallLocalScale);
  return ball;
}

// Drops a dollar ball instead while the stored count is above zero and the balance is below 50,
// and takes one off the count: 50 becomes 49. At a balance of 50 or more the count stays as it is
// and a coin ball drops.
void BallController::DropCoinBall(float creatPosX) {
  float x = std::clamp(creatPosX, BallRange.x, BallRange.y);
  float y = creatPos ? creatPos->localPosition().y : 0.0f;
  int freeDollarBall = platform::Prefs::GetInt(kFreeDollarBallKey, kFreeDollarBallDefault);
  if (freeDollarBall > 0 && GameData::Instance().profileList.at(0).Dollar() < kFreeDollarBallBalance) {
    PlaceBall(kDollarBall, {x, y});
    platform::Prefs::SetInt(kFreeDollarBallKey, freeDollarBall - 1);
    return;
  }
  PlaceBall(kCoinBall, {x, y});
}

void BallController::DropDollarBall(float creatPosX) {
  float x = std::clamp(creatPosX, BallRange.x, BallRange.y);
  PlaceBall(kDollarBall, {x, creatPos ? creatPos->localPosition().y : 0.0f});
}

void BallController::GetPrizeCoinBall(int prizeCoinCount, std::function<void()> finishCallBack) {
  StartCoroutine(Shower(prizeCoinCount, false, std::move(finishCallBack)));
}

void BallController::GetPrizeDollarBall(int prizeCoinCount, std::function<void()> finishCallBack) {
  StartCoroutine(Shower(prizeCoinCount, true, std::move(finishCallBack)));
}

void BallController::GetPrize777(int num, std::function<void()> finishCallBack) {
  StartCoroutine(Shower777(num, std::move(finishCallBack)));
}

// A count of 3 reports 2, 1 and 0 balls left; zero or less drops nothing and goes straight to the
// callback. Coin showers go through DropCoinBall, so they can use up free dollar balls too.
platform::Coroutine BallController::Shower(int count, bool dollars, std::function<void()> finishCallBack) {
  for (int i = 0; i < count; ++i) {
    float x = platform::Random::Range(BallRange.x, BallRange.y);
    if (dollars)
      DropDollarBall(x);
    else
      DropCoinBall(x);
    if (GameWindow* window = GameWindow::Instance()) window->PrizeCountShow(dollars ? 1 : 0, count - i - 1);
    co_await platform::WaitForSeconds(kShowerInterval);
  }
  if (finishCallBack) finishCallBack();
}

platform::Coroutine BallController::Shower777(int num, std::function<void()> finishCallBack) {
  for (int row = 0; row < num; ++row) {
    // Ten balls side by side, wider than the drop range on purpose: the round fills the board.
    // The board is cleared, so straight down the columns would miss the outer and middle boxes:
    // each ball leaves with a small sideways push.
    for (int j = -4; j <= 5; ++j) {
      // The row runs from -0.385 - 3.08 = -3.465 to -0.385 + 3.85 = 3.465, even about zero. The
      // drop methods would clamp its two end balls to 3.4.
      platform::GameObject* ball = PlaceBall(kDollarBall777, {-kRowSpacing / 2 + kRowSpacing * j, kRowY});
      if (auto* body = ball ? ball->GetComponent<platform::Rigidbody2D>() : nullptr)
        body->set_velocity({platform::Random::Range(-kSideways777, kSideways777), 0.0f});
    }
    co_await platform::WaitForSeconds(kRowInterval);
  }
  // This comes on top of the last row's own 0.3 s, so the callback runs about 3.3 s after that
  // row.
  co_await platform::WaitForSeconds(kAfter777);
  if (finishCallBack) finishCallBack();
}

int BallController::LiveBallCount() const {
  if (!balls) return 0;
  return static_cast<int>(std::count_if(balls->children().begin(), balls->children().end(),
                                        [](platform::Transform* t) { return t->gameObject().activeSelf(); }));
}

void BallController::Fields(platform::FieldVisitor& v) {
  v.Field("BallLocalScale", BallLocalScale);
  v.Field("BallRange", BallRange);
}

PEGDROP_REGISTER_COMPONENT(BallController);
