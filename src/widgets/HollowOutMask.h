#pragma once
// A darkening graphic with a hole over a target rect; touches pass through the hole only.
#include <glm/glm.hpp>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

class HollowOutMask final : public platform::Graphic {
 public:
  platform::Ref<platform::RectTransform> _target;

  // The rect to leave open; null closes the hole.
  void SetTarget(platform::RectTransform* target);
  glm::vec2 TargetMin() const { return _targetMin; }
  glm::vec2 TargetMax() const { return _targetMax; }

  void Awake() override;
  void LateUpdate() override;
  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Populate(platform::GraphicDrawer& drawer, glm::vec4 drawColor) override;

 private:
  // The target's bounds in the mask's space; the target may move, so it is measured each frame.
  void RefreshView();

  glm::vec2 _targetMin{0.0f};
  glm::vec2 _targetMax{0.0f};
  bool _canRefresh = true;
  platform::Ref<platform::RectTransform> _cacheTrans;
};
