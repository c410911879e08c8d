#include "core/AnimateView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(AnimateView);

void AnimateView::Fire(const char* trigger) {
  if (_animator) _animator->Play(trigger);
}

// Entering plays its clip only: the first-enter set-up of the base is not run.
void AnimateView::OnEnter(const std::shared_ptr<BaseContext>&) { Fire("OnEnter"); }
void AnimateView::OnExit(const std::shared_ptr<BaseContext>&) { Fire("OnExit"); }
void AnimateView::OnPause(const std::shared_ptr<BaseContext>&) { Fire("OnPause"); }
void AnimateView::OnResume(const std::shared_ptr<BaseContext>&) { Fire("OnResume"); }

void AnimateView::Fields(platform::FieldVisitor& v) {
  BaseView::Fields(v);
  v.Field("_animator", _animator);
}

}  // namespace QvGame
