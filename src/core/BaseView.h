#pragma once
// The component on the root of every view template. The view stack calls its virtuals; the first
// enter runs InitOnce with the context and finds the view's full-screen "mask".
#include <memory>
#include <string_view>

#include "core/BaseContext.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace platform {
class Button;
}

namespace QvGame {

class BaseView : public platform::Behaviour {
 public:
  static constexpr const char* kMaskName = "mask";

  virtual void OnEnter(const std::shared_ptr<BaseContext>& context);
  virtual void OnExit(const std::shared_ptr<BaseContext>& context);
  virtual void OnPause(const std::shared_ptr<BaseContext>& context) {}
  virtual void OnResume(const std::shared_ptr<BaseContext>& context) {}
  virtual void InitOnce(const std::shared_ptr<BaseContext>& context) {}

  // Destroys the view's object at the end of the frame.
  void DestroySelf();

  platform::GameObject* Mask() const { return mask.get(); }

  // The button at a path under the view's root, or null when the template has none there.
  platform::Button* FindButton(std::string_view path) const;

  void Fields(platform::FieldVisitor& v) override;

  bool touchMaskToClose = false;

 protected:
  bool alreadyInit = false;
  platform::Ref<platform::GameObject> mask;
};

}  // namespace QvGame
