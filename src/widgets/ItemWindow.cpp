/*
 * Turns a scroll offset into a window of entries and supplies the items that show them. A list
 * gets its first line from FirstLine, derives a window from it and passes that to Reassign, which
 * leaves items already inside the window alone. The Take functions draw items from the resource
 * pool.
 */
#include "widgets/ItemWindow.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace ItemWindow {

int FirstLine(float offset, float blank, float margin, float cell) {
  if (cell <= 0) return 0;
  // With cell 100, margin 50, blank 0 and offset 250 this is ceil(1.5) = 2. Near the start it goes
  // negative, so lists that do not loop must clamp it.
  return static_cast<int>(std::ceil((offset - blank - margin) / cell - 0.5f));
}

std::vector<std::pair<int, int>> Reassign(const std::vector<int>& shown, int begin, int end, bool towardEnd) {
  std::set<int> missing;
  for (int entry = begin; entry < end; ++entry) missing.insert(entry);
  std::vector<int> free;
  for (int item = 0; item < static_cast<int>(shown.size()); ++item) {
    // erase returns 0 for an entry already claimed, so a second item showing the same entry counts
    // as free.
    if (shown[item] >= begin && shown[item] < end && missing.erase(shown[item])) continue;
    free.push_back(item);
  }
  std::vector<int> entries(missing.begin(), missing.end());
  if (!towardEnd) std::reverse(entries.begin(), entries.end());
  std::vector<std::pair<int, int>> moves;
  // Shown {0,1,2,3} with window [2,6) gives (0,4), (1,5), or (0,5), (1,4) when towardEnd is false.
  for (size_t i = 0; i < entries.size() && i < free.size(); ++i) moves.emplace_back(free[i], entries[i]);
  return moves;
}

platform::GameObject* TakeItem(const std::string& itemTemplate, platform::Transform& parent, int poolSize) {
  platform::GameObject* go = QvGame::ResourceManager::Instance().Get(itemTemplate, true, std::max(poolSize, 1));
  if (!go) return nullptr;
  go->transform().SetParent(&parent, false);
  go->transform().set_localScale(glm::vec3(1.0f));
  return go;
}

LoopScrollViewItem* TakeListItem(const std::string& itemTemplate, platform::Transform& parent, int poolSize,
                                 const std::string& listName) {
  platform::GameObject* go = TakeItem(itemTemplate, parent, poolSize);
  auto* item = go ? go->GetComponent<LoopScrollViewItem>() : nullptr;
  if (go && !item) {
    platform::Log::Error("list \"{}\": item template \"{}\" has no LoopScrollViewItem", listName, itemTemplate);
    // Without this the unusable object would stay under parent.
    QvGame::ResourceManager::Instance().ReturnTransformToPool(go->transform());
  }
  return item;
}

}  // namespace ItemWindow
