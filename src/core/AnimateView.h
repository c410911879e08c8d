#pragma once
// A view base whose entering, leaving, pausing and resuming are clips of its animation, named
// "OnEnter", "OnExit", "OnPause" and "OnResume".
#include "core/BaseView.h"
#include "platform/anim/Animation.h"
#include "platform/engine/Ref.h"

namespace QvGame {

class AnimateView : public BaseView {
 public:
  platform::Ref<platform::Animation> _animator;

  void OnEnter(const std::shared_ptr<BaseContext>& context) override;
  void OnExit(const std::shared_ptr<BaseContext>& context) override;
  void OnPause(const std::shared_ptr<BaseContext>& context) override;
  void OnResume(const std::shared_ptr<BaseContext>& context) override;

  void Fields(platform::FieldVisitor& v) override;

 private:
  void Fire(const char* trigger);
};

}  // namespace QvGame
