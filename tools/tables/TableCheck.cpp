/*
 * Loads the source tables from a folder and gathers everything wrong with them as messages that
 * name file and line. Load comes first: for each table it keeps the raw section, checks header and
 * lines, parses the rows and notes the line each row stands on. CheckRules then tests the parsed
 * rows, table by table, and uses those noted lines to place its messages. Problems are collected
 * rather than stopping the run, so one pass reports as many as it can.
 */
#include "TableCheck.h"

#include <set>

#include "SourceTable.h"
#include "TableTypes.h"
#include "data/StringUtil.h"
#include "data/TableReader.h"
#include "data/TableRules.h"

namespace {

std::string Join(const std::vector<std::string>& cells) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
  return out;
}

// An empty problem text means that the id can be used in a file name.
bool ValidFileNamePart(const std::string& id) { return platform::FileNames::Problem(id).empty(); }

}  // namespace

void TableCheck::Problem(const std::string& table, int sectionRow, const std::string& message) {
  std::string where = SourceTable::FileOf(folder_, table).string();
  if (sectionRow > 0) where += ":" + std::to_string(SourceTable::FileLine(sectionRow));
  problems_.push_back(where + ": " + message);
}

template <class R>
void TableCheck::LoadTable(std::vector<R>& list) {
  const std::string table = R::kClassName;
  auto source = SourceTable::Read(folder_, table);
  if (!source) {
    Problem(table, 0, "cannot be read");
    // An unreadable table still adds an empty section, so the entries keep the order of the calls
    // in Load.
    sections_.emplace_back();
    return;
  }
  sections_.push_back(source->section);
  std::vector<std::string> expected = ColumnsOf<R>();
  if (source->header != expected)
    problems_.push_back(source->file.string() + ":1: the header line should name the columns \"" + Join(expected) +
                        "\", it is \"" + Join(source->header) + "\"");
  // Works on the raw text and the expected columns, so its findings do not depend on what the
  // parser makes of the line or on a wrong header.
  CheckSourceLines(table, expected, source->section, source->byteOrderMark);
  std::vector<CellProblem> cellProblems;
  list = TableReader<R>::Parse(source->section, cellProblems);
  for (const CellProblem& p : cellProblems) Problem(table, p.row, p.Describe());
  // The line of each row, for the rules below.
  auto& lines = rowLines_[table];
  int line = 0;
  for (std::string_view piece : StringUtil::Split(source->section, '\n')) {
    ++line;
    if (!StringUtil::Trim(piece).empty()) lines.push_back(line);
  }
}

void TableCheck::CheckSourceLines(const std::string& table, const std::vector<std::string>& header,
                                  const std::string& section, bool byteOrderMark) {
  if (byteOrderMark)
    problems_.push_back(SourceTable::FileOf(folder_, table).string() +
                        ":1: starts with a UTF-8 byte-order mark; save the file as UTF-8 without it");
  int line = 0;
  for (std::string_view piece : StringUtil::Split(section, '\n')) {
    ++line;
    // The carriage return of a CRLF file goes first, or it would hide an empty last cell.
    if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
    if (StringUtil::Trim(piece).empty()) continue;
    if (piece.find("\xEF\xBB\xBF") != std::string_view::npos)
      Problem(table, line, "holds a UTF-8 byte-order mark (U+FEFF) inside the line");
    std::vector<std::string> cells = TableRow::SplitCells(piece);
    size_t columns = header.size();
    // A tab at the end of a line leads here. The column gets its name only while it lies within
    // the header; with 3 columns and an empty fourth cell the message says just "column 4", and
    // the check below reports the surplus as well.
    if (cells.size() > 1 && cells.back().empty()) {
      size_t at = cells.size();
      Problem(table, line, "column " + std::to_string(at) +
                               (at <= columns ? " (" + header[at - 1] + ")" : std::string()) +
                               " is an empty last cell; the game drops it, so the row falls one cell short");
    }
    if (cells.size() > columns)
      Problem(table, line, "has " + std::to_string(cells.size()) + " cells; the header names " + std::to_string(columns) +
                               " columns, so column " + std::to_string(columns + 1) + " and after are past the header");
  }
}

template <class R>
void TableCheck::CheckValueRules(const std::vector<R>& list) {
  const std::string table = R::kClassName;
  // Rule problems carry an index into the list, not a line, so it is translated through rowLines_
  // unless the problem concerns the whole table.
  for (const RuleProblem& p : TableRules::Check(list, rows_))
    Problem(table, p.row == RuleProblem::kWholeTable ? 0 : rowLines_[table][p.row], p.message);
}

// The order of these calls is also the order of the entries in sections_.
void TableCheck::Load() {
  GameData& g = rows_;
  LoadTable(g.claimTimerDataList);
  LoadTable(g.fruitDataList);
  LoadTable(g.giftOnShopDataList);
  LoadTable(g.globalConfigDataList);
  LoadTable(g.iapProductList);
  LoadTable(g.lotteryDataList);
  LoadTable(g.notificationDataList);
  LoadTable(g.personalInformationDataList);
  LoadTable(g.profileList);
  LoadTable(g.releaseDataList);
  LoadTable(g.slotDataList);
  LoadTable(g.wheelDataList);
}

// Needs Load to have run, since it reads the rows and line numbers stored there. A table that
// could not be read is empty here and so also draws the messages about missing rows.
void TableCheck::CheckRules() {
  CheckIds();
  CheckGlobalConfig();
  CheckTimers();
  CheckWheel();
  CheckRelease();
  CheckSlots();
  CheckLottery();
  CheckGiftOnShop();
  if (rows_.profileList.empty()) Problem("Profile", 0, "needs a row: the player's record of a new installation");
  if (static_cast<int>(rows_.fruitDataList.size()) != kFruitCount)
    Problem("FruitData", 0, "has " + std::to_string(rows_.fruitDataList.size()) + " rows; the collection shows " +
                                std::to_string(kFruitCount));
}

// Every row with a record file names it by its id.
void TableCheck::CheckIds() {
  // One generic lambda serves all row types: list[i] yields a reference, and decay_t strips it to
  // the plain type that TableReader expects.
  auto check = [this](const std::string& table, auto& list) {
    for (size_t i = 0; i < list.size(); ++i)
      if (!ValidFileNamePart(TableReader<std::decay_t<decltype(list[i])>>::IdText(list[i].id)))
        Problem(table, rowLines_[table][i], "column 1 (id): \"" + list[i].id + "\" cannot be part of a file name");
  };
  check("ClaimTimerData", rows_.claimTimerDataList);
  check("FruitData", rows_.fruitDataList);
  check("GiftOnShopData", rows_.giftOnShopDataList);
  check("GlobalConfigData", rows_.globalConfigDataList);
  check("LotteryData", rows_.lotteryDataList);
  check("PersonalInformationData", rows_.personalInformationDataList);
  check("ReleaseData", rows_.releaseDataList);
  check("SlotData", rows_.slotDataList);
  check("WheelData", rows_.wheelDataList);
}

void TableCheck::CheckGlobalConfig() {
  if (rows_.globalConfigDataList.empty()) Problem("GlobalConfigData", 0, "needs a row: the game reads its first row");
  CheckValueRules(rows_.globalConfigDataList);
}

void TableCheck::CheckTimers() {
  auto& list = rows_.claimTimerDataList;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].period <= 0)
      Problem("ClaimTimerData", rowLines_["ClaimTimerData"][i],
              "timer \"" + list[i].id + "\" has the period " + std::to_string(list[i].period) + "; periods must be positive");
  // These timers are looked up by id, so a missing one is reported against the whole table, having
  // no row to point at.
  for (const char* id : {"ball_timer", "ballExchange_timer", "ads_refresh"}) {
    bool found = false;
    for (auto& row : list) found = found || row.id == id;
    if (!found) Problem("ClaimTimerData", 0, std::string("the game needs the timer \"") + id + "\"");
  }
}

void TableCheck::CheckWheel() {
  auto& list = rows_.wheelDataList;
  CheckValueRules(list);
  std::set<int> cells;
  for (size_t i = 0; i < list.size(); ++i) {
    // The id has to parse as a whole number within the wheel before it enters the set, so the test
    // for cell 0 below sees valid cells only.
    auto cell = TableRow::ParseInt(list[i].id);
    if (!cell || *cell < 0 || *cell >= kWheelCells)
      Problem("WheelData", rowLines_["WheelData"][i],
              "column 1 (id): \"" + list[i].id + "\" is not a wheel cell number from 0 to 11");
    else
      cells.insert(*cell);
  }
  if (!cells.count(0)) Problem("WheelData", 0, "needs the row \"0\": the first spin of a new installation wins it");
}

void TableCheck::CheckRelease() {
  CheckValueRules(rows_.releaseDataList);
  // The highest usable index is one below the row count, which is why the count itself is compared
  // with the minimum.
  int rows = static_cast<int>(rows_.releaseDataList.size());
  if (rows < kMinReleaseRows)
    Problem("ReleaseData", 0, "has " + std::to_string(rows) + " rows; row i serves a player who watched i adverts, so " +
                                  "it needs at least " + std::to_string(kMinReleaseRows));
}

void TableCheck::CheckSlots() {
  CheckValueRules(rows_.slotDataList);
  for (size_t i = 0; i < rows_.slotDataList.size(); ++i) {
    const SlotData& s = rows_.slotDataList[i];
    if (s.multiple <= 0)
      Problem("SlotData", rowLines_["SlotData"][i], "multiple " + std::to_string(s.multiple) + " must be positive");
  }
}

// Ids are row indices; the coin prize, two filler pieces and the eight wheel slots.
void TableCheck::CheckLottery() {
  auto& list = rows_.lotteryDataList;
  int n = static_cast<int>(list.size());
  auto& lines = rowLines_["LotteryData"];
  // Stops here because the rows counted from the end would have negative indices in a shorter
  // table. With exactly 4 rows the coin prize is row 0 and the fillers are rows 2 and 3.
  if (n < 4) {
    Problem("LotteryData", 0, "needs at least 4 rows: the coin prize is row n-4 and the filler pieces rows n-2 and n-1");
    return;
  }
  // Remembers which row first claimed each wheel slot.
  std::map<int, int> slotOwner;
  bool collectible = false;
  for (int i = 0; i < n; ++i) {
    LotteryData& row = list[i];
    // Compared as text, so "01" in row 1 is refused although its number would fit.
    if (row.id != std::to_string(i))
      Problem("LotteryData", lines[i], "column 1 (id): \"" + row.id + "\" must be the row index " + std::to_string(i));
    if (row.duiHuanShuLiang <= 0)
      Problem("LotteryData", lines[i], "duiHuanShuLiang " + std::to_string(row.duiHuanShuLiang) + " must be positive");
    collectible = collectible || (row.type == 0 && row.maxGet > 0);
    // The slot number matters only for rows placed on the wheel. try_emplace keeps the first
    // owner: if rows 2 and 5 both name slot 3, row 5 is reported as taken by row 2, counted from 0
    // like the ids.
    if (row.isInCorona > 0) {
      if (row.coronaIndex < 0 || row.coronaIndex >= kLotteryWheelSlots)
        Problem("LotteryData", lines[i], "coronaIndex " + std::to_string(row.coronaIndex) + " is not a wheel slot 0 to 7");
      else if (auto [it, added] = slotOwner.try_emplace(row.coronaIndex, i); !added)
        Problem("LotteryData", lines[i], "coronaIndex " + std::to_string(row.coronaIndex) + " is taken by row " +
                                             std::to_string(it->second));
    }
  }
  // Runs after the loop over all rows and relies on the minimum size checked above.
  for (int filler : {n - 2, n - 1})
    if (list[filler].isInCorona <= 0)
      Problem("LotteryData", lines[filler], "the filler piece needs a wheel slot (isInCorona above 0)");
  if (!collectible) Problem("LotteryData", 0, "needs a row of type 0 with a positive maxGet for the collection progress");
}

void TableCheck::CheckGiftOnShop() {
  if (rows_.giftOnShopDataList.empty()) Problem("GiftOnShopData", 0, "needs a row: the lottery picks one of its bands");
  CheckValueRules(rows_.giftOnShopDataList);
}
