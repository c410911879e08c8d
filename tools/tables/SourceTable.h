#pragma once
// A table as designers edit it: a tab-separated file "<RecordClass>.tsv" whose first line names
// the columns for people and is not packed; every other line is a package row as it stands.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SourceTable {
  // The largest table file, package or override file the tool reads: far above any real one.
  static constexpr size_t kMaxFileBytes = size_t{64} << 20;

  std::filesystem::path file;
  std::vector<std::string> header;
  std::string section;  // the lines after the header, without the last line feed
  bool byteOrderMark = false;  // the file began with a UTF-8 byte-order mark (not kept in header)

  static std::filesystem::path FileOf(const std::filesystem::path& folder, const std::string& table);
  // Null when the file is not a regular file within kMaxFileBytes or cannot be read (logged).
  static std::optional<SourceTable> Read(const std::filesystem::path& folder, const std::string& table);
  // The inverse of Read, for unpacking.
  static std::string Text(const std::vector<std::string>& header, const std::string& section);
  // Source rows have the file line of the package row plus one: the header comes first.
  static int FileLine(int sectionRow) { return sectionRow + 1; }
};
