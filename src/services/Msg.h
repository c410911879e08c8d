#pragma once
// The messages of the game server and their wire form: one JSON object whose keys are the fields
// below in this order, texts never set written as null. Msg maps a reply's "name" to its type.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/QvEventHandler.h"
#include "platform/engine/FieldVisitor.h"

struct Message : QvGame::EventArgs {
  std::optional<std::string> name;
  virtual void Fields(platform::FieldVisitor& v) = 0;

 protected:
  explicit Message(const char* typeName) : name(typeName) {}
  // A text field: a JSON string, or null when never set.
  static void Text(platform::FieldVisitor& v, const char* key, std::optional<std::string>& value);
};

struct AuthRequest : Message {
  AuthRequest() : Message("AuthRequest") {}
  std::optional<std::string> DeviceId, FacebookId, GameId, Table;
  void Fields(platform::FieldVisitor& v) override;
};

struct CashOutData : Message {
  CashOutData() : Message("CashOutData") {}
  std::optional<std::string> UserId;
  int CashOutType = 0;
  std::optional<std::string> Email;
  int AdsCount = 0;
  void Fields(platform::FieldVisitor& v) override;
};

struct UserData : Message {
  UserData() : Message("UserData") {}
  std::optional<std::string> UserId;
  int Version = 0;
  std::optional<std::string> Table;
  int Coin = 0;
  float Dollar = 0;
  int Ads = 0;
  std::optional<std::string> UserName, Avatar, GameData;
  void Fields(platform::FieldVisitor& v) override;
};

struct RequestCode : Message {
  RequestCode() : Message("RequestCode") {}
  std::optional<std::string> UserId, Code;
  void Fields(platform::FieldVisitor& v) override;
};

struct ResultCode : Message {
  ResultCode() : Message("ResultCode") {}
  explicit ResultCode(std::string code) : Message("ResultCode"), Code(std::move(code)) {}
  std::optional<std::string> Code;
  void Fields(platform::FieldVisitor& v) override;
};

class Msg {
 public:
  struct MsgType {
    std::type_index type;
    std::function<std::unique_ptr<Message>()> create;
  };
  // "RequestCode", "CashOutData", "UserData", "ResultCode", "AuthRequest", in this order.
  static const std::vector<std::pair<std::string, MsgType>>& msgTypeDictionary();
  // The type of a message name, or null for a name that is not one of the five.
  static const MsgType* Find(const std::string& name);

  static std::string ToJson(Message& message);
};
