#pragma once
// Scales a background image so that it covers the whole canvas whatever the screen's shape.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class BgScaler final : public platform::Behaviour {
 public:
  // The object with the canvas scaler; the nearest canvas above when empty.
  platform::Ref<platform::GameObject> canvasObj;

  void Start() override;
  void Fields(platform::FieldVisitor& v) override;
};
