// The bounded reader of outside JSON: the size and depth limits are checked before parsing, its
// messages stay short whatever the text, and values are described for log lines by their size.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/JsonText.h"

using namespace platform;

namespace {
// Opens all levels and then closes them: Nested(2) is [[]]. With the object opener the innermost
// value is missing, as in {"a":{"a":}}, so that text is not valid JSON and gets the depth message
// only if depth is checked first.
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}
}  // namespace

TEST(JsonTextTest, TextsBeyondTheLimitsAreRefusedWithAShortMessage) {
  struct Case {
    const char* name;
    std::string text;
    JsonText::Limits limits;
    const char* why;  // empty when the text is taken
  };
  // The sizes include the two brackets: 998 spaces make 1000 bytes, just allowed, and 999 make
  // 1001. The bad token is a megabyte of text whose quote is never closed.
  const Case cases[] = {
      {"arrays at the depth limit", Nested(JsonText::kMaxDepth), {}, ""},
      {"arrays one deeper", Nested(JsonText::kMaxDepth + 1), {}, "nested deeper than 128 levels"},
      {"100,000 arrays", Nested(100000), {}, "nested deeper than 128 levels"},
      {"100,000 objects", Nested(100000, R"({"a":)", "}"), {}, "nested deeper than 128 levels"},
      {"brackets in a text do not nest", "[\"" + std::string(100000, '[') + "\"]", {}, ""},
      {"at the size limit", "[" + std::string(998, ' ') + "]", {.maxBytes = 1000}, ""},
      {"past the size limit", "[" + std::string(999, ' ') + "]", {.maxBytes = 1000}, "1001 bytes, more than the 1000"},
      {"a long bad token", "[\"" + std::string(1 << 20, 'x'), {}, "syntax error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto parsed = JsonText::Parse(c.text, error, c.limits);
    EXPECT_EQ(parsed.has_value(), *c.why == 0) << error;
    // An empty text is found at position 0, so this check holds by itself for the accepted cases.
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    // A message that quoted the whole bad token would fail here.
    EXPECT_LT(error.size(), 300u);
  }
}

TEST(JsonTextTest, ParseObjectTakesOnlyAnObject) {
  std::string problem;
  EXPECT_TRUE(JsonText::ParseObject(R"({"a": 1})", problem));
  // Valid JSON of another kind and text that does not parse get different messages; an empty text
  // counts as the latter.
  for (auto [text, why] : {std::pair{"[1]", "a JSON array, not an object"}, std::pair{"<html>", "not JSON ("},
                           std::pair{"", "not JSON ("}}) {
    EXPECT_FALSE(JsonText::ParseObject(text, problem)) << text;
    EXPECT_NE(problem.find(why), std::string::npos) << problem;
  }
}

TEST(JsonTextTest, ValuesAreDescribedByTheirSizeWhenLong) {
  struct Case {
    nlohmann::json value;
    const char* described;
  };
  // An array of two small numbers is printed whole, while an array holding one text of 100
  // characters gives only its count. The object is reported by its count although it is short. 50
  // << 20 is the 52428800 in the expected text.
  const Case cases[] = {
      {7, "7"},
      {"FREE", "\"FREE\""},
      {std::string(50 << 20, 'x'), "a text of 52428800 characters"},
      {nlohmann::json::array({1, 2}), "[1,2]"},
      {nlohmann::json::array({std::string(100, 'x')}), "an array of 1 elements"},
      {nlohmann::json(std::vector<int>(100000, 0)), "an array of 100000 elements"},
      {nlohmann::json{{"a", nlohmann::json{{"b", 1}}}}, "an object of 1 members"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonText::Describe(c.value), c.described);
}
