#pragma once
// Opens the notice that no advert is ready.
#include "core/BaseContext.h"

namespace QvGame {

class NoAdsTipsViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/NoAdsTipsView";

  NoAdsTipsViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame
