/*
 * Compares the screen's width-to-height ratio with the scaler's reference ratio in Awake and
 * writes one of three tunable values into the scaler.
 */
#include "widgets/ScreenAdaptation.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasScaler.h"

PEGDROP_REGISTER_COMPONENT(ScreenAdaptation);

void ScreenAdaptation::Awake() {
  auto* scaler = GetComponent<platform::CanvasScaler>();
  if (!scaler) {
    platform::Log::Error("ScreenAdaptation on \"{}\" has no canvas scaler beside it", gameObject().name());
    return;
  }
  // The casts prevent integer division, which would turn 1080 / 1920 into 0.
  float screen = static_cast<float>(platform::Screen::width) / static_cast<float>(platform::Screen::height);
  float reference = scaler->referenceResolution.x / scaler->referenceResolution.y;
  // A 4:3 screen (1.33) against a 1920 by 1080 reference (1.78) takes thin; middle needs exactly
  // equal ratios.
  scaler->matchWidthOrHeight = screen < reference ? thin : (screen > reference ? fat : middle);
}

void ScreenAdaptation::Fields(platform::FieldVisitor& v) {
  v.Field("thin", thin);
  v.Field("middle", middle);
  v.Field("fat", fat);
}
