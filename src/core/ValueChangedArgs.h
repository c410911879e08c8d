#pragma once
// Payload of a value change: the value before and after the assignment.
#include "core/QvEventHandler.h"

namespace QvGame {

template <class T>
class ValueChangedArgs : public EventArgs {
 public:
  ValueChangedArgs() = default;
  ValueChangedArgs(T start, T end) : startValue(start), endValue(end) {}

  T startValue{};
  T endValue{};
};

}  // namespace QvGame
