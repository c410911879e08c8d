#include "platform/physics/Pose2D.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace platform {
namespace {
// A tenth of a millimetre at board scale; float round trips through parent matrices stay below it.
constexpr float kPositionTolerance = 1e-4f;
constexpr float kAngleTolerance = 1e-4f;
}  // namespace

glm::mat3 RelativeAffine(const glm::mat4& frameWorld, const glm::mat4& world) {
  // The frame's turn is its x axis' direction; turning back by it is the transposed rotation.
  glm::vec2 x(frameWorld[0].x, frameWorld[0].y);
  float length = glm::length(x);
  glm::vec2 axis = length > 0.0f ? x / length : glm::vec2(1.0f, 0.0f);
  auto back = [axis](float vx, float vy) {
    return glm::vec2(axis.x * vx + axis.y * vy, axis.x * vy - axis.y * vx);
  };
  return glm::mat3(glm::vec3(back(world[0].x, world[0].y), 0.0f), glm::vec3(back(world[1].x, world[1].y), 0.0f),
                   glm::vec3(back(world[3].x - frameWorld[3].x, world[3].y - frameWorld[3].y), 1.0f));
}

bool NearlyEqual(const glm::mat3& a, const glm::mat3& b) {
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r)
      if (std::abs(a[c][r] - b[c][r]) > kPositionTolerance) return false;
  return true;
}

Pose2D Pose2D::FromMatrix(const glm::mat4& world) {
  return {glm::vec2(world[3].x, world[3].y), std::atan2(world[0].y, world[0].x)};
}

bool Pose2D::Near(const Pose2D& other) const {
  return std::abs(position.x - other.position.x) <= kPositionTolerance &&
         std::abs(position.y - other.position.y) <= kPositionTolerance &&
         std::abs(AngleDelta(angle, other.angle)) <= kAngleTolerance;
}

float AngleDelta(float from, float to) {
  float d = to - from;
  // Within half a turn the remainder is the difference itself, to the bit; most turns are small.
  if (std::abs(d) < glm::pi<float>()) return d;
  d = std::remainder(d, glm::two_pi<float>());
  return d <= -glm::pi<float>() ? d + glm::two_pi<float>() : d;
}

}  // namespace platform
