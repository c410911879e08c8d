/*
 * Carries no data beyond the view path and a key of its own.
 */
#pragma once
// Opens the settings.
#include "core/BaseContext.h"

namespace QvGame {

class SettingViewContext : public BaseContext {
 public:
  static constexpr const char* kPath = "View/SettingView";

  SettingViewContext() : BaseContext(UIType(kPath, true)) {}
};

}  // namespace QvGame
