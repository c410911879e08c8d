/*
 * Turns CSV text into a table of string fields and answers lookups by row and column. ReadFile
 * decodes the bytes and passes the text to ReadMultiLine, which joins lines while IsOpenRecord
 * finds an unclosed quote, cuts each joined record with SplitRecord and replaces the table. Row
 * and column queries throw KwCSVError until a read has filled it. Rows may differ in length, so a
 * column valid for the first row can still be missing in another.
 */
#include "core/KwCSVLoader.h"

#include <iconv.h>

#include <cerrno>

#include "data/StringUtil.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace QvGame {
namespace {

constexpr const char* kNotRead = "table尚未初始化,请检查是否成功读取";
constexpr const char* kEmpty = "table内容为空";
constexpr const char* kBadCol = "参数错误：col大于最大行";
constexpr const char* kBadRowInRow = "参数错误：cow大于最大列";
constexpr const char* kBadRow = "参数错误：row大于最大列";

std::string RemoveAll(std::string text, std::string_view what) {
  // The search resumes at the erased spot, so a match formed by the two joined ends is removed as
  // well.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

}  // namespace

// With a comma present, doubled quotes and "," separators are dropped first, and the last quote
// left decides: it opens a field if it starts the text or follows a comma. So a,"b is open, while
// in a,"b" the last quote follows b and the record is complete. Without a comma, an odd number of
// quotes and a leading quote are needed.
bool KwCSVLoader::IsOpenRecord(std::string_view text) {
  if (text.find(',') != std::string_view::npos) {
    std::string reduced = RemoveAll(RemoveAll(std::string(text), "\"\""), "\",\"");
    size_t last = reduced.rfind('"');
    if (last == std::string::npos) return false;
    return last == 0 || reduced[last - 1] == ',';
  }
  size_t quotes = 0;
  for (char c : text) quotes += c == '"';
  if (quotes % 2 == 0 || text.empty() || text[0] != '"') return false;
  // The opening quote may be followed by doubled quotes only.
  return RemoveAll(std::string(text.substr(1)), "\"\"").find('"') == std::string::npos;
}

// Reads one field per turn of the loop. For example, a,"b,c",,d gives a / b,c / empty / d, and
// "x"y gives xy. An empty record gives a row with no fields, and a quote that is never closed
// takes the rest of the record.
KwCSVLoader::Row KwCSVLoader::SplitRecord(std::string_view record) {
  Row fields;
  if (record.empty()) return fields;
  size_t i = 0;
  while (true) {
    std::string field;
    if (record[i] == '"') {
      for (++i; i < record.size(); ++i) {
        if (record[i] != '"') {
          field += record[i];
        } else if (i + 1 < record.size() && record[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    }
    // Unquoted text, and text after a closing quote, is kept as it stands up to the separator.
    while (i < record.size() && record[i] != ',') field += record[i++];
    fields.push_back(std::move(field));
    if (i >= record.size()) break;
    ++i;
    if (i == record.size()) break;  // a comma that ends the record adds no empty field
  }
  return fields;
}

// Lines are views into text, so text must outlive the loop. The new rows are built aside and
// replace the old table at the end. Blank lines become rows without fields and count in row
// indexes; comment lines do not.
void KwCSVLoader::ReadMultiLine(std::string_view text) {
  std::vector<std::string_view> lines = StringUtil::Split(text, '\n');
  for (std::string_view& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A text that ends with a line break has no record after it.
  if (!lines.empty() && lines.back().empty() && (text.empty() || text.back() == '\n')) lines.pop_back();

  std::vector<Row> rows;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Tested just where a record starts: a continuation line inside a quoted field may begin with
    // "#" and is kept.
    if (!lines[i].empty() && lines[i][0] == '#') continue;
    // A line break inside a quoted field comes out as CR LF, whichever ending the source used,
    // because the CR was stripped above.
    std::string record(lines[i]);
    while (IsOpenRecord(record) && i + 1 < lines.size()) record += "\r\n" + std::string(lines[++i]);
    rows.push_back(SplitRecord(record));
  }
  table_ = std::move(rows);
}

// Converts through a fixed buffer, appending each full or partial chunk to the result. If no GBK
// converter is available, the bytes come back undecoded with offset 0 recorded.
std::string KwCSVLoader::DecodeGbk(std::string_view bytes, std::vector<size_t>& badOffsets) {
  iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    badOffsets.push_back(0);
    return std::string(bytes);
  }
  std::string out;
  char buffer[4096];
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Appended before the error check, because iconv may have converted good text ahead of the
    // sequence it stopped at.
    out.append(buffer, outPtr - buffer);
    if (rc != static_cast<size_t>(-1)) continue;
    // The buffer was full, not the input bad; the next turn starts with an empty buffer.
    if (errno == E2BIG) continue;
    // An invalid or cut-off sequence: mark it and go on after its first byte.
    badOffsets.push_back(bytes.size() - inLeft);
    out += "\xEF\xBF\xBD";
    ++in;
    --inLeft;
    // Puts the converter back into its initial state before it meets the remaining bytes.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

// Undecodable bytes do not make the read fail. When the file cannot be read, a table from an
// earlier read stays in place.
bool KwCSVLoader::ReadFile(const std::filesystem::path& fileName) {
  auto bytes = platform::Files::ReadText(fileName);
  if (!bytes) {
    platform::Log::Error("CSV file {} cannot be read", fileName.string());
    return false;
  }
  std::vector<size_t> bad;
  std::string text = DecodeGbk(*bytes, bad);
  for (size_t offset : bad) platform::Log::Error("CSV file {}: byte {} is not GBK text; read as U+FFFD", fileName.string(), offset);
  ReadMultiLine(text);
  return true;
}

const std::vector<KwCSVLoader::Row>& KwCSVLoader::Rows() const {
  if (!table_) throw KwCSVError(kNotRead);
  if (table_->empty()) throw KwCSVError(kEmpty);
  return *table_;
}

// Unlike the queries that go through Rows, this accepts a table without rows and returns 0.
int KwCSVLoader::GetRow() const {
  if (!table_) throw KwCSVError(kNotRead);
  return static_cast<int>(table_->size());
}

// The width of the first row stands for the whole table; if that row is blank, the result is 0 and
// CheckCol rejects any column.
int KwCSVLoader::GetCol() const { return static_cast<int>(Rows().front().size()); }

void KwCSVLoader::CheckCol(int col) const {
  if (col < 0 || col >= GetCol()) throw KwCSVError(kBadCol);
}

void KwCSVLoader::CheckRow(int row) const {
  if (row < 0 || row >= static_cast<int>(Rows().size())) throw KwCSVError(kBadRowInRow);
}

std::vector<int> KwCSVLoader::GetIndexsAtCol(const std::string& str, int col) const {
  CheckCol(col);
  std::vector<int> found;
  const auto& rows = Rows();
  for (size_t r = 0; r < rows.size(); ++r)
    if (col < static_cast<int>(rows[r].size()) && rows[r][col] == str) found.push_back(static_cast<int>(r));
  return found;
}

// Returns -1 when nothing matches, but a column out of range still throws.
int KwCSVLoader::GetFirstIndexAtCol(const std::string& str, int col) const {
  auto found = GetIndexsAtCol(str, col);
  return found.empty() ? -1 : found.front();
}

std::vector<int> KwCSVLoader::GetIndexsAtRow(const std::string& str, int row) const {
  CheckRow(row);
  std::vector<int> found;
  const Row& fields = Rows()[row];
  for (size_t c = 0; c < fields.size(); ++c)
    if (fields[c] == str) found.push_back(static_cast<int>(c));
  return found;
}

int KwCSVLoader::GetFirstIndexAtRow(const std::string& str, int row) const {
  auto found = GetIndexsAtRow(str, row);
  return found.empty() ? -1 : found.front();
}

// The column comes first. It is checked against the row's own length, so cells beyond the first
// row's width can be reached. The reference lasts until the next read replaces the table.
const std::string& KwCSVLoader::GetValueAt(int col, int row) const {
  const auto& rows = Rows();
  if (row < 0 || row >= static_cast<int>(rows.size())) throw KwCSVError(kBadRow);
  if (col < 0 || col >= static_cast<int>(rows[row].size())) throw KwCSVError(kBadCol);
  return rows[row][col];
}

}  // namespace QvGame
