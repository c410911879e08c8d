/*
 * Fades a dialog in and out through the alpha of a CanvasGroup, while an optional panel scales
 * along with it. The one-argument OnExit passes a callback that destroys the view to the
 * two-argument overload, which runs the closing animation and calls back at its end. The tweens
 * ignore the time scale.
 */
#include "core/AlphaChangeView.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/Tween.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(AlphaChangeView);

// Takes the assigned group, else one found on the view's object, else a newly added one, and keeps
// it for later calls.
platform::CanvasGroup& AlphaChangeView::Group() {
  if (!canvasGroup) {
    canvasGroup = GetComponent<platform::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<platform::CanvasGroup>();
  }
  return *canvasGroup;
}

void AlphaChangeView::OnEnter(const std::shared_ptr<BaseContext>& context) {
  BaseView::OnEnter(context);
  if (mask) mask->SetActive(true);
  platform::Ref<platform::CanvasGroup> group = &Group();
  group->alpha = 0;
  platform::Tween::Value(0.0f, 1.0f, duration, [group](float value) {
        // The last stretch snaps to opaque: 0.96 already gives 1. The Ref is tested because the
        // group may be destroyed while the tween runs.
        if (group) group->alpha = value >= 0.95f ? 1.0f : std::clamp(value, 0.0f, 1.0f);
      })
      .SetEase(platform::Ease::Linear)
      .SetUpdate(true)
      .SetTarget(*group);
  if (bounceRootTransform) {
    bounceRootTransform->set_localScale({0.8f, 0.8f, 1.0f});
    platform::Tween::Scale(*bounceRootTransform, glm::vec3(1.0f), duration).SetEase(platform::Ease::OutBounce).SetUpdate(true);
  }
}

void AlphaChangeView::OnExit(const std::shared_ptr<BaseContext>& context) {
  OnExit(context, [self = platform::Ref<AlphaChangeView>(this)] {
    if (self) self->DestroySelf();
  });
}

void AlphaChangeView::OnExit(const std::shared_ptr<BaseContext>& context, std::function<void()> exitOverCallback) {
  BaseView::OnExit(context);
  platform::Ref<platform::CanvasGroup> group = &Group();
  // Off the stack already: a tap on a fading button would act on the view below.
  group->interactable = false;
  platform::Ref<platform::GameObject> maskRef = mask;
  auto fade = platform::Tween::Value(1.0f, 0.0f, exitDuration, [group, maskRef](float value) {
                if (!group) return;
                // InBack first swings past its start, so the value rises above 1 before it falls
                // and the clamp holds alpha at 1. From 0.05 down the view counts as gone and the
                // mask is switched off.
                if (value <= 0.05f) {
                  group->alpha = 0;
                  if (maskRef) maskRef->SetActive(false);
                } else {
                  group->alpha = std::clamp(value, 0.0f, 1.0f);
                }
              })
                  .SetEase(platform::Ease::InBack)
                  .SetUpdate(true)
                  .SetTarget(*group);
  // The callback is moved into just one of the two tweens, so it is called once, and both last
  // exitDuration.
  if (bounceRootTransform) {
    platform::Tween::Scale(*bounceRootTransform, glm::vec3(1.2f, 1.2f, 1.0f), exitDuration)
        .SetEase(platform::Ease::InBack)
        .SetUpdate(true)
        .OnComplete(std::move(exitOverCallback));
  } else {
    // Without a panel the view still has to go once it has faded.
    fade.OnComplete(std::move(exitOverCallback));
  }
}

void AlphaChangeView::Fields(platform::FieldVisitor& v) {
  BaseView::Fields(v);
  v.Field("bounceRootTransform", bounceRootTransform);
  v.Field("canvasGroup", canvasGroup);
}

}  // namespace QvGame
