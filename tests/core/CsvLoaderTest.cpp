/*
 * Covers the CSV loader from splitting text into rows, through lookups and their errors, to
 * reading a GBK file from disk. A record whose quoted field is still open at the end of a line
 * continues on the next, which is what IsOpenRecord() decides. Lookups report an absent value by
 * -1 or an empty list, but throw KwCSVError for an index out of range or a table that was not
 * read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/KwCSVLoader.h"
#include "support/EngineFixture.h"

using QvGame::KwCSVError;
using QvGame::KwCSVLoader;
using Rows = std::vector<KwCSVLoader::Row>;

namespace {

TEST(CsvLoaderTest, RecordsAndFields) {
  struct Case {
    const char* name;
    const char* text;
    Rows rows;
  };
  // A line break inside quotes comes out as \r\n even when the text had a bare \n. An empty line
  // yields an empty row, whereas a comment line yields none.
  const Case cases[] = {
      {"quoted comma", "a,\"b,c\",d", {{"a", "b,c", "d"}}},
      {"doubled quote", "\"x\"\"y\"", {{"x\"y"}}},
      {"doubled quote beside commas", "k,\"say \"\"hi\"\", then\",z", {{"k", "say \"hi\", then", "z"}}},
      {"final comma adds no field", "a,b,", {{"a", "b"}}},
      {"empty fields kept", ",a,,b", {{"", "a", "", "b"}}},
      {"line break in a quoted field", "k,\"one\ntwo\",z\nnext", {{"k", "one\r\ntwo", "z"}, {"next"}}},
      {"line break in a lone quoted field", "\"one\r\ntwo\"\nb", {{"one\r\ntwo"}, {"b"}}},
      {"quotes inside an unquoted field", "a\"b,c", {{"a\"b", "c"}}},
      {"comments and empty lines", "#KEY,EN\nk,v\n\nk2,v2\n", {{"k", "v"}, {}, {"k2", "v2"}}},
      {"hash inside a continued record", "k,\"a\n#b\"", {{"k", "a\r\n#b"}}},
      {"unclosed quote runs to the end", "k,\"a\nb", {{"k", "a\r\nb"}}},
      {"text after a closing quote is kept", "\"a\"b,c", {{"ab", "c"}}},
  };
  for (const Case& c : cases) {
    KwCSVLoader csv;
    csv.ReadMultiLine(c.text);
    ASSERT_TRUE(csv.table()) << c.name;
    EXPECT_EQ(*csv.table(), c.rows) << c.name;
  }
}

TEST(CsvLoaderTest, OpenRecordTest) {
  // A quote opens a field just at its start, and a doubled quote does not close it. So "a""b is
  // still open, while in "a"b"c the field closed after a and the last quote is plain text.
  const std::pair<const char*, bool> cases[] = {
      {"a,\"b", true},  {"a,\"b\"", false}, {"\"a\",\"b", true}, {"a,b", false},      {"\"abc", true},
      {"\"", true},     {"\"ab\"", false},  {"\"a\"\"b", true},  {"\"a\"b\"c", false}, {"plain", false},
  };
  for (auto& [text, open] : cases) EXPECT_EQ(KwCSVLoader::IsOpenRecord(text), open) << text;
}

TEST(CsvLoaderTest, Queries) {
  KwCSVLoader csv;
  csv.ReadMultiLine("KEY,EN,CN\n1000,Leave,退出\n1001,OK,确定\n1000,again");
  EXPECT_EQ(csv.GetRow(), 4);
  EXPECT_EQ(csv.GetCol(), 3);
  // The header has no leading #, so it is row 0 and the first 1000 stands in row 1.
  EXPECT_EQ(csv.GetFirstIndexAtCol("1000", 0), 1);
  EXPECT_EQ(csv.GetIndexsAtCol("1000", 0), (std::vector<int>{1, 3}));
  EXPECT_EQ(csv.GetFirstIndexAtCol("none", 0), -1);
  EXPECT_EQ(csv.GetIndexsAtCol("确定", 2), (std::vector<int>{2}));  // the short last row is skipped
  EXPECT_EQ(csv.GetFirstIndexAtRow("CN", 0), 2);
  EXPECT_EQ(csv.GetIndexsAtRow("none", 1), std::vector<int>{});
  // The column comes first: column 1 of row 2.
  EXPECT_EQ(csv.GetValueAt(1, 2), "OK");

  // Both returns must be std::string for the lambda's type to be deduced. An exception of another
  // type escapes and fails the test.
  auto message = [](auto&& query) {
    try {
      query();
    } catch (const KwCSVError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { csv.GetFirstIndexAtCol("x", 3); }), "参数错误：col大于最大行");
  EXPECT_EQ(message([&] { csv.GetIndexsAtRow("x", 4); }), "参数错误：cow大于最大列");
  EXPECT_EQ(message([&] { csv.GetValueAt(0, 9); }), "参数错误：row大于最大列");
  // Row 3 exists but has two fields, so the column is checked against that row's own length.
  EXPECT_EQ(message([&] { csv.GetValueAt(2, 3); }), "参数错误：col大于最大行");

  KwCSVLoader unread;
  EXPECT_EQ(message([&] { unread.GetRow(); }), "table尚未初始化,请检查是否成功读取");
  EXPECT_EQ(message([&] { unread.GetValueAt(0, 0); }), "table尚未初始化,请检查是否成功读取");
  KwCSVLoader empty;
  // Reading text without records still creates a table, so the row count is 0 instead of an error.
  empty.ReadMultiLine("#only a comment\n");
  EXPECT_EQ(empty.GetRow(), 0);
  EXPECT_EQ(message([&] { empty.GetCol(); }), "table内容为空");
}

TEST(CsvLoaderTest, ReadsGbkFiles) {
  auto dir = testing_support::MakeTempFolder("pegdrop-csv");
  // "KEY,CN\n1000,退出" in GBK, then a record with a byte that is no GBK text.
  std::ofstream(dir / "sheet.csv", std::ios::binary) << "KEY,CN\r\n1000,\xCD\xCB\xB3\xF6\r\n1001,\xFFx\r\n";
  testing_support::LogCapture log;
  KwCSVLoader csv;
  ASSERT_TRUE(csv.ReadFile(dir / "sheet.csv"));
  EXPECT_EQ(csv.GetValueAt(1, 1), "退出");
  EXPECT_EQ(csv.GetValueAt(1, 2), "\xEF\xBF\xBDx");
  // The offset is zero-based over the raw file: 8 bytes of header, 11 for the next record and 5
  // for "1001," put the bad byte at 24.
  EXPECT_TRUE(log.Contains("sheet.csv: byte 24 is not GBK text"));
  EXPECT_FALSE(csv.ReadFile(dir / "missing.csv"));
  std::filesystem::remove_all(dir);
}

}  // namespace
