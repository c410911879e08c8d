#pragma once
// Checks for programmer errors: a broken check logs what went wrong and where, then aborts, in
// every build type. These are the cases that would otherwise go on with freed memory or loop
// forever (a frame re-entered, a parent cycle); bad data never reaches them, it is logged and
// answered with a fallback where it is read.
#include <cstdlib>
#include <source_location>
#include <string_view>

#include "platform/engine/Log.h"

namespace platform {

[[noreturn]] inline void CheckFailed(std::string_view what, std::source_location where) {
  spdlog::critical("programmer error at {}:{}: {}", where.file_name(), where.line(), what);
  spdlog::default_logger()->flush();
  std::abort();
}

inline void Check(bool condition, std::string_view what, std::source_location where = std::source_location::current()) {
  if (!condition) [[unlikely]]
    CheckFailed(what, where);
}

}  // namespace platform
