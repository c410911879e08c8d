/*
 * Converts between lists and comma-separated text. On the way in, LoadStringArray strips the
 * decoration and splits at the commas, ParseAll sends each piece through ParseNumber, and the
 * vector loaders take the leading elements of a float list. On the way out, Join writes neither
 * brackets nor quotes.
 */
#include "data/TableUtil.h"

#include <charconv>
#include <stdexcept>

#include "data/StringUtil.h"
#include "platform/engine/Log.h"

namespace QvGame {
namespace {

template <class T>
T ParseNumber(std::string_view piece) {
  std::string_view s = StringUtil::Trim(piece);
  if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
  T value{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole piece must be used up: read as an integer, "1.5" stops at the point and throws,
  // while as a float it passes.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    throw std::invalid_argument("\"" + std::string(piece) + "\" is not a number of the expected kind");
  return value;
}

template <class T>
std::vector<T> ParseAll(std::string_view data) {
  std::vector<T> out;
  for (const std::string& piece : TableUtil::LoadStringArray(data)) out.push_back(ParseNumber<T>(piece));
  return out;
}

template <class T>
std::string Join(const std::vector<T>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    if constexpr (std::is_same_v<T, std::string>) {
      out += list[i];
    } else {
      char buffer[32];
      // to_chars writes the shortest text that reads back as the same number, so 0.1f gives "0.1".
      // It adds no terminating zero, so the append has to stop at end.
      auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, list[i]);
      out.append(buffer, end);
    }
  }
  return out;
}

}  // namespace

std::string TableUtil::ToString(const std::vector<int>& list) { return Join(list); }
std::string TableUtil::ToString(const std::vector<float>& list) { return Join(list); }
std::string TableUtil::ToString(const std::vector<std::string>& list) { return Join(list); }

std::vector<std::string> TableUtil::LoadStringArray(std::string_view data) {
  std::string cleaned;
  for (char c : data)
    if (c != '[' && c != ']' && c != '"') cleaned += c;
  // The pieces are views into cleaned, so they are copied into strings before it goes out of
  // scope.
  std::vector<std::string_view> pieces = StringUtil::Split(cleaned, ',');
  return {pieces.begin(), pieces.end()};
}

std::vector<int> TableUtil::LoadIntArray(std::string_view data) {
  // One bad piece costs the whole list: "1,x,3" gives { 0 }, not { 1, 0, 3 }.
  try {
    return ParseAll<int>(data);
  } catch (const std::exception& e) {
    platform::Log::Error("-----{}", e.what());
    return {0};
  }
}

std::vector<int64_t> TableUtil::LoadInt64Array(std::string_view data) { return ParseAll<int64_t>(data); }

std::vector<float> TableUtil::LoadFloatArray(std::string_view data) { return ParseAll<float>(data); }

glm::vec2 TableUtil::LoadVector2(std::string_view data) {
  auto v = LoadFloatArray(data);
  // Numbers beyond the second are ignored, so "1,2,3" gives (1, 2).
  if (v.size() < 2) throw std::invalid_argument("\"" + std::string(data) + "\" has fewer than 2 numbers");
  return {v[0], v[1]};
}

glm::vec3 TableUtil::LoadVector3(std::string_view data) {
  auto v = LoadFloatArray(data);
  if (v.size() < 3) throw std::invalid_argument("\"" + std::string(data) + "\" has fewer than 3 numbers");
  return {v[0], v[1], v[2]};
}

}  // namespace QvGame
