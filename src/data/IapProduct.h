#pragma once
// A store product. Constant: nothing of it is kept on the device.
#include <string>

#include "data/TableRow.h"

class IapProduct {
 public:
  static constexpr const char* kClassName = "IapProduct";
  static inline bool autoSave = true;

  std::string id;
  std::string description;
  std::string iapKey;
  float price = 0;
  std::string priceTag;
  int consumable = 0;

  IapProduct() = default;
  explicit IapProduct(TableRow& row) { Columns(row); }

  // The package columns in order.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("description", description);
    row.Column("iapKey", iapKey);
    row.Column("price", price);
    row.Column("priceTag", priceTag);
    row.Column("consumable", consumable);
  }
};
