#include "Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace platform::Log {

void Init() {
  static bool done = false;
  if (done) return;
  done = true;
  // Logs go to standard error so that standard output stays free for state dumps.
  auto logger = spdlog::stderr_color_mt("pegdrop");
  spdlog::set_default_logger(logger);
  spdlog::set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
  spdlog::cfg::load_env_levels();
}

}  // namespace platform::Log
