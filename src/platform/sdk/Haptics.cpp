/*
 * Keeps one owned haptics backend for the whole process and implements the desktop one, which logs
 * and records requests.
 */
#include "platform/sdk/Haptics.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Time.h"

namespace platform {

namespace {
std::unique_ptr<Haptics>& Current() {
  static std::unique_ptr<Haptics> backend = std::make_unique<DesktopHaptics>();
  return backend;
}
}  // namespace

const char* ToString(HapticFeedback feedback) {
  switch (feedback) {
    case HapticFeedback::LightImpact: return "light impact";
    case HapticFeedback::MediumImpact: return "medium impact";
    case HapticFeedback::HeavyImpact: return "heavy impact";
    case HapticFeedback::Selection: return "selection";
    case HapticFeedback::Vibration: return "vibration";
  }
  return "unknown";
}

Haptics& Haptics::Instance() { return *Current(); }

// Null is ignored, so Instance can dereference without a check. The old backend is destroyed here,
// which ends references taken from Instance earlier.
void Haptics::Use(std::unique_ptr<Haptics> backend) {
  if (backend) Current() = std::move(backend);
}

void DesktopHaptics::Perform(HapticFeedback feedback) {
  spdlog::debug("haptics: {}", ToString(feedback));
  history_.push_back(Record{feedback, Time::frameCount, Time::unscaledTime});
  // Bounds the memory: the 4097th record pushes out the oldest.
  if (history_.size() > 4096) history_.pop_front();
}

}  // namespace platform
