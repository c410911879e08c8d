#pragma once
// One drifting background layer: pieces side by side that move in one direction and re-enter at
// the far edge once they have left the screen.
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Transform.h"
#include "platform/engine/EnumJson.h"

enum class Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
PEGDROP_ENUM_JSON(Direction, "None", "Up", "Down", "Left", "Right")

class MovingObject {
 public:
  std::vector<platform::Ref<platform::Transform>> transformList;
  Direction moveDirection = Direction::None;
  float boundExtra = 5;
  float moveVelocityFractor = 1;

  float maxShift = 0, minShift = 0;
  glm::vec3 moveVector3{0.0f};
  int count = 0;
  float screenWith = 0, screenHeigh = 0;

  // Measures the screen in world units through the main camera and sets the wrap bounds.
  void Init();
  void Move(float deltaTime);

  void Fields(platform::FieldVisitor& v);
};
