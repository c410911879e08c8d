#pragma once
// Creates the views of the stack from their templates under the interface root, one per UIType.
#include <map>

#include "core/UIType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace QvGame {

class UIManager {
 public:
  static constexpr const char* kRootTag = "UIRoot";

  static UIManager& Instance();
  // Forgets this run of the process: the next use starts as in a new process.
  static void Reset();

  // Forgets every view, empties the stack (no view is told), takes the object tagged "UIRoot" as
  // the interface root and clears it.
  void Init();
  // The view of this type, created from its template when there is none alive; null when the
  // template is missing (logged).
  platform::GameObject* GetSingleUI(const UIType& uiType);
  void DestroySingleUI(const UIType& uiType);
  platform::Transform* Canvas() const { return canvas.get(); }

 private:
  UIManager() = default;

  std::map<UIType, platform::Ref<platform::GameObject>> _UIDict;
  platform::Ref<platform::Transform> canvas;
};

}  // namespace QvGame
