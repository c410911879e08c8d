#pragma once
// A text in its rect: a font family (Chinese comes from the fallback font), size, colour, one of
// nine alignments, wrapping or overflowing horizontally, truncated or overflowing vertically,
// and optionally the largest size between min and max that fits (best fit). It is rendered at
// the pixel size it is shown at and kept until something that changes its look changes; colour
// and opacity changes cost nothing.
#include <memory>
#include <string>

#include "platform/engine/EnumJson.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

PEGDROP_ENUM_JSON(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                  "LowerLeft", "LowerCenter", "LowerRight")
PEGDROP_ENUM_JSON(HorizontalWrapMode, "Wrap", "Overflow")
PEGDROP_ENUM_JSON(VerticalWrapMode, "Truncate", "Overflow")
PEGDROP_ENUM_JSON(FontStyle, "Normal", "Bold", "Italic", "BoldAndItalic")

class Texture;

class Text final : public Graphic {
 public:
  Text();
  ~Text() override;

  std::string text;
  std::string font;  // a font family; the default family when empty
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The size the text needs at fontSize, in rect units: the width unwrapped, the height wrapped
  // at the rect's width when it wraps.
  float preferredWidth() const;
  float preferredHeight() const;
  // The font size used at the last draw (best fit changes it).
  int cachedFontSize() const { return drawnFontSize_; }
  // The lines shown at the last draw.
  int drawnLineCount() const { return drawnLines_; }

  void Fields(FieldVisitor& visitor) override;

 protected:
  void Populate(GraphicDrawer& drawer, glm::vec4 drawColor) override;

 private:
  // Everything but the strings that decides the rendered picture; compared every frame, so it
  // holds no strings (no copies in the frame loop).
  struct Look {
    int fontSize = 0, style = 0, minSize = 0, maxSize = 0;
    float lineSpacing = 0, scale = 0, width = 0, height = 0;
    TextAnchor alignment{};
    HorizontalWrapMode horizontal{};
    VerticalWrapMode vertical{};
    bool bestFit = false;
    bool operator==(const Look&) const = default;
  };
  Look CurrentLook(float scale) const;
  void Rebuild(const Look& look);
  int BestFitSize(const Look& look) const;

  Look look_;
  std::string builtText_, builtFont_;
  bool built_ = false;
  std::shared_ptr<Texture> texture_;
  Rect block_;  // where the texture goes, rect units
  int drawnFontSize_ = 0;
  int drawnLines_ = 0;
};

}  // namespace platform
