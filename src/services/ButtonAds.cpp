/*
 * Wires a button so that a click calls ShowAds, and keeps the callback for the reward; Init must
 * run first.
 */
#include "services/ButtonAds.h"

#include <memory>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

PEGDROP_REGISTER_COMPONENT(ButtonAds);

void ButtonAds::Init(std::function<void()> callback) {
  button = GetComponent<platform::Button>();
  if (button) {
    // Cleared first, so that a repeated Init does not leave two listeners calling ShowAds twice
    // per click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { ShowAds(); });
  } else {
    platform::Log::Error("ButtonAds on {} has no Button beside it", gameObject().name());
  }
  if (platform::Transform* notice = transform().Find(kNoticeChild)) notice->gameObject().SetActive(false);
  adsFinishCallback = std::move(callback);
}
