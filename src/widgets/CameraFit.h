#pragma once
// Keeps a world rectangle whole on any screen shape: on the main camera, it widens the view until
// fitSize (world units, centred on the camera) fits, and scales the background to the view's
// height. On the 9:16 design screen the view is exactly fitSize.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class CameraFit final : public platform::Behaviour {
 public:
  glm::vec2 fitSize{10.8f, 19.2f};
  platform::Ref<platform::Transform> background;
  glm::vec2 backgroundSize{10.8f, 19.2f};  // world size of the background at scale 1

  // Half the view height that shows fitSize whole at this aspect (width / height).
  static float OrthographicSizeFor(glm::vec2 fitSize, float aspect);

  void Awake() override;
  void Fields(platform::FieldVisitor& v) override;
};
