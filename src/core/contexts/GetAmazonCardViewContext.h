#pragma once
// Opens the gift-card reward.
#include "core/BaseContext.h"

namespace QvGame {

class GetAmazonCardViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/GetAmazonCardView";

  GetAmazonCardViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame
