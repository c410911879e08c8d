#pragma once
// The tutorial guide's progress and its steps: which step comes next (kept in the preferences, so
// a block of steps that was started is not shown again), and the start and end of each step on
// the guide root.
#include <climits>
#include <functional>

#include "core/QvGuideObject.h"
#include "platform/engine/Ref.h"

namespace QvGame {

class QvGuideConfig;

class QvGuideHelper {
 public:
  static constexpr int kFinished = INT_MAX;
  static constexpr const char* kGuideKey = "guide";
  static constexpr const char* kGuideResetKey = "isGuideReset";
  static constexpr const char* kGuidePrefab = "Prefab/guide";
  static constexpr const char* kGuideTag = "guide";

  // The helper, created on first use. When the guide root it held is gone (a new scene), it
  // takes up the progress and the guide root of the scene again.
  static QvGuideHelper& Instance();

  // Runs the block of steps [startIndex, startIndex + length) if the progress lies inside it.
  void StartGuide(int startIndex, int length);
  // Ends the step on display, if index is the current step.
  void MoveToNextGuide(int index);
  // The end of a step: with moveOn the next step starts at once.
  void FinishGuide(bool moveOn);
  void Reset();
  void SkipAll();
  void AddGuideIndex() { ++guideIndex; }

  int GuideIndex() const { return guideIndex; }
  QvGuideConfig* GuideConfig() const { return guideConfig.get(); }
  bool IsGuideFinish() const { return guideIndex == kFinished; }
  bool IsFirstStart() const { return guideIndex == 0; }
  bool IsGuideOn() const;

  std::function<void(int index, QvGuideObject& step)> OnGuideStartEvent;
  std::function<void()> OnGuideEndEvent;

 private:
  QvGuideHelper() = default;
  // Reads the progress and finds (or creates, or removes) the guide root.
  void Attach();
  void SetGuideIndex(int index);

  int guideIndex = 0;
  platform::Ref<QvGuideConfig> guideConfig;
};

}  // namespace QvGame
