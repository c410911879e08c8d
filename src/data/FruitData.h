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

  // The package columns in order.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("count", stored.count);
    row.Column("isHave", stored.isHave);
  }

  int Count() const { return stored.count; }
  void SetCount(int value) { Assign("count", stored.count, value); }
  int IsHave() const { return stored.isHave; }
  void SetIsHave(int value) { Assign("isHave", stored.isHave, value); }

  struct Stored {
    int count = 0;
    int isHave = 0;

    void Fields(platform::FieldVisitor& v) {
      v.Field("count", count);
      v.Field("isHave", isHave);
    }
  };

 private:
  friend StoredRecord<FruitData>;
  Stored stored;
};
