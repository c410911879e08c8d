#pragma once
// Tweens: a value animated from its current state to an end over a duration, on game time (or real
// time with SetUpdate(true)). Made through the factories below and running at once:
//   Tween::Move(transform, to, 0.5f).SetEase(Ease::OutQuad).OnComplete(fn);
// The default curve is Ease::OutQuad; punches and jumps carry their own shape and default to Linear.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/tween/RotateTween.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTween.h"

namespace platform {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class SpriteRenderer;

class Tween : public TweenSettings<Tween> {
 public:
  Tween() = default;

  // Positions: world, local, and a rect transform's anchored position.
  static Tween Move(Transform& transform, glm::vec3 to, float duration);
  static Tween MoveX(Transform& transform, float to, float duration);
  static Tween MoveY(Transform& transform, float to, float duration);
  static Tween LocalMove(Transform& transform, glm::vec3 to, float duration);
  static Tween LocalMoveX(Transform& transform, float to, float duration);
  static Tween LocalMoveY(Transform& transform, float to, float duration);
  static Tween AnchorPos(RectTransform& transform, glm::vec2 to, float duration);
  static Tween AnchorPosX(RectTransform& transform, float to, float duration);
  static Tween AnchorPosY(RectTransform& transform, float to, float duration);

  // Local scale.
  static Tween Scale(Transform& transform, glm::vec3 to, float duration);
  static Tween Scale(Transform& transform, float to, float duration);

  // Euler angles in degrees, world or local; with SetRelative(true) `to` is the turn to add.
  static Tween Rotate(Transform& transform, glm::vec3 to, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& transform, glm::vec3 to, float duration, RotateMode mode = RotateMode::Fast);

  // Catmull-Rom move from the current position through the waypoints (world or local).
  static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration, int resolution = 10);
  static Tween LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration, int resolution = 10);

  // Swings of the local position, rotation (degrees) or scale that end where they started.
  static Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

  // Hops to a world position: `jumps` parabolas of height `power` on the way.
  static Tween Jump(Transform& transform, glm::vec3 end, float power, int jumps, float duration);

  // Opacity and colour of interface groups and graphics (images, texts) and of world sprites.
  static Tween Fade(CanvasGroup& group, float to, float duration);
  static Tween Fade(Graphic& graphic, float to, float duration);
  static Tween Fade(SpriteRenderer& sprite, float to, float duration);
  static Tween Color(Graphic& graphic, glm::vec4 to, float duration);
  static Tween Color(SpriteRenderer& sprite, glm::vec4 to, float duration);

  // Any value through a getter and a setter (an alpha, a colour, a material property). With a
  // target the tween dies with it and Tweens::Kill(target) finds it.
  template <class T>
  static Tween To(std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
    return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to), duration);
  }
  template <class T>
  static Tween To(const Object& target, std::function<T()> getter, std::function<void(T)> setter, T to, float duration) {
    return To<T>(std::move(getter), std::move(setter), to, duration).SetTarget(target);
  }

  // A number from one value to another; onValue receives every step, the last one exactly `to`.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  static Tween Value(int64_t from, int64_t to, float duration, std::function<void(int64_t)> onValue);

 private:
  explicit Tween(const std::shared_ptr<TweenCore>& core) : TweenSettings(core) {}
  static Tween Start(std::shared_ptr<TweenCore> core, float duration);
  static Tween Vector(Transform& transform, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                      glm::vec3 to, float duration);
};

}  // namespace platform
