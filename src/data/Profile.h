#pragma once
// The player's record: balances, ball stock, gift-card progress, adverts watched and identity.
// The game uses the first row of the profile table. Every save counts in version; assigning the
// coins, dollars, balls or cards announces the change on the event bus.
#include <cstdint>
#include <limits>
#include <string>

#include "data/RecordLimits.h"
#include "data/StoredRecord.h"
#include "data/TableRow.h"

class Profile : public StoredRecord<Profile> {
 public:
  static constexpr const char* kClassName = "Profile";

  int id = 0;

  Profile() = default;
  explicit Profile(TableRow& row) { Columns(row); }

  // The package columns in order, each once; the stored ones are also the record file members.
  template <class Row>
  void Columns(Row& row) {
    row.Column("id", id);
    row.Stored("userId", stored.userId);
    row.Stored("facebookId", stored.facebookId);
    row.Stored("facebookName", stored.facebookName);
    row.Stored("avatar", stored.avatar);
    row.Stored("version", stored.version);
    // A balance spends only what it holds, and payouts stop at the largest int.
    row.Stored("coin", stored.coin, 0, std::numeric_limits<int>::max());
    row.Stored("dollar", stored.dollar, -RecordLimits::kMaxDollars, RecordLimits::kMaxDollars);
    row.Stored("adsCount", stored.adsCount);
    row.Stored("dragBallCount", stored.dragBallCount);
    row.Stored("amazonCard", stored.amazonCard);
  }

  const std::string& UserId() const { return stored.userId; }
  void SetUserId(std::string value) { Assign("userId", stored.userId, std::move(value)); }
  const std::string& FacebookId() const { return stored.facebookId; }
  void SetFacebookId(std::string value) { Assign("facebookId", stored.facebookId, std::move(value)); }
  const std::string& FacebookName() const { return stored.facebookName; }
  void SetFacebookName(std::string value) { Assign("facebookName", stored.facebookName, std::move(value)); }
  const std::string& Avatar() const { return stored.avatar; }
  void SetAvatar(std::string value) { Assign("avatar", stored.avatar, std::move(value)); }
  int Version() const { return stored.version; }
  void SetVersion(int value) { Assign("version", stored.version, value); }
  int Coin() const { return stored.coin; }
  void SetCoin(int value) { Assign("coin", stored.coin, value); }
  float Dollar() const { return stored.dollar; }
  void SetDollar(float value) { Assign("dollar", stored.dollar, value); }
  int AdsCount() const { return stored.adsCount; }
  void SetAdsCount(int value) { Assign("adsCount", stored.adsCount, value); }
  int DragBallCount() const { return stored.dragBallCount; }
  void SetDragBallCount(int value) { Assign("dragBallCount", stored.dragBallCount, value); }
  int AmazonCard() const { return stored.amazonCard; }
  void SetAmazonCard(int value) { Assign("amazonCard", stored.amazonCard, value); }

 private:
  friend StoredRecord<Profile>;
  // The record file carries the count of its own saves; past the int range it wraps round.
  void OnSave() { stored.version = static_cast<int>(static_cast<uint32_t>(stored.version) + 1u); }
  void Changed(const char* name, const nlohmann::json& old);

  struct Stored {
    std::string userId;
    std::string facebookId;
    std::string facebookName;
    std::string avatar;
    int version = 0;
    int coin = 0;
    float dollar = 0;
    int adsCount = 0;
    int dragBallCount = 0;
    int amazonCard = 0;
  };
  Stored stored;
};
