#pragma once
// One step of the tutorial guide: what to highlight, where the hand points, what explains it and
// which button ends it. Targets and the button may be given by tag and are then looked up when
// the step starts.
#include <glm/glm.hpp>
#include <string>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace QvGame {

struct QvGuideObject {
  std::string targetTag;
  platform::Ref<platform::RectTransform> targetRectTransform;
  platform::Ref<platform::Transform> targetTransform;
  glm::vec2 size{0.0f};  // the cut-out around a world target, in world units
  platform::Ref<platform::Transform> handTrs;
  std::string nextButtonTag;
  platform::Ref<platform::Button> nextButton;
  platform::Ref<platform::GameObject> showObject;
  platform::Ref<platform::GameObject> followObject;
  bool autoMoveToNext = true;
  float guideOpenDelay = 0;

  void Fields(platform::FieldVisitor& v) {
    v.Field("targetTag", targetTag);
    v.Field("targetRectTransform", targetRectTransform);
    v.Field("targetTransform", targetTransform);
    v.Field("size", size);
    v.Field("handTrs", handTrs);
    v.Field("nextButtonTag", nextButtonTag);
    v.Field("nextButton", nextButton);
    v.Field("showObject", showObject);
    v.Field("followObject", followObject);
    v.Field("autoMoveToNext", autoMoveToNext);
    v.Field("guideOpenDelay", guideOpenDelay);
  }
};

}  // namespace QvGame
