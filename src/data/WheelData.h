#pragma once
// A prize wheel segment: its prize kind (when it may be hit), its weight and the dollar room it
// needs.
#include <string>
#include <vector>

#include "data/RecordLimits.h"
#include "data/StoredRecord.h"
#include "data/TableRow.h"

class WheelData : public StoredRecord<WheelData> {
 public:
  static constexpr const char* kClassName = "WheelData";

  std::string id;
  std::string name;
  std::string detail;

  WheelData() = default;
  explicit WheelData(TableRow& row) { Columns(row); }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("name", name);
    row.Stored("type", stored.type);
    row.Stored("showChance", stored.showChance, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
    row.Stored("chance", stored.chance, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
    row.Stored("dollarGap", stored.dollarGap, -RecordLimits::kMaxDollars, RecordLimits::kMaxDollars);
    row.Column("detail", detail);
  }

  int Type() const { return stored.type; }
  void SetType(int value) { Assign("type", stored.type, value); }
  float ShowChance() const { return stored.showChance; }
  void SetShowChance(float value) { Assign("showChance", stored.showChance, value); }
  int Chance() const { return stored.chance; }
  void SetChance(int value) { Assign("chance", stored.chance, value); }
  float DollarGap() const { return stored.dollarGap; }
  void SetDollarGap(float value) { Assign("dollarGap", stored.dollarGap, value); }

 private:
  friend StoredRecord<WheelData>;
  struct Stored {
    int type = 0;
    float showChance = 0;
    int chance = 0;
    float dollarGap = 0;
  };
  Stored stored;
};
