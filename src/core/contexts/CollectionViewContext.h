#pragma once
// Opens the fruit collection.
#include "core/BaseContext.h"

namespace QvGame {

class CollectionViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/CollectionView";

  CollectionViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame
