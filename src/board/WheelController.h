#pragma once
// The prize wheel: twelve cells that turn so that a cell chosen beforehand stops under the
// pointer, after several full turns, a speed-up, a long slow-down and a small last correction
// that makes the stop look uncertain. The pointer flicks and ticks as the cells pass.
#include <functional>
#include <string>
#include <vector>

#include "board/WheelControllerItem.h"
#include "board/WheelTurn.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

class WheelController final : public platform::Behaviour {
 public:
  static constexpr const char* kTickSound = "wheel_ding";

  int cellCount = 12;
  bool isClockwise = true;
  bool isReward = true;  // add the random last correction
  bool isRan = false;    // cells are placed in a shuffled order
  int speedUpTime = 1;
  int speedDownTime = 6;
  platform::Ref<platform::Transform> wheelPointerNode;  // may be absent
  bool wheelPointerDown = true;                          // flick direction: true +1, false -1
  int wheelPointerStartAngle = 30;
  int wheelPointerAngle = 20;
  int rollCount = 6;  // full turns before the stop; also the number of ticks
  int pointPriceID = 0;          // the position under the pointer
  std::vector<int> ranList;      // with isRan: position -> cell
  std::string cellItemObj;       // cell template for CreatWheelItemByCellCount
  std::vector<platform::SpritePtr> prizeTypeSprites;  // picture per prize display type
  std::vector<platform::Ref<WheelControllerItem>> wheelArray;

  // Shows every cell's picture (prizeType[cell] indexes prizeTypeSprites) and amount, and puts a
  // random position under the pointer. Either list may be empty: no pictures, amounts 0.
  void Init(const std::vector<int>& prizeType, const std::vector<float>& nums);
  // Turns to cell prizeID, then runs rollOver (if set), with pointerPriceID at the new position.
  void StartRoll(int prizeID, std::function<void()> rollOver);
  // The same, with waitTime extra seconds of even turning before the slow-down; no pointer ticks.
  void StartRoll(int prizeID, float waitTime, std::function<void()> rollOver);
  // The display showing cell prizeID; null if there is none.
  WheelControllerItem* GetWheelControllerItemByPrizeID(int prizeID);
  // Layout tool: replaces the wheel's children by cellCount copies of cellItemObj.
  void CreatWheelItemByCellCount();

  // The position that shows cell prizeID (itself unless the cells are shuffled).
  int TargetPosition(int prizeID) const;

  void Fields(platform::FieldVisitor& v) override;

 private:
  // A wheel without cells cannot turn to one: the scene's value is replaced by the default.
  void EnsureCellCount();
  platform::Tween Rotate(float degrees, float duration, platform::Ease ease);
  void StartPointerTicks();
  platform::Coroutine RollWithWait(int prizeID, float waitTime, std::function<void()> rollOver);
  void Finish(int target, const std::function<void()>& rollOver);
};
