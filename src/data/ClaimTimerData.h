#pragma once
// A claim timer row: the constant period and flags, and the stored state of the timer (when the
// current period started, the streak of claims, the total of claims).
#include <string>
#include <vector>

#include "data/StoredRecord.h"
#include "data/TableRow.h"

class ClaimTimerData : public StoredRecord<ClaimTimerData> {
 public:
  static constexpr const char* kClassName = "ClaimTimerData";

  std::string id;
  int period = 0;
  int startAvailable = 0;
  int fixTimer = 0;
  int refreshTime = 0;

  ClaimTimerData() = default;
  explicit ClaimTimerData(TableRow& row) { Columns(row); }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Column("period", period);
    row.Column("startAvailable", startAvailable);
    row.Column("fixTimer", fixTimer);
    row.Column("refreshTime", refreshTime);
    row.Stored("lastTimestamp", stored.lastTimestamp);
    row.Stored("continuePeriods", stored.continuePeriods);
    row.Stored("triggerTimes", stored.triggerTimes);
  }

  int LastTimestamp() const { return stored.lastTimestamp; }
  void SetLastTimestamp(int value) { Assign("lastTimestamp", stored.lastTimestamp, value); }
  int ContinuePeriods() const { return stored.continuePeriods; }
  void SetContinuePeriods(int value) { Assign("continuePeriods", stored.continuePeriods, value); }
  int TriggerTimes() const { return stored.triggerTimes; }
  void SetTriggerTimes(int value) { Assign("triggerTimes", stored.triggerTimes, value); }

 private:
  friend StoredRecord<ClaimTimerData>;
  struct Stored {
    int lastTimestamp = 0;
    int continuePeriods = 0;
    int triggerTimes = 0;
  };
  Stored stored;
};
