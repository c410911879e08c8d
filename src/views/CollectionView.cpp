/*
 * Fills the fruit list and the slider from the fruit table once, as the view opens; the slider
 * does not follow later changes.
 */
#include "views/CollectionView.h"

#include <algorithm>

#include "core/ContextManager.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"

PEGDROP_REGISTER_COMPONENT(CollectionView);

void CollectionView::InitOnce(const std::shared_ptr<QvGame::BaseContext>&) {
  QvGame::Utility::CommonSetButtonClick(closeBtn.get(), [] { QvGame::ContextManager::Instance().Pop(); }, true);
  const auto& rows = GameData::Instance().fruitDataList;
  if (fruitList) fruitList->Init(static_cast<int>(rows.size()));
  int owned = static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.Count() > 0; }));
  // With 26 rows, 13 owned give 0.5, while 1 owned gives about 0.038 and is raised to 0.04. An
  // empty table must not reach the division.
  if (slider)
    slider->set_value(rows.empty() ? kMinSlider : std::max(kMinSlider, static_cast<float>(owned) / rows.size()));
}

void CollectionView::Fields(platform::FieldVisitor& v) {
  AlphaChangeView::Fields(v);
  v.Field("fruitList", fruitList);
  v.Field("slider", slider);
  v.Field("closeBtn", closeBtn);
}
