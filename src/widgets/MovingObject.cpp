/*
 * Moves a set of pieces along one direction and wraps each to the opposite bound once it passes
 * the limit. Init must run before Move, as it derives both the bounds and the direction vector;
 * changing moveDirection, boundExtra or the camera's size later needs another Init.
 */
#include "widgets/MovingObject.h"

#include "platform/render/Camera.h"

void MovingObject::Init() {
  count = static_cast<int>(transformList.size());
  // Without a main camera the screen size keeps its earlier value, initially 0, which leaves
  // bounds of just boundExtra.
  if (auto* camera = platform::Camera::main()) {
    screenHeigh = 2 * camera->orthographicSize;
    screenWith = screenHeigh * camera->aspect();
  }
  bool vertical = moveDirection == Direction::Up || moveDirection == Direction::Down;
  float span = vertical ? screenHeigh : screenWith;
  // A screen 16 wide with boundExtra 5 gives bounds of 13 and -13, measured from the world origin.
  maxShift = 0.5f * span + boundExtra;
  minShift = -(0.5f * span + boundExtra);
  switch (moveDirection) {
    case Direction::Up: moveVector3 = {0, 1, 0}; break;
    case Direction::Down: moveVector3 = {0, -1, 0}; break;
    case Direction::Left: moveVector3 = {-1, 0, 0}; break;
    case Direction::Right: moveVector3 = {1, 0, 0}; break;
    case Direction::None: moveVector3 = glm::vec3(0.0f); break;
  }
}

void MovingObject::Move(float deltaTime) {
  for (auto& piece : transformList) {
    if (!piece) continue;
    // In the piece's own axes.
    piece->set_position(piece->position() + piece->rotation() * (moveVector3 * deltaTime * moveVelocityFractor));
    // Read again after the step. A piece going left that reaches -13.2 re-enters at exactly 13,
    // with its z set to 0.
    glm::vec3 p = piece->position();
    switch (moveDirection) {
      case Direction::Left:
        if (p.x < minShift) piece->set_position({maxShift, p.y, 0});
        break;
      case Direction::Right:
        if (p.x > maxShift) piece->set_position({minShift, p.y, 0});
        break;
      case Direction::Up:
        if (p.y > maxShift) piece->set_position({p.x, minShift, 0});
        break;
      case Direction::Down:
        if (p.y < minShift) piece->set_position({p.x, maxShift, 0});
        break;
      case Direction::None: break;
    }
  }
}

void MovingObject::Fields(platform::FieldVisitor& v) {
  v.Field("transformList", transformList);
  v.Field("moveDirection", moveDirection);
  v.Field("boundExtra", boundExtra);
  v.Field("moveVelocityFractor", moveVelocityFractor);
}
