#pragma once
// Trimming and cutting texts, for the table sections, their cells and list cells.
#include <string_view>
#include <vector>

class StringUtil {
 public:
  // Without the spaces, tabs, line breaks, vertical tabs and form feeds at either end.
  static std::string_view Trim(std::string_view text);
  // The pieces between separators, empty ones kept: n separators give n + 1 pieces, so an empty
  // text is one empty piece and line numbers of a split section count from 1 with no gaps. The
  // pieces point into text.
  static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
  static std::vector<std::string_view> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
  }
};
