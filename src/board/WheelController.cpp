/*
 * Turns a wheel so that a prize chosen by the caller ends under the pointer. Init fills the cell
 * displays, shuffles them if asked, and rests the wheel on a random position. Either StartRoll
 * translates the prize into a position through ranList, gets the angle from WheelTurn and plays
 * relative rotations. Rolls measure from pointPriceID, the resting position, so it has to match
 * the wheel's real rotation whenever a roll begins.
 */
#include "board/WheelController.h"

#include <cmath>

#include "core/AudioManager.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

using platform::Ease;
using platform::Sequence;
using platform::Tween;

namespace {
constexpr int kDefaultCellCount = 12;
constexpr float kCorrectionTime = 0.5f;
}  // namespace

// WheelTurn divides by cellCount, so the public methods that lead there call this first. The
// replaced value stays, and later calls pass without another log line.
void WheelController::EnsureCellCount() {
  if (cellCount > 0) return;
  platform::Log::Error("WheelController {}: cellCount {} is not a number of cells; {} is used", gameObject().name(),
                       cellCount, kDefaultCellCount);
  cellCount = kDefaultCellCount;
}

void WheelController::Init(const std::vector<int>& prizeType, const std::vector<float>& nums) {
  EnsureCellCount();
  wheelArray.clear();
  for (WheelControllerItem* item : gameObject().GetComponentsInChildren<WheelControllerItem>())
    wheelArray.emplace_back(item);

  ranList.clear();
  if (isRan) {
    // ranList maps position to cell: if it begins {4, 0, ...}, position 0 shows cell 4, and
    // TargetPosition(4) later finds 0.
    for (int i = 0; i < cellCount; ++i) ranList.push_back(i);
    QvGame::Utility::ShuffleList(ranList);
  }

  for (size_t position = 0; position < wheelArray.size(); ++position) {
    // Both input lists are read by cell, not by position, so a shuffled cell keeps its picture and
    // amount together.
    int cell = position < ranList.size() ? ranList[position] : static_cast<int>(position);
    platform::SpritePtr icon;
    if (static_cast<size_t>(cell) < prizeType.size()) {
      int type = prizeType[cell];
      if (type >= 0 && static_cast<size_t>(type) < prizeTypeSprites.size()) {
        icon = prizeTypeSprites[type];
      } else {
        platform::Log::Error("WheelController {}: cell {} has the prize type {} but prizeTypeSprites holds {}",
                             gameObject().name(), cell, type, prizeTypeSprites.size());
      }
    }
    float num = static_cast<size_t>(cell) < nums.size() ? nums[cell] : 0.0f;
    wheelArray[position]->Init(icon, num);
  }

  // Position and rotation are set as a pair: position 4 of 12 needs 4 * 30 = 120 degrees.
  pointPriceID = platform::Random::Range(0, cellCount);
  transform().set_localEulerAngles({0.0f, 0.0f, static_cast<float>(pointPriceID * WheelTurn::Step(cellCount))});
}

int WheelController::TargetPosition(int prizeID) const {
  if (!isRan) return prizeID;
  for (size_t position = 0; position < ranList.size(); ++position)
    if (ranList[position] == prizeID) return static_cast<int>(position);
  return prizeID;
}

// The degrees are added to the present rotation and may exceed a full turn, since a roll asks for
// some 2000 degrees in one go.
Tween WheelController::Rotate(float degrees, float duration, Ease ease) {
  return Tween::LocalRotate(transform(), {0.0f, 0.0f, degrees}, duration, platform::RotateMode::FastBeyond360)
      .SetRelative(true)
      .SetEase(ease);
}

void WheelController::Finish(int target, const std::function<void()>& rollOver) {
  if (!rollOver) return;
  pointPriceID = target;
  rollOver();
}

void WheelController::StartRoll(int prizeID, std::function<void()> rollOver) {
  EnsureCellCount();
  int target = TargetPosition(prizeID);
  // From position 2 to 5 with 12 cells and 6 clockwise turns the angle is (2 - 5 + 72) * -30 =
  // -2070. The wheel goes from 60 to -2010 degrees, which equals 150, the place of position 5.
  WheelTurn turn{target, WheelTurn::TurnAngle(pointPriceID, target, cellCount, rollCount, isClockwise),
                 isReward ? WheelTurn::DrawCorrection(cellCount) : 0};
  // The three parts add up to the whole angle whatever the correction. For -2070 and a correction
  // of 10 they are -310.5, -1769.5 and +10: the wheel runs 10 degrees past and comes back.
  Sequence::Create()
      .Append(Rotate(turn.SpeedUpAngle(), static_cast<float>(speedUpTime), Ease::InBack))
      .Append(Rotate(turn.SlowDownAngle(), static_cast<float>(speedDownTime), Ease::OutCubic))
      .Append(Rotate(static_cast<float>(turn.correction), kCorrectionTime, Ease::OutQuad))
      .OnComplete([this, target, rollOver = std::move(rollOver)] { Finish(target, rollOver); });
  StartPointerTicks();
}

void WheelController::StartPointerTicks() {
  if (!wheelPointerNode) return;
  platform::Transform& pointer = *wheelPointerNode;
  float direction = wheelPointerDown ? 1.0f : -1.0f;
  Sequence ticks = Sequence::Create();
  ticks.Append(Tween::PunchRotation(pointer, {0.0f, 0.0f, -direction * static_cast<float>(wheelPointerStartAngle)},
                                    1.0f, 10, 1.0f));
  // The ticks share the turning time evenly: (1 + 6) / 6, about 1.17 seconds each. With rollCount
  // 0 the float division gives infinity, but the loop that would use it does not run.
  float tickTime = static_cast<float>(speedUpTime + speedDownTime) / static_cast<float>(rollCount);
  for (int i = 0; i < rollCount; ++i) {
    ticks.Append(Tween::PunchRotation(pointer, {0.0f, 0.0f, direction * static_cast<float>(wheelPointerAngle)},
                                      tickTime, 0, 1.0f));
    ticks.AppendCallback([] {
      if (QvGame::AudioManager* audio = QvGame::AudioManager::Instance()) audio->PlayTone(kTickSound);
    });
  }
  ticks.SetEase(Ease::OutCubic);
}

void WheelController::StartRoll(int prizeID, float waitTime, std::function<void()> rollOver) {
  EnsureCellCount();
  StartCoroutine(RollWithWait(prizeID, waitTime, std::move(rollOver)));
}

platform::Coroutine WheelController::RollWithWait(int prizeID, float waitTime, std::function<void()> rollOver) {
  int target = TargetPosition(prizeID);
  float fullTurn = isClockwise ? -360.0f : 360.0f;
  float speedUp = static_cast<float>(speedUpTime);
  Rotate(fullTurn, speedUp, Ease::InBack);
  co_await platform::WaitForSeconds(speedUp);
  // One turn takes half of speedUpTime, which ties the loops to the wait below: with speedUpTime 1
  // and waitTime 3, six turns of 0.5 seconds fill 3 seconds.
  Rotate(fullTurn, speedUp * 0.5f, Ease::Linear).SetLoops(static_cast<int>(waitTime * 2.0f));
  co_await platform::WaitForSeconds(speedUp * waitTime);

  // A turn still running would go on writing the angle against the slow-down.
  platform::Tweens::Kill(transform());
  int correction = isReward ? WheelTurn::DrawCorrection(cellCount) : 0;
  int angle = WheelTurn::TurnAngle(pointPriceID, target, cellCount, rollCount, isClockwise);
  // The even turning was cut by the frame clock, not on a whole turn: measure from where the
  // wheel really stands so that the target still ends under the pointer.
  float start = static_cast<float>(pointPriceID * WheelTurn::Step(cellCount));
  // remainder picks the nearest way round, from -180 to 180. For a start of 60 and a wheel
  // standing at 50 the drift is -10, and subtracting it makes up the missing 10 degrees.
  float drift = std::remainder(transform().localEulerAngles().z - start, 360.0f);
  Rotate(static_cast<float>(angle - correction) - drift, static_cast<float>(speedDownTime), Ease::OutCubic);
  co_await platform::WaitForSeconds(speedDownTime);

  Rotate(static_cast<float>(correction), kCorrectionTime, Ease::OutQuad)
      .OnComplete([this, target, rollOver = std::move(rollOver)] { Finish(target, rollOver); });
}

// Unlike TargetPosition, this has no fallback when the cells are shuffled: a prize missing from
// ranList gives null, as does a position beyond the displays.
WheelControllerItem* WheelController::GetWheelControllerItemByPrizeID(int prizeID) {
  int position = prizeID;
  if (isRan) {
    position = -1;
    for (size_t j = 0; j < ranList.size(); ++j)
      if (ranList[j] == prizeID) position = static_cast<int>(j);
  }
  if (position < 0 || static_cast<size_t>(position) >= wheelArray.size()) return nullptr;
  return wheelArray[position].get();
}

// Without a template the present children stay. wheelArray is not refilled here; Init does that.
void WheelController::CreatWheelItemByCellCount() {
  if (cellItemObj.empty()) return;
  EnsureCellCount();
  std::vector<platform::Transform*> children = transform().children();
  for (platform::Transform* child : children) platform::Object::Destroy(child->gameObject());
  for (int i = 0; i < cellCount; ++i) {
    platform::GameObject* cell = platform::Prefab::Instantiate(cellItemObj, &transform());
    if (!cell) return;
    cell->set_name("cell" + std::to_string(i));
    cell->transform().set_localPosition(glm::vec3(0.0f));
    cell->transform().set_localScale(glm::vec3(1.0f));
    // Multiplying before the integer division keeps rounding from adding up: cell 3 of 12 lands at
    // -1080 / 12 = -90 degrees.
    cell->transform().set_localEulerAngles({0.0f, 0.0f, static_cast<float>((i * -360) / cellCount)});
  }
}

void WheelController::Fields(platform::FieldVisitor& v) {
  v.Field("cellCount", cellCount);
  v.Field("isClockwise", isClockwise);
  v.Field("isReward", isReward);
  v.Field("isRan", isRan);
  v.Field("speedUpTime", speedUpTime);
  v.Field("speedDownTime", speedDownTime);
  v.Field("wheelPointerNode", wheelPointerNode);
  v.Field("wheelPointerDown", wheelPointerDown);
  v.Field("wheelPointerStartAngle", wheelPointerStartAngle);
  v.Field("wheelPointerAngle", wheelPointerAngle);
  v.Field("rollCount", rollCount);
  v.Field("pointPriceID", pointPriceID);
  v.Field("ranList", ranList);
  v.Field("cellItemObj", cellItemObj);
  v.Field("prizeTypeSprites", prizeTypeSprites);
  v.Field("wheelArray", wheelArray);
}

PEGDROP_REGISTER_COMPONENT(WheelController);
