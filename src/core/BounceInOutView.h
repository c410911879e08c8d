#pragma once
// A view base whose panel grows out of a point (startWorldPosition) and shrinks away again.
#include <functional>
#include <glm/glm.hpp>

#include "core/BaseView.h"
#include "platform/engine/Transform.h"

namespace QvGame {

class BounceInOutView : public BaseView {
 public:
  static constexpr float duration = 0.3f;

  void OnEnter(const std::shared_ptr<BaseContext>& context) override;
  // Shrinks away and destroys the view.
  void OnExit(const std::shared_ptr<BaseContext>& context) override;
  virtual void OnExit(const std::shared_ptr<BaseContext>& context, std::function<void()> exitOverCallback);

  void Fields(platform::FieldVisitor& v) override;

  platform::Ref<platform::Transform> bounceRootTransform;
  glm::vec3 startWorldPosition{0.0f};
};

}  // namespace QvGame
