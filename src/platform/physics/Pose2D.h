#pragma once
// Where a body sits in the plane: a position and a rotation about z. Transforms are 3D; physics
// reads their planar part and writes it back.
#include <box2d/box2d.h>

#include <glm/glm.hpp>

namespace platform {

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

// The planar part of world (x and y columns, translation) as seen from the rigid frame of
// frameWorld: its position and its turn about z, scale left out. A shape's map into its body.
glm::mat3 RelativeAffine(const glm::mat4& frameWorld, const glm::mat4& world);
// Element-wise comparison; moves and rescales smaller than this are not worth a rebuild.
bool NearlyEqual(const glm::mat3& a, const glm::mat3& b);

struct Pose2D {
  glm::vec2 position{0.0f};
  float angle = 0.0f;  // radians, counter-clockwise

  // The pose of a transform's world matrix (scale is ignored).
  static Pose2D FromMatrix(const glm::mat4& world);
  static Pose2D FromBody(const b2Body& body) { return {ToGlm(body.GetPosition()), body.GetAngle()}; }
  bool Near(const Pose2D& other) const;
};

// The shortest signed turn from one angle to another, in (-pi, pi].
float AngleDelta(float from, float to);

}  // namespace platform
