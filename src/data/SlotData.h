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

  // The package columns in order.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("name", name);
    row.Column("multiple", multiple);
    row.Column("startChanceCoin", stored.startChanceCoin);
    row.Column("endChanceCoin", stored.endChanceCoin);
    row.Column("startChanceDollar", stored.startChanceDollar);
    row.Column("endChanceDollar", stored.endChanceDollar);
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

  struct Stored {
    int startChanceCoin = 0;
    int endChanceCoin = 0;
    int startChanceDollar = 0;
    int endChanceDollar = 0;

    void Fields(platform::FieldVisitor& v) {
      JsonUtil::IntField(v, "startChanceCoin", startChanceCoin, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
      JsonUtil::IntField(v, "endChanceCoin", endChanceCoin, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
      JsonUtil::IntField(v, "startChanceDollar", startChanceDollar, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
      JsonUtil::IntField(v, "endChanceDollar", endChanceDollar, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
    }
  };

 private:
  friend StoredRecord<SlotData>;
  Stored stored;
};
