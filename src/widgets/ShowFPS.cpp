/*
 * Counts frames and, whenever at least a second has passed on the steady clock, writes their rate
 * into a text on a separate canvas. Awake builds that canvas and text and opens the first
 * interval, Update counts and refreshes, and OnDestroy removes the canvas, which has no parent to
 * take it down.
 */
#include "widgets/ShowFPS.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"

PEGDROP_REGISTER_COMPONENT(ShowFPS);

void ShowFPS::Awake() {
  last_ = std::chrono::steady_clock::now();
  // Its own root overlay canvas (a canvas under another one would draw as part of it), above
  // everything, in screen pixels.
  platform::GameObject* overlay = platform::GameObject::Create("FpsOverlay", nullptr, true);
  overlayObject = overlay;
  auto* canvas = overlay->AddComponent<platform::Canvas>();
  canvas->sortingOrder = 32767;
  platform::GameObject* text = platform::GameObject::Create("fps", &overlay->transform(), true);
  platform::RectTransform* rect = text->rectTransform();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  rect->anchoredPosition = {50, -32};
  rect->sizeDelta = {100, 100};
  label = text->AddComponent<platform::Text>();
  label->fontSize = 24;
  label->color = {1, 1, 1, 1};
  label->raycastTarget = false;
  label->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  label->text = "fps: 0";
}

void ShowFPS::OnDestroy() {
  if (overlayObject) platform::Object::Destroy(overlayObject.get());
}

void ShowFPS::Update() {
  ++frames_;
  auto now = std::chrono::steady_clock::now();
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - last_).count();
  if (elapsed < kIntervalMilliseconds) return;
  // Divides by the time really measured, since the frame that ends an interval usually overshoots
  // it: 61 frames in 1016 ms give 61 / 1.016 = 60.04, cut to 60.
  fps_ = static_cast<int>(frames_ / (static_cast<double>(elapsed) / 1000.0));
  frames_ = 0;
  last_ = now;
  if (label) label->text = "fps: " + std::to_string(fps_);
}
