/*
 * Plays one animation for each use of a pooled label. Show and Jump both reset the label through
 * Place, then run a value from 1 down to 0 that sets its opacity, and the end of that run returns
 * the object to the pool. The callbacks go through IfAlive because the label may be destroyed
 * before they run.
 */
#include "widgets/FlyText.h"

#include "core/ResourceManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/tween/Tween.h"

PEGDROP_REGISTER_COMPONENT(FlyText);

namespace {
const glm::vec4 kTextColor{1, 0, 0, 1};
const glm::vec4 kImageColor{1, 1, 1, 1};
}  // namespace

void FlyText::Init() {
  if (!text) text = gameObject().GetComponentInChildren<platform::Text>(true);
  if (!image) image = gameObject().GetComponentInChildren<platform::Image>(true);
  SetAlpha(1);
}

void FlyText::SetAlpha(float alpha) {
  // The whole colour is overwritten, so the text is red and the picture untinted whatever they had
  // before.
  if (text) text->color = {kTextColor.r, kTextColor.g, kTextColor.b, alpha};
  if (image) image->color = {kImageColor.r, kImageColor.g, kImageColor.b, alpha};
}

void FlyText::Place(const std::string& value, glm::vec3 worldPosition) {
  if (text) text->text = value;
  transform().set_position(worldPosition);
  transform().set_localScale(glm::vec3(1.0f));
  SetAlpha(1);
}

void FlyText::BackToPool() { QvGame::ResourceManager::Instance().ReturnObjectToPool(gameObject()); }

void FlyText::Show(const std::string& value, glm::vec3 worldPosition) {
  Place(value, worldPosition);
  platform::Tween::Value(1.0f, 0.0f, kShowSeconds, platform::IfAlive(this, [worldPosition](FlyText& self, float x) {
    self.SetAlpha(x);
    // At x = 0.25 the label is a quarter opaque and 0.75 units above its start. Working from the
    // captured start avoids accumulating steps.
    self.transform().set_position(worldPosition + glm::vec3(0, 1 - x, 0));
  }))
      .SetEase(platform::Ease::Linear)
      .SetTarget(*this)
      .OnComplete(platform::IfAlive(this, [](FlyText& self) { self.BackToPool(); }));
}

void FlyText::Jump(const std::string& value, glm::vec3 worldPosition, float jumpShift) {
  Place(value, worldPosition);
  // From x = 2 with a jumpShift of -0.5 it lands at x = 1.5, at the same height and at z = 0.
  platform::Tween::Jump(transform(), {worldPosition.x + jumpShift, worldPosition.y, 0}, 1, 1, kJumpSeconds);
  // Lasts as long as the hop, and it alone returns the label to the pool.
  platform::Tween::Value(1.0f, 0.0f, kJumpSeconds,
                         platform::IfAlive(this, [](FlyText& self, float x) { self.SetAlpha(x); }))
      .SetEase(platform::Ease::Linear)
      .SetTarget(*this)
      .OnComplete(platform::IfAlive(this, [](FlyText& self) { self.BackToPool(); }));
}

void FlyText::Fields(platform::FieldVisitor& v) {
  PoolObject::Fields(v);
  v.Field("text", text);
  v.Field("image", image);
}
