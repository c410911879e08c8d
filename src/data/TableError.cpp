/*
 * Turns the collected cell problems into one exception text, a line for each.
 */
#include "data/TableError.h"

#include "data/TablePackage.h"

// The base is initialised before the member, so Message reads the list before it is moved away.
TableError::TableError(std::vector<CellProblem> problems)
    : std::runtime_error(Message(problems)), problems_(std::move(problems)) {}

std::string TableError::Message(const std::vector<CellProblem>& problems) {
  std::string text;
  for (const CellProblem& p : problems) {
    if (!text.empty()) text += "\n";
    text += "table package section " + std::to_string(TablePackage::SectionOf(p.table)) + " (" + p.table + "), row " +
            std::to_string(p.row) + ", " + p.Describe();
  }
  return text;
}
