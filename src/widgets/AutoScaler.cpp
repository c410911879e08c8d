/*
 * Picks one of three configured scales from the screen's width-to-height ratio, once at start; a
 * later change of shape has no effect.
 */
#include "widgets/AutoScaler.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Transform.h"

PEGDROP_REGISTER_COMPONENT(AutoScaler);

void AutoScaler::Start() {
  // The casts matter: 1080 / 1920 as integers is 0, while here it is 0.5625 and selects middle.
  float aspect = static_cast<float>(platform::Screen::width) / static_cast<float>(platform::Screen::height);
  float s = aspect < kThinAspect ? thin : (aspect > kFatAspect ? fat : middle);
  transform().set_localScale(glm::vec3(s));
}

void AutoScaler::Fields(platform::FieldVisitor& v) {
  v.Field("thin", thin);
  v.Field("middle", middle);
  v.Field("fat", fat);
}
