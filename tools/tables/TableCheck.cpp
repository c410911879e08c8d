/*
 * Reads the twelve source tables into rows and collects what is wrong with them as messages that
 * start with the file and, where known, the line. Load takes one table at a time through
 * LoadTable, which checks the raw lines, parses the cells and notes the line of each row in
 * rowLines_. CheckRules then walks the parsed rows and uses the same index in rowLines_ to point
 * at the line to edit. It needs a Load without problems before it, since an unread table looks the
 * same as an empty one.
 */
#include "TableCheck.h"

#include <set>

#include "SourceTable.h"
#include "TableTypes.h"
#include "data/StringUtil.h"
#include "data/TableReader.h"

namespace {

std::string Join(const std::vector<std::string>& cells) {
  std::string out;
  for (size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
  return out;
}

// The id ends up in a file name, where a slash would split it into folders and a NUL would end it
// early.
bool ValidFileNamePart(const std::string& id) {
  return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos &&
         id.find('\0') == std::string::npos;
}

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
    // An empty entry holds the place of the unread table, so the sections after it keep their
    // positions.
    sections_.emplace_back();
    return;
  }
  sections_.push_back(source->section);
  std::vector<std::string> expected = ColumnsOf<R>();
  // The parser is not given the header, so a wrong one is reported and the load goes on; later
  // messages name columns from the expected list.
  if (source->header != expected)
    problems_.push_back(source->file.string() + ":1: the header line should name the columns \"" + Join(expected) +
                        "\", it is \"" + Join(source->header) + "\"");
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
    // With CRLF line ends, "a\t\r" would otherwise end in a cell that holds the carriage return,
    // and the test for an empty last cell would miss it.
    if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
    if (StringUtil::Trim(piece).empty()) continue;
    if (piece.find("\xEF\xBB\xBF") != std::string_view::npos)
      Problem(table, line, "holds a UTF-8 byte-order mark (U+FEFF) inside the line");
    std::vector<std::string> cells = TableRow::SplitCells(piece);
    size_t columns = header.size();
    // With two columns, "x\t" has its empty cell at 2 and the message names that column. In
    // "x\ty\t" it is at 3, past the header, so no name is shown and the count check below reports
    // the line as well.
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

// Zero passes here; CheckWheel and CheckSlots test separately that some row has a chance above
// zero.
void TableCheck::NotNegative(const std::string& table, int sectionRow, const std::string& column, int value) {
  if (value < 0)
    Problem(table, sectionRow, column + " is " + std::to_string(value) + "; weights cannot be negative");
}

// Each call appends one entry to sections_, whether the file was read or not, so the order of
// these lines is the order of sections().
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
  // list[i] is a reference, so decay_t strips it down to the row class that TableReader needs.
  // IdText gives the text under test, while the message quotes the id as the row holds it.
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
  if (rows_.globalConfigDataList.empty()) {
    Problem("GlobalConfigData", 0, "needs a row: the game reads its first row");
    return;
  }
  GlobalConfigData& g = rows_.globalConfigDataList[0];
  int line = rowLines_["GlobalConfigData"][0];
  // Zero is refused along with negative values, since these numbers serve as divisors, as a stock
  // limit or as intervals.
  auto positive = [&](const char* column, int value, const char* why) {
    if (value <= 0) Problem("GlobalConfigData", line, std::string(column) + " is " + std::to_string(value) + "; " + why);
  };
  positive("cashOutCoinCount", g.CashOutCoinCount(), "the cash-out targets divide the balances");
  positive("cashOutDollarCount", g.CashOutDollarCount(), "the cash-out targets divide the balances");
  positive("cashOutAmazonCount", g.CashOutAmazonCount(), "the cash-out targets divide the balances");
  positive("dragBallCountMax", g.DragBallCountMax(), "the refill fills the stock up to it");
  positive("getBallTimeInterval", g.GetBallTimeInterval(), "it is the refill interval");
  positive("offLineBallTime", g.OffLineBallTime(), "it is the offline refill interval");
  // The size is tested first so that r[0] and r[1] exist. Equal bounds count as empty: [5,5] is
  // reported and [5,6] passes.
  auto range = [&](const char* column, const std::vector<int>& r) {
    if (r.size() != 2)
      Problem("GlobalConfigData", line, std::string(column) + " needs two elements [low, high], it has " +
                                            std::to_string(r.size()));
    else if (r[0] >= r[1])
      Problem("GlobalConfigData", line, std::string(column) + " [" + std::to_string(r[0]) + "," + std::to_string(r[1]) +
                                            "] is empty: low must be below high");
  };
  range("coinRangeNoAds", g.CoinRangeNoAds());
  range("coinRangeAds", g.CoinRangeAds());
}

void TableCheck::CheckTimers() {
  auto& list = rows_.claimTimerDataList;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].period <= 0)
      Problem("ClaimTimerData", rowLines_["ClaimTimerData"][i],
              "timer \"" + list[i].id + "\" has the period " + std::to_string(list[i].period) + "; periods must be positive");
  // The comparison is exact, so "Ball_timer" does not stand in for "ball_timer". A missing timer
  // has no row, hence the message without a line.
  for (const char* id : {"ball_timer", "ballExchange_timer", "ads_refresh"}) {
    bool found = false;
    for (auto& row : list) found = found || row.id == id;
    if (!found) Problem("ClaimTimerData", 0, std::string("the game needs the timer \"") + id + "\"");
  }
}

void TableCheck::CheckWheel() {
  auto& list = rows_.wheelDataList;
  bool alwaysEligible = false;
  std::set<int> cells;
  for (size_t i = 0; i < list.size(); ++i) {
    // Type 2 and the positive chance have to meet in the same row; two rows that hold one each do
    // not count.
    alwaysEligible = alwaysEligible || (list[i].Type() == 2 && list[i].Chance() > 0);
    NotNegative("WheelData", rowLines_["WheelData"][i], "chance", list[i].Chance());
    // The id is judged as a number, and only cells from 0 to 11 enter the set that the search for
    // cell 0 uses below.
    auto cell = TableRow::ParseInt(list[i].id);
    if (!cell || *cell < 0 || *cell >= kWheelCells)
      Problem("WheelData", rowLines_["WheelData"][i],
              "column 1 (id): \"" + list[i].id + "\" is not a wheel cell number from 0 to 11");
    else
      cells.insert(*cell);
  }
  if (!alwaysEligible)
    Problem("WheelData", 0, "needs a row of type 2 with a positive chance, so that a spin always has a candidate");
  if (!cells.count(0)) Problem("WheelData", 0, "needs the row \"0\": the first spin of a new installation wins it");
}

void TableCheck::CheckRelease() {
  int rows = static_cast<int>(rows_.releaseDataList.size());
  for (int i = 0; i < rows; ++i)
    NotNegative("ReleaseData", rowLines_["ReleaseData"][i], "chance7", rows_.releaseDataList[i].Chance7());
  // With 500 rows the indices run from 0 to 499; more rows are accepted.
  if (rows < kMinReleaseRows)
    Problem("ReleaseData", 0, "has " + std::to_string(rows) + " rows; row i serves a player who watched i adverts, so " +
                                  "it needs at least " + std::to_string(kMinReleaseRows));
}

void TableCheck::CheckSlots() {
  bool coin = false, dollar = false;
  for (size_t i = 0; i < rows_.slotDataList.size(); ++i) {
    SlotData& s = rows_.slotDataList[i];
    // The two flags may be set by different rows, and the end chances do not count towards them.
    coin = coin || s.StartChanceCoin() > 0;
    dollar = dollar || s.StartChanceDollar() > 0;
    int line = rowLines_["SlotData"][i];
    if (s.multiple <= 0) Problem("SlotData", line, "multiple " + std::to_string(s.multiple) + " must be positive");
    NotNegative("SlotData", line, "startChanceCoin", s.StartChanceCoin());
    NotNegative("SlotData", line, "endChanceCoin", s.EndChanceCoin());
    NotNegative("SlotData", line, "startChanceDollar", s.StartChanceDollar());
    NotNegative("SlotData", line, "endChanceDollar", s.EndChanceDollar());
  }
  if (!coin) Problem("SlotData", 0, "needs a row with a positive startChanceCoin, or boxes have nothing to draw");
  if (!dollar) Problem("SlotData", 0, "needs a row with a positive startChanceDollar, or boxes have nothing to draw");
}

// Ids are row indices; the coin prize, two filler pieces and the eight wheel slots.
void TableCheck::CheckLottery() {
  auto& list = rows_.lotteryDataList;
  int n = static_cast<int>(list.size());
  auto& lines = rowLines_["LotteryData"];
  // Positions count from the end: with 10 rows the coin prize is row 6 and the filler pieces are
  // rows 8 and 9. Below four rows n-4 would be negative, so the check stops here.
  if (n < 4) {
    Problem("LotteryData", 0, "needs at least 4 rows: the coin prize is row n-4 and the filler pieces rows n-2 and n-1");
    return;
  }
  std::map<int, int> slotOwner;
  bool collectible = false;
  for (int i = 0; i < n; ++i) {
    LotteryData& row = list[i];
    // The text itself must match: "03" in row 3 is refused although it reads as the same number.
    if (row.id != std::to_string(i))
      Problem("LotteryData", lines[i], "column 1 (id): \"" + row.id + "\" must be the row index " + std::to_string(i));
    if (row.duiHuanShuLiang <= 0)
      Problem("LotteryData", lines[i], "duiHuanShuLiang " + std::to_string(row.duiHuanShuLiang) + " must be positive");
    collectible = collectible || (row.type == 0 && row.maxGet > 0);
    // A row outside the wheel may hold any coronaIndex. For the others try_emplace keeps the first
    // owner of a slot and hands it back, so rows 2, 5 and 7 on one slot give two messages, both
    // naming row 2.
    if (row.isInCorona > 0) {
      if (row.coronaIndex < 0 || row.coronaIndex >= kLotteryWheelSlots)
        Problem("LotteryData", lines[i], "coronaIndex " + std::to_string(row.coronaIndex) + " is not a wheel slot 0 to 7");
      else if (auto [it, added] = slotOwner.try_emplace(row.coronaIndex, i); !added)
        Problem("LotteryData", lines[i], "coronaIndex " + std::to_string(row.coronaIndex) + " is taken by row " +
                                             std::to_string(it->second));
    }
  }
  for (int filler : {n - 2, n - 1})
    if (list[filler].isInCorona <= 0)
      Problem("LotteryData", lines[filler], "the filler piece needs a wheel slot (isInCorona above 0)");
  if (!collectible) Problem("LotteryData", 0, "needs a row of type 0 with a positive maxGet for the collection progress");
}

void TableCheck::CheckGiftOnShop() {
  auto& list = rows_.giftOnShopDataList;
  auto& lines = rowLines_["GiftOnShopData"];
  if (list.empty()) Problem("GiftOnShopData", 0, "needs a row: the lottery picks one of its bands");
  for (size_t i = 0; i < list.size(); ++i) {
    GiftOnShopData& band = list[i];
    // A new row in LotteryData therefore means one more weight in each band.
    if (band.PuzzleWeight().size() != rows_.lotteryDataList.size())
      Problem("GiftOnShopData", lines[i], "puzzleWeight has " + std::to_string(band.PuzzleWeight().size()) +
                                              " weights for " + std::to_string(rows_.lotteryDataList.size()) +
                                              " lottery rows");
    for (size_t w = 0; w < band.PuzzleWeight().size(); ++w)
      NotNegative("GiftOnShopData", lines[i], "puzzleWeight element " + std::to_string(w + 1), band.PuzzleWeight()[w]);
    if (band.ShowOutWithLuckyPuzzle() < 0 || band.ShowOutWithLuckyPuzzle() > 1)
      Problem("GiftOnShopData", lines[i], "showOutWithLuckyPuzzle must lie in 0..1");
    // Each band is compared with the one just before it: 10, 10, 20 passes, while 10, 5, 7 reports
    // the 5 but not the 7.
    if (i > 0 && band.GiftPuzzlesPercent() < list[i - 1].GiftPuzzlesPercent())
      Problem("GiftOnShopData", lines[i], "giftPuzzlesPercent must not fall: bands are in ascending order of progress");
  }
}
