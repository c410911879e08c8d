#pragma once
// A box multiplier and its weights for coin and dollar prizes at the start and the end of the way
// to the cash-out target; chance is the working weight the release controller computes.
#include <string>
#include <vector>

#include "data/RecordLimits.h"
#include "data/StoredRecord.h"
#include "data/TableRow.h"

class SlotData : public StoredRecord<SlotData> {
 public:
  static constexpr const char* kClassName = "SlotData";

  std::string id;
  std::string name;
  int multiple = 0;
  int chance = 0;

  SlotData() = default;
  explicit SlotData(TableRow& row) { Columns(row); }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("name", name);
    row.Column("multiple", multiple);
    row.Stored("startChanceCoin", stored.startChanceCoin, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
    row.Stored("endChanceCoin", stored.endChanceCoin, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
    row.Stored("startChanceDollar", stored.startChanceDollar, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
    row.Stored("endChanceDollar", stored.endChanceDollar, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
    row.Column("chance", chance);
  }

  int StartChanceCoin() const { return stored.startChanceCoin; }
  void SetStartChanceCoin(int value) { Assign("startChanceCoin", stored.startChanceCoin, value); }
  int EndChanceCoin() const { return stored.endChanceCoin; }
  void SetEndChanceCoin(int value) { Assign("endChanceCoin", stored.endChanceCoin, value); }
  int StartChanceDollar() const { return stored.startChanceDollar; }
  void SetStartChanceDollar(int value) { Assign("startChanceDollar", stored.startChanceDollar, value); }
  int EndChanceDollar() const { return stored.endChanceDollar; }
  void SetEndChanceDollar(int value) { Assign("endChanceDollar", stored.endChanceDollar, value); }

 private:
  friend StoredRecord<SlotData>;
  struct Stored {
    int startChanceCoin = 0;
    int endChanceCoin = 0;
    int startChanceDollar = 0;
    int endChanceDollar = 0;
  };
  Stored stored;
};
