/*
 * Checks templates and scenes as data: JSON files under View, Prefab and Scenes are built and
 * searched for asset paths, and each context listed here must name a view template that exists.
 * Problems are gathered as text and tested once at the end, so a single run reports them together
 * instead of stopping at the first. Each entry carries the path it came from, which is what a
 * maintainer needs to find the broken file.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/contexts/AdsLoadingViewContext.h"
#include "core/contexts/AnBoxLightViewContext.h"
#include "core/contexts/CashGuideViewContext.h"
#include "core/contexts/ClearObstacleViewContext.h"
#include "core/contexts/CollectionViewContext.h"
#include "core/contexts/ExitViewContext.h"
#include "core/contexts/FortuneCardViewContext.h"
#include "core/contexts/FreeLineBallViewContext.h"
#include "core/contexts/GetAmazonCardViewContext.h"
#include "core/contexts/GetBallViewContext.h"
#include "core/contexts/GetFruitViewContext.h"
#include "core/contexts/InstructionViewContext.h"
#include "core/contexts/LotteryViewContext.h"
#include "core/contexts/NoAdsTipsViewContext.h"
#include "core/contexts/OopViewContext.h"
#include "core/contexts/PaypalViewContext.h"
#include "core/contexts/RateViewContext.h"
#include "core/contexts/RecordViewContext.h"
#include "core/contexts/SettingViewContext.h"
#include "core/contexts/SimpleDialogViewContext.h"
#include "core/contexts/ThrowingEggViewContext.h"
#include "core/contexts/TipsViewContext.h"
#include "core/contexts/WinViewContext.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "support/EngineFixture.h"

namespace {

// Makes each context with empty or zero arguments, only to ask it for its view path. The list is
// kept by hand, so a new context is covered only once it has been added here. Each path is stored
// as a string of its own before the temporary context goes away.
std::vector<std::string> ContextPaths() {
  return {
      QvGame::AdsLoadingViewContext({}).ViewType().Path(),
      QvGame::AnBoxLightViewContext({}).ViewType().Path(),
      QvGame::CashGuideViewContext({}).ViewType().Path(),
      QvGame::ClearObstacleViewContext({}).ViewType().Path(),
      QvGame::CollectionViewContext().ViewType().Path(),
      QvGame::ExitViewContext("", {}).ViewType().Path(),
      QvGame::FortuneCardViewContext().ViewType().Path(),
      QvGame::FreeLineBallViewContext(0, 0, 0, {}).ViewType().Path(),
      QvGame::GetAmazonCardViewContext().ViewType().Path(),
      QvGame::GetBallViewContext().ViewType().Path(),
      QvGame::GetFruitViewContext().ViewType().Path(),
      QvGame::InstructionViewContext().ViewType().Path(),
      QvGame::LotteryViewContext().ViewType().Path(),
      QvGame::NoAdsTipsViewContext().ViewType().Path(),
      QvGame::OopViewContext({}).ViewType().Path(),
      QvGame::PaypalViewContext().ViewType().Path(),
      QvGame::RateViewContext().ViewType().Path(),
      QvGame::RecordViewContext().ViewType().Path(),
      QvGame::SettingViewContext().ViewType().Path(),
      QvGame::SimpleDialogViewContext("", {}).ViewType().Path(),
      QvGame::ThrowingEggViewContext().ViewType().Path(),
      QvGame::TipsViewContext().ViewType().Path(),
      QvGame::WinViewContext(0, 0).ViewType().Path(),
  };
}

// Every text in a template that names a sprite or a clip must name one that exists.
void CheckAssetPaths(const nlohmann::json& node, const std::string& where, std::vector<std::string>& errors) {
  // Walks the tree recursively and tests only strings; numbers, booleans and nulls fall through.
  // Looping over a JSON object gives its values, so keys are not tested.
  if (node.is_string()) {
    const std::string& text = node.get_ref<const std::string&>();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: "Sprites/UI/btn_red" is looked up, "My/Sprites/x" is not. Templates write the path
    // without its extension, so the extension is passed separately.
    if (text.rfind("Sprites/", 0) == 0 && !platform::Resources::Find(text, {".png"}))
      errors.push_back(where + ": no sprite \"" + text + "\"");
    if (text.rfind("Audio/", 0) == 0 && !platform::Resources::Find(text, {".wav"}))
      errors.push_back(where + ": no sound \"" + text + "\"");
  } else if (node.is_object() || node.is_array()) {
    for (auto& child : node) CheckAssetPaths(child, where, errors);
  }
}

// The line break goes before each entry, so an empty list gives an empty string and the first
// problem starts on a line of its own.
std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& line : lines) out += "\n  " + line;
  return out;
}

class SceneCheckTest : public testing_support::EngineFixture {};

TEST_F(SceneCheckTest, EveryTemplateBuildsCleanly) {
  std::vector<std::string> errors;
  size_t checked = 0;
  for (const char* folder : {"View", "Prefab"}) {
    for (const std::string& path : platform::Resources::List(folder, ".json")) {
      auto found = platform::Prefab::Check(path);
      errors.insert(errors.end(), found.begin(), found.end());
      // Building a template and resolving the asset names in its text are separate checks, so the
      // JSON is walked as well. Load can give null; the walk is then skipped and only what Check
      // found is kept.
      if (const nlohmann::json* node = platform::Prefab::Load(path)) CheckAssetPaths(*node, path, errors);
      ++checked;
    }
  }
  EXPECT_TRUE(errors.empty()) << checked << " templates, problems:" << Join(errors);
}

TEST_F(SceneCheckTest, EverySceneBuildsCleanly) {
  std::vector<std::string> errors;
  auto scenes = platform::Resources::List("Scenes", ".json");
  // Without any scenes the loop below would pass without having checked anything, so an empty list
  // fails at once.
  ASSERT_FALSE(scenes.empty());
  for (const std::string& path : scenes) {
    auto json = platform::Resources::LoadJson(path);
    // The order matters: a missing document, a wrong type and a missing key are ruled out before
    // "objects" is read. A file that fails here is noted and skipped, so the remaining scenes are
    // still checked.
    if (!json || !json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array()) {
      errors.push_back(path + ": not a scene ({\"objects\": [...]})");
      continue;
    }
    // Each file is built into a local scene of its own, which keeps its objects apart from the
    // active scene and from those of the other files.
    platform::Scene scratch("check");
    platform::Prefab::Options options;
    options.scene = &scratch;
    // The objects are built but not awakened, as the check is about the data and not about what
    // components do when they start.
    options.awaken = false;
    const auto& objects = (*json)["objects"];
    // The index goes into the label, so a problem in a scene's third object is reported with the
    // path followed by "object 2".
    for (size_t i = 0; i < objects.size(); ++i)
      platform::Prefab::Build(objects[i], path + " object " + std::to_string(i), options, errors);
    CheckAssetPaths(*json, path, errors);
  }
  EXPECT_TRUE(errors.empty()) << "problems:" << Join(errors);
}

TEST_F(SceneCheckTest, EveryContextHasItsViewTemplate) {
  std::vector<std::string> missing;
  for (const std::string& path : ContextPaths())
    if (!platform::Resources::Find(path, {".json"})) missing.push_back(path);
  EXPECT_TRUE(missing.empty()) << "contexts without a view template:" << Join(missing);
  // Ties the test to the length of the hand-kept list: adding or dropping a context means changing
  // this number too.
  EXPECT_EQ(ContextPaths().size(), 23u);
}

}  // namespace
