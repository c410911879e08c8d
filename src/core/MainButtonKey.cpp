/*
 * Turns a key press into a click on one button of the view in front. Update chooses the root
 * object to search, MainButtonOf measures and tests the buttons below it, and Update invokes the
 * winner's onClick. Nothing is remembered between frames, so moved, resized or newly covered
 * buttons are judged as they stand at the press.
 */
#include "core/MainButtonKey.h"

#include "core/BaseView.h"
#include "core/ContextManager.h"
#include "core/QvGuideConfig.h"
#include "core/QvGuideHelper.h"
#include "core/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace QvGame::MainButtonKey {

namespace {

struct ScreenRect {
  glm::vec2 centre{0.0f};
  float area = 0.0f;
};

// Gives nothing for a button without a RectTransform or without a canvas above it; MainButtonOf
// then passes it over.
std::optional<ScreenRect> OnScreen(const platform::Button& button) {
  auto* rect = dynamic_cast<platform::RectTransform*>(&button.transform());
  auto* canvas = button.gameObject().GetComponentInParent<platform::Canvas>();
  if (!rect || !canvas) return std::nullopt;
  glm::vec3 world[4];
  rect->GetWorldCorners(world);
  const glm::mat4 toScreen = canvas->WorldToScreen();
  // The bounds start inverted so that the first corner replaces both. The box is upright, so a
  // turned button counts as larger: a 100 by 100 square at 45 degrees measures about 141 by 141,
  // an area of 20000.
  glm::vec2 low(1e9f), high(-1e9f);
  for (const glm::vec3& corner : world) {
    const glm::vec2 p(toScreen * glm::vec4(corner, 1.0f));
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return ScreenRect{(low + high) * 0.5f, (high.x - low.x) * (high.y - low.y)};
}

// Whether a tap at the button's centre would reach it (a mask, a dimming or a view over it
// would take the tap instead).
bool Reachable(const platform::Button& button, glm::vec2 centre) {
  // The ray may hit a child of the button, such as its label, so the search climbs from the hit
  // object until it meets the button or runs out of parents.
  for (platform::GameObject* hit = platform::EventSystem::current().RaycastTop(centre); hit;) {
    if (hit == &button.gameObject()) return true;
    platform::Transform* parent = hit->transform().parent();
    hit = parent ? &parent->gameObject() : nullptr;
  }
  return false;
}

bool TextFieldHasKeys() {
  platform::GameObject* selected = platform::EventSystem::current().currentSelectedGameObject();
  auto* field = selected ? selected->GetComponent<platform::InputField>() : nullptr;
  return field && field->isFocused();
}

}  // namespace

platform::Button* MainButtonOf(platform::GameObject& viewRoot) {
  platform::Button* best = nullptr;
  float bestArea = 0.0f;
  for (platform::Button* button : viewRoot.GetComponentsInChildren<platform::Button>()) {
    if (!button->enabled() || !button->IsInteractable()) continue;
    auto rect = OnScreen(*button);
    // The strict comparison makes the first of equal buttons win and rules out zero area: of 4000,
    // 9000 and 9000 the second is kept. The raycast comes last, so only a would-be winner pays for
    // it.
    if (!rect || rect->area <= bestArea || !Reachable(*button, rect->centre)) continue;
    best = button;
    bestArea = rect->area;
  }
  return best;
}

bool Update() {
  using platform::Input;
  using platform::KeyCode;
  if (!Input::GetKeyDown(KeyCode::Return) && !Input::GetKeyDown(KeyCode::Space)) return false;
  if (TextFieldHasKeys()) return false;
  // The view on top, or else the tutorial's card (its Next button).
  auto top = ContextManager::Instance().PeekOrNull();
  QvGuideConfig* guide = QvGuideHelper::Instance().IsGuideOn() ? QvGuideHelper::Instance().GuideConfig() : nullptr;
  // An open view takes precedence over the guide, even when its object cannot be found.
  platform::GameObject* root = top ? UIManager::Instance().GetSingleUI(top->ViewType())
                                   : guide ? &guide->gameObject() : nullptr;
  platform::Button* button = root && !root->IsDestroyed() ? MainButtonOf(*root) : nullptr;
  if (!button) return false;
  button->onClick.Invoke();
  return true;
}

}  // namespace QvGame::MainButtonKey
