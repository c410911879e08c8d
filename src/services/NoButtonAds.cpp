/*
 * The action is stored first because the base class pays through adsFinishCallback; a later call
 * replaces it.
 */
#include "services/NoButtonAds.h"

#include "platform/engine/ComponentRegistry.h"

PEGDROP_REGISTER_COMPONENT(NoButtonAds);

void NoButtonAds::ShowAds(std::function<void()> callback) {
  adsFinishCallback = std::move(callback);
  RewardedAdsComponent::ShowAds();
}
