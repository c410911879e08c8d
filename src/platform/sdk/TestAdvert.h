#pragma once
// The full-screen advert of the desktop test network, on the root of the template
// "Prefab/Ads/test_advert": a generated creative, the seconds left, a progress bar, and a close
// button that shows once the advert may be closed. Counts the host's real time and runs under the
// cover it makes, while the game beneath stands still.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {

class Button;
class Image;
class Text;
class Transform;

class TestAdvert final : public Behaviour {
 public:
  static constexpr const char* kTemplatePath = "Prefab/Ads/test_advert";
  static constexpr const char* kObjectName = "TestAdvert";
  // Above every canvas of the game, below the toasts.
  static constexpr int kSortingOrder = 32000;

  // Set in the template.
  Ref<Image> backdrop;
  Ref<Transform> rays;
  Ref<Image> icon;
  Ref<Text> brandText;
  Ref<Text> headlineText;
  Ref<Text> countdownText;
  Ref<Text> noticeText;
  Ref<Image> progressFill;
  Ref<Button> closeButton;
  Ref<Button> installButton;

  // Set by the network before the first frame.
  struct Play {
    bool rewarded = false;
    double length = 5;         // seconds to run in full
    double closableAfter = 5;  // seconds before the close button shows
    int creative = 0;          // which generated creative
  };
  void Begin(const Play& play, std::function<void()> onFinished, std::function<void()> onClosed,
             std::function<void()> onClicked);

  void Update() override;
  bool RunsUnderCover() const override { return true; }
  void Fields(FieldVisitor& v) override;

  // Closes now, wherever the countdown stands.
  void Close();
  // Closes once it may be closed and has run its full length.
  void CloseWhenDone() { closeWhenDone_ = true; }
  bool finished() const { return finished_; }
  double elapsed() const;

 private:
  void Refresh();

  Play play_;
  std::function<void()> onFinished_, onClosed_, onClicked_;
  double startedAt_ = 0;
  bool finished_ = false;
  bool closed_ = false;
  bool closeWhenDone_ = false;
};

}  // namespace platform
