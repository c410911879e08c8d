#pragma once
// The board that slides from side to side above the boxes, its side parts and the obstacles.
// The clean-board power-up takes the board away for a while; the 777 play clears everything.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

class BoardBcontroller final : public platform::Behaviour {
 public:
  static constexpr float kSlideX = 2.6f;
  static constexpr float kSlideTime = 6.0f;

  static BoardBcontroller* Instance() { return instance.get(); }

  platform::Ref<platform::GameObject> boardS;
  platform::Ref<platform::GameObject> obstacle;
  platform::Sequence sequence;

  void Init();
  void AllBoardClean();
  void AllBoardShow();
  void BoardAndObstacleClean();
  void BoardAndObstacleShow();

  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  // The board is this object; hiding it would also stop its own sequence, so its pictures and
  // colliders (the children) are hidden instead.
  void SetBoardVisible(bool visible);

  static inline platform::Ref<BoardBcontroller> instance;
};
