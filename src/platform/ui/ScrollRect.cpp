/*
 * Moves a content rect behind a view by drag, glide and spring. The drag handlers place the
 * content from the pointer, while LateUpdate settles it after release, measures its speed during a
 * drag and reports changes. Both measure in the view's space with ViewBounds and ContentBounds,
 * use Offset to learn how far an edge has come inside the view, and write through
 * SetContentPosition, which respects the locked axes.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {
PEGDROP_REGISTER_COMPONENT(ScrollRect);

namespace {
// Past an edge the content follows the pointer less and less.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return overStretching;
  // Grows ever more slowly and stays below viewSize: 100 past the edge of a 200 view gives (1 - 1
  // / 1.275) * 200, about 43. The sign follows the input.
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the classic smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below away from zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    // Speed is dropped as well, or the next step would carry on past the target.
    velocity = 0.0f;
  }
  return result;
}
}  // namespace

// Without a viewport the object's own rect is the view.
RectTransform* ScrollRect::View() const { return viewport ? viewport.get() : gameObject().rectTransform(); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = View()->rect();
  return {r.min(), r.max()};
}

// Boxes the content's four corners in the view's space, so its scale and rotation are accounted
// for.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  glm::vec3 corners[4];
  content->GetWorldCorners(corners);
  glm::mat4 toView = View()->worldToLocalMatrix();
  Bounds b{glm::vec2(toView * glm::vec4(corners[0], 1.0f)), glm::vec2(toView * glm::vec4(corners[0], 1.0f))};
  for (int i = 1; i < 4; ++i) {
    glm::vec2 p(toView * glm::vec4(corners[i], 1.0f));
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  // Content smaller than the view behaves as if it filled the view around its pivot.
  glm::vec2 shortfall = glm::max(ViewBounds().size() - b.size(), glm::vec2(0.0f));
  // Content 60 high in a 100 view with pivot y = 1 lacks 40, all of it added below; small content
  // thus rests against its pivot side.
  b.min -= shortfall * content->pivot;
  b.max += shortfall * (glm::vec2(1.0f) - content->pivot);
  return b;
}

// The correction that would bring the content back to the view's edges after a move by delta; zero
// when no gap shows. ContentBounds is at least as large as the view, so the two edges cannot both
// leave a gap.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view = ViewBounds(), c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    float lo = c.min[axis] + delta[axis], hi = c.max[axis] + delta[axis];
    // With the view starting at 0 and the content at 15, the offset is -15. The 0.001 ignores
    // rounding noise.
    if (lo > view.min[axis] + 0.001f) offset[axis] = view.min[axis] - lo;
    else if (hi < view.max[axis] - 0.001f) offset[axis] = view.max[axis] - hi;
  }
  return offset;
}

glm::vec2 ScrollRect::normalizedPosition() const {
  if (!content || !View()) return glm::vec2(0.0f);
  Bounds view = ViewBounds(), c = ContentBounds();
  glm::vec2 result(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = c.size()[axis] - view.size()[axis];
    // The hidden share beyond the low edge: content 300 in a 100 view, starting 50 before it,
    // gives 50 / 200 = 0.25. So 0 shows the left or bottom end and 1 the right or top.
    result[axis] = hidden > 0.001f ? (view.min[axis] - c.min[axis]) / hidden : 0.0f;
  }
  return result;
}

void ScrollRect::SetNormalized(int axis, float value) {
  if (!content || !View()) return;
  Bounds view = ViewBounds(), c = ContentBounds();
  float hidden = c.size()[axis] - view.size()[axis];
  // Reverses normalizedPosition: with 200 hidden, value 1 puts the content's low edge 200 before
  // the view's. Nothing hidden means no travel.
  float wantedMin = view.min[axis] - value * std::max(hidden, 0.0f);
  glm::vec2 position = content->anchoredPosition;
  position[axis] += wantedMin - c.min[axis];
  SetContentPosition(position);
  // Stops a glide from carrying the content away from the position just set.
  velocity[axis] = 0.0f;
}

void ScrollRect::set_normalizedPosition(glm::vec2 value) {
  SetNormalized(0, value.x);
  SetNormalized(1, value.y);
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  // A locked axis keeps its present position, whatever the caller asked for.
  if (!horizontal) position.x = content->anchoredPosition.x;
  if (!vertical) position.y = content->anchoredPosition.y;
  content->anchoredPosition = position;
}

bool ScrollRect::PointerInView(glm::vec2 screenPoint, glm::vec2& local) const {
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(*View(), screenPoint,
                                                                  canvas ? canvas->DrawCamera() : nullptr, local);
}

// Pressing down halts a running glide, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!content || !View() || !isActiveAndEnabled()) return;
  // From where the press began, so the content stays under the finger past the drag threshold.
  if (!PointerInView(eventData.pressPosition, pointerStart_)) return;
  contentStart_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !content) return;
  glm::vec2 local;
  if (!PointerInView(eventData.position, local)) return;
  // Measured from the start of the drag, not from the last event, so errors do not add up and the
  // content meets the pointer again after leaving an edge.
  glm::vec2 position = contentStart_ + (local - pointerStart_);
  glm::vec2 offset = Offset(position - content->anchoredPosition);
  // Puts the content exactly on the edge, which is the final answer for clamped movement.
  position += offset;
  // Elastic movement gives back part of the excess: pulled 100 past the edge of a 200 view, it
  // shows about 43.
  if (movementType == MovementType::Elastic) {
    glm::vec2 viewSize = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  if (!content || !View()) return;
  float dt = Time::unscaledDeltaTime;
  glm::vec2 offset = Offset(glm::vec2(0.0f));
  if (!dragging_ && dt > 0 && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
    glm::vec2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float v = velocity[axis];
        // The target is the current position plus the offset, which is the edge itself.
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], v, elasticity, dt);
        velocity[axis] = std::abs(v) < 1.0f ? 0.0f : v;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.25, one second
        // leaves a quarter of the speed and half a second leaves half.
        velocity[axis] *= std::pow(decelerationRate, dt);
        // Speeds under 1 unit per second become zero, so the glide ends.
        if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
        position[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0.0f;
      }
    }
    // A glide may have crossed an edge in this step; clamped content is put back before it is
    // shown.
    if (movementType == MovementType::Clamped) position += Offset(position - content->anchoredPosition);
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    glm::vec2 measured = (content->anchoredPosition - previousPosition_) / dt;
    // Blends towards the measured speed so one uneven frame does not decide the release speed: dt
    // = 0.02 gives the new value a weight of 0.2.
    velocity = glm::mix(velocity, measured, std::min(1.0f, dt * 10.0f));
  }
  // Taken after all movement, so the next measurement spans one update.
  previousPosition_ = content->anchoredPosition;
  glm::vec2 now = normalizedPosition();
  // Compares the final position, so drags, glides and direct settings are all reported here, at
  // most once per update.
  if (now != lastReported_) {
    lastReported_ = now;
    onValueChanged.Invoke(now);
  }
}

void ScrollRect::Fields(FieldVisitor& v) {
  v.Field("content", content);
  v.Field("viewport", viewport);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
  v.Field("movementType", movementType);
  v.Field("elasticity", elasticity);
  v.Field("inertia", inertia);
  v.Field("decelerationRate", decelerationRate);
}

}  // namespace platform
