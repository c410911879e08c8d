/*
 * Builds a timeline for each factory and hands it to the registry. Value animations wrap a getter
 * and a setter, while rotations, paths, punches and jumps bring their own core class; both ways
 * end in Start, which registers the core and returns a handle. Lambdas that hold a bare reference
 * to the animated object need that object listed as a target too, so that the registry kills the
 * tween instead of stepping it once the object is gone.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

Tween Tween::Start(std::shared_ptr<TweenCore> core, float duration) {
  // A negative duration becomes 0, which shows the end value on the first step that reaches the
  // delay.
  core->duration = duration < 0 ? 0 : duration;
  Tweens::Add(core);
  // The handle keeps only a weak pointer, so the registry's copy is what keeps the tween alive
  // after this returns.
  return Tween(core);
}

Tween Tween::Vector(Transform& transform, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                    glm::vec3 to, float duration) {
  // The type is named because T of std::function<T()> cannot be deduced from a lambda.
  return To<glm::vec3>(transform, std::move(getter), std::move(setter), to, duration);
}

Tween Tween::Move(Transform& t, glm::vec3 to, float duration) {
  return Vector(t, [&t] { return t.position(); }, [&t](glm::vec3 p) { t.set_position(p); }, to, duration);
}

Tween Tween::MoveX(Transform& t, float to, float duration) {
  // Each write reads the whole position again and changes x alone, so a MoveY running at the same
  // time keeps its effect.
  return To<float>(t, [&t] { return t.position().x; },
                   [&t](float x) { glm::vec3 p = t.position(); p.x = x; t.set_position(p); }, to, duration);
}

Tween Tween::MoveY(Transform& t, float to, float duration) {
  return To<float>(t, [&t] { return t.position().y; },
                   [&t](float y) { glm::vec3 p = t.position(); p.y = y; t.set_position(p); }, to, duration);
}

Tween Tween::LocalMove(Transform& t, glm::vec3 to, float duration) {
  return Vector(t, [&t] { return t.localPosition(); }, [&t](glm::vec3 p) { t.set_localPosition(p); }, to, duration);
}

Tween Tween::LocalMoveX(Transform& t, float to, float duration) {
  return To<float>(t, [&t] { return t.localPosition().x; },
                   [&t](float x) { glm::vec3 p = t.localPosition(); p.x = x; t.set_localPosition(p); }, to, duration);
}

Tween Tween::LocalMoveY(Transform& t, float to, float duration) {
  return To<float>(t, [&t] { return t.localPosition().y; },
                   [&t](float y) { glm::vec3 p = t.localPosition(); p.y = y; t.set_localPosition(p); }, to, duration);
}

Tween Tween::AnchorPos(RectTransform& t, glm::vec2 to, float duration) {
  return To<glm::vec2>(t, [&t] { return t.anchoredPosition; }, [&t](glm::vec2 p) { t.anchoredPosition = p; }, to, duration);
}

Tween Tween::AnchorPosX(RectTransform& t, float to, float duration) {
  // Writes one component in place, so AnchorPosY can run alongside; an AnchorPos would overwrite
  // both.
  return To<float>(t, [&t] { return t.anchoredPosition.x; }, [&t](float x) { t.anchoredPosition.x = x; }, to, duration);
}

Tween Tween::AnchorPosY(RectTransform& t, float to, float duration) {
  return To<float>(t, [&t] { return t.anchoredPosition.y; }, [&t](float y) { t.anchoredPosition.y = y; }, to, duration);
}

Tween Tween::Scale(Transform& t, glm::vec3 to, float duration) {
  return Vector(t, [&t] { return t.localScale(); }, [&t](glm::vec3 s) { t.set_localScale(s); }, to, duration);
}

// One factor for the three axes: 2 becomes (2, 2, 2).
Tween Tween::Scale(Transform& t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }

Tween Tween::Fade(CanvasGroup& g, float to, float duration) {
  return To<float>(g, [&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, to, duration);
}

Tween Tween::Fade(Graphic& g, float to, float duration) {
  // Touches alpha only. A Color tween on the same graphic writes alpha too, so of two top-level
  // tweens the one made later wins there.
  return To<float>(g, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }, to, duration);
}

Tween Tween::Fade(SpriteRenderer& s, float to, float duration) {
  return To<float>(s, [&s] { return s.color.a; }, [&s](float a) { s.color.a = a; }, to, duration);
}

Tween Tween::Color(Graphic& g, glm::vec4 to, float duration) {
  // Writes all four channels, so `to` must carry the wanted alpha: (1, 0, 0, 0) fades the graphic
  // out while turning it red.
  return To<glm::vec4>(g, [&g] { return g.color; }, [&g](glm::vec4 c) { g.color = c; }, to, duration);
}

Tween Tween::Color(SpriteRenderer& s, glm::vec4 to, float duration) {
  return To<glm::vec4>(s, [&s] { return s.color; }, [&s](glm::vec4 c) { s.color = c; }, to, duration);
}

Tween Tween::Rotate(Transform& t, glm::vec3 to, float duration, RotateMode mode) {
  auto core = std::make_shared<RotateTween>([&t] { return t.eulerAngles(); },
                                            [&t](glm::vec3 e) { t.set_eulerAngles(e); }, to, mode);
  // This core is not built through To, which would have added the target; without it
  // Tweens::Kill(t) would not find the tween and the lambdas could run after the transform is
  // gone.
  core->targets.emplace_back(&t);
  return Start(core, duration);
}

Tween Tween::LocalRotate(Transform& t, glm::vec3 to, float duration, RotateMode mode) {
  auto core = std::make_shared<RotateTween>([&t] { return t.localEulerAngles(); },
                                            [&t](glm::vec3 e) { t.set_localEulerAngles(e); }, to, mode);
  core->targets.emplace_back(&t);
  return Start(core, duration);
}

Tween Tween::Path(Transform& t, std::vector<glm::vec3> waypoints, float duration, int resolution) {
  return Start(std::make_shared<PathTween>(t, std::move(waypoints), false, resolution), duration);
}

Tween Tween::LocalPath(Transform& t, std::vector<glm::vec3> waypoints, float duration, int resolution) {
  return Start(std::make_shared<PathTween>(t, std::move(waypoints), true, resolution), duration);
}

Tween Tween::PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Start(std::make_shared<PunchTween>(t, PunchTween::Channel::Position, punch, vibrato, elasticity), duration);
}

Tween Tween::PunchRotation(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Start(std::make_shared<PunchTween>(t, PunchTween::Channel::Rotation, punch, vibrato, elasticity), duration);
}

Tween Tween::PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  return Start(std::make_shared<PunchTween>(t, PunchTween::Channel::Scale, punch, vibrato, elasticity), duration);
}

Tween Tween::Jump(Transform& t, glm::vec3 end, float power, int jumps, float duration) {
  return Start(std::make_shared<JumpTween>(t, end, power, jumps), duration);
}

namespace {

// The getter returns a copy of `from`, so no object is read and no target is added: the tween runs
// until it ends or is killed through its handle or KillAll, unless SetTarget ties it to an object.
template <class T>
std::shared_ptr<TweenCore> FromTo(T from, T to, std::function<void(T)> onValue) {
  auto core = std::make_shared<ValueTween<T>>([from] { return from; }, std::move(onValue), to);
  core->SetFrom(from);
  return core;
}

}  // namespace

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  return Start(FromTo<float>(from, to, std::move(onValue)), duration);
}

// Two plain int arguments with a lambda are ambiguous between the overloads; pass int64_t or float
// values. Whole numbers above 16,777,216 belong here, as a float cannot hold them all.
Tween Tween::Value(int64_t from, int64_t to, float duration, std::function<void(int64_t)> onValue) {
  return Start(FromTo<int64_t>(from, to, std::move(onValue)), duration);
}

}  // namespace platform
