#pragma once
// Touch feedback: impacts of three strengths, the selection tick and the device's plain vibration.
// The desktop has no vibration motor: its backend logs each request at debug level and keeps a
// record of them (kind, frame, time), which tests read.
#include <cstdint>
#include <deque>
#include <memory>

namespace platform {

enum class HapticFeedback { LightImpact, MediumImpact, HeavyImpact, Selection, Vibration };

const char* ToString(HapticFeedback feedback);

class Haptics {
 public:
  virtual ~Haptics() = default;

  static Haptics& Instance();
  // Replaces the backend (the desktop one is in use until then).
  static void Use(std::unique_ptr<Haptics> backend);

  static void LightImpact() { Instance().Perform(HapticFeedback::LightImpact); }
  static void MediumImpact() { Instance().Perform(HapticFeedback::MediumImpact); }
  static void HeavyImpact() { Instance().Perform(HapticFeedback::HeavyImpact); }
  static void Selection() { Instance().Perform(HapticFeedback::Selection); }
  static void Vibrate() { Instance().Perform(HapticFeedback::Vibration); }

  virtual void Perform(HapticFeedback feedback) = 0;
};

class DesktopHaptics final : public Haptics {
 public:
  struct Record {
    HapticFeedback feedback;
    int64_t frame;
    double time;  // real seconds since start
  };

  void Perform(HapticFeedback feedback) override;
  // The latest requests, oldest first (a long run keeps the last few thousand).
  const std::deque<Record>& history() const { return history_; }
  void Clear() { history_.clear(); }

 private:
  std::deque<Record> history_;
};

}  // namespace platform
