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
  // The screen is measured in design pixels (its width taken as 1080): the picture is the same as
  // scaling the world by the pixel width, but the board under this object keeps its size, so the
  // balls fall the same way on every phone whatever its pixel count.
  float designHeight = height * kDesignWidth / width;
  dis = (designHeight - kDesignHeight * scaleY) / (2 * kPixelsPerUnit);
  if (auto* camera = platform::Camera::main()) camera->orthographicSize = designHeight / (2 * kPixelsPerUnit);
  transform().set_localScale({scaleX, scaleY, 1});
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
