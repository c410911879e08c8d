#pragma once
// The root of the tutorial guide: its steps in order and the cut-out mask that darkens the screen
// around the step's target. It shows one step at a time and ends it when the step's next button
// is pressed.
#include <nlohmann/json.hpp>
#include <vector>

#include "core/QvGuideObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class CutoutMask;

namespace QvGame {

class QvGuideConfig final : public platform::Behaviour {
 public:
  std::vector<QvGuideObject> guideObjectList;
  platform::Ref<CutoutMask> mask;
  int currentGuideIndex = -1;

  // Finds the cut-out mask among the children, inactive ones included, and adds the guide to the
  // state dump.
  void Init();
  // Shows step index from the end of this frame on (after its delay).
  void ShowGuide(int index);
  // Ends the step on display and tells the helper.
  void MoveToNextGuide();
  // Takes the step off the screen: listener, explanation, cut-out.
  void HideGuide();

  // The step on display (or starting), null when none.
  QvGuideObject* guideObject();
  int Count() const { return static_cast<int>(guideObjectList.size()); }

  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  // The step shown (-1 for none) and, in screen pixels, every step's card and next button and the
  // cut-out on display.
  nlohmann::json DumpState();
  platform::Coroutine RunGuide(int index);
  void PlaceCutout(QvGuideObject& step);

  platform::Ref<platform::Button> listenedButton_;
  int listenerId_ = 0;
  uint64_t running_ = 0;
};

}  // namespace QvGame
