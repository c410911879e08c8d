#include "core/StartSceneManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/AudioManager.h"
#include "core/QvGameFramework.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IfAlive.h"
#include "platform/engine/Time.h"

PEGDROP_REGISTER_COMPONENT(StartSceneManager);

void StartSceneManager::Fields(platform::FieldVisitor& v) {
  v.Field("barTransform", barTransform);
  v.Field("progressFill", progressFill);
  v.Field("progressText", progressText);
  v.Field("androidText", androidText);
  v.Field("iponeText", iponeText);
  v.Field("kochavaObject", kochavaObject);
}

std::string StartSceneManager::ProgressLabel(float percent) {
  // Shortest form of the single-precision value: 45 not 45.000000, 12.5 not 12.50.
  char digits[32];
  // to_chars writes no terminating zero, so the string is built from the range up to end.
  auto end = std::to_chars(digits, digits + sizeof digits, percent).ptr;
  return "Loading ..." + std::string(digits, end) + "%";
}

void StartSceneManager::Start() { StartCoroutine(StartFramework()); }

platform::Coroutine StartSceneManager::StartFramework() {
  // The start-up's first step (the tables and every record file) waits until this frame is drawn,
  // so that the loading screen is on screen while it runs.
  co_await platform::EndOfFrame();
  QvGame::QvGameFramework::Instance().Init(platform::IfAlive(this, [](StartSceneManager& self) { self.Initialise(); }));
}

void StartSceneManager::Initialise() {
  if (kochavaObject) kochavaObject->SetActive(true);
  if (androidText) androidText->gameObject().SetActive(true);
  StartCoroutine(LoadingSequence());
}

platform::Coroutine StartSceneManager::LoadingSequence() {
  if (QvGame::AudioManager* audio = QvGame::AudioManager::Instance()) audio->PlayTone(kStartTone);
  loading = platform::SceneManager::Instance().LoadSceneAsync(kGameScene);
  loading->allowSceneActivation = false;
  // The bar follows the load every frame, at most as fast as kFillSeconds allows, and the game
  // comes once it is full: a load quicker than a look shows the bar filling, not 0 % then the game.
  float shown = 0;
  while (!loading->isDone) {
    co_await platform::NextFrame();
    float loaded = std::min(1.0f, loading->progress / kHeldProgress);
    shown = std::min(loaded, shown + platform::Time::unscaledDeltaTime / kFillSeconds);
    if (progressFill) progressFill->fillAmount = shown;
    if (progressText) progressText->text = ProgressLabel(std::round(shown * 100.0f));
    if (shown >= 1.0f) loading->allowSceneActivation = true;
  }
}
