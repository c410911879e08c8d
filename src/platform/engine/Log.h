#pragma once
// Engine log: debug, info, warning and error lines through spdlog. Texts are passed through verbatim.
#include <spdlog/spdlog.h>
#include <string>
#include <string_view>

namespace platform::Log {

// Installs the process logger once; the level follows SPDLOG_LEVEL.
void Init();

template <class... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) { spdlog::debug(fmt, std::forward<Args>(args)...); }
template <class... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) { spdlog::info(fmt, std::forward<Args>(args)...); }
template <class... Args>
void Warning(spdlog::format_string_t<Args...> fmt, Args&&... args) { spdlog::warn(fmt, std::forward<Args>(args)...); }
template <class... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) { spdlog::error(fmt, std::forward<Args>(args)...); }

// A start-up milestone at debug level: its time since the program's code began and the monotonic
// clock's reading, so that a caller that noted the same clock when it started the process can count
// from process start (scripts/startup-times.py).
void Milestone(std::string_view what);

// A short, printable excerpt of a text (a server's answer, say) for a log line.
std::string Excerpt(std::string_view text);

inline void Info(std::string_view text) { spdlog::info("{}", text); }
inline void Warning(std::string_view text) { spdlog::warn("{}", text); }
inline void Error(std::string_view text) { spdlog::error("{}", text); }

}  // namespace platform::Log
