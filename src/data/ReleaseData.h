#pragma once
// The release ceilings for one advert count (row i applies to a player who watched i adverts)
// and the weight of wheel row "0".
#include <string>
#include <vector>

#include "data/RecordLimits.h"
#include "data/StoredRecord.h"
#include "data/TableRow.h"

class ReleaseData : public StoredRecord<ReleaseData> {
 public:
  static constexpr const char* kClassName = "ReleaseData";

  std::string id;

  ReleaseData() = default;
  explicit ReleaseData(TableRow& row) { Columns(row); }

  // The package columns in order.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("dollarMax", stored.dollarMax);
    row.Column("coinMax", stored.coinMax);
    row.Column("chance7", stored.chance7);
  }

  float DollarMax() const { return stored.dollarMax; }
  void SetDollarMax(float value) { Assign("dollarMax", stored.dollarMax, value); }
  int CoinMax() const { return stored.coinMax; }
  void SetCoinMax(int value) { Assign("coinMax", stored.coinMax, value); }
  int Chance7() const { return stored.chance7; }
  void SetChance7(int value) { Assign("chance7", stored.chance7, value); }

  struct Stored {
    float dollarMax = 0;
    int coinMax = 0;
    int chance7 = 0;

    void Fields(platform::FieldVisitor& v) {
      JsonUtil::FloatField(v, "dollarMax", dollarMax, -RecordLimits::kMaxDollars, RecordLimits::kMaxDollars);
      v.Field("coinMax", coinMax);
      JsonUtil::IntField(v, "chance7", chance7, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
    }
  };

 private:
  friend StoredRecord<ReleaseData>;
  Stored stored;
};
