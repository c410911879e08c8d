#pragma once
// Makes the text beside it fill its box: every time the text is set (and once at start) the font
// size becomes the size at which the unwrapped text just fits, within the text's resize limits.
#include <string>

#include "platform/engine/Component.h"

class BestFitBitmapFontText final : public platform::Behaviour {
 public:
  void SetText(const std::string& value);
  const std::string& text() const;

  void Start() override;
};
