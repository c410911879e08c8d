/*
 * Scales a panel up from nothing while moving it from startWorldPosition to its place, and scales
 * it back to nothing on exit. The one-argument OnExit hands the overload a callback that destroys
 * the view.
 */
#include "core/BounceInOutView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(BounceInOutView);

void BounceInOutView::OnEnter(const std::shared_ptr<BaseContext>& context) {
  BaseView::OnEnter(context);
  if (mask) mask->SetActive(true);
  if (!bounceRootTransform) return;
  // Read before the panel is moved, since the template's own position is the target of the move.
  glm::vec3 home = bounceRootTransform->position();
  bounceRootTransform->set_localScale(glm::vec3(0.0f));
  bounceRootTransform->set_position(startWorldPosition);
  platform::Tween::Scale(*bounceRootTransform, glm::vec3(1.0f), duration).SetEase(platform::Ease::OutBack).SetUpdate(true);
  platform::Tween::Move(*bounceRootTransform, home, duration).SetEase(platform::Ease::OutBack).SetUpdate(true);
}

void BounceInOutView::OnExit(const std::shared_ptr<BaseContext>& context) {
  OnExit(context, [self = platform::Ref<BounceInOutView>(this)] {
    if (self) self->DestroySelf();
  });
}

void BounceInOutView::OnExit(const std::shared_ptr<BaseContext>& context, std::function<void()> exitOverCallback) {
  BaseView::OnExit(context);
  if (mask) mask->SetActive(false);
  // Without a panel there is no tween to wait for, so the callback runs at once.
  if (!bounceRootTransform) {
    if (exitOverCallback) exitOverCallback();
    return;
  }
  // Only the scale is animated, so the panel shrinks where it stands and does not travel back to
  // startWorldPosition.
  platform::Tween::Scale(*bounceRootTransform, glm::vec3(0.0f), duration)
      .SetEase(platform::Ease::InBack)
      .SetUpdate(true)
      .OnComplete(std::move(exitOverCallback));
}

void BounceInOutView::Fields(platform::FieldVisitor& v) {
  BaseView::Fields(v);
  v.Field("bounceRootTransform", bounceRootTransform);
  v.Field("startWorldPosition", startWorldPosition);
}

}  // namespace QvGame
