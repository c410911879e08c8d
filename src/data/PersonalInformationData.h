#pragma once
// A field of the player's delivery address: its label and the player's entry ("null" = none).
#include <string>
#include <vector>

#include "data/StoredRecord.h"
#include "data/TableRow.h"

class PersonalInformationData : public StoredRecord<PersonalInformationData> {
 public:
  static constexpr const char* kClassName = "PersonalInformationData";

  std::string id;
  std::string name;

  PersonalInformationData() = default;
  explicit PersonalInformationData(TableRow& row) { Columns(row); }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("name", name);
    row.Stored("text", stored.text);
  }

  const std::string& Text() const { return stored.text; }
  void SetText(std::string value) { Assign("text", stored.text, std::move(value)); }

 private:
  friend StoredRecord<PersonalInformationData>;
  struct Stored {
    std::string text;
  };
  Stored stored;
};
