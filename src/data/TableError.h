#pragma once
// A table that does not parse: every malformed cell found, with where it is.
#include <stdexcept>
#include <string>
#include <vector>

#include "data/TableRow.h"

class TableError : public std::runtime_error {
 public:
  explicit TableError(std::vector<CellProblem> problems);
  const std::vector<CellProblem>& problems() const { return problems_; }

 private:
  static std::string Message(const std::vector<CellProblem>& problems);
  std::vector<CellProblem> problems_;
};
