#pragma once
// The text form of the storage snapshot: a JSON-like array of texts in single quotes. Inside a
// text, backslashes and single quotes are escaped with a backslash, so any list JSON (whose texts
// may hold either) comes back exactly as it went in.
#include <string>
#include <vector>

namespace StorageSnapshot {

std::string Join(const std::vector<std::string>& parts);
// Reads an array of texts in single or double quotes; throws std::invalid_argument on anything
// else or when it has fewer than minimumParts texts.
std::vector<std::string> Parts(const std::string& text, size_t minimumParts = 5);

}  // namespace StorageSnapshot
