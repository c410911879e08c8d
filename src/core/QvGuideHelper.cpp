#include "core/QvGuideHelper.h"

#include "core/ContextManager.h"
#include "core/QvGuideConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace QvGame {

QvGuideHelper& QvGuideHelper::Instance() {
  static QvGuideHelper instance;
  // Without a guide root (first use, or its scene was unloaded) the scene's own is taken up.
  if (!instance.guideConfig) instance.Attach();
  return instance;
}

void QvGuideHelper::Attach() {
  guideIndex = platform::Prefs::GetInt(kGuideKey, 0);
  platform::GameObject* root = platform::GameObject::FindWithTag(kGuideTag, true);
  if (platform::Prefs::GetInt(kGuideResetKey) <= 0 && guideIndex == kFinished) {
    // Finished and never asked for again: the guide has no place in the scene.
    if (root) platform::Object::Destroy(*root);
    return;
  }
  if (!root) {
    root = platform::Prefab::Instantiate(kGuidePrefab);
    if (!root) {
      platform::Log::Error("the guide cannot be shown: no template at \"{}\"", kGuidePrefab);
      return;
    }
    if (platform::RectTransform* rect = root->rectTransform()) {
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
      rect->set_offsetMax({5, 5});
      rect->set_offsetMin({-5, -5});
    }
    root->transform().set_localPosition(glm::vec3(0.0f));
    root->transform().set_localScale(glm::vec3(1.0f));
    root->SetActive(false);
    if (auto* canvas = root->GetComponent<platform::Canvas>()) canvas->worldCamera = platform::Camera::main();
  }
  guideConfig = root->GetComponent<QvGuideConfig>();
  if (!guideConfig) {
    platform::Log::Error("the object tagged \"{}\" has no QvGuideConfig", kGuideTag);
    return;
  }
  guideConfig->Init();
}

bool QvGuideHelper::IsGuideOn() const { return guideConfig && guideConfig->gameObject().activeSelf(); }

void QvGuideHelper::SetGuideIndex(int index) {
  guideIndex = index;
  platform::Prefs::SetInt(kGuideKey, index);
}

void QvGuideHelper::Reset() { SetGuideIndex(0); }

void QvGuideHelper::StartGuide(int startIndex, int length) {
  if (guideIndex < startIndex || guideIndex - startIndex >= length) return;
  if (!guideConfig) return;
  ContextManager& views = ContextManager::Instance();
  while (views.HaveActiveWindow()) views.Pop();
  guideConfig->gameObject().SetActive(true);
  guideConfig->ShowGuide(guideIndex);
  // The block counts as seen from its start, so quitting half-way does not replay it.
  int end = startIndex + length;
  platform::Prefs::SetInt(kGuideKey, end < guideConfig->Count() ? end : kFinished);
}

void QvGuideHelper::MoveToNextGuide(int index) {
  if (index != guideIndex || !guideConfig) return;
  guideConfig->MoveToNextGuide();
}

void QvGuideHelper::FinishGuide(bool moveOn) {
  if (OnGuideEndEvent) {
    auto ended = std::move(OnGuideEndEvent);
    OnGuideEndEvent = nullptr;
    ended();
  }
  if (!guideConfig) return;
  if (guideIndex < guideConfig->Count() - 1) {
    if (moveOn) {
      ++guideIndex;
      guideConfig->ShowGuide(guideIndex);
    } else {
      guideConfig->gameObject().SetActive(false);
    }
    return;
  }
  // The last step is over: the guide can be played again from its first step.
  guideConfig->gameObject().SetActive(false);
  SetGuideIndex(0);
}

void QvGuideHelper::SkipAll() {
  SetGuideIndex(kFinished);
  if (guideConfig) guideConfig->HideGuide();
  FinishGuide(false);
}

}  // namespace QvGame
