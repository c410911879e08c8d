#pragma once
// Debug read-out of the frame rate, "fps: N" near the top left of the screen, refreshed about once
// a second by the system clock.
#include <chrono>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

class ShowFPS final : public platform::Behaviour {
 public:
  static constexpr int kIntervalMilliseconds = 1000;

  int fps() const { return fps_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Ref<platform::GameObject> overlayObject;
  platform::Ref<platform::Text> label;
  std::chrono::steady_clock::time_point last_;
  int frames_ = 0;
  int fps_ = 0;
};
