#include "BaseView.h"

#include "core/TouchToCloseMask.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(BaseView);

void BaseView::OnEnter(const std::shared_ptr<BaseContext>& context) {
  if (alreadyInit) return;
  InitOnce(context);
  alreadyInit = true;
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

void BaseView::DestroySelf() { platform::Object::Destroy(gameObject()); }

void BaseView::Fields(platform::FieldVisitor& v) { v.Field("touchMaskToClose", touchMaskToClose); }

}  // namespace QvGame
