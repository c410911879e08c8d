/*
 * Describes the server's messages once for both directions: a Fields function names the keys and
 * gives a visitor access to the members, whether JSON is written or a reply is read. For a reply,
 * Msg::Find turns the name into an entry whose create makes a fresh message to fill. A new reply
 * type therefore needs both a Fields function and an entry in msgTypeDictionary, or its name is
 * not recognised.
 */
#include "services/Msg.h"

#include <stdexcept>

#include "data/JsonUtil.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/JsonText.h"

// The slot's first function reads the member and the second writes it. Both hold value by
// reference, so the slot must not be used after the message is gone. A JSON null clears the text,
// "" sets an empty one, and the number 5 throws.
void Message::Text(platform::FieldVisitor& v, const char* key, std::optional<std::string>& value) {
  v.Value(key, platform::ValueSlot{[&value] { return value ? nlohmann::json(*value) : nlohmann::json(nullptr); },
                                   [&value](const nlohmann::json& j) {
                                     if (j.is_null())
                                       value.reset();
                                     else if (j.is_string())
                                       value = j.get<std::string>();
                                     else
                                       throw std::invalid_argument("not a text: " + platform::JsonText::Describe(j));
                                   }});
}

void AuthRequest::Fields(platform::FieldVisitor& v) {
  Text(v, "name", name);
  Text(v, "DeviceId", DeviceId);
  Text(v, "FacebookId", FacebookId);
  Text(v, "GameId", GameId);
  Text(v, "Table", Table);
}

void CashOutData::Fields(platform::FieldVisitor& v) {
  Text(v, "name", name);
  Text(v, "UserId", UserId);
  v.Field("CashOutType", CashOutType);
  Text(v, "Email", Email);
  v.Field("AdsCount", AdsCount);
}

void UserData::Fields(platform::FieldVisitor& v) {
  Text(v, "name", name);
  Text(v, "UserId", UserId);
  v.Field("Version", Version);
  Text(v, "Table", Table);
  v.Field("Coin", Coin);
  JsonUtil::FloatField(v, "Dollar", Dollar);
  v.Field("Ads", Ads);
  Text(v, "UserName", UserName);
  Text(v, "Avatar", Avatar);
  Text(v, "GameData", GameData);
}

void RequestCode::Fields(platform::FieldVisitor& v) {
  Text(v, "name", name);
  Text(v, "UserId", UserId);
  Text(v, "Code", Code);
}

void ResultCode::Fields(platform::FieldVisitor& v) {
  Text(v, "name", name);
  Text(v, "Code", Code);
}

namespace {
template <class T>
Msg::MsgType TypeOf() {
  return Msg::MsgType{typeid(T), [] { return std::make_unique<T>(); }};
}
}  // namespace

const std::vector<std::pair<std::string, Msg::MsgType>>& Msg::msgTypeDictionary() {
  static const std::vector<std::pair<std::string, MsgType>> types = {
      {"RequestCode", TypeOf<RequestCode>()}, {"CashOutData", TypeOf<CashOutData>()},
      {"UserData", TypeOf<UserData>()},       {"ResultCode", TypeOf<ResultCode>()},
      {"AuthRequest", TypeOf<AuthRequest>()}};
  return types;
}

// Names are compared exactly, case included. The result points into a static list, so it stays
// valid after the call.
const Msg::MsgType* Msg::Find(const std::string& name) {
  for (auto& [typeName, type] : msgTypeDictionary())
    if (typeName == name) return &type;
  return nullptr;
}

std::string Msg::ToJson(Message& message) {
  // Texts that are not valid UTF-8 are sent with replacement characters rather than not at all.
  return platform::WriteJsonFields(message).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
