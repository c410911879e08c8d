/*
 * Checks the small visual widgets one at a time, on objects built from JSON and without the game
 * scene. Timed effects are stepped to points just before and after their turning points, and masks
 * are asked through raycastFilter whether they take a touch. The rounded cut-out needs a rendered
 * frame, as its shape is judged by pixels. Touches and pixels count from the lower left corner of
 * the screen, while anchored positions count from the centre, (540, 960).
 */
#include <gtest/gtest.h>

#include <fstream>

#include "WidgetFixture.h"
#include "core/ResourceManager.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/render/Renderer.h"
#include "support/ScratchAssets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "widgets/BestFitBitmapFontText.h"
#include "widgets/CutoutMask.h"
#include "widgets/FlowLight.h"
#include "widgets/FlyText.h"
#include "widgets/HollowOutMask.h"

using nlohmann::json;

namespace {

class EffectsTest : public WidgetFixture {
 protected:
  // A screen-space canvas the size of the screen, in pixels.
  platform::GameObject* Canvas(const json& children) {
    platform::GameObject* canvas = Build({{"name", "Canvas"}, {"rect", json::object()}, {"components", {{{"type", "Canvas"}}}},
                                          {"children", children}});
    // Gives the root its screen size at once, so positions can be tested without running a frame.
    canvas->GetComponent<platform::Canvas>()->UpdateRoot();
    return canvas;
  }
  // Anchors from 0 to 1 with a zero sizeDelta stretch the object over its whole parent.
  static json FullScreen(const std::string& name, const std::string& type, json children = json::array()) {
    return {{"name", name},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
            {"components", {{{"type", type}}}},
            {"children", children}};
  }
  static json Button(const std::string& name, float x, float y) {
    return {{"name", name}, {"rect", {{"anchoredPosition", {x, y}}, {"sizeDelta", {200, 100}}}}, {"components", {{{"type", "Image"}}}}};
  }
};

TEST_F(EffectsTest, FlowLightSweepsForItsDurationThenWaitsTheInterval) {
  platform::GameObject* go = Build({{"rect", json::object()},
                                    {"components",
                                     {{{"type", "Image"}},
                                      {{"type", "FlowLight"}, {"startOffset", -1}, {"endOffset", 1}, {"duration", 1}, {"interval", 2}}}}});
  auto* light = go->GetComponent<FlowLight>();
  // The material is read after one step, when the component has started and written its values.
  Step();
  const FlowLightMaterial& m = light->material();
  EXPECT_FLOAT_EQ(m.GetFloat("_Power"), 0.35f);
  EXPECT_FLOAT_EQ(m.GetFloat("_WidthRate"), 8);
  EXPECT_FLOAT_EQ(m.GetFloat("_LargeWidth"), 0.005f);
  EXPECT_EQ(m.GetColor("_FlowlightColor"), glm::vec4(1));
  // Each sweep takes one second; the next begins three seconds after the last began.
  for (int sweep = 0; sweep < 2; ++sweep) {
    // Counted from the start of a sweep: at 0.5 s it is under way, at 1.05 s it rests at the end
    // offset, at 2.95 s it still rests, and at 3.0 s the next round begins.
    StepSeconds(0.5);
    float mid = m.GetFloat("_XOffset");
    EXPECT_GT(mid, -1) << sweep;
    EXPECT_LT(mid, 1) << sweep;
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(m.GetFloat("_XOffset"), 1) << sweep;
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(m.GetFloat("_XOffset"), 1) << sweep;
    StepSeconds(0.05);
  }
}

TEST_F(EffectsTest, FlyTextRisesAndFadesThenGoesBackToItsPool) {
  testing_support::ScratchAssets assets;
  assets.Write("Prefab/fly_text", R"({"name": "fly_text", "rect": {},
      "components": [{"type": "FlyText"}],
      "children": [{"name": "icon", "rect": {}, "components": [{"type": "Image"}]},
                   {"name": "label", "rect": {}, "components": [{"type": "Text"}]}]})");

  platform::GameObject* go = QvGame::ResourceManager::Instance().Get("Prefab/fly_text", true, 2);
  ASSERT_NE(go, nullptr);
  auto* fly = go->GetComponent<FlyText>();
  ASSERT_TRUE(fly->text && fly->image);
  EXPECT_EQ(fly->text->color, glm::vec4(1, 0, 0, 1));
  fly->Show("+50", glm::vec3(0));
  EXPECT_EQ(fly->text->text, "+50");
  StepSeconds(0.5);
  // Halfway through its second of life the text has risen half a unit and lost half its opacity,
  // icon included.
  EXPECT_NEAR(go->transform().position().y, 0.5f, 1e-4);
  EXPECT_NEAR(fly->text->color.a, 0.5f, 1e-4);
  EXPECT_NEAR(fly->image->color.a, 0.5f, 1e-4);
  // Only the alpha fades; the icon keeps its own colour and does not take the red of the text.
  EXPECT_EQ(fly->image->color.r, 1);
  StepSeconds(0.55);
  EXPECT_TRUE(fly->isPooled);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(EffectsTest, CutoutMaskLetsTouchesThroughTheCutoutOnly) {
  platform::GameObject* canvas = Canvas({Button("claim", 100, -300), FullScreen("guide", "CutoutMask", {Button("cutout", 0, 0)})});
  auto* mask = canvas->transform().Find("guide")->gameObject().GetComponent<CutoutMask>();
  auto* claim = canvas->transform().Find("claim")->gameObject().rectTransform();
  // The mask has found its cutout child by itself, before any SetTarget call.
  ASSERT_TRUE(mask->target);
  // The claim button is centred 100 right of and 300 below the screen's centre (540, 960).
  glm::vec2 onClaim{640, 660}, elsewhere{540, 1500};
  mask->SetTarget(*claim);
  EXPECT_EQ(mask->target->sizeDelta, glm::vec2(200, 100));
  // The filter returns true where the mask takes the touch and false where it lets it through to
  // what lies below.
  EXPECT_FALSE(mask->raycastFilter(onClaim));
  EXPECT_TRUE(mask->raycastFilter(elsewhere));
  // This closes the hole and leaves the mask in place: the cutout shrinks to nothing and the claim
  // button is blocked again.
  mask->SetActive(false);
  EXPECT_TRUE(mask->raycastFilter(onClaim));
  EXPECT_EQ(mask->target->sizeDelta, glm::vec2(0));
  // A Rect is given as centre and size, so this hole spans x 390-690 and y 810-1110; the claim
  // button at y 660 lies outside.
  mask->SetTarget(platform::Rect{540, 960, 300, 300});
  EXPECT_FALSE(mask->raycastFilter({540, 960}));
  EXPECT_TRUE(mask->raycastFilter(onClaim));
}

// The guide's frame is a rounded glow 20 units around its cut-out: the dark backdrop fills the hole's
// corners up to that curve instead of leaving square corners of the board showing past it.
TEST_F(EffectsTest, TheGuidesCutoutHasTheRoundedCornersOfItsFrame) {
  const json* guide = platform::Prefab::Load("Prefab/guide");
  ASSERT_NE(guide, nullptr);
  // Uses the mask component of the shipped guide, so the corner settings tested are those the game
  // runs with.
  json shipped;
  for (const json& child : (*guide)["children"])
    if (child["name"] == "mask") shipped = child["components"][0];
  ASSERT_EQ(shipped["type"], "CutoutMask");
  json mask = FullScreen("guide", "CutoutMask", {{{"name", "cutout"}, {"rect", json::object()}}});
  mask["components"][0] = shipped;
  // Opaque red makes the backdrop easy to tell apart: a red value above 200 means covered.
  mask["components"][0]["color"] = {1, 0, 0, 1};
  platform::GameObject* canvas = Canvas(json::array({mask}));
  auto renderer = platform::Renderer::CreateOffscreen(1080, 1920);
  ASSERT_TRUE(renderer);
  canvas->transform().Find("guide")->gameObject().GetComponent<CutoutMask>()->SetTarget(platform::Rect{540, 960, 400, 200});
  renderer->RenderFrame();
  auto dark = [&](int x, int y) { return renderer->ReadPixel(x, y).r > 200; };
  // The hole spans x 340-740 and y 860-1060.
  for (auto [x, y] : {std::pair{343, 863}, {737, 863}, {343, 1057}, {737, 1057}}) EXPECT_TRUE(dark(x, y)) << "corner " << x << ", " << y;
  for (auto [x, y] : {std::pair{540, 863}, {343, 960}, {540, 960}, {737, 960}, {540, 1057}}) EXPECT_FALSE(dark(x, y)) << x << ", " << y;
  EXPECT_TRUE(dark(540, 800));
}

TEST_F(EffectsTest, HollowOutMaskOpensOverItsTarget) {
  platform::GameObject* canvas = Canvas({Button("spin", -200, 400), FullScreen("dark", "HollowOutMask")});
  auto* mask = canvas->transform().Find("dark")->gameObject().GetComponent<HollowOutMask>();
  // Without a target both corners are 0, an empty hole, so even the centre of the screen is
  // blocked.
  EXPECT_EQ(mask->TargetMin(), glm::vec2(0));
  EXPECT_EQ(mask->TargetMax(), glm::vec2(0));
  EXPECT_TRUE(mask->raycastFilter({540, 960}));
  mask->SetTarget(canvas->transform().Find("spin")->gameObject().rectTransform());
  // Measured from the canvas centre: -200 ± 100 across and 400 ± 50 up. The touch at (340, 1360)
  // is the middle of that hole in screen pixels.
  EXPECT_EQ(mask->TargetMin(), glm::vec2(-300, 350));
  EXPECT_EQ(mask->TargetMax(), glm::vec2(-100, 450));
  EXPECT_FALSE(mask->raycastFilter({340, 1360}));
  EXPECT_TRUE(mask->raycastFilter({540, 960}));
  mask->SetTarget(nullptr);
  EXPECT_TRUE(mask->raycastFilter({340, 1360}));
}

TEST_F(EffectsTest, BestFitTextShrinksToItsBox) {
  platform::GameObject* go = Build({{"rect", {{"sizeDelta", {100, 400}}}},
                                    {"components", {{{"type", "Text"}, {"fontSize", 40}, {"resizeTextMinSize", 10}},
                                                    {{"type", "BestFitBitmapFontText"}}}}});
  auto* text = go->GetComponent<platform::Text>();
  auto* fit = go->GetComponent<BestFitBitmapFontText>();
  text->text = "1,234,567";
  text->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  // Measured at font size 40, so a box half as wide calls for size 20 whatever the font's glyph
  // widths are.
  float width = text->preferredWidth();
  ASSERT_GT(width, 0);
  go->rectTransform()->sizeDelta = {width / 2, 400};
  fit->SetText("1,234,567");
  EXPECT_EQ(text->fontSize, 20);
  // The first fit left 20 in fontSize, so 40 is put back. The box still calls for 20, but the
  // minimum of 25 wins.
  text->fontSize = 40;
  text->resizeTextMinSize = 25;
  fit->SetText("1,234,567");
  EXPECT_EQ(text->fontSize, 25);
}

}  // namespace
