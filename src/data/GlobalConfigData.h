/*
 * Holds one settings row, split into constant columns in public fields and changeable values in a
 * private block. A single list, Columns, names them all and gives most of the changeable ones
 * their limits; it is a template, so different row visitors can walk the same list. Building from
 * a package row first fills the fields through Columns and then expands the setting names in the
 * three addresses. Later changes go through setters, which pass the value's name, its field and
 * the new value to Assign in the base class.
 */
#pragma once
// Game-wide settings: the server endpoints (constant), the cash-out targets, the ball refill, the
// bonus-game coin ranges and the prop durations. The game reads the first row only.
#include <string>
#include <vector>

#include "data/RecordLimits.h"
#include "data/StoredRecord.h"
#include "data/TableRow.h"

class GlobalConfigData : public StoredRecord<GlobalConfigData> {
 public:
  static constexpr const char* kClassName = "GlobalConfigData";

  std::string id;
  std::string authUrl;
  std::string dataUrl;
  // Used as a bare prefix: GameData appends the table name and ".json" to it, so its value has to
  // bring its own trailing separator.
  std::string serverTableUrl;

  GlobalConfigData() = default;
  // The endpoint cells may name settings as "${key}" ("${serverUrl}auth"), so the addresses stay
  // build settings that a test or a deployment overrides.
  explicit GlobalConfigData(TableRow& row) {
    Columns(row);
    // Has to follow Columns, which puts the raw cell text into the address fields. With serverUrl
    // set to "base/", the cell "${serverUrl}auth" becomes "base/auth".
    ExpandSettings();
  }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    // The three addresses go through Column and not Stored, so they are not members of the record
    // file and come from the package at each start.
    row.Column("authUrl", authUrl);
    row.Column("dataUrl", dataUrl);
    row.Column("serverTableUrl", serverTableUrl);
    // Targets divide balances and intervals pace countdowns: none of them may be 0.
    row.Stored("cashOutCoinCount", stored.cashOutCoinCount, 1, RecordLimits::kMaxAmount);
    row.Stored("cashOutDollarCount", stored.cashOutDollarCount, 1, RecordLimits::kMaxAmount);
    row.Stored("cashOutAmazonCount", stored.cashOutAmazonCount, 1, RecordLimits::kMaxAmount);
    // Unlike the targets above, the bonus may be 0.
    row.Stored("welcomeBonus", stored.welcomeBonus, 0, RecordLimits::kMaxAmount);
    row.Stored("dragBallCountMax", stored.dragBallCountMax, 1, RecordLimits::kMaxBalls);
    // The bounds are written as floats to match the field; the shared limit for seconds is
    // converted for that.
    row.Stored("clearFuncitonTime", stored.clearFuncitonTime, 0.0f, float(RecordLimits::kMaxSeconds));
    row.Stored("getBallTimeInterval", stored.getBallTimeInterval, 1, RecordLimits::kMaxSeconds);
    // A fraction and not a percentage: 0.25 stands for one in four, and 25 is out of range.
    row.Stored("amazonCardChance", stored.amazonCardChance, 0.0f, 1.0f);
    // The two numbers are limits for values in the list. The call says nothing about how many
    // entries the list has or how they are ordered.
    row.Stored("coinRangeForShow", stored.coinRangeForShow, 0, RecordLimits::kMaxCoinRange);
    row.Stored("coinRangeNoAds", stored.coinRangeNoAds, 0, RecordLimits::kMaxCoinRange);
    row.Stored("coinRangeAds", stored.coinRangeAds, 0, RecordLimits::kMaxCoinRange);
    row.Stored("offLineBallTime", stored.offLineBallTime, 1, RecordLimits::kMaxSeconds);
    row.Stored("offLineBallMax", stored.offLineBallMax, 0, RecordLimits::kMaxBalls);
    row.Stored("propCleanTime", stored.propCleanTime, 1, RecordLimits::kMaxSeconds);
    row.Stored("propLightTime", stored.propLightTime, 1, RecordLimits::kMaxSeconds);
  }

  int CashOutCoinCount() const { return stored.cashOutCoinCount; }
  // The limits in Columns are not passed to Assign, so callers keep the value in range themselves;
  // here that means at least 1. The name has to stay the same string as in Columns, and this holds
  // for the other setters too.
  void SetCashOutCoinCount(int value) { Assign("cashOutCoinCount", stored.cashOutCoinCount, value); }
  int CashOutDollarCount() const { return stored.cashOutDollarCount; }
  void SetCashOutDollarCount(int value) { Assign("cashOutDollarCount", stored.cashOutDollarCount, value); }
  int CashOutAmazonCount() const { return stored.cashOutAmazonCount; }
  void SetCashOutAmazonCount(int value) { Assign("cashOutAmazonCount", stored.cashOutAmazonCount, value); }
  int WelcomeBonus() const { return stored.welcomeBonus; }
  void SetWelcomeBonus(int value) { Assign("welcomeBonus", stored.welcomeBonus, value); }
  int DragBallCountMax() const { return stored.dragBallCountMax; }
  void SetDragBallCountMax(int value) { Assign("dragBallCountMax", stored.dragBallCountMax, value); }
  float ClearFuncitonTime() const { return stored.clearFuncitonTime; }
  void SetClearFuncitonTime(float value) { Assign("clearFuncitonTime", stored.clearFuncitonTime, value); }
  int GetBallTimeInterval() const { return stored.getBallTimeInterval; }
  void SetGetBallTimeInterval(int value) { Assign("getBallTimeInterval", stored.getBallTimeInterval, value); }
  float AmazonCardChance() const { return stored.amazonCardChance; }
  void SetAmazonCardChance(float value) { Assign("amazonCardChance", stored.amazonCardChance, value); }
  // Returns a reference to the stored list, so a caller that needs the old values after a later
  // set has to copy them first.
  const std::vector<int>& CoinRangeForShow() const { return stored.coinRangeForShow; }
  // Takes the list by value and moves it on, so a caller handing over a temporary pays for no
  // copy.
  void SetCoinRangeForShow(std::vector<int> value) { Assign("coinRangeForShow", stored.coinRangeForShow, std::move(value)); }
  const std::vector<int>& CoinRangeNoAds() const { return stored.coinRangeNoAds; }
  void SetCoinRangeNoAds(std::vector<int> value) { Assign("coinRangeNoAds", stored.coinRangeNoAds, std::move(value)); }
  const std::vector<int>& CoinRangeAds() const { return stored.coinRangeAds; }
  void SetCoinRangeAds(std::vector<int> value) { Assign("coinRangeAds", stored.coinRangeAds, std::move(value)); }
  int OffLineBallTime() const { return stored.offLineBallTime; }
  void SetOffLineBallTime(int value) { Assign("offLineBallTime", stored.offLineBallTime, value); }
  int OffLineBallMax() const { return stored.offLineBallMax; }
  void SetOffLineBallMax(int value) { Assign("offLineBallMax", stored.offLineBallMax, value); }
  int PropCleanTime() const { return stored.propCleanTime; }
  void SetPropCleanTime(int value) { Assign("propCleanTime", stored.propCleanTime, value); }
  int PropLightTime() const { return stored.propLightTime; }
  void SetPropLightTime(int value) { Assign("propLightTime", stored.propLightTime, value); }

 private:
  // Lets the base template, instantiated on this very class, reach the private block of stored
  // values.
  friend StoredRecord<GlobalConfigData>;
  void ExpandSettings();
  // A new stored value needs a field here and a Stored line in Columns; with the field alone it
  // would be neither read from the package nor kept in the record file.
  struct Stored {
    // The zeros only hold until Columns has run. Several lie below the minimum of 1 required
    // there, so a default-constructed row is not a usable configuration.
    int cashOutCoinCount = 0;
    int cashOutDollarCount = 0;
    int cashOutAmazonCount = 0;
    int welcomeBonus = 0;
    int dragBallCountMax = 0;
    float clearFuncitonTime = 0;
    int getBallTimeInterval = 0;
    float amazonCardChance = 0;
    std::vector<int> coinRangeForShow;
    std::vector<int> coinRangeNoAds;
    std::vector<int> coinRangeAds;
    int offLineBallTime = 0;
    int offLineBallMax = 0;
    int propCleanTime = 0;
    int propLightTime = 0;
  };
  Stored stored;
};
