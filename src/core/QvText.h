#pragma once
// Puts the localized text of textKey into the text element on the same object when it starts.
#include <string>

#include "platform/engine/Component.h"

namespace QvGame {

class QvText final : public platform::Behaviour {
 public:
  std::string textKey;

  void Start() override;
  void Fields(platform::FieldVisitor& v) override;
};

}  // namespace QvGame
