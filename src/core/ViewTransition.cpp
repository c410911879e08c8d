/*
 * Starts scale tweens that show or hide a view and passes on an optional completion callback.
 * PopIn sets its own start scale, while PopOut starts from the current one.
 */
#include "core/ViewTransition.h"

#include "platform/tween/Tween.h"

namespace QvGame {

void ViewTransition::PopIn(platform::Transform& view, float popTime, float popScale, std::function<void()> callback,
                           float addScale) {
  // Must come before the tween, which grows the view from here.
  view.set_localScale(glm::vec3(popScale));
  auto tween = platform::Tween::Scale(view, glm::vec3(addScale), popTime).SetEase(platform::Ease::OutBack).SetUpdate(true);
  if (callback) tween.OnComplete(std::move(callback));
}

void ViewTransition::PopOut(platform::Transform& view, float popTime, float popScale, std::function<void()> callback) {
  auto tween = platform::Tween::Scale(view, glm::vec3(popScale), popTime).SetEase(platform::Ease::InBack).SetUpdate(true);
  if (callback) tween.OnComplete(std::move(callback));
}

}  // namespace QvGame
