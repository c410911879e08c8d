// A ball's symbol rolls with its motion, and the face that shows is decided by the symbol's tilt
// about x and y alone: the front while that tilt is within 90 degrees of the back quaternion's,
// as the tilt's Euler angles say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include <glm/gtc/quaternion.hpp>

#include "board/Ball.h"
#include "support/BoardFixture.h"

namespace {

// The angle between the rotation's tilt and the back quaternion's, in degrees, by the Euler angles.
float DegreesFromBack(const glm::quat& symbol, const glm::quat& back) {
  glm::vec3 euler = glm::eulerAngles(symbol);
  glm::quat tilt(glm::vec3(euler.x, euler.y, 0.0f));
  return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(tilt, back)))));
}

glm::quat RandomRotation(std::mt19937& generator) {
  std::normal_distribution<float> n;
  return glm::normalize(glm::quat(n(generator), n(generator), n(generator), n(generator)));
}

TEST(BallFaceTest, TheFrontShowsWhileTheTiltIsWithinNinetyDegreesOfTheBack) {
  const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
  // Turns about z alone never show the back; tilts either side of 90 degrees.
  const struct {
    glm::vec3 degrees;
    bool front;
  } cases[] = {{{0, 0, 0}, true},    {{0, 0, 170}, true},  {{89, 0, 0}, true},    {{91, 0, 0}, false},
               {{0, 80, 30}, true},  {{0, -100, 0}, false}, {{180, 0, 0}, false}, {{60, 60, 0}, true},
               {{70, 70, 0}, false}, {{-120, 10, 0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees.x << " " << c.degrees.y << " " << c.degrees.z);
    EXPECT_EQ(Ball::ShowsFront(glm::quat(glm::radians(c.degrees)), upright), c.front);
  }
  // Straight up or down along y the Euler angles lock and put the turn about z into x.
  for (glm::vec3 locked : {glm::vec3(0, 90, 30), glm::vec3(0, -90, 45), glm::vec3(20, 90, 0), glm::vec3(0, -90, 120)}) {
    SCOPED_TRACE(testing::Message() << locked.x << " " << locked.y << " " << locked.z);
    glm::quat symbol(glm::radians(locked));
    EXPECT_EQ(Ball::ShowsFront(symbol, upright), DegreesFromBack(symbol, upright) <= 90.0f);
  }
  std::mt19937 generator(3);
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    glm::quat symbol = RandomRotation(generator);
    glm::quat back = i % 2 ? upright : RandomRotation(generator);
    float between = DegreesFromBack(symbol, back);
    if (std::abs(between - 90.0f) < 0.05f) continue;  // too close to call in floats
    ++checked;
    ASSERT_EQ(Ball::ShowsFront(symbol, back), between <= 90.0f) << "rotation " << i;
  }
  EXPECT_GT(checked, 19000);
}

class BallTest : public testing_support::BoardFixture {};

TEST_F(BallTest, ARollingBallTurnsItsSymbolAndShowsTheFaceItsTiltSays) {
  scene().wheelController = nullptr;
  balls().DropCoinBall(0.0f);
  ASSERT_EQ(LiveBalls().size(), 1u);
  platform::Ref<Ball> ball = LiveBalls().front()->GetComponent<Ball>();
  ASSERT_TRUE(ball && ball->symbolTransform && ball->s1 && ball->s2);
  int flips = 0;
  bool wasFront = true;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    if (!ball || !ball->gameObject().activeInHierarchy()) break;  // landed in a box
    EXPECT_GT(std::abs(ball->ballBaseTransform->rotation().w), 0.99999f) << "the picture stays upright";
    float between = DegreesFromBack(ball->symbolTransform->localRotation(), ball->backQuaternion);
    if (std::abs(between - 90.0f) < 0.05f) continue;
    bool front = between <= 90.0f;
    ASSERT_EQ(ball->s1->activeSelf(), front) << "frame " << frame;
    ASSERT_EQ(ball->s2->activeSelf(), !front) << "frame " << frame;
    flips += front != wasFront;
    wasFront = front;
  }
  EXPECT_GT(flips, 1) << "the symbol rolled over on its way down";
}

}  // namespace
