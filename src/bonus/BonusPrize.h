#pragma once
// The prizes both bonus games hand out: three that the picks pay in order (coins; dollars while the
// release allowance has room, else coins; balls for a player short of them, else coins) and dollar
// decoys that are only ever shown. One kind of value, one way to credit it.
#include <array>
#include <string>

class GlobalConfigData;
class Profile;

struct BonusPrize {
  static constexpr const char* kCoin = "coin";
  static constexpr const char* kDollar = "dollar";
  static constexpr const char* kDice = "dice";  // balls
  // Base amounts of the paid dollar prize (times 10 when more than a dollar may be released).
  static constexpr std::array<float, 4> kDollarRandomArray1{0.1f, 0.15f, 0.2f, 0.25f};
  // Amounts of the decoys.
  static constexpr std::array<float, 10> kDollarRandomArray2{5.5f, 6.0f, 6.5f, 7.0f, 7.5f,
                                                             8.0f, 8.5f, 9.0f, 9.5f, 10.0f};
  // Players with fewer balls than this are paid balls by the third pick.
  static constexpr int kFewBalls = 30;
  static constexpr size_t kPaid = 3;
  static constexpr size_t kDecoys = 3;

  std::string name;
  float count = 0;

  // The three paid prizes in payout order, drawn in that order from the engine generator.
  static std::array<BonusPrize, kPaid> DrawPaid(const Profile& profile, const GlobalConfigData& globalData,
                                                float releaseDollar);
  static BonusPrize DrawDecoy();
  // The prizes of one bonus game: the paid ones, with the dollars the release controller allows
  // now, then the decoys, drawn in that order.
  static std::array<BonusPrize, kPaid + kDecoys> DrawGame(const Profile& profile, const GlobalConfigData& globalData);
  // Adds the prize to the player's balance; the record saves itself and raises its change event.
  void Credit(Profile& profile) const;
  // The prize as a card or an egg shows it: dollars as money ($0.15, $7.50, $12), the other kinds
  // as whole numbers (1000).
  std::string Label() const;
};
