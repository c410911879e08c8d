#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "WidgetFixture.h"
#include "core/ResourceManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "support/ScratchAssets.h"
#include "platform/ui/Canvas.h"
#include "widgets/GridScroller.h"
#include "widgets/LoopScrollView.h"
#include "widgets/LoopScrollViewGroup.h"
#include "widgets/LoopScrollViewInfinite.h"

using nlohmann::json;

namespace {

// Every fill of every item, in order.
std::vector<int> fills;

class RecordingItem final : public LoopScrollViewItem {
 public:
  void UpdateItem(int index) override {
    LoopScrollViewItem::UpdateItem(index);
    fills.push_back(index);
  }
};
PEGDROP_REGISTER_COMPONENT(RecordingItem);

constexpr const char* kItem = "Prefab/recording_item";

// Scroll views in a screen-space canvas of 1080 x 1920 pixels, with items 100 x 100 from a pool.
class LoopScrollViewTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    fills.clear();
    assets.Write("Prefab/recording_item",
                 R"({"name": "item", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "RecordingItem"}]})");
  }
  // A view of the given size holding "content", with the components given.
  platform::GameObject* View(glm::vec2 size, json components, json contentComponents = json::array()) {
    json content = {{"name", "content"}, {"rect", json::object()}, {"components", contentComponents}};
    json view = {{"name", "view"}, {"rect", {{"sizeDelta", {size.x, size.y}}}}, {"components", components},
                 {"children", json::array({content})}};
    platform::GameObject* canvas = Build({{"name", "Canvas"}, {"rect", json::object()},
                                          {"components", {{{"type", "Canvas"}}}}, {"children", json::array({view})}});
    canvas->GetComponent<platform::Canvas>()->UpdateRoot();
    return &canvas->transform().Find("view")->gameObject();
  }
  static std::vector<int> Ids(const std::vector<platform::Ref<LoopScrollViewItem>>& items) {
    std::vector<int> ids;
    for (auto& item : items)
      if (item && item->gameObject().activeSelf()) ids.push_back(item->id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i < to; ++i) r.push_back(i);
    return r;
  }
  static int InUse() { return QvGame::ResourceManager::Instance().FindPool(kItem)->objectsInUse(); }

  testing_support::ScratchAssets assets;
};

LoopScrollView& VerticalList(platform::GameObject* view) {
  auto* list = view->GetComponent<LoopScrollView>();
  list->itemSize = {100, 100};
  list->itemCountPerUnit = 2;
  list->preloadThreshold = 50;
  list->itemTemplate = kItem;
  return *list;
}

TEST_F(LoopScrollViewTest, AVerticalListKeepsItsItemsWhileScrollingAThousandEntriesAndFillsThemInOrder) {
  platform::GameObject* view = View({400, 400}, {{{"type", "ScrollRect"}, {"content", "view/content"}, {"horizontal", false}},
                                                 {{"type", "LoopScrollView"}}});
  LoopScrollView& list = VerticalList(view);
  list.Init(100);
  EXPECT_EQ(list.itemList.size(), 10u);
  EXPECT_EQ(Ids(list.itemList), Range(0, 10));

  list.Init(1000);
  ASSERT_EQ(list.itemList.size(), 10u);
  EXPECT_EQ(InUse(), 10);
  fills.clear();
  // Down to the end in steps of a quarter item: every row in view is shown, at its place.
  for (float p = 0; p <= 500 * 100 - 400; p += 25) {
    list.SetScrollPosition(p);
    int firstRow = static_cast<int>(p / 100), lastRow = static_cast<int>((p + 399) / 100);
    std::vector<int> ids = Ids(list.itemList);
    for (int entry = firstRow * 2; entry < (lastRow + 1) * 2; ++entry)
      ASSERT_TRUE(std::binary_search(ids.begin(), ids.end(), entry)) << "entry " << entry << " at " << p;
    for (auto& item : list.itemList)
      ASSERT_EQ(item->gameObject().rectTransform()->anchoredPosition, list.PositionOf(item->id));
  }
  EXPECT_EQ(InUse(), 10);
  EXPECT_EQ(fills, Range(10, 1000));
  EXPECT_EQ(Ids(list.itemList), Range(990, 1000));
  // And back up: the entries come back in view from the bottom up.
  fills.clear();
  list.SetScrollPosition(49500);
  list.SetScrollPosition(49300);
  EXPECT_EQ(fills, (std::vector<int>{989, 988, 987, 986, 985, 984}));
  // A jump re-fills every item from the first entry in view.
  list.SetScrollPosition(20000);
  EXPECT_EQ(Ids(list.itemList), Range(398, 408));
}

TEST_F(LoopScrollViewTest, TheScrollRectDrivesTheListAndAShortListNeverLeavesItsEntries) {
  platform::GameObject* view = View({400, 400}, {{{"type", "ScrollRect"}, {"content", "view/content"}, {"horizontal", false}},
                                                 {{"type", "LoopScrollView"}}});
  LoopScrollView& list = VerticalList(view);
  list.Init(40);
  // Moving the content as a drag does reaches the list through the scroll rect's changes.
  view->GetComponent<platform::ScrollRect>()->content->anchoredPosition.y = 1000;
  Step();
  EXPECT_EQ(Ids(list.itemList), Range(18, 28));
  list.Init(3);
  EXPECT_EQ(list.itemList.size(), 3u);
  for (float p : {-300.0f, 0.0f, 250.0f, 5000.0f}) {
    list.SetScrollPosition(p);
    EXPECT_EQ(Ids(list.itemList), Range(0, 3)) << p;
  }
  EXPECT_EQ(InUse(), 3);
}

TEST_F(LoopScrollViewTest, TheGroupPagerMovesOneGroupPerSwipeAndWrapsAround) {
  platform::GameObject* view = View({600, 300}, {{{"type", "Image"}},
                                                 {{"type", "LoopScrollViewGroup"}, {"content", "view/content"},
                                                  {"groupCapacity", 3}, {"itemTemplate", kItem}}});
  auto& pager = *view->GetComponent<LoopScrollViewGroup>();
  pager.Init(14);
  ASSERT_EQ(pager.items().size(), 9u);
  std::vector<int> changes;
  pager.onGroupChange.AddListener([&changes](int group) { changes.push_back(group); });
  // The items of the page on screen (the middle one of three) show the group.
  auto shown = [&pager] {
    std::vector<int> ids;
    for (int i = 3; i < 6; ++i)
      if (pager.items()[i]->gameObject().activeSelf()) ids.push_back(pager.items()[i]->id);
    return ids;
  };
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
  // Swipes over the middle of the screen (540, 960): a negative dx goes on, a positive one back.
  auto swipe = [&](float dx) {
    platform::PointerEventData e;
    e.pressPosition = e.position = {540, 960};
    pager.OnBeginDrag(e);
    e.position.x += dx;
    pager.OnDrag(e);
    pager.OnEndDrag(e);
    EXPECT_EQ(pager.state(), LoopScrollViewGroup::State::Stop);
    StepSeconds(0.5);
    EXPECT_EQ(pager.state(), LoopScrollViewGroup::State::ReadyToScroll);
  };
  swipe(-120);
  EXPECT_EQ(pager.GroupIndex(), 1);
  EXPECT_EQ(shown(), (std::vector<int>{3, 4, 5}));
  swipe(150);
  swipe(150);
  EXPECT_EQ(pager.GroupIndex(), 4);
  EXPECT_EQ(shown(), (std::vector<int>{12, 13}));
  // Its neighbours either side: the group before it, and group 0 after it.
  EXPECT_EQ(pager.items()[0]->id, 9);
  EXPECT_EQ(pager.items()[6]->id, 0);
  swipe(-200);
  EXPECT_EQ(pager.GroupIndex(), 0);
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 4, 0}));
  EXPECT_EQ(InUse(), 9);
}

TEST_F(LoopScrollViewTest, TheInfiniteListWrapsWhenLoopingAndSlidesOnAfterADrag) {
  platform::GameObject* view = View({400, 400}, {{{"type", "Image"}},
                                                 {{"type", "LoopScrollViewInfinite"}, {"content", "view/content"},
                                                  {"isLoop", true}, {"itemSize", {100, 100}}, {"itemTemplate", kItem}}});
  auto& list = *view->GetComponent<LoopScrollViewInfinite>();
  list.Init(10);
  const size_t live = list.items().size();
  EXPECT_EQ(live, 5u);
  // Before the first entry come the last ones.
  list.ScrollBy(-250);
  EXPECT_EQ(Ids(list.items()), (std::vector<int>{0, 1, 7, 8, 9}));
  for (int i = 0; i < 1000; ++i) list.ScrollBy(37);
  EXPECT_EQ(list.items().size(), live);
  EXPECT_EQ(InUse(), static_cast<int>(live));
  // A drag upwards lets the list slide on after release, slower and slower, until it stops.
  platform::PointerEventData e;
  e.pressPosition = e.position = {540, 900};
  list.OnBeginDrag(e);
  for (int i = 0; i < 5; ++i) {
    e.position.y += 40;
    Step();
    list.OnDrag(e);
  }
  list.OnEndDrag(e);
  float released = list.Offset();
  EXPECT_GT(list.velocity(), 0);
  StepSeconds(0.5);
  EXPECT_GT(list.Offset(), released);
  StepSeconds(10);
  EXPECT_EQ(list.velocity(), 0);
}

TEST_F(LoopScrollViewTest, TheGridScrollerFillsTheGridOfItsLayoutAndSwapsChildrenAsItScrolls) {
  platform::GameObject* view =
      View({630, 630}, {{{"type", "ScrollRect"}, {"content", "view/content"}, {"horizontal", false}},
                        {{"type", "GridScroller"}, {"itemTemplate", kItem}}},
           {{{"type", "GridLayoutGroup"}, {"cellSize", {200, 200}}, {"spacing", {10, 10}}}});
  auto& grid = *view->GetComponent<GridScroller>();
  std::vector<int> changed;
  grid.onItemChange = [&changed](platform::GameObject&, int index) { changed.push_back(index); };
  grid.Init(100);
  // Three columns fit; three rows fit, and two more are kept.
  EXPECT_EQ(grid.columns(), 3);
  EXPECT_EQ(grid.rows(), 5);
  ASSERT_EQ(grid.children().size(), 15u);
  EXPECT_EQ(changed, Range(0, 15));
  EXPECT_EQ(view->GetComponent<platform::ScrollRect>()->content->sizeDelta.y, 34 * 210 - 10);
  EXPECT_EQ(grid.children()[4]->name(), "4");
  EXPECT_EQ(grid.children()[4]->rectTransform()->anchoredPosition, glm::vec2(210, -210));
  changed.clear();
  view->GetComponent<platform::ScrollRect>()->content->anchoredPosition.y = 2100;
  Step();
  // Ten rows down, with one spare row above: rows 9 to 13.
  std::vector<int> indices = grid.indices();
  std::sort(indices.begin(), indices.end());
  EXPECT_EQ(indices, Range(27, 42));
  EXPECT_EQ(changed, Range(27, 42));
  for (auto& child : grid.children())
    EXPECT_EQ(child->rectTransform()->anchoredPosition, grid.PositionOf(std::stoi(child->name())));
}

}  // namespace
