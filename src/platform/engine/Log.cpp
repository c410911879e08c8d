#include "platform/engine/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <chrono>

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

namespace {
double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// Before main: the loading of the program and its libraries is all that it leaves out.
const double codeBegan = Seconds();
}  // namespace

void Milestone(std::string_view what) {
  double now = Seconds();
  Debug("start-up: {} {:.1f} ms after the program's code began (monotonic clock {:.6f} s)", what,
        (now - codeBegan) * 1000, now);
}

std::string Excerpt(std::string_view text) {
  constexpr size_t kMax = 80;
  std::string out(text.substr(0, kMax));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return text.size() > kMax ? out + "..." : out;
}

}  // namespace platform::Log
