#pragma once
// A short message in a text element of the game's own interface: fades in for half a second,
// holds, fades out for half a second. The text is drawn black while it shows.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace QvGame {

class ShowToast final : public platform::Behaviour {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  static ShowToast* Instance() { return instance.get(); }

  // Runs on the framework object, so the toast outlives scene changes of its caller.
  void showToast(const std::string& message, int holdSeconds);

  void Awake() override;
  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

  platform::Ref<platform::Text> txt;

 private:
  platform::Coroutine Run(std::string message, int holdSeconds);

  static inline platform::Ref<ShowToast> instance;
  // Toasts may overlap on the one element: the authored colour is taken before the first and
  // given back after the last, so it is never lost to a toast's black.
  int running_ = 0;
  glm::vec4 authoredColor_{1.0f};
};

}  // namespace QvGame
