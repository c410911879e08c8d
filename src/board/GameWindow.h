#pragma once
// The heads-up display over the board: the four counters, the buttons that open the other views,
// the two timed power-ups, the prize counter of the showers, and the payouts that fly from a box
// to their counter. A payout becomes real only when its flight arrives.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace QvGame {
class ClaimTimerObject;
}

class GameWindow final : public platform::Behaviour {
 public:
  static constexpr const char* kBallTimer = "ball_timer";
  static constexpr float kCashOutRefresh = 2.0f;
  static constexpr float kPrizeCountShown = 4.0f;
  static constexpr float kPrizeCountHidden = 235.0f;
  static constexpr float kStartClampX = 380.0f;
  static constexpr int kAddBallCopies = 23;
  // An arriving ball's icon grows to 130 % of its size while it fades (taken as a scale, 130
  // drew it over the whole screen).
  static constexpr float kArrivalPop = 1.3f;
  static constexpr float kBangTopInset = 50.0f;
  // Payout texts shown at once; in showers and the 777 round the ones beyond fly without their
  // text so that those shown stay readable.
  static constexpr int kLegiblePayoutTexts = 4;
  // A payout pops up this much and this far above its box, clear of the box's multiplier; the pop
  // runs on real time, so a view that holds the board's time does not keep it large.
  static constexpr float kPayoutPopScale = 1.3f;
  static constexpr float kPayoutStartAbove = 110.0f;

  static GameWindow* Instance() { return instance.get(); }

  platform::Ref<platform::Transform> coinIcon, dollarIcon, cardIcon;
  platform::Ref<platform::Button> settingBtn, tipBtn, guideBtn, cleanBoardBtn, phoneBtn, anBoxLightBtn;
  platform::Ref<platform::Text> cleanBoardCodingText, anBoxLightCodingText;
  platform::Ref<platform::RectTransform> prizeCountShow;
  platform::Ref<platform::RectTransform> prizeCountShowIconCoin, prizeCountShowIconDollar;
  platform::Ref<platform::Text> prizeCountShowCount;
  platform::Ref<platform::Text> ballCountText, ballTimertText;
  platform::Ref<platform::Transform> ballTransform;
  std::string coinParticlePrefab, dollarParticlePrefab, ballParticlePrefab;
  int cleanBoardBtnCoding = 0;
  int anBoxLightBtnCoding = 0;
  QvGame::ClaimTimerObject* ballTimer = nullptr;
  int zhouqi = 0;

  void Init();
  void AddCoin(int coinsCount, platform::Transform& boxTr);
  void AddDollar(float dollarsCount, platform::Transform& boxTr);
  void AddBall(int ballCount);
  void PrizeCountShow(int type, int num);

  // The flying text of a payout: "+20", "+0.03".
  static std::string PayoutText(bool dollars, float amount);

  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

 // Payout texts on the screen now.
  int PayoutTextsShown() const { return payoutTextsShown; }

 private:
  int payoutTextsShown = 0;
  void WireButtons();
  void StartCleanBoard();
  void StartLightBox();
  platform::Coroutine CashOutRefresh();
  platform::Coroutine PowerUpCountdown(platform::Button* button, platform::Text* text, int* coding, bool showBoard);
  // Where a payout starts: the box's place on the screen, in the window's parent rect.
  glm::vec2 PayoutStart(platform::Transform& boxTr) const;
  platform::Coroutine FlyPayout(bool dollars, float amount, glm::vec2 start);
  platform::Coroutine AddBallAnimation();
  void Credit(bool dollars, float amount);

  static inline platform::Ref<GameWindow> instance;
};
