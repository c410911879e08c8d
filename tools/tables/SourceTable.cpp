/*
 * Splits a designer's table file into its header cells and the raw text of its rows, and joins the
 * two again.
 */
#include "SourceTable.h"

#include "data/TableRow.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

std::filesystem::path SourceTable::FileOf(const std::filesystem::path& folder, const std::string& table) {
  return folder / (table + ".tsv");
}

std::optional<SourceTable> SourceTable::Read(const std::filesystem::path& folder, const std::string& table) {
  SourceTable source;
  source.file = FileOf(folder, table);
  std::string error;
  auto text = platform::Files::ReadRegularFile(source.file, kMaxFileBytes, error);
  if (!text) {
    platform::Log::Error("{}", error);
    return std::nullopt;
  }
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text->starts_with(kBom)) {
    source.byteOrderMark = true;
    text->erase(0, kBom.size());
  }
  // Without a line feed the whole text is the header and the section stays empty.
  size_t end = text->find('\n');
  std::string header = text->substr(0, end);
  // Files with CRLF line ends would otherwise carry a carriage return in the last column name.
  if (!header.empty() && header.back() == '\r') header.pop_back();
  source.header = TableRow::SplitCells(header);
  if (end != std::string::npos) source.section = text->substr(end + 1);
  // Drops just one line feed, so "a\tb\n1\t2\n" gives the section "1\t2", while further blank
  // lines at the end stay.
  if (!source.section.empty() && source.section.back() == '\n') source.section.pop_back();
  return source;
}

std::string SourceTable::Text(const std::vector<std::string>& header, const std::string& section) {
  std::string text;
  for (size_t i = 0; i < header.size(); ++i) text += (i ? "\t" : "") + header[i];
  text += "\n";
  if (!section.empty()) text += section + "\n";
  return text;
}
