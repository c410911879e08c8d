/*
 * Shows one fruit table row in a list slot, looking its parts up by path at each update because
 * the list reuses slots for other rows.
 */
#include "views/FruitCollectionItem.h"

#include <string>

#include "data/GameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

PEGDROP_REGISTER_COMPONENT(FruitCollectionItem);

namespace {
// Null when the path or the component is missing, so callers simply skip that part.
template <class T>
T* At(platform::Transform& root, const char* path) {
  platform::Transform* t = root.Find(path);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

void FruitCollectionItem::UpdateItem(int index) {
  LoopScrollViewItem::UpdateItem(index);
  const auto& rows = GameData::Instance().fruitDataList;
  bool owned = index >= 0 && index < static_cast<int>(rows.size()) && rows[index].Count() > 0;
  // Set both ways, since a reused slot may still show its last fruit. The icon and count lie under
  // this node, so the early return below leaves their old content hidden. An index outside the
  // table counts as not owned.
  if (platform::Transform* have = transform().Find(kHavePath)) have->gameObject().SetActive(owned);
  if (!owned) return;
  if (auto* icon = At<platform::Image>(transform(), kIconPath)) icon->sprite = platform::Sprite::Load("Sprites/Fruits/" + rows[index].id);
  if (auto* count = At<platform::Text>(transform(), kCountPath)) count->text = std::to_string(rows[index].Count());
}
