#pragma once
// The twelve record types in package order, for code that treats every table alike.
#include "data/GameData.h"
#include "data/TablePackage.h"

// Calls visit.template operator()<R>() for each record type, in package section order.
template <class Visit>
void ForEachTable(Visit&& visit) {
  visit.template operator()<ClaimTimerData>();
  visit.template operator()<FruitData>();
  visit.template operator()<GiftOnShopData>();
  visit.template operator()<GlobalConfigData>();
  visit.template operator()<IapProduct>();
  visit.template operator()<LotteryData>();
  visit.template operator()<NotificationData>();
  visit.template operator()<PersonalInformationData>();
  visit.template operator()<Profile>();
  visit.template operator()<ReleaseData>();
  visit.template operator()<SlotData>();
  visit.template operator()<WheelData>();
}

// The header line of a source table: the record's column names.
template <class R>
std::vector<std::string> ColumnsOf() {
  ColumnNames names;
  R row;
  row.Columns(names);
  return names.names;
}
