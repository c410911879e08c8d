/*
 * Shows a message by fading one shared text element in and out from a coroutine. The count of
 * running toasts ties overlapping ones together: the first saves the element's colour and the last
 * hides the element and restores it.
 */
#include "core/ShowToast.h"

#include "core/QvGameFramework.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

namespace QvGame {

PEGDROP_REGISTER_COMPONENT(ShowToast);

void ShowToast::Awake() { instance = this; }

void ShowToast::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

void ShowToast::Fields(platform::FieldVisitor& v) { v.Field("txt", txt); }

void ShowToast::showToast(const std::string& message, int holdSeconds) {
  QvGameFramework::Instance().StartCoroutine(Run(message, holdSeconds));
}

// The message is taken by value because the coroutine outlives the caller's string.
platform::Coroutine ShowToast::Run(std::string message, int holdSeconds) {
  platform::Ref<ShowToast> self = this;
  platform::Ref<platform::Text> text = txt;
  if (!text) co_return;
  if (running_++ == 0) authoredColor_ = text->color;
  text->text = message;
  text->set_enabled(true);
  auto fade = [&](float from, float to, float t) {
    if (text) text->color = {0, 0, 0, from + (to - from) * std::min(t / kFadeSeconds, 1.0f)};
  };
  for (float t = 0; t < kFadeSeconds; t += platform::Time::deltaTime) {
    fade(0, 1, t);
    co_await platform::NextFrame();
  }
  // The loop stops short of full opacity, for example at 0.48 / 0.5 = 0.96, so the end value is
  // set here.
  fade(0, 1, kFadeSeconds);
  for (float t = 0; t < static_cast<float>(holdSeconds); t += platform::Time::deltaTime) co_await platform::NextFrame();
  for (float t = 0; t < kFadeSeconds; t += platform::Time::deltaTime) {
    fade(1, 0, t);
    co_await platform::NextFrame();
  }
  // Either object may have been destroyed during the waits, and running_ belongs to this one.
  if (!self || !text) co_return;
  if (--running_ > 0) co_return;
  text->set_enabled(false);
  text->color = authoredColor_;
}

}  // namespace QvGame
