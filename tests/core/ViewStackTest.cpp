/*
 * Exercises the stack of open views in ContextManager together with UIManager, which builds each
 * view from its template under a tagged root. A push pauses the view on top and enters the new
 * one; a pop exits the top view and resumes the one below. RecordingView writes these calls to one
 * shared list, so the tests can compare their exact order, while AlphaChangeView serves for the
 * timed fades. Both managers are singletons, so SetUp makes a fresh root and calls Init, which
 * also empties the stack.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/AlphaChangeView.h"
#include "core/BaseView.h"
#include "core/ContextManager.h"
#include "core/TouchToCloseMask.h"
#include "core/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StateDump.h"
#include "platform/engine/Time.h"
#include "support/ScratchAssets.h"
#include "support/EngineFixture.h"

using namespace QvGame;

namespace {

// Shared by all recording views and emptied in SetUp. Tests clear it again after their
// preparations, so that the expected lists hold only the calls under test.
std::vector<std::string> calls;

// Records what the stack tells it, under the view's name; destroys itself on exit.
class RecordingView : public BaseView {
 public:
  void InitOnce(const std::shared_ptr<BaseContext>& context) override { calls.push_back(gameObject().name() + " InitOnce"); }
  void OnEnter(const std::shared_ptr<BaseContext>& context) override {
    calls.push_back(gameObject().name() + " OnEnter");
    BaseView::OnEnter(context);
  }
  void OnExit(const std::shared_ptr<BaseContext>& context) override {
    // Recorded before anything else, so a close callback that runs during the exit is listed after
    // it.
    calls.push_back(gameObject().name() + " OnExit");
    BaseView::OnExit(context);
    // The object may only go after the base class has finished the exit. Tests step a frame before
    // they expect the child to be gone from the root.
    DestroySelf();
  }
  // Pause and resume are only recorded. The base versions are not called, so these tests say
  // nothing about what BaseView does there.
  void OnPause(const std::shared_ptr<BaseContext>&) override { calls.push_back(gameObject().name() + " OnPause"); }
  void OnResume(const std::shared_ptr<BaseContext>&) override { calls.push_back(gameObject().name() + " OnResume"); }
};
// Makes the class known by name, so that the type field in the templates below can create it.
PEGDROP_REGISTER_COMPONENT(RecordingView);

// The true gives each context a key of its own: two such types for one path differ, while two made
// with false are equal. Without a second argument the context has an empty close callback.
std::shared_ptr<BaseContext> Context(const std::string& path, std::function<void()> close = {}) {
  return std::make_shared<BaseContext>(UIType(path, true), std::move(close));
}

class ViewStackTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
    // A and B have the same content. A created view is named after the last part of its path and
    // not after the template's own name, which is why the lists read A and B.
    for (const char* name : {"A", "B"})
      assets.Write(std::string("View/") + name, R"({"name": "template", "rect": {},
        "components": [{"type": "RecordingView"}], "children": [{"name": "mask", "rect": {}}]})");
    assets.Write("View/Closable", R"({"name": "template", "rect": {},
        "components": [{"type": "RecordingView", "touchMaskToClose": true}], "children": [{"name": "mask", "rect": {}}]})");
    assets.Write("View/Fading", R"({"name": "template", "rect": {},
        "components": [{"type": "AlphaChangeView", "bounceRootTransform": "bg"}],
        "children": [{"name": "mask", "rect": {}}, {"name": "bg", "rect": {}}]})");
    // Has neither a mask nor a panel to scale, for the case where the fade has only the opacity to
    // work on.
    assets.Write("View/Plain", R"({"name": "template", "rect": {}, "components": [{"type": "AlphaChangeView"}]})");
    root = platform::GameObject::Create("Canvas", nullptr, true);
    root->set_tag(UIManager::kRootTag);
    UIManager::Instance().Init();
  }
  void TearDown() override {
    EngineFixture::TearDown();
  }
  platform::GameObject* root = nullptr;
  testing_support::ScratchAssets assets;
};

TEST_F(ViewStackTest, PushPausesTheTopAndPopResumesIt) {
  auto& stack = ContextManager::Instance();
  auto a = Context("View/A");
  stack.Push(a);
  stack.Push(Context("View/B"));
  // The order matters: the old top is paused before the new view is entered, and InitOnce follows
  // OnEnter.
  EXPECT_EQ(calls, (std::vector<std::string>{"A OnEnter", "A InitOnce", "A OnPause", "B OnEnter", "B InitOnce"}));
  ASSERT_EQ(root->transform().childCount(), 2);
  EXPECT_EQ(root->transform().GetChild(1)->gameObject().name(), "B");
  calls.clear();
  stack.Pop();
  EXPECT_EQ(calls, (std::vector<std::string>{"B OnExit", "A OnResume"}));
  EXPECT_EQ(stack.PeekOrNull(), a);
  stack.Pop();
  stack.Pop();  // empty: nothing happens
  EXPECT_FALSE(stack.HaveActiveWindow());
  // The exits have asked for the objects to be destroyed; the step lets that take effect before
  // the children are counted.
  Step();
  EXPECT_EQ(root->transform().childCount(), 0);
}

TEST_F(ViewStackTest, CloseTakesOneViewOffWhereverItStands) {
  auto& stack = ContextManager::Instance();
  auto a = Context("View/A");
  auto b = Context("View/B");
  stack.Push(a);
  stack.Push(b);
  calls.clear();
  stack.Close(a);  // under B: only A goes, B is neither paused nor resumed
  EXPECT_EQ(calls, std::vector<std::string>{"A OnExit"});
  EXPECT_EQ(stack.OpenViewNames(), std::vector<std::string>{"B"});
  calls.clear();
  stack.Close(a);  // no longer on the stack
  EXPECT_TRUE(calls.empty());
  // A closed context may be pushed again. It now stands above B, so closing it has to resume B.
  stack.Push(a);
  calls.clear();
  stack.Close(a);  // on top: as Pop
  EXPECT_EQ(calls, (std::vector<std::string>{"A OnExit", "B OnResume"}));
  EXPECT_EQ(stack.PeekOrNull(), b);
  stack.Pop();
}

TEST_F(ViewStackTest, TheStateDumpListsTheOpenViewsBottomToTop) {
  auto& stack = ContextManager::Instance();
  auto views = [] { return platform::StateDump::Collect()["views"]; };
  EXPECT_EQ(views(), nlohmann::json::array());
  stack.Push(Context("View/A"));
  stack.Push(Context("View/Missing"));  // nothing opened, nothing listed
  stack.Push(Context("View/B"));
  stack.Push(Context("View/A"));  // refused: already open
  // Four pushes leave two views. The braces build a JSON array, here and with the single name
  // below.
  EXPECT_EQ(views(), (nlohmann::json{"A", "B"}));
  stack.Pop();
  EXPECT_EQ(views(), (nlohmann::json{"A"}));
}

TEST_F(ViewStackTest, AViewIsNeverTwiceOnTheStack) {
  auto& stack = ContextManager::Instance();
  bool closed = false;
  stack.Push(Context("View/A"));
  // This context has a different key from the first, so the refusal must go by the view it names
  // and not by the key.
  stack.Push(Context("View/A", [&] { closed = true; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"A OnEnter", "A InitOnce"}));
  EXPECT_EQ(stack.Count(), 1u);
  EXPECT_EQ(root->transform().childCount(), 1);
  stack.Pop();
  // The callback of a refused context is dropped: it runs neither at the refusal nor when the view
  // that was already open closes.
  EXPECT_FALSE(closed);
}

TEST_F(ViewStackTest, CloseCallbackRunsAtTheStartOfTheExit) {
  auto& stack = ContextManager::Instance();
  // The callback writes to the same list as the view, which makes its place in the exit visible.
  stack.Push(Context("View/A", [] { calls.push_back("closeCallback"); }));
  calls.clear();
  stack.Pop();
  EXPECT_EQ(calls, (std::vector<std::string>{"A OnExit", "closeCallback"}));
}

TEST_F(ViewStackTest, MissingTemplateLogsAndOpensNothing) {
  testing_support::LogCapture log;
  auto& stack = ContextManager::Instance();
  stack.Push(Context("View/A"));
  calls.clear();
  stack.Push(Context("View/Missing"));
  EXPECT_TRUE(log.Contains("View预设体为空，路径为: View/Missing"));
  // A was paused before the template turned out to be missing, so it has to be resumed; otherwise
  // the top view would stay paused with nothing above it.
  EXPECT_EQ(calls, (std::vector<std::string>{"A OnPause", "A OnResume"}));
  EXPECT_EQ(stack.Count(), 1u);
  stack.Pop();
  // The same failure on an empty stack: there is no view to resume, and nothing may be left on the
  // stack.
  stack.Push(Context("View/Missing"));
  EXPECT_FALSE(stack.HaveActiveWindow());
}

TEST_F(ViewStackTest, PushingAgainWhileTheOldViewStillExistsMakesANewOne) {
  auto& stack = ContextManager::Instance();
  // Asking UIManager directly creates the view without putting it on the stack, which stands for
  // an old view that has left the stack but still exists.
  platform::GameObject* first = UIManager::Instance().GetSingleUI(Context("View/B")->ViewType());
  auto again = Context("View/B");
  stack.Push(again);
  // Asks with the type that was just pushed and gets the view made for it. The child count below
  // shows that no third one was created.
  platform::GameObject* second = UIManager::Instance().GetSingleUI(again->ViewType());
  EXPECT_NE(first, second);
  EXPECT_EQ(root->transform().childCount(), 2);
  // Keys differ even when the random suffixes happen to be equal.
  UIType x("View/B", true), y("View/B", true);
  y.randomString = x.randomString;
  EXPECT_FALSE(x == y);
  EXPECT_TRUE(UIType("View/B", false) == UIType("View/B", false));
  EXPECT_EQ(x.Name(), "B");
  EXPECT_EQ(x.ToString(), "path : View/B name : B");
  EXPECT_LE(x.randomString.size(), 5u);
}

TEST_F(ViewStackTest, MaskClosesTheTopViewOnlyWhenAsked) {
  auto& stack = ContextManager::Instance();
  stack.Push(Context("View/A"));
  auto* a = root->transform().GetChild(0)->gameObject().GetComponent<BaseView>();
  ASSERT_NE(a->Mask(), nullptr);
  // The mask exists in both templates; the component that closes on a tap is only there when the
  // template sets touchMaskToClose.
  EXPECT_EQ(a->Mask()->GetComponent<TouchToCloseMask>(), nullptr);
  stack.Push(Context("View/Closable"));
  auto* closable = root->transform().GetChild(1)->gameObject().GetComponent<BaseView>();
  auto* touch = closable->Mask()->GetComponent<TouchToCloseMask>();
  ASSERT_NE(touch, nullptr);
  platform::PointerEventData tap;
  // The click goes straight to the component, so no pointer position or hit test is involved.
  touch->OnPointerClick(tap);
  EXPECT_EQ(stack.Count(), 1u);
  EXPECT_EQ(calls.back(), "A OnResume");
}

TEST_F(ViewStackTest, InitForgetsViewsAndClearsTheRoot) {
  auto& stack = ContextManager::Instance();
  stack.Push(Context("View/A"));
  calls.clear();
  // Init drops the open views without an exit: the list stays empty, so neither OnExit nor a
  // resume is called.
  UIManager::Instance().Init();
  EXPECT_FALSE(stack.HaveActiveWindow());
  EXPECT_TRUE(calls.empty());
  Step();
  EXPECT_EQ(root->transform().childCount(), 0);
  // Only the children of the root go. The root object itself stays and is found again by its tag.
  EXPECT_EQ(UIManager::Instance().Canvas(), &root->transform());
}

TEST_F(ViewStackTest, FadeEndsAtExactlyOneAndZeroInRealTime) {
  auto& stack = ContextManager::Instance();
  bool closed = false;
  platform::Time::timeScale = 0;  // a view that freezes the board still animates
  stack.Push(Context("View/Fading", [&] { closed = true; }));
  ASSERT_EQ(root->transform().childCount(), 1);
  platform::GameObject* view = &root->transform().GetChild(0)->gameObject();
  auto* group = view->GetComponent<platform::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  platform::Transform* panel = view->transform().Find("bg");
  // Read before any frame has run: the view must already be transparent and its panel small, or it
  // would be seen at full opacity before the fade begins.
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(panel->localScale(), glm::vec3(0.8f, 0.8f, 1.0f));
  StepSeconds(0.2);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  // Now 0.45 seconds in all, past the end of the fade. The values are compared exactly, because
  // the last frame must land on the target and not just near it.
  StepSeconds(0.25);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(panel->localScale(), glm::vec3(1.0f));

  // The Ref turns false when the object is destroyed, so it can still be asked after the fade,
  // when the plain pointer would dangle.
  platform::Ref<platform::GameObject> first = view;
  stack.Pop();
  EXPECT_TRUE(closed);  // before any fading
  EXPECT_EQ(group->alpha, 1.0f);
  // Pushed again while the first still fades out: a second instance.
  stack.Push(Context("View/Fading"));
  EXPECT_EQ(root->transform().childCount(), 2);
  // The first view is still there after 0.2 seconds of fading out and gone after 0.35, while the
  // second stays open.
  StepSeconds(0.2);
  EXPECT_TRUE(first);
  StepSeconds(0.15);
  EXPECT_FALSE(first);
  EXPECT_EQ(root->transform().childCount(), 1);
  // The time scale is a static and is put back for whatever runs next.
  platform::Time::timeScale = 1;
}

TEST_F(ViewStackTest, FadeOutReachesZeroAndHidesTheMask) {
  auto context = Context("View/Fading");
  ContextManager::Instance().Push(context);
  StepSeconds(0.4);
  platform::GameObject& go = root->transform().GetChild(0)->gameObject();
  auto* view = go.GetComponent<AlphaChangeView>();
  auto* group = go.GetComponent<platform::CanvasGroup>();
  ASSERT_TRUE(view->Mask()->activeSelf());
  // Exiting with an action that keeps the view, to look at where the fade ends.
  bool over = false;
  view->OnExit(context, [&] { over = true; });
  // Switched off as soon as the exit starts, before a frame is stepped, so a second tap cannot
  // reach a button of a leaving view.
  EXPECT_FALSE(group->interactable) << "its buttons still work while it fades";
  StepSeconds(0.2);
  EXPECT_GT(group->alpha, 0.05f);  // the in-back curve holds the opacity up at first
  StepSeconds(0.15);
  EXPECT_TRUE(over);
  EXPECT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(view->Mask()->activeSelf());
  // The panel grows on the way out: it comes in from 0.8 to 1 and leaves towards 1.2, with the
  // depth scale kept at 1.
  EXPECT_EQ(go.transform().Find("bg")->localScale(), glm::vec3(1.2f, 1.2f, 1.0f));
}

TEST_F(ViewStackTest, AFadingViewWithoutAPanelStillGoes) {
  auto& stack = ContextManager::Instance();
  stack.Push(Context("View/Plain"));
  platform::Ref<platform::GameObject> view = &root->transform().GetChild(0)->gameObject();
  StepSeconds(0.4);
  // The view is destroyed when its fade ends, so a missing panel must not keep that end from being
  // reached.
  stack.Pop();
  StepSeconds(0.4);
  EXPECT_FALSE(view);
}

}  // namespace
