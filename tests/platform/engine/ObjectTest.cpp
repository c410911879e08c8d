#include <gtest/gtest.h>

#include <functional>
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

// World values are cached: every kind of change above a transform has to reach it, and its
// watchers have to hear of it (the physics sync visits only what it was told of).
TEST_F(ObjectTest, CachedWorldValuesFollowEveryChangeAboveThem) {
  GameObject* top = GameObject::Create("top");
  GameObject* mid = GameObject::Create("mid", &top->transform());
  GameObject* other = GameObject::Create("other");
  other->transform().set_position({0, 5, 0});
  Transform& leaf = GameObject::Create("leaf", &mid->transform())->transform();
  leaf.set_localPosition({1, 0, 0});
  struct Counter final : Transform::Watcher {
    int told = 0;
    void TransformChanged() override { ++told; }
  } watcher;
  leaf.AddWatcher(watcher);
  struct Change {
    const char* name;
    std::function<void()> apply;
    glm::vec3 leafAt;
  };
  const Change changes[] = {
      {"grandparent moved", [&] { top->transform().set_position({10, 0, 0}); }, {11, 0, 0}},
      {"parent turned", [&] { mid->transform().set_localEulerAngles({0, 0, 90}); }, {10, 1, 0}},
      {"grandparent scaled", [&] { top->transform().set_localScale({2, 2, 2}); }, {10, 2, 0}},
      {"parent moved under another", [&] { mid->transform().SetParent(&other->transform(), false); }, {0, 6, 0}},
      {"moved itself", [&] { leaf.Translate({1, 0, 0}); }, {1, 6, 0}},
      {"layer changed", [&] { leaf.gameObject().set_layer(3); }, {1, 6, 0}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    leaf.position();  // a watcher is told again once the values were read
    watcher.told = 0;
    c.apply();
    EXPECT_GE(watcher.told, 1);
    EXPECT_NEAR(glm::distance(leaf.position(), c.leafAt), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(leaf.TransformPoint({0, 0, 0}), c.leafAt), 0.0f, 1e-5f);
  }
  watcher.told = 0;
  top->transform().set_localScale({3, 3, 3});  // no longer above the leaf
  leaf.gameObject().set_layer(3);
  EXPECT_EQ(watcher.told, 0) << "nothing that the leaf depends on changed";
  leaf.RemoveWatcher(watcher);

  // Interface rectangles are laid out through plain fields: a transform below one follows them.
  GameObject* canvas = GameObject::Create("canvas", nullptr, true);
  canvas->rectTransform()->sizeDelta = {100, 100};
  GameObject* panel = GameObject::Create("panel", &canvas->transform(), true);
  Transform& icon = GameObject::Create("icon", &panel->transform())->transform();
  EXPECT_NEAR(icon.position().x, 0.0f, 1e-5f);
  EXPECT_FALSE(icon.watchable()) << "no one is told of a layout change, so watchers have to look";
  panel->rectTransform()->anchoredPosition = {30, 0};
  EXPECT_NEAR(icon.position().x, 30.0f, 1e-5f);
  panel->rectTransform()->anchorMin = panel->rectTransform()->anchorMax = {1, 0.5f};
  EXPECT_NEAR(icon.position().x, 80.0f, 1e-5f);
  icon.SetParent(nullptr);
  EXPECT_TRUE(icon.watchable());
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

// Moving objects out of a scene, many times over, keeps the others in creation order and leaves
// each moved object findable and movable again from its new scene.
TEST_F(ObjectTest, MovingObjectsBetweenScenesKeepsCreationOrder) {
  auto& scenes = SceneManager::Instance();
  std::vector<GameObject*> made;
  for (int i = 0; i < 12; ++i) made.push_back(GameObject::Create("o" + std::to_string(i)));
  for (int i = 1; i < 12; i += 2) scenes.DontDestroyOnLoad(*made[i]);
  made[0]->set_tag("Player");
  made[3]->set_tag("Player");
  auto names = [](Scene& scene) {
    std::vector<std::string> out;
    for (GameObject* root : scene.GetRootGameObjects())
      if (root->name()[0] == 'o') out.push_back(root->name());
    return out;
  };
  EXPECT_EQ(names(scenes.GetActiveScene()), (std::vector<std::string>{"o0", "o2", "o4", "o6", "o8", "o10"}));
  EXPECT_EQ(names(scenes.PersistentScene()), (std::vector<std::string>{"o1", "o3", "o5", "o7", "o9", "o11"}));
  EXPECT_EQ(GameObject::FindWithTag("Player"), made[0]);
  made[0]->MoveToScene(scenes.PersistentScene());
  made[3]->MoveToScene(scenes.GetActiveScene());
  EXPECT_EQ(made[3]->scene(), &scenes.GetActiveScene());
  EXPECT_EQ(GameObject::FindWithTag("Player"), made[3]);
  EXPECT_EQ(names(scenes.GetActiveScene()), (std::vector<std::string>{"o2", "o4", "o6", "o8", "o10", "o3"}));
  for (GameObject* go : made) GameObject::Destroy(go);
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
