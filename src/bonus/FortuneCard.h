#pragma once
// One of the six fortune cards: a face (picture and amount) and a back that the player taps. It
// turns with the clips "toback" and "tofront", played on real time because the board is frozen
// while the game is open.
#include <functional>
#include <string>

#include "bonus/FortuneCardData.h"
#include "platform/anim/Animation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class FortuneCardView;

class FortuneCard final : public platform::Behaviour {
 public:
  static constexpr const char* kToBack = "toback";
  static constexpr const char* kToFront = "tofront";

  platform::Ref<platform::Transform> frontTransform;
  platform::Ref<platform::Image> frontImage;
  platform::Ref<platform::Text> countText;
  platform::Ref<platform::Transform> backTransform;
  platform::Ref<platform::Button> backButton;
  platform::Ref<platform::GameObject> videoIcon;
  platform::Ref<platform::Animation> animation;
  FortuneCardData cardData;
  platform::Ref<FortuneCardView> parentView;

  void SetCard(const FortuneCardData& cd);
  void TurnToBack(bool toback);
  void PlayAnimation(const std::string& animationName);
  void SetBackClickable(bool clickAble);
  void SetBoneFollower(bool enable);
  void ShowAdsButton();
  // Plays a clip; off the time scale it is stepped by hand on real time. onComplete runs one
  // frame after the clip stopped.
  void Play(platform::Animation& animation, const std::string& clipName, bool useTimeScale,
            std::function<void()> onComplete);

  void Fields(platform::FieldVisitor& v) override;

 private:
  platform::Coroutine PlayRealtime(platform::Ref<platform::Animation> animation, std::string clipName,
                                   std::function<void()> onComplete);
};
