#pragma once
// One box at the bottom of the board: shows its multiplier, pays it for every ball that falls in
// (coins for a coin ball, cents for a dollar ball), draws its next multiplier, and lights up for
// its first ball. Box 0 can hold the flying prize, which the next ball collects instead of paying.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

class BoxItem final : public platform::Behaviour {
 public:
  static constexpr const char* kCoinTag = "coin";
  static constexpr const char* kDollarTag = "dollar";
  static constexpr const char* kPaySound = "ball1";
  static constexpr const char* kLitPath = "arrow";
  static constexpr const char* kLitAnimation = "idle";
  static constexpr const char* kLitLoopAnimation = "idle2";
  static constexpr int kLabelFontSize = 13;

  int boxID = 0;
  int bs = 0;
  bool isFall = false;
  bool isBoxPrize = false;
  platform::Ref<platform::SkeletonAnimation> skeleton;
  std::function<void()> getBoxPriceCallBack;
  platform::Ref<platform::Text> bsText;
  // Label fonts: large multipliers (100 to 200), middle ones (10 to 50), small ones (1 to 9).
  std::vector<std::string> bsfonts;

  bool IsFall() const { return isFall; }
  void SetIsFall(bool value) { isFall = value; }
  bool IsBoxPrize() const { return isBoxPrize; }
  void SetIsBoxPrize(bool value) { isBoxPrize = value; }

  void Init(int _boxID, int _bs);
  void BsInit(int _bs);
  void StopSP();
  void LetBSBecomeBox(std::function<void()> callBack);
  void StartSpine();

  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  // Takes the next multiplier from the release controller; a box whose draw finds nothing
  // eligible keeps the one it shows.
  void Redraw(bool inDollarDropMode);
  platform::Coroutine LitSequence();
};
