#pragma once
// The real game scene with the views the game opens over it: views are found by name under the
// interface root, buttons are pressed as a tap would, sounds go to a recording speaker.
#include <gtest/gtest.h>

#include <string>

#include "board/GameWindow.h"
#include "core/UIManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/StateDump.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "support/BoardFixture.h"

namespace views_test {

class ViewFixture : public testing_support::BoardFixture {
 protected:
  void SetUp() override {
    speaker = &platform::AudioOutput::UseSilent();
    BoardFixture::SetUp();
  }
  static GameWindow& window() { return *GameWindow::Instance(); }
  // A button of the game window by its path under the window.
  static platform::Button* WindowButton(const char* path) {
    platform::Transform* found = window().transform().Find(path);
    return found ? found->gameObject().GetComponent<platform::Button>() : nullptr;
  }
  // The open view of this type and name, or null.
  template <class View>
  static View* Find(const std::string& name) {
    platform::Transform* canvas = QvGame::UIManager::Instance().Canvas();
    for (platform::Transform* child : canvas->children())
      if (child->gameObject().name() == name && !child->gameObject().IsDestroyed())
        if (auto* view = child->gameObject().GetComponent<View>()) return view;
    return nullptr;
  }
  // The "views" section of the state dump.
  static nlohmann::json OpenViews() { return platform::StateDump::Collect()["views"]; }

  static void Click(platform::Button* button) {
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
  }
  // Long enough in real time for a view to fade in or out and the tones to be flushed.
  void Settle() { StepSeconds(0.5); }

  platform::SilentAudioBackend* speaker = nullptr;
};

}  // namespace views_test
