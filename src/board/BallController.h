#pragma once
// Creates balls from the pools at the top of the board, and runs the prize showers.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class BallController final : public platform::Behaviour {
 public:
  static constexpr const char* kCoinBall = "Prefab/Common/coin_ball";
  static constexpr const char* kDollarBall = "Prefab/Common/dollar_ball";
  static constexpr const char* kDollarBall777 = "Prefab/Common/dollar_ball777";
  // Free dollar balls still to give to a new player.
  static constexpr const char* kFreeDollarBallKey = "freeDollarBall";
  static constexpr int kFreeDollarBallDefault = 50;
  // Free dollar balls stop once the balance reaches this.
  static constexpr float kFreeDollarBallBalance = 50.0f;
  static constexpr int kPoolSize = 10;
  static constexpr float kShowerInterval = 0.1f;
  static constexpr int kRowBalls = 10;
  static constexpr float kRowSpacing = 0.77f;
  static constexpr float kRowY = 4.0f;
  static constexpr float kRowInterval = 0.3f;
  static constexpr float kAfter777 = 3.0f;
  // Largest sideways speed a 777 ball leaves with, world units per second.
  static constexpr float kSideways777 = 2.0f;

  static BallController* Instance() { return instance.get(); }

  platform::Ref<platform::Transform> creatPos;
  platform::Ref<platform::Transform> creatPos777;
  platform::Ref<platform::Transform> balls;
  glm::vec3 BallLocalScale{0.85f, 0.85f, 0.0f};
  glm::vec2 BallRange{-3.4f, 3.4f};

  void Init();
  void DropCoinBall(float creatPosX);
  void DropDollarBall(float creatPosX);
  void GetPrize777(int num, std::function<void()> finishCallBack);
  void GetPrizeCoinBall(int prizeCoinCount, std::function<void()> finishCallBack);
  void GetPrizeDollarBall(int prizeCoinCount, std::function<void()> finishCallBack);

  // Balls on the board now.
  int LiveBallCount() const;

  void Fields(platform::FieldVisitor& v) override;

 private:
  // Takes a ball of the template from its pool and puts it under balls at (x, y); null when the
  // template cannot be pooled (logged by the pool).
  platform::GameObject* PlaceBall(const char* path, glm::vec2 localPosition);
  platform::Coroutine Shower(int count, bool dollars, std::function<void()> finishCallBack);
  platform::Coroutine Shower777(int num, std::function<void()> finishCallBack);

  static inline platform::Ref<BallController> instance;
};
