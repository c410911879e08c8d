#include "views/CollectionView.h"

#include <algorithm>
#include <string>

#include "core/ContextManager.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

PEGDROP_REGISTER_COMPONENT(CollectionView);

void CollectionView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);
  const auto& rows = GameData::Instance().fruitDataList;
  if (itemLis.size() != rows.size())
    platform::Log::Warning("CollectionView: {} items for {} fruit rows; the extra ones stay empty", itemLis.size(),
                           rows.size());
  int owned = 0;
  for (size_t i = 0; i < itemLis.size(); ++i) {
    if (!itemLis[i] || itemLis[i]->transform().childCount() == 0) continue;
    platform::GameObject& have = itemLis[i]->transform().GetChild(0)->gameObject();
    const bool isOwned = i < rows.size() && rows[i].Count() > 0;
    have.SetActive(isOwned);
    if (!isOwned) continue;
    ++owned;
    platform::Transform* count = have.transform().Find(kCountPath);
    if (auto* text = count ? count->gameObject().GetComponent<platform::Text>() : nullptr)
      text->text = std::to_string(rows[i].Count());
  }
  if (slider)
    slider->set_value(rows.empty() ? kMinSlider : std::max(kMinSlider, static_cast<float>(owned) / rows.size()));
}

void CollectionView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("itemLis", itemLis);
  v.Field("slider", slider);
  v.Field("closeBtn", closeBtn);
}
