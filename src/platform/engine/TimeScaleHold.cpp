/*
 * Counts holders across all instances and stamps each hold with the current run, so raising the
 * run voids old holds without visiting them.
 */
#include "platform/engine/TimeScaleHold.h"

#include "platform/engine/Time.h"

namespace platform {

void TimeScaleHold::Hold() {
  if (!held()) {
    run_ = run;
    ++holders;
  }
  Time::timeScale = 0;
}

void TimeScaleHold::Release() {
  if (!held()) return;
  run_ = 0;
  if (--holders == 0) Time::timeScale = 1;
}

void TimeScaleHold::ResetAll() {
  holders = 0;
  ++run;
  Time::timeScale = 1;
}

}  // namespace platform
