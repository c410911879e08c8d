#pragma once
// A pooled payout flight, coin or dollar: its parts are found once, when the pool makes it, so
// that each flight sets them up without searching its children again.
#include "core/PoolObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PayoutEffect final : public QvGame::PoolObject {
 public:
  // The icon that arrives at the counter and the sparks around it while it flies.
  struct Parts {
    platform::Ref<platform::GameObject> icon, sparks;
    platform::Ref<platform::Image> iconImage;
  };

  platform::Ref<platform::GameObject> text;  // child "Text"
  platform::Ref<platform::Text> label;
  Parts coin;    // children "coinIcon" and "coinPartical"
  Parts dollar;  // children "dollarIcon" and "dollarPartical"

  void Init() override;
  // Every flight flies in the game window's layer.
  bool StaysInPlaceWhenPooled() const override { return true; }
  const Parts& For(bool dollars) const { return dollars ? dollar : coin; }
};
