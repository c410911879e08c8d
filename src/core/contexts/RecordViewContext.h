#pragma once
// Opens the cash-out record.
#include "core/BaseContext.h"

namespace QvGame {

class RecordViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/RecordView";

  RecordViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame
