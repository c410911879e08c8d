/*
 * Builds interface views from their templates on demand and keeps one entry per UIType, so asking
 * again with an equal key returns the living view. Init has to run once the scene holds the tagged
 * root, because new views are parented to the canvas it stores. An entry can outlive its view, so
 * a lookup also checks that the view still exists.
 */
#include "core/UIManager.h"

#include "core/ContextManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"

namespace QvGame {
namespace {

constexpr const char* kNoTemplate = "View预设体为空，路径为: ";

}  // namespace

UIManager& UIManager::Instance() {
  static UIManager instance;
  return instance;
}

void UIManager::Reset() { Instance() = UIManager(); }

void UIManager::Init() {
  _UIDict.clear();
  ContextManager::Instance().Clear();
  platform::GameObject* root = platform::GameObject::FindWithTag(kRootTag);
  if (!root) {
    platform::Log::Error("no object tagged \"{}\" in the scene: views open without an interface root", kRootTag);
    // Drops the root of an earlier Init, so views opened from now on get a null parent instead.
    canvas.Reset();
    return;
  }
  canvas = &root->transform();
  for (platform::Transform* child : canvas->children()) platform::Object::Destroy(child->gameObject());
}

platform::GameObject* UIManager::GetSingleUI(const UIType& uiType) {
  if (auto it = _UIDict.find(uiType); it != _UIDict.end() && it->second) return it->second.get();
  platform::Prefab::Options options;
  options.parent = canvas.get();
  platform::GameObject* view = nullptr;
  // A template given directly wins and the path is not loaded. Errors from Build are logged, but a
  // view it still returns is used.
  if (uiType.prefab) {
    std::vector<std::string> errors;
    view = platform::Prefab::Build(*uiType.prefab, uiType.Name(), options, errors);
    for (auto& e : errors) platform::Log::Error("template {}", e);
  } else if (platform::Prefab::Load(uiType.Path())) {
    view = platform::Prefab::Instantiate(uiType.Path(), options);
  }
  if (!view) {
    platform::Log::Error("{}{}", kNoTemplate, uiType.Path());
    return nullptr;
  }
  view->set_name(uiType.Name());
  // Every multiple-push context has its own key: drop the entries of views already gone.
  std::erase_if(_UIDict, [](const auto& entry) { return !entry.second; });
  _UIDict[uiType] = view;
  return view;
}

void UIManager::DestroySingleUI(const UIType& uiType) {
  auto it = _UIDict.find(uiType);
  if (it == _UIDict.end()) return;
  if (it->second) platform::Object::Destroy(it->second.get());
  // The entry goes even if its view is already gone; the next GetSingleUI for this key builds a
  // new one.
  _UIDict.erase(it);
}

}  // namespace QvGame
