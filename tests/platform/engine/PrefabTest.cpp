/*
 * Checks how JSON templates become objects, which messages broken ones give, and how a scene loads
 * in the background. Tests write JSON into scratch assets under a resource path, then call
 * Prefab::Check for the list of errors or Prefab::Instantiate for the object, which is null with
 * the reason logged on failure. Templates are cached by path, so a test that rewrites a path has
 * to clear the cache before it reads again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "support/ScratchAssets.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Has a field of each kind the tests need: a number, a string, a list, a reference to an object
// and one to a component.
class Spinner : public Behaviour {
 public:
  float speed = 0;
  std::string label;
  std::vector<int> steps;
  Ref<GameObject> target;
  Ref<Spinner> partner;
  // The names given here are the keys a template may use; another key, such as "sped", is reported
  // as an unknown field.
  void Fields(FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("label", label);
    v.Field("steps", steps);
    v.Field("target", target);
    v.Field("partner", partner);
  }
};
// Ties the type name used in templates to this class; without it "Spinner" would be reported as an
// unknown component type.
PEGDROP_REGISTER_COMPONENT(Spinner);

class PrefabTest : public testing_support::EngineFixture {
 protected:
  testing_support::ScratchAssets assets;
};

TEST_F(PrefabTest, BuildsTreeSetsFieldsAndResolvesReferences) {
  // Reference paths are written as names joined by slashes. "target" wants the object at its path,
  // while "partner" wants the Spinner on it.
  assets.Write("Prefab/Wheel", R"({
    "name": "Wheel", "layer": "UI",
    "components": [{"type": "Spinner", "speed": 2.5, "label": "main", "steps": [1, 2], "target": "arrow/tip",
                    "partner": "arrow"}],
    "children": [{"name": "arrow", "transform": {"localPosition": [1, 2, 0]},
                  "components": [{"type": "Spinner", "partner": "."}],
                  "children": [{"name": "tip", "active": false}]}]
  })");
  GameObject* go = Prefab::Instantiate("Prefab/Wheel");
  ASSERT_NE(go, nullptr);
  auto* spinner = go->GetComponent<Spinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_FLOAT_EQ(spinner->speed, 2.5f);
  EXPECT_EQ(spinner->label, "main");
  EXPECT_EQ(spinner->steps, (std::vector<int>{1, 2}));
  EXPECT_EQ(spinner->target.get(), &go->transform().Find("arrow/tip")->gameObject());
  auto* arrow = go->transform().Find("arrow");
  EXPECT_EQ(spinner->partner.get(), arrow->gameObject().GetComponent<Spinner>());
  // The "." on the arrow leads to the Spinner of the root, not to its own: paths start at the root
  // of the template, whichever node holds them.
  EXPECT_EQ(arrow->gameObject().GetComponent<Spinner>()->partner.get(), spinner);
  EXPECT_FLOAT_EQ(arrow->localPosition().y, 2);
  EXPECT_FALSE(spinner->target->activeSelf());
  // The layer name "UI" stands for number 5.
  EXPECT_EQ(go->layer(), 5);
}

TEST_F(PrefabTest, NestedTemplatesKeepTheirOwnReferences) {
  assets.Write("Prefab/Part", R"({"name": "part", "components": [{"type": "Spinner", "target": "inner"}],
                           "children": [{"name": "inner"}]})");
  assets.Write("Prefab/Whole", R"({"name": "whole", "children": [{"prefab": "Prefab/Part", "name": "renamed"}]})");
  GameObject* go = Prefab::Instantiate("Prefab/Whole");
  ASSERT_NE(go, nullptr);
  Transform* part = go->transform().Find("renamed");
  ASSERT_NE(part, nullptr);
  // "inner" is looked up from the root of the nested template. From the root of the whole it would
  // have been "renamed/inner", so nesting and renaming leave the reference intact.
  EXPECT_EQ(part->gameObject().GetComponent<Spinner>()->target.get(), &part->Find("inner")->gameObject());
}

TEST_F(PrefabTest, ReportsEveryProblemWithFileAndNode) {
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"components": [{"type": "NoSuchThing"}]})", "unknown component type \"NoSuchThing\""},
      {R"({"components": [{"type": "Spinner", "sped": 1}]})", "unknown field \"sped\""},
      {R"({"components": [{"type": "Spinner", "speed": "fast"}]})", "field \"speed\" has a wrong value"},
      {R"({"components": [{"type": "Spinner", "target": "missing/child"}]})", "broken reference \"missing/child\""},
      {R"({"components": [{"type": "Spinner", "partner": "plain"}], "children": [{"name": "plain"}]})", "has no component"},
      {R"({"tag": "nonsense"})", "unknown tag"},
      {R"({"layer": "NoLayer"})", "unknown layer"},
      {R"({"children": [{"prefab": "Prefab/Nowhere"}]})", "template \"Prefab/Nowhere\" not found"},
      {R"({"colour": 1})", "unknown key \"colour\""},
  };
  for (auto& c : cases) {
    assets.Write("Prefab/Bad", c.json);
    // Every case uses the same path, so without this the template of an earlier case could be
    // checked again.
    Prefab::ClearCache();
    auto errors = Prefab::Check("Prefab/Bad");
    // Asserted rather than expected, because the lines below read the first error.
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_NE(errors[0].find("Prefab/Bad"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    // A broken template leaves nothing behind.
    size_t before = SceneManager::Instance().GetActiveScene().objects().size();
    // A new capture for each case, so a message from an earlier one cannot satisfy the check.
    testing_support::LogCapture log;
    EXPECT_EQ(Prefab::Instantiate("Prefab/Bad"), nullptr);
    // The count is taken just before the failed call, so it shows that no partly built object
    // stays in the scene.
    EXPECT_EQ(SceneManager::Instance().GetActiveScene().objects().size(), before);
    EXPECT_TRUE(log.Contains(c.expected));
  }
}

// The numbers are readable JSON but do not fit their fields: 1e39 is above the largest float,
// about 3.4e38; 2147483648 is one more than a 32-bit int holds; 1.5 is not whole. None may be
// rounded or cut to fit. The expected texts also fix how a node is named, as in /0 "kid" for the
// first child.
TEST_F(PrefabTest, WrongTypesAndNumbersBeyondTheirFieldsFailTheTemplateNamingFileAndNode) {
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"children": [{"name": "kid", "active": 1}]})", "Prefab/Bad: /0 \"kid\": \"active\" is not true or false"},
      {R"({"components": [{"type": "Spinner", "enabled": "yes"}]})",
       "Prefab/Bad: .components[0]: \"enabled\" is not true or false"},
      {R"({"components": [{"type": "Spinner", "speed": 1e39}]})", "field \"speed\" has a wrong value 1e+39"},
      {R"({"components": [{"type": "Spinner", "steps": [1, 2147483648]}]})", "field \"steps\" has a wrong value"},
      {R"({"components": [{"type": "Spinner", "steps": [1.5]}]})", "field \"steps\" has a wrong value"},
      {R"({"transform": {"localPosition": [1, 1e39, 0]}})", "Prefab/Bad: .transform: field \"localPosition\""},
  };
  for (auto& c : cases) {
    assets.Write("Prefab/Bad", c.json);
    Prefab::ClearCache();
    testing_support::LogCapture log;
    EXPECT_EQ(Prefab::Instantiate("Prefab/Bad"), nullptr) << c.json;
    EXPECT_TRUE(log.Contains(c.expected)) << c.json;
  }
}

// Runs each faulty member through both readers, so a check or wording changed in only one of them
// fails here.
TEST_F(PrefabTest, TemplateFieldsGetTheChecksAndMessagesOfThePlainFieldReader) {
  const char* members[] = {R"("speed": "fast")", R"("speed": 1e39)", R"("steps": [1, 2147483648])",
                           R"("steps": [1.5])",  R"("label": 3)",    R"("sped": 1)"};
  for (const char* member : members) {
    assets.Write("Prefab/Bad", std::string(R"({"components": [{"type": "Spinner", )") + member + "}]}");
    Prefab::ClearCache();
    auto fromTemplate = Prefab::Check("Prefab/Bad");
    Spinner plain;
    auto fromObject = ReadJsonFields(nlohmann::json::parse(std::string("{") + member + "}"), plain, "object");
    ASSERT_EQ(fromTemplate.size(), 1u) << member;
    ASSERT_EQ(fromObject.size(), 1u) << member;
    // The two differ only in their prefix. "object: " is cut from the plain reader's message, and
    // the file, component index and type are put in its place.
    EXPECT_EQ(fromTemplate[0], "Prefab/Bad: .components[0] (Spinner): " + fromObject[0].substr(std::string("object: ").size()));
  }
}

TEST_F(PrefabTest, UnreadableNumbersAndDeepNestingAreRefusedWithTheFileName) {
  std::string deepChildren = "{\"name\": \"n\"}";
  // Sixty wrappings around one leaf make 61 nested objects. The JSON itself still parses, so this
  // case reaches the limit on objects, not the parser's limit that the 50000 brackets run into.
  for (int i = 0; i < 60; ++i) deepChildren = "{\"children\": [" + deepChildren + "]}";
  struct Case {
    std::string json;
    const char* expected;
  } cases[] = {
      {R"({"components": [{"type": "Spinner", "speed": 1e400}]})", "Bad.json is not valid JSON"},
      {std::string(50000, '[') + std::string(50000, ']'), "Bad.json is not valid JSON: nested deeper than"},
      {deepChildren, "objects nest deeper than"},
  };
  for (auto& c : cases) {
    assets.Write("Prefab/Bad", c.json);
    Prefab::ClearCache();
    testing_support::LogCapture log;
    // Only the first 60 characters are printed, as one case is 100000 characters long.
    EXPECT_EQ(Prefab::Instantiate("Prefab/Bad"), nullptr) << c.json.substr(0, 60);
    EXPECT_TRUE(log.Contains(c.expected)) << c.json.substr(0, 60);
  }
}

TEST_F(PrefabTest, MalformedJsonNamesTheFile) {
  assets.Write("Prefab/Broken", "{\"name\": ");
  testing_support::LogCapture log;
  EXPECT_EQ(Prefab::Instantiate("Prefab/Broken"), nullptr);
  ASSERT_FALSE(log.lines().empty());
  // The file name has to be in the first logged line, so the cause is not buried under later
  // messages.
  EXPECT_NE(log.lines()[0].find("Broken.json"), std::string::npos);
  EXPECT_NE(log.lines()[0].find("not valid JSON"), std::string::npos);
}

TEST_F(PrefabTest, BackgroundSceneLoadHoldsAtNinetyPercentUntilAllowed) {
  assets.Write("Scenes/Next", R"({"objects": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
  GameObject* keep = GameObject::Create("keep");
  SceneManager::Instance().DontDestroyOnLoad(*keep);
  Ref<GameObject> old(GameObject::Create("old"));
  auto op = SceneManager::Instance().LoadSceneAsync("Next");
  // Set before the first step, so the load cannot activate the scene before the test looks at it.
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    Step();
    progress.push_back(op->progress);
  }
  // The first frame must not reach the holding point yet; six are enough to get there and stay.
  EXPECT_LT(progress[0], 0.9f);
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  EXPECT_FALSE(op->isDone);
  // While the load is held, the old scene is still whole.
  EXPECT_TRUE(old);
  op->allowSceneActivation = true;
  // One frame is enough to swap the scenes: the old object goes and the three new roots are in
  // place.
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(old);
  EXPECT_EQ(SceneManager::Instance().GetActiveScene().name(), "Next");
  EXPECT_EQ(SceneManager::Instance().GetActiveScene().GetRootGameObjects().size(), 3u);
  // Reading keep through a plain pointer is valid only because it was moved out of the old scene;
  // it is not among the three roots either.
  EXPECT_FALSE(keep->IsDestroyed());
}

}  // namespace
