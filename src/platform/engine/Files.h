#pragma once
// File access for the data folder: whole-file reads and atomic replacement.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::Files {

// Reads a whole file; empty when it does not exist or cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& path);

// Replaces path with text: writes a temporary file beside it, flushes it to disk, renames it over
// the old one and syncs the folder. On failure the old file stays, the error is logged and false
// is returned. A file that did not exist yet is created the same way but without the syncs.
bool WriteAtomic(const std::filesystem::path& path, std::string_view text);

// Appends one line (a newline is added) and flushes; used for append-only logs such as analytics.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace platform::Files
