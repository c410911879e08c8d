// The row and cell syntax of the table sections, the JSON of array cells and the list parsers.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "data/DictionaryExtension.h"
#include "data/JsonUtil.h"
#include "data/StringUtil.h"
#include "data/TableError.h"
#include "data/TableReader.h"
#include "data/TableUtil.h"
#include "data/WheelData.h"
#include "support/EngineFixture.h"

using QvGame::TableUtil;

TEST(TableCellTest, IntegerCells) {
  struct Case {
    const char* cell;
    std::optional<int> value;
  } cases[] = {{"42", 42},   {" 42 ", 42},    {"-7", -7},        {"+7", 7},         {"2147483647", 2147483647},
               {"", {}},     {"1.0", {}},     {"12a", {}},       {"2147483648", {}}, {"- 1", {}},
               {"0x10", {}}, {"1e3", {}}};
  // An empty optional means the cell is refused. 2147483648 is one past the largest int and must
  // be refused, not wrapped to a negative number; "- 1" fails because a sign has to touch its
  // digits.
  for (auto& c : cases) EXPECT_EQ(TableRow::ParseInt(c.cell), c.value) << '"' << c.cell << '"';
}

TEST(TableCellTest, DecimalCells) {
  struct Case {
    const char* cell;
    std::optional<float> value;
  } cases[] = {{"0.5", 0.5f}, {"-1.25", -1.25f}, {"3", 3.0f}, {"1e-2", 0.01f}, {" 2.5 ", 2.5f},
               {"1,5", {}},   {"", {}},          {"abc", {}}, {"inf", {}},     {"1e999", {}}};
  // Exact comparison works because the parser and the compiler both give the nearest float. "inf"
  // is refused although it reads as a number in C, and 1e999 because it is beyond the float range.
  for (auto& c : cases) EXPECT_EQ(TableRow::ParseFloat(c.cell), c.value) << '"' << c.cell << '"';
}

TEST(TableCellTest, IntegerArrayCells) {
  using V = std::vector<int>;
  EXPECT_EQ(TableRow::ParseIntArray("[1,2,3]"), V({1, 2, 3}));
  EXPECT_EQ(TableRow::ParseIntArray("[1, 2, 3]"), V({1, 2, 3}));
  EXPECT_EQ(TableRow::ParseIntArray("[]"), V());
  // A null cell counts as an empty list, while the empty text below is an error.
  EXPECT_EQ(TableRow::ParseIntArray("null"), V());
  // 4294967296 is 2 to the power 32 and would wrap to 0 in a 32-bit int. The last text is valid
  // JSON only behind a key inside an object, so it catches a parser that wraps the cell in one.
  for (const char* bad : {"", "1,2", "[1,2", "[1.5]", "[\"1\"]", "[4294967296]", "{}", "[1],\"x\":[2]"})
    EXPECT_FALSE(TableRow::ParseIntArray(bad)) << bad;
}

TEST(TableCellTest, JsonUtilArrays) {
  EXPECT_EQ(JsonUtil::ToJson(std::vector<int>{1, 2, 3}), "[1,2,3]");
  EXPECT_EQ(JsonUtil::ToJson(nullptr), "null");
  EXPECT_EQ(JsonUtil::FromJson<std::vector<int>>("[1,2,3]"), (std::vector<int>{1, 2, 3}));
  EXPECT_THROW(JsonUtil::FromJson<std::vector<int>>("[1,"), std::exception);
}

TEST(TableCellTest, SectionRowsSkipBlankLinesAndKeepOrder) {
  // The blank lines hold spaces and a tab, so a row has to be trimmed before it is tested for
  // being empty. The first row ends in a carriage return and a newline, the second in a newline
  // alone.
  std::string section = "\n  \n0\tA\t2\t0.1\t5\t0\tfirst\r\n\t \n1\tB\t1\t0.2\t3\t0.5\tsecond\n\n";
  std::vector<CellProblem> problems;
  auto rows = TableReader<WheelData>::Parse(section, problems);
  ASSERT_TRUE(problems.empty());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].id, "0");
  EXPECT_EQ(rows[0].detail, "first");  // the carriage return went with the trimming
  EXPECT_EQ(rows[1].id, "1");
  EXPECT_FLOAT_EQ(rows[1].DollarGap(), 0.5f);

  // A section with nothing but blank lines is an empty table, not a malformed one.
  EXPECT_TRUE(TableReader<WheelData>::Parse(" \n\n \r\n", problems).empty());
  EXPECT_TRUE(problems.empty());
}

TEST(TableCellTest, MalformedCellsAreAllReportedWithTheirPlace) {
  // Row 2 has two bad cells; row 3 lost its empty last cell to the trimming.
  std::string section = "0\tA\t2\t0.1\t5\t0\tok\n1\tB\tx\t0.2\t1.5\t0\tbad\n2\tC\t1\t0.2\t3\t0\t\n";
  std::vector<CellProblem> problems;
  TableReader<WheelData>::Parse(section, problems);
  // Parsing goes on after a bad cell, so one pass reports two problems in row 2 and one in row 3,
  // from top to bottom and left to right.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].row, 2);
  // The column field counts from 0 while rows and the described text count from 1, so index 2 is
  // printed as column 3.
  EXPECT_EQ(problems[0].column, 2);
  EXPECT_EQ(problems[0].Describe(), "column 3 (type): expected integer, found \"x\"");
  EXPECT_EQ(problems[1].Describe(), "column 5 (chance): expected integer, found \"1.5\"");
  EXPECT_EQ(problems[2].row, 3);
  EXPECT_EQ(problems[2].column, 6);
  EXPECT_EQ(problems[2].columnName, "detail");
}

TEST(TableCellTest, DuplicateIdsAreMalformed) {
  std::vector<CellProblem> problems;
  TableReader<WheelData>::Parse("7\tA\t2\t0\t1\t0\tx\n7\tB\t2\t0\t1\t0\ty\n", problems);
  ASSERT_EQ(problems.size(), 1u);
  // The later row carries the problem, and its text points back to the row that had the id first.
  EXPECT_EQ(problems[0].row, 2);
  EXPECT_NE(problems[0].Describe().find("row 1 has it already"), std::string::npos);
}

TEST(TableCellTest, TableErrorNamesTheSection) {
  std::vector<WheelData> list;
  std::map<std::string, WheelData*> dictionary;
  // Parse() collects problems, but GenerateData() throws them. The exception is caught by hand
  // because its whole message is compared.
  try {
    TableReader<WheelData>::GenerateData("0\tA\t2\t0\tmany\t0\tx", list, dictionary);
    FAIL() << "a malformed section was read";
  } catch (const TableError& e) {
    EXPECT_STREQ(e.what(),
                 "table package section 15 (WheelData), row 1, column 5 (chance): expected integer, found \"many\"");
  }
}

// Rows are numbered by the pieces a section splits into, so empty pieces must never be dropped.
TEST(TableCellTest, SplitKeepsEveryPieceAndTrimCutsOnlyTheEnds) {
  using Pieces = std::vector<std::string_view>;
  // A text with n separators gives n + 1 pieces: "a,,b," has three commas and so four pieces, two
  // of them empty. The separator may be longer than one character, and an empty one leaves the
  // text whole.
  const std::vector<std::tuple<std::string_view, std::string_view, Pieces>> cases = {
      {"", ",", {""}},
      {"a", ",", {"a"}},
      {"a,,b,", ",", {"a", "", "b", ""}},
      {"1\t`\t2\t`\t", "\t`\t", {"1", "2", ""}},
      {"a\tb", "", {"a\tb"}},
  };
  for (const auto& [text, separator, pieces] : cases)
    EXPECT_EQ(StringUtil::Split(text, separator), pieces) << "\"" << text << "\" split at \"" << separator << "\"";
  EXPECT_EQ(StringUtil::Trim(" \t\r\n\v\fa b\f\v\n\r\t "), "a b");
  EXPECT_EQ(StringUtil::Trim(" \t "), "");
}

TEST(TableCellTest, TableUtilLists) {
  EXPECT_EQ(TableUtil::ToString(std::vector<int>{1, 2, 3}), "1,2,3");
  EXPECT_EQ(TableUtil::ToString(std::vector<float>{0.5f, 2.0f}), "0.5,2");
  EXPECT_EQ(TableUtil::ToString(std::vector<std::string>{}), "");
  // Numbers in quotes are accepted here, whereas TableRow::ParseIntArray refuses ["1"].
  EXPECT_EQ(TableUtil::LoadIntArray("[\"1\",\"2\",\"3\"]"), (std::vector<int>{1, 2, 3}));
  // 5000000000 does not fit 32 bits, so it shows that the values stay 64-bit throughout.
  EXPECT_EQ(TableUtil::LoadInt64Array("[5000000000,1]"), (std::vector<int64_t>{5000000000, 1}));
  // The brackets are removed but the pieces are not trimmed, so the second string keeps its
  // leading space.
  EXPECT_EQ(TableUtil::LoadStringArray("[a, b]"), (std::vector<std::string>{"a", " b"}));
  EXPECT_THROW(TableUtil::LoadFloatArray("1,x"), std::invalid_argument);
  // Vectors are read with or without brackets.
  EXPECT_EQ(TableUtil::LoadVector2("[1.5,2]"), glm::vec2(1.5f, 2.0f));
  EXPECT_EQ(TableUtil::LoadVector3("1,2,3"), glm::vec3(1, 2, 3));
}

TEST(TableCellTest, LoadIntArrayRecoversWithZero) {
  testing_support::LogCapture log;
  for (const char* bad : {"", "a", "[1,b]"}) {
    // Cleared for each input, so the count of one line below belongs to this call alone.
    log.Clear();
    // One bad element gives up the whole list: "[1,b]" yields a single 0, not 1 followed by 0.
    EXPECT_EQ(TableUtil::LoadIntArray(bad), std::vector<int>{0}) << bad;
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("-----", 0), 0u);
  }
}

TEST(TableCellTest, DictionaryExtension) {
  std::map<std::string, int> dict{{"a", 1}};
  // TryAdd returns the dictionary it was given, not a copy, and leaves the value of an existing
  // key alone. AddOrReplace below overwrites it.
  EXPECT_EQ(&QvGame::DictionaryExtension::TryAdd(dict, "a", 2), &dict);
  EXPECT_EQ(dict["a"], 1);
  QvGame::DictionaryExtension::TryAdd(dict, "b", 2);
  QvGame::DictionaryExtension::AddOrReplace(dict, "a", 3);
  EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
}
