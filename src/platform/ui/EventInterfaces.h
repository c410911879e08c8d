#pragma once
// The pointer events the event system sends and the interfaces that receive them. A component
// receives an event by deriving from the interface; the event goes to the object under the
// pointer, or to its nearest parent with a receiver.
#include <glm/glm.hpp>

#include "platform/engine/Ref.h"

namespace platform {

class GameObject;

struct PointerEventData {
  glm::vec2 position{0.0f};       // screen pixels, origin bottom left
  glm::vec2 pressPosition{0.0f};  // where the press began
  glm::vec2 delta{0.0f};          // movement since the last frame
  int button = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> pointerEnter;       // the topmost target under the pointer
  Ref<GameObject> pointerPress;       // the object that received the press
  Ref<GameObject> rawPointerPress;    // the target hit by the press
  Ref<GameObject> pointerDrag;        // the object receiving drags
  bool used = false;
  void Use() { used = true; }
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// Selection: the control that takes key and text input (a text field being edited).
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
// Called every frame on the selected object.
struct IUpdateSelectedHandler {
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected() = 0;
};

}  // namespace platform
