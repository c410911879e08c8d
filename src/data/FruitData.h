#pragma once
// A fruit of the collection: how often it was collected (owned when above 0).
#include <string>
#include <vector>

#include "data/StoredRecord.h"
#include "data/TableRow.h"

class FruitData : public StoredRecord<FruitData> {
 public:
  static constexpr const char* kClassName = "FruitData";

  std::string id;

  FruitData() = default;
  explicit FruitData(TableRow& row) { Columns(row); }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Stored("count", stored.count);
    row.Stored("isHave", stored.isHave);
  }

  int Count() const { return stored.count; }
  void SetCount(int value) { Assign("count", stored.count, value); }
  int IsHave() const { return stored.isHave; }
  void SetIsHave(int value) { Assign("isHave", stored.isHave, value); }

 private:
  friend StoredRecord<FruitData>;
  struct Stored {
    int count = 0;
    int isHave = 0;
  };
  Stored stored;
};
