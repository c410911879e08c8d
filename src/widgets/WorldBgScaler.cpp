/*
 * Fits the background once, in Start, from the screen size at that moment; a later resize changes
 * nothing.
 */
#include "widgets/WorldBgScaler.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

PEGDROP_REGISTER_COMPONENT(WorldBgScaler);

void WorldBgScaler::Start() {
  height = static_cast<float>(platform::Screen::height);
  width = static_cast<float>(platform::Screen::width);
  size = (width * 0.1f) / (height * 0.1f);
  if (size >= kDesignAspect) return;
  float b = width / kDesignWidth;
  scaleX = b * scaleX;
  scaleY = b * scaleY;
  // On a 1080 x 2400 screen with scales of 1, b is 1 and dis is (2400 - 1920) / 200 = 2.4 units.
  dis = (height - kDesignHeight * scaleY) / (2 * kPixelsPerUnit);
  if (auto* camera = platform::Camera::main()) camera->orthographicSize = height / (2 * kPixelsPerUnit);
  transform().set_localScale({scaleX, scaleY, 1});
  // isDown wins if both flags are set. A posOffset of 0 keeps the full shift instead of cancelling
  // it.
  newDis = isDown ? -dis : (isUp ? dis : 0);
  if (posOffset != 0) newDis *= posOffset;
  transform().set_localPosition({0, newDis, 0});
}

void WorldBgScaler::Fields(platform::FieldVisitor& v) {
  v.Field("isUp", isUp);
  v.Field("isDown", isDown);
  v.Field("posOffset", posOffset);
  v.Field("scaleX", scaleX);
  v.Field("scaleY", scaleY);
}
