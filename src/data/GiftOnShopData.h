#pragma once
// A band of the puzzle lottery: the progress at which it ends, how many bubbles offer real
// prizes, the ring threshold and the draw weight of each lottery row.
#include <string>
#include <vector>

#include "data/RecordLimits.h"
#include "data/StoredRecord.h"
#include "data/TableRow.h"

class GiftOnShopData : public StoredRecord<GiftOnShopData> {
 public:
  static constexpr const char* kClassName = "GiftOnShopData";

  std::string id;

  GiftOnShopData() = default;
  explicit GiftOnShopData(TableRow& row) { Columns(row); }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Stored("giftPuzzlesPercent", stored.giftPuzzlesPercent);
    row.Stored("notLuckyPuzzleNum", stored.notLuckyPuzzleNum);
    row.Stored("showOutWithLuckyPuzzle", stored.showOutWithLuckyPuzzle);
    row.Stored("puzzleWeight", stored.puzzleWeight, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
  }

  float GiftPuzzlesPercent() const { return stored.giftPuzzlesPercent; }
  void SetGiftPuzzlesPercent(float value) { Assign("giftPuzzlesPercent", stored.giftPuzzlesPercent, value); }
  int NotLuckyPuzzleNum() const { return stored.notLuckyPuzzleNum; }
  void SetNotLuckyPuzzleNum(int value) { Assign("notLuckyPuzzleNum", stored.notLuckyPuzzleNum, value); }
  float ShowOutWithLuckyPuzzle() const { return stored.showOutWithLuckyPuzzle; }
  void SetShowOutWithLuckyPuzzle(float value) { Assign("showOutWithLuckyPuzzle", stored.showOutWithLuckyPuzzle, value); }
  const std::vector<int>& PuzzleWeight() const { return stored.puzzleWeight; }
  void SetPuzzleWeight(std::vector<int> value) { Assign("puzzleWeight", stored.puzzleWeight, std::move(value)); }

 private:
  friend StoredRecord<GiftOnShopData>;
  struct Stored {
    float giftPuzzlesPercent = 0;
    int notLuckyPuzzleNum = 0;
    float showOutWithLuckyPuzzle = 0;
    std::vector<int> puzzleWeight;
  };
  Stored stored;
};
