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

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Stored("dollarMax", stored.dollarMax, -RecordLimits::kMaxDollars, RecordLimits::kMaxDollars);
    row.Stored("coinMax", stored.coinMax);
    row.Stored("chance7", stored.chance7, -RecordLimits::kMaxWeight, RecordLimits::kMaxWeight);
  }

  float DollarMax() const { return stored.dollarMax; }
  void SetDollarMax(float value) { Assign("dollarMax", stored.dollarMax, value); }
  int CoinMax() const { return stored.coinMax; }
  void SetCoinMax(int value) { Assign("coinMax", stored.coinMax, value); }
  int Chance7() const { return stored.chance7; }
  void SetChance7(int value) { Assign("chance7", stored.chance7, value); }

 private:
  friend StoredRecord<ReleaseData>;
  struct Stored {
    float dollarMax = 0;
    int coinMax = 0;
    int chance7 = 0;
  };
  Stored stored;
};
