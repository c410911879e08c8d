/*
 * Fills one wheel cell by finding its picture and count children by path; a missing child is
 * skipped.
 */
#include "board/CoinVideoWheelUpItem.h"

#include <fmt/format.h>

#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CoinVideoWheelUpItem::Init(platform::SpritePtr icon, float num) {
  if (platform::GameObject* iconChild = QvGame::Utility::FindChild(&transform(), kIconPath)) {
    if (icon) {
      if (auto* image = iconChild->GetComponent<platform::Image>()) image->sprite = icon;
    }
    // Without a picture the child is hidden, so an earlier sprite does not stay visible.
    iconChild->SetActive(icon != nullptr);
  }
  platform::Text* count = QvGame::Utility::FindChild<platform::Text>(&transform(), kCountPath);
  if (count) count->text = CountText(num);
}

std::string CoinVideoWheelUpItem::CountText(float num) {
  if (num == 0.0f) return {};
  // The cast drops the fraction before formatting: 1500.9 is formatted as 1500.
  if (num >= 1000.0f) return QvGame::Utility::FormatMoneyString(static_cast<int64_t>(num), 3, true);
  return fmt::format("{}", num);
}

PEGDROP_REGISTER_COMPONENT(CoinVideoWheelUpItem);
