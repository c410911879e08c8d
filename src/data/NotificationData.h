#pragma once
// A local notification: delay from scheduling, title, body and the custom data handed along.
#include <string>
#include <vector>

#include "data/StoredRecord.h"
#include "data/TableRow.h"

class NotificationData : public StoredRecord<NotificationData> {
 public:
  static constexpr const char* kClassName = "NotificationData";

  int id = 0;

  NotificationData() = default;
  explicit NotificationData(TableRow& row) { Columns(row); }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Stored("timeDelay", stored.timeDelay);
    row.Stored("title", stored.title);
    row.Stored("content", stored.content);
    row.Stored("customData", stored.customData);
  }

  int TimeDelay() const { return stored.timeDelay; }
  void SetTimeDelay(int value) { Assign("timeDelay", stored.timeDelay, value); }
  const std::string& Title() const { return stored.title; }
  void SetTitle(std::string value) { Assign("title", stored.title, std::move(value)); }
  const std::string& Content() const { return stored.content; }
  void SetContent(std::string value) { Assign("content", stored.content, std::move(value)); }
  const std::string& CustomData() const { return stored.customData; }
  void SetCustomData(std::string value) { Assign("customData", stored.customData, std::move(value)); }

 private:
  friend StoredRecord<NotificationData>;
  struct Stored {
    int timeDelay = 0;
    std::string title;
    std::string content;
    std::string customData;
  };
  Stored stored;
};
