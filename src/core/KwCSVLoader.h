#pragma once
// Reads comma-separated sheets (text tables prepared in spreadsheets) into rows of fields. Quoted
// fields may hold commas, doubled quotes and line breaks; lines starting with "#" are comments.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QvGame {

// A query the table cannot answer (nothing read, no rows, an index out of range).
class KwCSVError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KwCSVLoader {
 public:
  using Row = std::vector<std::string>;

  // Reads a file in the GBK character set. Returns false, logging the file and the reason, when it
  // cannot be read; bytes that are not GBK are logged with their offset and read as U+FFFD.
  bool ReadFile(const std::filesystem::path& fileName);
  // Reads a text already in memory (UTF-8).
  void ReadMultiLine(std::string_view text);

  int GetRow() const;
  int GetCol() const;
  int GetFirstIndexAtCol(const std::string& str, int col) const;
  std::vector<int> GetIndexsAtCol(const std::string& str, int col) const;
  int GetFirstIndexAtRow(const std::string& str, int row) const;
  std::vector<int> GetIndexsAtRow(const std::string& str, int row) const;
  const std::string& GetValueAt(int col, int row) const;

  const std::optional<std::vector<Row>>& table() const { return table_; }

  // Whether a record read so far still waits for the closing quote of its last field.
  static bool IsOpenRecord(std::string_view text);
  static Row SplitRecord(std::string_view record);
  // GBK bytes to UTF-8; offsets of undecodable bytes go to badOffsets.
  static std::string DecodeGbk(std::string_view bytes, std::vector<size_t>& badOffsets);

 private:
  const std::vector<Row>& Rows() const;
  void CheckCol(int col) const;
  void CheckRow(int row) const;

  std::optional<std::vector<Row>> table_;
};

}  // namespace QvGame
