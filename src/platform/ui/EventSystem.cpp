/*
 * Turns each frame's mouse state into events for interface objects. Process refreshes the
 * canvases, finds the topmost target, then runs hover, press, drag and release in that order, all
 * sharing data_. Events go to the nearest object at or above the target that has an active
 * receiver, and the objects chosen at the press stay the receivers until the release.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

// The nearest object at or above start with an active receiver of H.
template <class H>
GameObject* FindHandler(GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return &t->gameObject();
  return nullptr;
}

// Sends to every active receiver of H on the object; returns the object when one took it.
template <class H, class F>
GameObject* Execute(GameObject* target, F&& send) {
  // Null is allowed, so callers can pass the result of a failed search or an empty reference.
  if (!target) return nullptr;
  bool handled = false;
  // Index loop: a receiver may add components.
  for (size_t i = 0; i < target->components().size(); ++i) {
    // Fetched anew on each pass, since a component added by a receiver can move the list's
    // storage.
    Behaviour* c = target->components()[i].get();
    if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) {
      send(*h);
      handled = true;
    }
  }
  return handled ? target : nullptr;
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& send) {
  return Execute<H>(FindHandler<H>(start), std::forward<F>(send));
}

// Tests each graphic against the clip carried by its node, so it needs no ClipChanged. The last
// hit wins.
class RaycastWalker final : public Canvas::Walker {
 public:
  explicit RaycastWalker(glm::vec2 point) : point_(point) {}
  void Visit(Graphic& graphic, const Canvas::Node& node) override {
    if (!graphic.raycastTarget || !node.blocksRaycasts) return;
    if (node.clipped && (point_.x < node.clipMin.x || point_.y < node.clipMin.y || point_.x > node.clipMax.x ||
                         point_.y > node.clipMax.y))
      return;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenToLocal(node.localToScreen, point_, local)) return;
    // Later graphics draw on top.
    if (graphic.Raycast(local, point_)) hit = &graphic.gameObject();
  }
  GameObject* hit = nullptr;

 private:
  glm::vec2 point_;
};

}  // namespace

EventSystem& EventSystem::current() {
  static EventSystem system;
  return system;
}

// Uses the order left by the last Canvas::UpdateAll and stops at the first canvas, from the top,
// with a hit.
GameObject* EventSystem::RaycastTop(glm::vec2 screenPoint) const {
  const auto& canvases = Canvas::sorted();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    RaycastWalker walker(screenPoint);
    (*it)->Walk(walker);
    if (walker.hit) return walker.hit;
  }
  return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.get() == object) return;
  GameObject* previous = selected_.get();
  // Changed before the handlers run, so they see the new selection, and selecting the same object
  // from inside one returns at once.
  selected_.Reset(object);
  Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
  // Must come before the raycast, which reads the sorted canvases and their placement.
  Canvas::UpdateAll();
  glm::vec2 position(Input::mousePosition());
  data_.delta = position - data_.position;
  data_.position = position;
  GameObject* over = RaycastTop(position);
  Hover(over);
  if (Input::GetMouseButtonDown(0)) Press(over);
  // Also runs on the release frame, so the last movement reaches the drag receiver before Release
  // ends the drag.
  if (data_.pointerDrag && (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))) Drag();
  if (Input::GetMouseButtonUp(0)) Release(over);
  Execute<IUpdateSelectedHandler>(selected_.get(), [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

// Compares the targets hit, not their receivers: moving from a button's label to its background
// sends the button an exit and then an enter.
void EventSystem::Hover(GameObject* over) {
  if (data_.pointerEnter.get() == over) return;
  ExecuteHierarchy<IPointerExitHandler>(data_.pointerEnter.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
  data_.pointerEnter.Reset(over);
  ExecuteHierarchy<IPointerEnterHandler>(over, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Press(GameObject* over) {
  data_.pressPosition = data_.position;
  data_.delta = glm::vec2(0.0f);
  data_.eligibleForClick = true;
  data_.dragging = false;
  data_.used = false;
  data_.rawPointerPress.Reset(over);
  // Pressing elsewhere ends the editing of a text field.
  if (selected_ && selected_.get() != FindHandler<ISelectHandler>(over)) SetSelectedGameObject(nullptr);
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  // An object that takes clicks but not presses still has to be recorded, because Release compares
  // the pressed object with the click receiver.
  if (!press) press = FindHandler<IPointerClickHandler>(over);
  data_.pointerPress.Reset(press);
  // Looked up separately from the press, so it can be a parent, such as a scroll view around a
  // button.
  data_.pointerDrag.Reset(FindHandler<IDragHandler>(over));
  Execute<IInitializePotentialDragHandler>(data_.pointerDrag.get(),
                                           [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
}

void EventSystem::Drag() {
  GameObject* drag = data_.pointerDrag.get();
  if (!data_.dragging) {
    glm::vec2 moved = data_.position - data_.pressPosition;
    // Compares squares to avoid a root: with threshold 10, a move of (6, 8) gives 100 and starts
    // the drag, while (6, 7) gives 85 and does not.
    if (glm::dot(moved, moved) < static_cast<float>(pixelDragThreshold * pixelDragThreshold)) return;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    data_.dragging = true;
    // The pressed object gets its up event now and is then forgotten, so Release sends it neither
    // a second up nor a click. When one object takes both press and drag, a click stays possible.
    if (data_.pointerPress.get() != drag) {
      Execute<IPointerUpHandler>(data_.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      data_.eligibleForClick = false;
      data_.pointerPress.Reset();
    }
  }
  if (data_.delta != glm::vec2(0.0f) || data_.dragging)
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(GameObject* over) {
  GameObject* press = data_.pointerPress.get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // The pointer must still be over the pressed object or something inside it whose nearest click
  // receiver is that object.
  if (press && data_.eligibleForClick && press == FindHandler<IPointerClickHandler>(over))
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.dragging)
    Execute<IEndDragHandler>(data_.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  // Cleared after the handlers, which can still read the press and drag objects.
  data_.pointerPress.Reset();
  data_.rawPointerPress.Reset();
  data_.pointerDrag.Reset();
  data_.dragging = false;
  data_.eligibleForClick = false;
}

// Drops the state silently: no exit, up, end-drag or deselect event is sent.
void EventSystem::Reset() {
  data_ = PointerEventData{};
  selected_.Reset();
}

}  // namespace platform
