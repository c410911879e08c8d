#pragma once
// The view base of nearly every dialog: it fades in while its panel bounces to full size, and
// fades out while the panel swells away. Its animations run in real time, so views that freeze the
// board still move.
#include <functional>

#include "core/BaseView.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace QvGame {

class AlphaChangeView : public BaseView {
 public:
  static constexpr float duration = 0.35f;
  static constexpr float exitDuration = 0.3f;

  void OnEnter(const std::shared_ptr<BaseContext>& context) override;
  // Fades out and destroys the view; views that need more call the overload below.
  void OnExit(const std::shared_ptr<BaseContext>& context) override;
  // Runs the close callback, fades out, and calls exitOverCallback once the panel has gone.
  virtual void OnExit(const std::shared_ptr<BaseContext>& context, std::function<void()> exitOverCallback);

  void Fields(platform::FieldVisitor& v) override;

  platform::Ref<platform::Transform> bounceRootTransform;
  platform::Ref<platform::CanvasGroup> canvasGroup;

 private:
  platform::CanvasGroup& Group();
};

}  // namespace QvGame
