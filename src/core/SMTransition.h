#pragma once
// A scene change behind a cover: the transition object first covers the old scene, then loads
// the new one while covered, then uncovers it and removes itself. Subclasses draw the cover by
// overriding Prepare and Process.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace QvGame {

enum class SMTransitionState { In = 0, Out = 1, Hold = 2 };

class SMTransition : public platform::Behaviour {
 public:
  static constexpr const char* kMaskName = "TransitionMask";

  // The transition running now, null when none.
  static SMTransition* Instance() { return instance.get(); }

  SMTransitionState state = SMTransitionState::Out;
  bool JustTransitionIn = false;  // only reveal: no cover, no load
  bool loadAsync = false;
  std::string screenId;
  platform::Ref<platform::GameObject> mask;
  std::function<platform::Coroutine()> extraJob;  // awaited before the load
  std::function<void()> jobFinishAction;           // after extraJob, just before the load

  virtual platform::Coroutine DoTransition();
  virtual platform::Coroutine DoLoadLevel();
  virtual platform::Coroutine LoadLevel();
  virtual void Prepare() {}
  // Whether the phase goes on after elapsedTime seconds (real time).
  virtual bool Process(float elapsedTime) { return false; }
  virtual void OnEnterTransition() {}
  virtual void OnExitTRansition() {}

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  // An invisible full-screen element over everything, so no touch reaches the scenes meanwhile.
  void BlockTouches();
  platform::Coroutine RunPhase();

  static inline platform::Ref<SMTransition> instance;
};

}  // namespace QvGame
