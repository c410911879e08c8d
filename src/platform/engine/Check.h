#pragma once
// Checks for programmer errors: a broken check logs what went wrong and where, then aborts, in
// every build type. These are the cases that would otherwise go on with freed memory or loop
// forever (a frame re-entered, a parent cycle); bad data never reaches them, it is logged and
// answered with a fallback where it is read.
#include <cstdlib>
#include <string_view>

#include "platform/engine/Log.h"

namespace platform {

[[noreturn]] inline void CheckFailed(std::string_view what, const char* file, int line) {
  spdlog::critical("programmer error at {}:{}: {}", file, line, what);
  spdlog::default_logger()->flush();
  std::abort();
}

// The builtins give the caller's place (std::source_location is not in every compiler we build with).
inline void Check(bool condition, std::string_view what, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
  if (!condition) [[unlikely]]
    CheckFailed(what, file, line);
}

}  // namespace platform
