/*
 * Holds configuration strings and hands each one, under its own key, to a field visitor. There is
 * no logic or validation here, and a field the visitor leaves alone stays empty.
 */
#pragma once
// The build's identifiers for adverts, stores and the game's web pages, authored in the
// configuration asset.
#include <string>

#include "platform/engine/FieldVisitor.h"

namespace QvGame {

struct PluginManagerConfig {
  std::string iosAppId;
  std::string applovinKey;
  // The iOS and Android sets have the same shape: one banner, two interstitial and two rewarded
  // ids. The code that uses them must pick the set for its platform.
  std::string iosBannerId, iosInterstitialId1, iosInterstitialId2, iosRewardedId1, iosRewardedId2;
  std::string androidBannerId, androidInterstitialId1, androidInterstitialId2, androidRewardedId1, androidRewardedId2;
  std::string developerEmail;
  std::string facebookMainPage;
  std::string policyAddress;
  std::string termAddress;
  std::string androidLeaderBoardKey, iosLeaderBoardKey;

  // Pairs each member with a key of the same name. The keys are plain strings, so renaming a
  // member does not rename its key, and a new member is not visited until it gets a line here.
  void Fields(platform::FieldVisitor& v) {
    v.Field("iosAppId", iosAppId);
    v.Field("applovinKey", applovinKey);
    v.Field("iosBannerId", iosBannerId);
    v.Field("iosInterstitialId1", iosInterstitialId1);
    v.Field("iosInterstitialId2", iosInterstitialId2);
    v.Field("iosRewardedId1", iosRewardedId1);
    v.Field("iosRewardedId2", iosRewardedId2);
    v.Field("androidBannerId", androidBannerId);
    v.Field("androidInterstitialId1", androidInterstitialId1);
    v.Field("androidInterstitialId2", androidInterstitialId2);
    v.Field("androidRewardedId1", androidRewardedId1);
    v.Field("androidRewardedId2", androidRewardedId2);
    v.Field("developerEmail", developerEmail);
    v.Field("facebookMainPage", facebookMainPage);
    v.Field("policyAddress", policyAddress);
    v.Field("termAddress", termAddress);
    v.Field("androidLeaderBoardKey", androidLeaderBoardKey);
    v.Field("iosLeaderBoardKey", iosLeaderBoardKey);
  }
};

}  // namespace QvGame
