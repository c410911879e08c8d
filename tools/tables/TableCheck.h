#pragma once
// Reads the source tables as the game reads the package, and checks the rules between tables that
// the game relies on: those of the changeable values are the game's own (data/TableRules.h), the
// others are about what only the package sets.
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameData.h"

class TableCheck {
 public:
  // The least number of release rows: one per advert count a player reaches in a long play.
  static constexpr int kMinReleaseRows = 500;
  static constexpr int kFruitCount = 26;
  static constexpr int kWheelCells = 12;
  static constexpr int kLotteryWheelSlots = 8;

  explicit TableCheck(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Parses every table into rows (no record files) and keeps each table's package section.
  // Malformed cells, unreadable files and wrong header lines become problems.
  void Load();
  // The cross-table rules; run after Load found no problem.
  void CheckRules();

  const std::vector<std::string>& problems() const { return problems_; }
  const std::vector<std::string>& sections() const { return sections_; }
  GameData& rows() { return rows_; }

 private:
  void Problem(const std::string& table, int sectionRow, const std::string& message);
  template <class R>
  void LoadTable(std::vector<R>& list);
  // What the game's reader lets pass but a designer did not mean: stray tabs, extra cells, a
  // byte-order mark.
  void CheckSourceLines(const std::string& table, const std::vector<std::string>& header, const std::string& section,
                        bool byteOrderMark);
  // The rules of the table's changeable values, which the game applies to the remote overrides.
  template <class R>
  void CheckValueRules(const std::vector<R>& list);
  void CheckIds();
  void CheckGlobalConfig();
  void CheckTimers();
  void CheckWheel();
  void CheckRelease();
  void CheckSlots();
  void CheckLottery();
  void CheckGiftOnShop();

  std::filesystem::path folder_;
  GameData rows_;
  std::vector<std::string> sections_;
  std::vector<std::string> problems_;
  std::map<std::string, std::vector<int>> rowLines_;  // table -> section row of each parsed row
};
