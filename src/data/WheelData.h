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

  // The package columns in order.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("name", name);
    row.Column("type", stored.type);
    row.Column("showChance", stored.showChance);
    row.Column("chance", stored.chance);
    row.Column("dollarGap", stored.dollarGap);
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

  struct Stored {
    int type = 0;
    float showChance = 0;
    int chance = 0;
    float dollarGap = 0;

    void Fields(platform::FieldVisitor& v) {
      v.Field("type", type);
      JsonUtil::FloatField(v, "showChance", showChance, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
      JsonUtil::IntField(v, "chance", chance, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
      JsonUtil::FloatField(v, "dollarGap", dollarGap, -RecordLimits::kMaxDollars, RecordLimits::kMaxDollars);
    }
  };

 private:
  friend StoredRecord<WheelData>;
  Stored stored;
};
