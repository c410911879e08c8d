#pragma once
// The managers of the twelve tables (the product table only builds; it keeps nothing on the device).
#include "data/GameData.h"
#include "data/RecordManager.h"
#include "data/TableReader.h"

using ClaimTimerDataManager = RecordManager<ClaimTimerData, &GameData::claimTimerDataList>;
using FruitDataManager = RecordManager<FruitData, &GameData::fruitDataList>;
using GiftOnShopDataManager = RecordManager<GiftOnShopData, &GameData::giftOnShopDataList>;
using GlobalConfigDataManager = RecordManager<GlobalConfigData, &GameData::globalConfigDataList>;
using IapProductManager = TableReader<IapProduct>;
using LotteryDataManager = RecordManager<LotteryData, &GameData::lotteryDataList>;
using NotificationDataManager = RecordManager<NotificationData, &GameData::notificationDataList>;
using PersonalInformationDataManager = RecordManager<PersonalInformationData, &GameData::personalInformationDataList>;
using ProfileManager = RecordManager<Profile, &GameData::profileList>;
using ReleaseDataManager = RecordManager<ReleaseData, &GameData::releaseDataList>;
using SlotDataManager = RecordManager<SlotData, &GameData::slotDataList>;
using WheelDataManager = RecordManager<WheelData, &GameData::wheelDataList>;
