#pragma once
// The row of boxes at the bottom of the board, the spin arrow over them while the wheel turns,
// and the prize that flies into the first box.
#include <vector>

#include "board/BoxItem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

class BoxController final : public platform::Behaviour {
 public:
  // Stored by nothing in the game: the four start boxes light at every start of the scene.
  static constexpr const char* kFirstBoxKey = "firstBox";
  static constexpr const char* kArrowAnimation = "idle3";
  static constexpr float kPrizeFlyTime = 2.0f;
  static constexpr float kPrizeCollectTime = 0.5f;
  // A collected fruit flies up to just below the top bar (world units under the view's top).
  static constexpr float kCollectBelowTop = 2.0f;
  static constexpr int kMaxCards = 99;

  static BoxController* Instance() { return instance.get(); }

  platform::Ref<platform::SkeletonAnimation> arrow;
  std::vector<platform::Ref<BoxItem>> boxItems;
  platform::Ref<platform::Transform> boxPrize;

  void Init();
  bool IsCanSpin() const;
  void LetAllboxSpineStop();
  void LetAllboxIsfallBecameFalse();
  void ArrowParticalOpen();
  void ArrowParticalClose();
  void LetAnBoxLight();
  void BoxPrizeFly();

  void Start() override;
  void OnDestroy() override;
  void Fields(platform::FieldVisitor& v) override;

 private:
  void ShowPrizePicture(const char* name, bool visible);
  void CollectPrize(bool fruit);
  // Where a collected prize flies: a gift card to the gift-card counter when it shows, a fruit
  // (or a card while that counter is hidden) up under the top bar, not into the board.
  glm::vec3 CollectTarget(bool fruit) const;

  static inline platform::Ref<BoxController> instance;
};
