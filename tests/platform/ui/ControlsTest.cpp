/*
 * Builds controls from JSON or in code, feeds them pointer and keyboard input, and checks the
 * state and look that result. Pointer input takes effect at once, so values, focus and scale are
 * read straight after it, while displayed text and tint are read after Step. Input events pass
 * through the shared EventSystem, which finds a control by its graphic, so the slider, field,
 * toggle and scaled button each sit on an object with an Image. Listeners record what a control
 * reports, to compare with its own state.
 */
#include <gtest/gtest.h>

#include "platform/engine/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "UiTestScene.h"

namespace ui_test {
namespace {

class ControlsTest : public UiTestScene {
 protected:
  // Adds half of 1080 x 1920, so canvas (-300, 0) becomes pixel (240, 960). This holds only while
  // one canvas unit is one pixel.
  static glm::vec2 Screen(glm::vec2 canvasPosition) { return canvasPosition + glm::vec2(540, 960); }
};

TEST_F(ControlsTest, TemplatesSetEveryControlField) {
  WritePng("Sprites/ui/button_green", 64, 32, {0, 200, 0, 255});
  nlohmann::json node = nlohmann::json::parse(R"({
    "name": "View", "rect": {},
    "components": [{"type": "Canvas", "sortingOrder": 3}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}],
    "children": [
      {"name": "okBtn", "rect": {"sizeDelta": [300, 120]},
       "components": [
         {"type": "Image", "sprite": "Sprites/ui/button_green", "imageType": "Filled", "fillMethod": "Horizontal",
          "fillAmount": 0.5, "color": [1, 0.5, 0]},
         {"type": "Button", "transition": "Scale", "pressedScale": 0.8, "targetGraphic": "okBtn"}],
       "children": [
         {"name": "label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "Text", "text": "确定", "fontSize": 48, "alignment": "MiddleCenter",
                          "horizontalOverflow": "Overflow"}, {"type": "Outline", "effectDistance": [2, -2]}]}]}
    ]})");
  std::vector<std::string> errors;
  GameObject* view = Prefab::Build(node, "test", {}, errors);
  // Stops the test on null, since everything below reads from the view, and prints the collected
  // errors as the reason.
  ASSERT_NE(view, nullptr) << testing::PrintToString(errors);
  EXPECT_TRUE(errors.empty());
  Transform* ok = view->transform().Find("okBtn");
  ASSERT_NE(ok, nullptr);
  auto* image = ok->gameObject().GetComponent<Image>();
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->path(), "Sprites/ui/button_green");
  EXPECT_EQ(image->type, Image::Type::Filled);
  // The JSON gives three colour components; the missing alpha comes out as 1.
  EXPECT_EQ(image->color, glm::vec4(1, 0.5f, 0, 1));
  auto* button = ok->gameObject().GetComponent<Button>();
  EXPECT_EQ(button->transition, Selectable::Transition::Scale);
  // The JSON names an object, "okBtn", and the reference resolves to the Image on that object.
  EXPECT_EQ(button->targetGraphic.get(), image);
  auto* label = view->transform().Find("okBtn/label")->gameObject().GetComponent<Text>();
  EXPECT_EQ(label->text, "确定");
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);

  // A misspelt value names the field and the allowed values.
  nlohmann::json bad = nlohmann::json::parse(R"({"name": "Bad", "rect": {}, "components": [{"type": "Image", "imageType": "Sliced"},
      {"type": "Text", "alignment": "Centre"}]})");
  // The list is shared by both builds, so it is emptied to keep the count below about the second
  // one.
  errors.clear();
  // One bad value rejects the whole prefab. The only error is about the alignment, so "Sliced" in
  // the same node was accepted.
  EXPECT_EQ(Prefab::Build(bad, "bad.json", {}, errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"alignment\""), std::string::npos);
  EXPECT_NE(errors[0].find("MiddleCenter"), std::string::npos);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndFillsToItsValue) {
  GameObject* canvas = MakeCanvas();
  // The track spans canvas x -500 to 500, so a pointer at x gives (x + 500) / 1000 of the range:
  // -300 gives 0.2, or 2 out of 10.
  GameObject* track = MakeRect(canvas, "slider", {0, 0}, {1000, 40});
  track->AddComponent<Image>();
  GameObject* fill = MakeRect(track, "fill", {0, 0}, {0, 0});
  auto* slider = track->AddComponent<Slider>();
  slider->fillRect.Reset(fill->rectTransform());
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // Starts outside the range 0 to 10, so a listener that never ran cannot pass for a real value.
  float reported = -1;
  slider->onValueChanged.AddListener([&](float v) { reported = v; });

  Pointer("down", Screen({-300, 0}));  // 0.2 of the track
  EXPECT_EQ(slider->value(), 2);
  EXPECT_EQ(reported, 2);
  Pointer("move", Screen({200, 0}));  // dragged to 0.7
  Pointer("up", Screen({200, 0}));
  EXPECT_EQ(slider->value(), 7);
  // The fill began with no width; 0.7 of the 1000-unit track is 700.
  EXPECT_NEAR(fill->rectTransform()->rect().width, 700, 1e-3);

  slider->set_value(42);  // clamped
  EXPECT_EQ(slider->value(), 10);
  slider->interactable = false;
  // The left end stands for 0, so a value still at 10 shows that the press was ignored.
  Pointer("down", Screen({-500, 0}));
  Pointer("up", Screen({-500, 0}));
  EXPECT_EQ(slider->value(), 10);
}

TEST_F(ControlsTest, InputFieldEditsTypedTextUntilReturnOrAPressElsewhere) {
  GameObject* canvas = MakeCanvas();
  Image* box = MakeImage(canvas, "field", {0, 0}, {600, 100});
  Text* shown = MakeRect(&box->gameObject(), "text", {0, 0}, {600, 100})->AddComponent<Text>();
  auto* field = box->gameObject().AddComponent<InputField>();
  field->textComponent.Reset(shown);
  // The limit counts characters, not bytes: "现金ab" is 4 characters but 8 bytes in UTF-8.
  field->characterLimit = 4;
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });

  Pointer("down", Screen({0, 0}));
  Pointer("up", Screen({0, 0}));
  // Typed text goes to the focused field, so the rest means nothing without focus.
  ASSERT_TRUE(field->isFocused());
  Input::BeginFrame();
  // The literal is split because a hex escape takes in every hex digit after it, and "a" and "b"
  // are hex digits.
  Input::Text("现金\x01" "ab");  // a control character never enters
  EventSystem::current().Process();
  EXPECT_EQ(field->text(), "现金ab");
  Input::BeginFrame();
  Input::Text("cd");  // over the limit of 4 characters
  // Typed text is handled before this key: "cd" finds the field full, then "b" is deleted. The
  // other way round, "c" would fit in the freed place.
  Input::KeyDown(KeyCode::Backspace);
  EventSystem::current().Process();
  EXPECT_EQ(field->text(), "现金a");  // a whole character goes, not a byte
  Step();
  // The caret is added to the displayed text only; the field's own text stays without it.
  EXPECT_EQ(shown->text, "现金a|");  // caret while editing

  Pointer("down", Screen({0, 500}));  // elsewhere
  // The press alone ends editing, with no release needed, and reports the final text.
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, "现金a");
  Step();
  EXPECT_EQ(shown->text, "现金a");
}

TEST_F(ControlsTest, ToggleFlipsAndButtonsShowTheirPressedLook) {
  GameObject* canvas = MakeCanvas();
  Image* box = MakeImage(canvas, "toggle", {0, 0}, {100, 100});
  Image* check = MakeImage(&box->gameObject(), "check", {0, 0}, {80, 80});
  auto* toggle = box->gameObject().AddComponent<Toggle>();
  // The check mark is shown while the toggle is on and disabled while it is off.
  toggle->graphic.Reset(check);
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  Pointer("down", Screen({0, 0}));
  Step();
  EXPECT_EQ(box->tint(), toggle->pressedColor);
  Pointer("up", Screen({0, 0}));
  Step();
  EXPECT_EQ(box->tint(), toggle->normalColor);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  // A single change to false means the toggle started on and flipped once for the whole press and
  // release.
  EXPECT_EQ(changes, std::vector<bool>{false});

  Image* scaled = MakeImage(canvas, "scaled", {300, 0}, {100, 100});
  auto* button = scaled->gameObject().AddComponent<Button>();
  button->transition = Selectable::Transition::Scale;
  Pointer("down", Screen({300, 0}));
  // pressedScale is not set here, so 0.9 is its default.
  EXPECT_NEAR(scaled->transform().localScale().x, 0.9f, 1e-5);
  // Canvas (600, 900) is pixel x 1140, beyond the 1080-pixel screen. The button must still return
  // to full size when released away from it.
  Pointer("up", Screen({600, 900}));
  EXPECT_NEAR(scaled->transform().localScale().x, 1.0f, 1e-5);
}

}  // namespace
}  // namespace ui_test
