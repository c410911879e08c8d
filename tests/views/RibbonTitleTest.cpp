/*
 * Builds each view prefab on a canvas of its own, puts the title text of every language table into
 * its ribbon titles and renders a frame to count the lines drawn. The screen size is set before
 * the renderer and canvases are made, since the layout follows from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/QvText.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

// The title of a view sits on a ribbon one line high: in every shipped language it shrinks to
// one line instead of wrapping over the ribbon's edges.
class RibbonTitleTest : public testing_support::EngineFixture {};

// Recognises a title by names alone: an object "Text" directly under a parent "title". A prefab
// that names them otherwise is not checked.
bool OnRibbon(const platform::GameObject& object) {
  const platform::Transform* parent = object.transform().parent();
  return object.name() == "Text" && parent && parent->gameObject().name() == "title";
}

TEST_F(RibbonTitleTest, EveryRibbonTitleKeepsToOneLineInEveryLanguage) {
  platform::Screen::width = 1080;
  platform::Screen::height = 1920;
  auto renderer = platform::Renderer::CreateOffscreen(1080, 1920);
  ASSERT_TRUE(renderer);
  std::vector<nlohmann::json> languages;
  for (const std::string& path : platform::Resources::List("KwLocalization", ".json"))
    if (auto table = platform::Resources::LoadJson(path)) languages.push_back(*table);
  ASSERT_GE(languages.size(), 10u);

  size_t titles = 0;
  for (const std::string& path : platform::Resources::List("View", ".json")) {
    platform::GameObject* canvas = platform::GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<platform::CanvasScaler>();
    canvas->AddComponent<platform::Canvas>();
    platform::Prefab::Options options;
    options.parent = &canvas->transform();
    // The prefab is built without being awakened, so the views' start-up code does not run here.
    options.awaken = false;
    ASSERT_NE(platform::Prefab::Instantiate(path, options), nullptr) << path;
    for (auto* key : canvas->GetComponentsInChildren<QvGame::QvText>(true)) {
      auto* title = key->gameObject().GetComponent<platform::Text>();
      if (!title || !OnRibbon(key->gameObject())) continue;
      ++titles;
      // Titles of pop-ups that open later are shown for the check.
      for (platform::Transform* t = &key->transform(); t; t = t->parent()) t->gameObject().SetActive(true);
      for (const nlohmann::json& table : languages) {
        // A language without this key is passed over and does not count as a failure.
        if (!table.contains(key->textKey)) continue;
        title->text = table[key->textKey].get<std::string>();
        // The line count and font size belong to the last frame drawn, so each text needs a frame
        // before it is checked.
        renderer->RenderFrame();
        EXPECT_EQ(title->drawnLineCount(), 1) << path << ": \"" << title->text << "\" at " << title->cachedFontSize() << " px";
      }
    }
    // Removed at once, so the next view is rendered alone.
    canvas->DestroyNow();
  }
  // Guards against a loop that finds no titles and so passes without checking anything.
  EXPECT_GE(titles, 19u);
}

}  // namespace
