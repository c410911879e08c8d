#pragma once
// A pooled floating label (a text over a small picture): it rises and fades, or jumps aside and
// fades, then goes back to its pool.
#include <glm/glm.hpp>
#include <string>

#include "core/PoolObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class FlyText final : public QvGame::PoolObject {
 public:
  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kJumpSeconds = 0.8f;

  platform::Ref<platform::Text> text;
  platform::Ref<platform::Image> image;

  void Init() override;
  // Rises one world unit while fading out over a second.
  void Show(const std::string& value, glm::vec3 worldPosition);
  // One hop of height 1 to the side by jumpShift while fading out.
  void Jump(const std::string& value, glm::vec3 worldPosition, float jumpShift);

  void Fields(platform::FieldVisitor& v) override;

 private:
  void Place(const std::string& value, glm::vec3 worldPosition);
  void SetAlpha(float alpha);
  void BackToPool();
};
