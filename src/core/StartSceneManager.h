#pragma once
// The controller of the loading scene: starts the framework once its first frame is drawn, then
// loads the scene "Game" in the background behind a progress bar.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class StartSceneManager final : public platform::Behaviour {
 public:
  static constexpr const char* kGameScene = "Game";
  // The sound of the loading sequence.
  static constexpr const char* kStartTone = "star";
  // The load holds at this progress until the scene may come; the bar shows it as full.
  static constexpr float kHeldProgress = 0.9f;
  // The bar takes at least this long to fill, so that a quick load is seen moving.
  static constexpr float kFillSeconds = 0.8f;

  platform::Ref<platform::Transform> barTransform;  // not used
  platform::Ref<platform::Image> progressFill;
  platform::Ref<platform::Text> progressText;
  platform::Ref<platform::Text> androidText;
  platform::Ref<platform::Text> iponeText;
  platform::Ref<platform::GameObject> kochavaObject;

  void Start() override;
  void Fields(platform::FieldVisitor& v) override;

  // "Loading ...{0}%" filled with a percentage.
  static std::string ProgressLabel(float percent);

 private:
  platform::Coroutine StartFramework();
  void Initialise();
  platform::Coroutine LoadingSequence();

  std::shared_ptr<platform::AsyncOperation> loading;
};
