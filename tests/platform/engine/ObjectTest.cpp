#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

std::vector<std::string> events;

class Recorder : public Behaviour {
 public:
  std::string label = "r";
  void Awake() override { events.push_back(label + ".Awake"); }
  void OnEnable() override { events.push_back(label + ".OnEnable"); }
  void Start() override { events.push_back(label + ".Start"); }
  void Update() override { events.push_back(label + ".Update"); }
  void LateUpdate() override { events.push_back(label + ".LateUpdate"); }
  void OnDisable() override { events.push_back(label + ".OnDisable"); }
  void OnDestroy() override { events.push_back(label + ".OnDestroy"); }
};

class ObjectTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    events.clear();
  }
};

TEST_F(ObjectTest, LifecycleRunsInFrameOrder) {
  auto* r = GameObject::Create("a")->AddComponent<Recorder>();
  Step();
  r->gameObject().SetActive(false);
  r->gameObject().SetActive(true);
  Object::Destroy(r->gameObject());
  EXPECT_EQ(events.back(), "r.OnEnable");
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                              "r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate", "r.OnDisable",
                                              "r.OnDestroy"}));
}

TEST_F(ObjectTest, RefTestsFalseAfterDestroyAtTheEndOfTheFrame) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Ref<GameObject> goRef(go);
  Ref<Recorder> compRef(r);
  Object::Destroy(go);
  EXPECT_TRUE(goRef) << "destruction is deferred to the end of the frame";
  Step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(compRef.get(), nullptr);
  EXPECT_TRUE(compRef.IsDestroyedObject());
  EXPECT_FALSE(Ref<Recorder>().IsDestroyedObject());
}

TEST_F(ObjectTest, DestroyingAParentDestroysChildrenAndDeactivationHidesThem) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
  auto* r = child->AddComponent<Recorder>();
  r->label = "child";
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  Ref<GameObject> childRef(child);
  Object::Destroy(parent);
  Step();
  EXPECT_FALSE(childRef);
  EXPECT_EQ(events.back(), "child.OnDestroy");
}

TEST_F(ObjectTest, TransformHierarchyKeepsWorldPoseWhenReparented) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->transform().set_position({2, 3, 0});
  a->transform().set_localScale({2, 2, 1});
  b->transform().set_position({4, 5, 0});
  b->transform().SetParent(&a->transform());
  EXPECT_NEAR(b->transform().position().x, 4, 1e-5);
  EXPECT_NEAR(b->transform().localPosition().x, 1, 1e-5);
  EXPECT_EQ(a->transform().Find("b"), &b->transform());
  b->transform().SetParent(nullptr, false);
  EXPECT_NEAR(b->transform().position().x, 1, 1e-5);
}

TEST_F(ObjectTest, RectTransformPlacesByAnchorsAndPivot) {
  GameObject* root = GameObject::Create("root", nullptr, true);
  root->rectTransform()->sizeDelta = {1080, 1920};
  GameObject* child = GameObject::Create("child", &root->transform(), true);
  RectTransform& rt = *child->rectTransform();
  // Stretched to all edges with 5 units beyond each.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.set_offsetMin({-5, -5});
  rt.set_offsetMax({5, 5});
  EXPECT_FLOAT_EQ(rt.rect().width, 1090);
  EXPECT_FLOAT_EQ(rt.rect().height, 1930);
  EXPECT_NEAR(rt.localPosition().x, 0, 1e-4);
  // Top-left anchor with a top-left pivot.
  rt.anchorMin = rt.anchorMax = {0, 1};
  rt.pivot = {0, 1};
  rt.sizeDelta = {100, 50};
  rt.anchoredPosition = {10, -20};
  EXPECT_NEAR(rt.localPosition().x, -540 + 10, 1e-4);
  EXPECT_NEAR(rt.localPosition().y, 960 - 20, 1e-4);
}

TEST_F(ObjectTest, GetComponentInChildrenSkipsInactiveUnlessAsked) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", &parent->transform());
  auto* r = child->AddComponent<Recorder>();
  child->SetActive(false);
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(true), r);
}

// A process that ends with objects still in a scene (any exit that skips the program's own
// clearing): the scenes were made before the first behaviour, so at exit they would be torn down
// after the behaviour registry and every other list their objects leave. The sanitizer run sees
// that as a use after free; here the child must simply end with its own exit code.
TEST(SceneExitTest, ObjectsLeftInASceneAtExitDoNotOutliveWhatTheyPointTo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, so the scenes come first
  EXPECT_EXIT(
      {
        SceneManager::Instance();
        GameObject::Create("left at exit")->AddComponent<Recorder>();
        std::exit(3);
      },
      testing::ExitedWithCode(3), "");
}

}  // namespace
