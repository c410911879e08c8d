#pragma once
// The game's client of its own server: signed JSON messages posted to the authentication and
// data endpoints, replies handed to the handlers of their message type, and plain JSON downloads.
// A behaviour on the framework object; exchanges run as step sequences polled on the main loop.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/QvEventHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "services/Msg.h"

// Called with the received message; compared by (target, member) so a handler built anew removes.
using ServerToClientHandler = QvGame::QvEventHandler;

class NetManager final : public platform::Behaviour {
 public:
  static constexpr const char* kSignKeySetting = "signKey";
  // Request time-outs in milliseconds; settings so that tests can shorten them.
  static constexpr const char* kTimeoutSetting = "serverTimeoutMs";
  static constexpr int kDefaultTimeoutMs = 30000;
  // The largest reply and the largest JSON download (a table of a few hundred rows) taken; a
  // longer body stops its transfer and counts as failed.
  static constexpr size_t kMaxReplyBytes = 128 * 1024;
  static constexpr size_t kMaxJsonDownloadBytes = 128 * 1024;
  static constexpr const char* kConnectionFailed = "1000";
  static constexpr const char* kHttpError = "1001";
  static constexpr const char* kBadReply = "1009";

  // The instance on the framework object, added there on first use.
  static NetManager& Instance();
  void Awake() override;
  void OnDestroy() override;

  // The signing key shared with the server (17 characters, the setting "signKey").
  static std::string key();
  bool IsAuth() const { return !token.empty(); }

  void AddHandler(std::type_index type, ServerToClientHandler handler);
  void RemoveHandler(std::type_index type, const ServerToClientHandler& handler);
  template <class T>
  void AddHandler(ServerToClientHandler handler) {
    AddHandler(typeid(T), std::move(handler));
  }
  template <class T>
  void RemoveHandler(const ServerToClientHandler& handler) {
    RemoveHandler(typeid(T), handler);
  }

  // Posts the signed AuthRequest, with the advert facade's device id, to authUrl of the global
  // configuration; the reply brings the token.
  void Auth(const std::string& facebookId);
  // Posts message to dataUrl of the global configuration with the session token.
  void SendMessage(Message& message);
  // The signature of an authentication body: MD5(key + "/" + MD5(json + "/" + key)).
  static std::string Sign(const std::string& json);

  platform::Coroutine PostData(std::string json, std::string url, std::string token);
  void DispatchProto(const std::string& body);
  // GET of a JSON text; the callback gets the body, or nothing on a network or HTTP error.
  static platform::Coroutine ReadJsonData(std::string url,
                                          std::function<void(const std::optional<std::string>&)> callback);

 private:
  static double TimeoutSeconds();
  void Deliver(const Message& message);
  void DeliverResultCode(const char* code);

  static inline platform::Ref<NetManager> instance;
  std::string token;
  std::map<std::type_index, std::vector<ServerToClientHandler>> serverHandlerDictionary;
};
