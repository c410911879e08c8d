/*
 * Sends haptic requests through the static Haptics calls and reads them back, in order and with
 * their frame numbers, from the desktop backend installed at the start.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/sdk/Haptics.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class HapticsTest : public testing_support::EngineFixture {};

TEST_F(HapticsTest, TheDesktopBackendRecordsEveryRequestWithItsFrame) {
  Haptics::Use(std::make_unique<DesktopHaptics>());
  // The cast to a reference throws if another backend is installed, so the test cannot read a
  // wrong history.
  auto& desktop = dynamic_cast<DesktopHaptics&>(Haptics::Instance());
  Step(3);
  Haptics::Selection();
  Haptics::LightImpact();
  Step();
  Haptics::MediumImpact();
  Haptics::HeavyImpact();
  Haptics::Vibrate();
  ASSERT_EQ(desktop.history().size(), 5u);
  EXPECT_EQ(desktop.history()[0].feedback, HapticFeedback::Selection);
  EXPECT_EQ(desktop.history()[1].feedback, HapticFeedback::LightImpact);
  EXPECT_EQ(desktop.history()[0].frame, 3);
  EXPECT_EQ(desktop.history()[2].frame, 4);
  EXPECT_EQ(desktop.history()[4].feedback, HapticFeedback::Vibration);
}

}  // namespace
