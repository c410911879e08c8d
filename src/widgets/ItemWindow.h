#pragma once
// The bookkeeping every recycling list shares: which entries a window of live items shows, and
// which items move when the window moves. Items whose entry left the window take the entries
// that came into it, in the order they come into view.
#include <string>
#include <utility>
#include <vector>

#include "core/ResourceManager.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "widgets/LoopScrollViewItem.h"

namespace ItemWindow {

// The first line (row or column) whose middle lies in the view or its margin, when the view has
// scrolled offset past the list's start (blank before the first line). Lines are cell apart.
// With a margin of at least half a line, the lines from there on cover the view.
int FirstLine(float offset, float blank, float margin, float cell);

// For items showing the entries in `shown` (anything outside the window for none), the (item, entry) pairs that make the
// window [begin, end): towardEnd fills the new entries in ascending order, else descending.
std::vector<std::pair<int, int>> Reassign(const std::vector<int>& shown, int begin, int end, bool towardEnd);

// Hands an item of the template's pool to parent, activated, at scale 1; null (logged by the
// pool) when the template cannot be built.
platform::GameObject* TakeItem(const std::string& itemTemplate, platform::Transform& parent, int poolSize);
// As TakeItem, for a template that carries a LoopScrollViewItem; null (logged, naming the list)
// otherwise.
LoopScrollViewItem* TakeListItem(const std::string& itemTemplate, platform::Transform& parent, int poolSize,
                                 const std::string& listName);

// Gives every item back to its pool and forgets them.
template <class T>
void ReturnAll(std::vector<platform::Ref<T>>& items) {
  for (auto& item : items)
    if (item) QvGame::ResourceManager::Instance().ReturnTransformToPool(item->transform());
  items.clear();
}

}  // namespace ItemWindow
