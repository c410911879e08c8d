#pragma once
// Pointer events for the interface, once a frame after input is read: finds the topmost raycast
// target under the pointer (canvases from the top, graphics in reverse drawing order, skipping
// what canvas groups, masks and inactive objects hide), then sends down, up, click (on release
// over the object that took the press), and drags past a small threshold to the receivers on
// the hit object or its nearest parent that has one. A drag taken by another object (a scroll
// view under a button) cancels the press.
#include <glm/glm.hpp>

#include "platform/ui/EventInterfaces.h"
#include "platform/engine/Ref.h"

namespace platform {

class GameObject;

class EventSystem {
 public:
  static EventSystem& current();

  // Pixels the pointer must move before a press becomes a drag.
  int pixelDragThreshold = 10;

  // Whether the pointer is over an interface target this frame (the game ignores such taps).
  bool IsPointerOverGameObject() const { return static_cast<bool>(data_.pointerEnter); }
  // The topmost raycast target at a screen point, or null.
  GameObject* RaycastTop(glm::vec2 screenPoint) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);

  // One frame of pointer handling, from Input.
  void Process();
  // Forgets the pointer and the selection (tests, scene changes).
  void Reset();

 private:
  EventSystem() = default;
  void Hover(GameObject* over);
  void Press(GameObject* over);
  void Drag();
  void Release(GameObject* over);

  PointerEventData data_;
  Ref<GameObject> selected_;
};

}  // namespace platform
