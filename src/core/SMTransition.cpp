/*
 * Runs a scene change as one coroutine: cover, load, reveal, then removal of the transition
 * itself. Start launches DoTransition, which sets the state before each Prepare so that a subclass
 * can tell the phases apart, and then waits in RunPhase until Process returns false. The mask and
 * the transition are both kept across the load, because the reveal still needs them.
 */
#include "core/SMTransition.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace QvGame {

namespace {
// Above every canvas of the game, the cover's own included.
constexpr int kMaskSortingOrder = 32000;
}  // namespace

PEGDROP_REGISTER_COMPONENT(SMTransition);

void SMTransition::Fields(platform::FieldVisitor& v) {
  v.Field("JustTransitionIn", JustTransitionIn);
  v.Field("loadAsync", loadAsync);
}

void SMTransition::OnEnable() { instance = this; }

void SMTransition::OnDisable() {
  // A newer transition may have taken the slot in its OnEnable, and must not be unregistered by an
  // older one.
  if (instance.get() == this) instance.Reset();
}

void SMTransition::Start() { StartCoroutine(DoTransition()); }

void SMTransition::BlockTouches() {
  auto* canvas = mask->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
  canvas->sortingLayerName = "UI";
  canvas->sortingOrder = kMaskSortingOrder;
  auto* image = mask->AddComponent<platform::Image>();
  image->color = glm::vec4(0.0f);
  platform::SceneManager::Instance().DontDestroyOnLoad(*mask);
}

// Real time, so a transition also runs while the game is paused.
platform::Coroutine SMTransition::RunPhase() {
  float elapsed = 0;
  // Process is asked before the first wait, so the base class's false ends a phase at once. With a
  // limit of 1 second and frames of 0.4, it is asked at 0, 0.4, 0.8 and 1.2, and the phase ends
  // there.
  while (Process(elapsed)) {
    co_await platform::NextFrame();
    elapsed += platform::Time::unscaledDeltaTime;
  }
}

platform::Coroutine SMTransition::DoTransition() {
  mask = platform::GameObject::Create(kMaskName, nullptr, true);
  if (!JustTransitionIn) {
    state = SMTransitionState::Out;
    Prepare();
    BlockTouches();
    co_await RunPhase();
    OnEnterTransition();
    state = SMTransitionState::Hold;
    // This coroutine goes on after the load, so its object must not go with the old scene.
    platform::SceneManager::Instance().DontDestroyOnLoad(gameObject());
    co_await platform::NextFrame();
    co_await DoLoadLevel();
  }
  state = SMTransitionState::In;
  Prepare();
  OnExitTRansition();
  co_await RunPhase();
  if (mask) platform::Object::Destroy(*mask);
  platform::Object::Destroy(gameObject());
}

platform::Coroutine SMTransition::DoLoadLevel() {
  if (extraJob) co_await extraJob();
  // The load has not been requested yet, so this still runs with the old scene in place.
  if (jobFinishAction) jobFinishAction();
  co_await LoadLevel();
}

platform::Coroutine SMTransition::LoadLevel() {
  auto& scenes = platform::SceneManager::Instance();
  if (!loadAsync) {
    // The scene is replaced at the end of this frame.
    scenes.LoadScene(screenId);
    // Without this wait the reveal would begin while the old scene is still there.
    co_await platform::NextFrame();
    co_return;
  }
  auto operation = scenes.LoadSceneAsync(screenId);
  co_await platform::WaitUntil([operation] { return operation->isDone; });
}

}  // namespace QvGame
