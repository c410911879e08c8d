#pragma once
// A puzzle piece of the lottery: the pieces held (stored), how many can be held and how many one
// exchange needs, and its place on the prize ring.
#include <string>
#include <vector>

#include "data/StoredRecord.h"
#include "data/TableRow.h"

class LotteryData : public StoredRecord<LotteryData> {
 public:
  static constexpr const char* kClassName = "LotteryData";

  std::string id;
  std::string name;
  int maxGet = 0;
  int duiHuanShuLiang = 0;
  int type = 0;
  std::string rewardText;
  int isInCorona = 0;
  int coronaIndex = 0;

  LotteryData() = default;
  explicit LotteryData(TableRow& row) { Columns(row); }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("name", name);
    row.Stored("count", stored.count);
    row.Column("maxGet", maxGet);
    row.Column("duiHuanShuLiang", duiHuanShuLiang);
    row.Column("type", type);
    row.Column("rewardText", rewardText);
    row.Column("isInCorona", isInCorona);
    row.Column("coronaIndex", coronaIndex);
  }

  int Count() const { return stored.count; }
  void SetCount(int value) { Assign("count", stored.count, value); }

 private:
  friend StoredRecord<LotteryData>;
  struct Stored {
    int count = 0;
  };
  Stored stored;
};
