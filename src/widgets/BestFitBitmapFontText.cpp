/*
 * Measures the text at its current font size and scales that size by the tighter of the two box
 * ratios.
 */
#include "widgets/BestFitBitmapFontText.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

PEGDROP_REGISTER_COMPONENT(BestFitBitmapFontText);

void BestFitBitmapFontText::Start() {
  if (auto* label = GetComponent<platform::Text>()) SetText(label->text);
  else platform::Log::Error("BestFitBitmapFontText on \"{}\" has no text beside it", gameObject().name());
}

const std::string& BestFitBitmapFontText::text() const {
  // The method returns a reference, so the fallback needs static storage to outlive the call.
  static const std::string none;
  auto* label = GetComponent<platform::Text>();
  return label ? label->text : none;
}

void BestFitBitmapFontText::SetText(const std::string& value) {
  auto* label = GetComponent<platform::Text>();
  if (!label) return;
  label->text = value;
  // Set before measuring, so that the width is that of the unwrapped text.
  label->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  float width = label->preferredWidth(), height = label->preferredHeight();
  // Empty text may measure zero; the font size then stays and no division takes place.
  if (width <= 0 || height <= 0) return;
  glm::vec2 box = label->rectTransform().rect().size();
  // A 400 by 40 text at size 40 in a 200 by 50 box gives min(0.5, 1.25), hence size 20.
  float f = std::min(box.x / width, box.y / height);
  int size = static_cast<int>(std::trunc(f * static_cast<float>(label->fontSize)));
  label->fontSize = std::clamp(size, label->resizeTextMinSize, label->resizeTextMaxSize);
}
