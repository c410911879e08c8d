/*
 * Exercises the object pools in ResourceManager, and the particle effects that ParticleManager
 * takes from them, against small prefabs written to scratch assets. Tests take and return objects
 * by template path, then read the pool's available and in-use counts and check where the objects
 * stand in the hierarchy. A counting component shows how often pooled objects are initialised and
 * reset.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/ParticleManager.h"
#include "core/ResourceManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "support/ScratchAssets.h"
#include "support/EngineFixture.h"

using namespace QvGame;

namespace {

class CountingPoolObject : public PoolObject {
 public:
  // The pool creates the instances itself, so the counts are static and cover every copy made from
  // the template. They outlast a test, which is why SetUp sets them back to 0.
  static inline int inits = 0;
  static inline int resets = 0;
  void Init() override { ++inits; }
  void Reset() override { ++resets; }
};
// Registration lets the "type" text in the counted template create this component.
PEGDROP_REGISTER_COMPONENT(CountingPoolObject);

class PoolTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    assets.Write("Prefab/Test/coin", R"({"name": "coin", "children": [{"name": "shine"}]})");
    assets.Write("Prefab/Test/burst", R"({"name": "burst",
        "components": [{"type": "ParticleSystem", "duration": 2, "looping": false, "playOnAwake": false}]})");
    assets.Write("Prefab/Test/counted", R"({"name": "counted", "components": [{"type": "CountingPoolObject"}]})");
    CountingPoolObject::inits = CountingPoolObject::resets = 0;
  }
  // Gives the manager's own pool and not a copy, so counts read through it after later calls show
  // what those calls did.
  static const Pool& PoolOf(const std::string& name) {
    const Pool* pool = ResourceManager::Instance().FindPool(name);
    EXPECT_NE(pool, nullptr) << name;
    return *pool;
  }
  testing_support::ScratchAssets assets;
};

TEST_F(PoolTest, NewPoolHoldsSizePlusOneAndGrowsByOneWhenLow) {
  auto& manager = ResourceManager::Instance();
  EXPECT_EQ(manager.gameObject().name(), "ResourceManager");
  EXPECT_EQ(manager.transform().position(), glm::vec3(10000));
  std::vector<platform::GameObject*> out;
  for (int i = 0; i < 10; ++i) out.push_back(manager.GetObjectFromPool("Prefab/Test/coin", true, 10));
  const Pool& pool = PoolOf("Prefab/Test/coin");
  EXPECT_EQ(pool.availableCount(), 1);  // 11 made, ten handed out, none created meanwhile
  EXPECT_EQ(pool.objectsInUse(), 10);
  for (auto* go : out) {
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NE(go->transform().Find("shine"), nullptr);
  }
  // One object is left, which counts as low: 1 grows to 2, and handing one out leaves 1 again.
  out.push_back(manager.GetObjectFromPool("Prefab/Test/coin", true, 10));
  EXPECT_EQ(pool.availableCount(), 1);  // grew by one first, so the last one stays
  EXPECT_EQ(pool.objectsInUse(), 11);
  // A set drops duplicates, so 11 entries prove that no object was handed out twice.
  EXPECT_EQ(std::set<platform::GameObject*>(out.begin(), out.end()).size(), 11u);
}

TEST_F(PoolTest, SizeZeroMakesTwoAndDoubleGrowthAddsEverything) {
  auto& manager = ResourceManager::Instance();
  manager.InitPool("Prefab/Test/coin", 0, PoolInflationType::DOUBLE);
  const Pool& pool = PoolOf("Prefab/Test/coin");
  EXPECT_EQ(pool.availableCount(), 2);
  manager.GetObjectFromPool("Prefab/Test/coin");  // 1 left, 1 in use
  manager.GetObjectFromPool("Prefab/Test/coin");  // low: grows by 1 + 1, then hands out
  // The doubling shows here: 1 available plus the 2 added makes 3, and handing one out leaves 2.
  // Growth by one would have left 1.
  EXPECT_EQ(pool.availableCount(), 2);
  EXPECT_EQ(pool.objectsInUse(), 2);
}

TEST_F(PoolTest, ReturningPutsBackOnceAndCountsEveryReturn) {
  auto& manager = ResourceManager::Instance();
  platform::GameObject* parent = platform::GameObject::Create("board");
  platform::GameObject* go = manager.Get("Prefab/Test/counted", true, 1);
  ASSERT_NE(go, nullptr);
  // Size 1 makes two objects, and both are initialised when the pool is made, although only one is
  // handed out.
  EXPECT_EQ(CountingPoolObject::inits, 2);
  // Moved and renamed so that the return has something to undo: the object must end up under the
  // pool's own root again, with the template path as its name.
  go->transform().SetParent(&parent->transform());
  go->set_name("moved");
  manager.ReturnObjectToPool(*go);
  const Pool& pool = PoolOf("Prefab/Test/counted");
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(go->name(), "Prefab/Test/counted");
  EXPECT_EQ(go->transform().parent()->gameObject().name(), "Prefab/Test/countedPool");
  EXPECT_TRUE(go->GetComponent<PoolObject>()->isPooled);
  EXPECT_EQ(pool.availableCount(), 2);
  // The object is already marked as pooled, so it is not put back a second time, but the in-use
  // count still drops with each return: 1, 0, -1.
  manager.ReturnObjectToPool(*go);
  EXPECT_EQ(pool.availableCount(), 2);
  EXPECT_EQ(pool.objectsInUse(), -1);
  EXPECT_EQ(CountingPoolObject::resets, 3);  // two on creation, one on the first return
}

TEST_F(PoolTest, UnknownTemplatesAnswerNone) {
  testing_support::LogCapture log;
  auto& manager = ResourceManager::Instance();
  EXPECT_EQ(manager.Get("Prefab/Test/none", true, 0), nullptr);
  EXPECT_EQ(manager.FindPool("Prefab/Test/none"), nullptr);
  // This has to be checked before the next call, which logs the same text into the same capture.
  EXPECT_FALSE(log.Contains("Invalide prefab name"));  // create size 0 does not even try
  EXPECT_EQ(manager.GetObjectFromPool("Prefab/Test/none", true, 3), nullptr);
  EXPECT_TRUE(log.Contains("[ResourceManager] Invalide prefab name for pooling :Prefab/Test/none"));
  platform::GameObject* stray = platform::GameObject::Create("stray");
  manager.ReturnObjectToPool(*stray);  // no pool component: nothing happens
  EXPECT_TRUE(stray->activeSelf());
}

TEST_F(PoolTest, PoolsSurviveSceneLoadsUntilCleared) {
  auto& manager = ResourceManager::Instance();
  // Size 2 makes three objects; with one handed out, two should still be available after the scene
  // load.
  platform::GameObject* handedOut = manager.GetObjectFromPool("Prefab/Test/coin", true, 2);
  platform::SceneManager::Instance().LoadScene("Start");
  Step(2);
  ASSERT_NE(manager.FindPool("Prefab/Test/coin"), nullptr);
  EXPECT_EQ(manager.FindPool("Prefab/Test/coin")->availableCount(), 2);
  platform::GameObject* holder = platform::GameObject::Create("holder");
  // Placed under a holder outside the manager, so that it is not among the children that go when
  // the pool is cleared.
  handedOut->transform().SetParent(&holder->transform());
  manager.ClearPool("Prefab/Test/coin");
  // A frame passes before the children are counted, so that the destruction can take effect.
  Step();
  EXPECT_EQ(manager.FindPool("Prefab/Test/coin"), nullptr);
  EXPECT_EQ(manager.transform().childCount(), 0);
  // Objects handed out survive the pool; giving them back finds no pool and does nothing.
  platform::Ref<platform::GameObject> kept = handedOut;
  ASSERT_TRUE(kept);
  manager.ReturnObjectToPool(*handedOut);
  EXPECT_TRUE(handedOut->activeSelf());
  EXPECT_EQ(handedOut->transform().parent(), &holder->transform());
}

TEST_F(PoolTest, ParticleEffectPlaysWhereAskedAndReturnsAfterItsDuration) {
  platform::GameObject* board = platform::GameObject::Create("board");
  // The scaled board tells world values from local ones: a position taken as local would read back
  // as (2, 4, 0), and the effect must keep a local scale of 1.
  board->transform().set_localScale(glm::vec3(2));
  ParticlePoolObject* effect = ParticleManager::PlayParticle("Prefab/Test/burst", {1, 2, 0}, &board->transform());
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->duration, 2);
  EXPECT_TRUE(effect->particle->isPlaying());
  EXPECT_EQ(effect->transform().parent(), &board->transform());
  EXPECT_EQ(effect->transform().position(), glm::vec3(1, 2, 0));
  EXPECT_EQ(effect->transform().localScale(), glm::vec3(1));
  // The template lasts 2 s. At 2.05 s emission has stopped but the effect is still out; by 2.15 s
  // it must be back in its pool.
  StepSeconds(2.05);
  EXPECT_FALSE(effect->isPooled);
  EXPECT_FALSE(effect->particle->isEmitting());
  StepSeconds(0.1);
  EXPECT_TRUE(effect->isPooled);
  EXPECT_EQ(ResourceManager::Instance().FindPool("Prefab/Test/burst")->objectsInUse(), 0);

  // Handed out from a template, the effect plays although the pool keeps it inactive.
  platform::GameObject* go = ParticleManager::PlayTemplate("Prefab/Test/burst", {0, 0, 0}, &board->transform());
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(go->activeInHierarchy());
}

}  // namespace
