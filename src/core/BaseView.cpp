/*
 * Gives views their shared life cycle: set-up on the first enter, the context's close callback on
 * exit, and destruction on request.
 */
#include "core/BaseView.h"

#include "core/TouchToCloseMask.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/ui/Button.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(BaseView);

void BaseView::OnEnter(const std::shared_ptr<BaseContext>& context) {
  if (alreadyInit) return;
  // Runs before the search below, so mask is still null inside InitOnce. Later enters return above
  // and repeat neither step.
  InitOnce(context);
  alreadyInit = true;
  // Looks at direct children only and stops at the first one with the mask's name.
  for (platform::Transform* child : transform().children()) {
    if (child->gameObject().name() != kMaskName) continue;
    mask = &child->gameObject();
    if (touchMaskToClose && !mask->GetComponent<TouchToCloseMask>()) mask->AddComponent<TouchToCloseMask>();
    break;
  }
}

void BaseView::OnExit(const std::shared_ptr<BaseContext>& context) {
  if (context && context->closeCallback) context->closeCallback();
}

platform::Button* BaseView::FindButton(std::string_view path) const {
  platform::Transform* t = transform().Find(path);
  return t ? t->gameObject().GetComponent<platform::Button>() : nullptr;
}

void BaseView::DestroySelf() { platform::Object::Destroy(gameObject()); }

void BaseView::Fields(platform::FieldVisitor& v) { v.Field("touchMaskToClose", touchMaskToClose); }

}  // namespace QvGame
