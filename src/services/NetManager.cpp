/*
 * Exchanges JSON messages with the server and passes the outcome to the registered handlers. Auth
 * and SendMessage both start PostData, which posts the body and sends a successful reply through
 * DispatchProto to Deliver. Transfer errors and unreadable replies take the same way as a
 * ResultCode, so handlers of that type hear of failures. The token is shared state: a reply's
 * header sets or renews it, and until one has arrived SendMessage sends an empty token.
 */
#include "services/NetManager.h"

#include <algorithm>

#include "core/QvGameFramework.h"
#include "data/GameData.h"
#include "data/Utility.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/net/HttpRequest.h"
#include "services/PluginManager.h"

PEGDROP_REGISTER_COMPONENT(NetManager);

namespace {
constexpr const char* kJsonContentType = "application/json;charset=utf-8";
}

// The branch that adds the component assigns nothing itself: the return relies on Awake having set
// instance before AddComponent comes back.
NetManager& NetManager::Instance() {
  if (!instance) {
    auto& framework = QvGame::QvGameFramework::Instance();
    if (auto* existing = framework.GetComponent<NetManager>())
      instance = existing;
    else
      framework.gameObject().AddComponent<NetManager>();
  }
  return *instance;
}

void NetManager::Awake() {
  if (!instance) instance = this;
}

void NetManager::OnDestroy() {
  if (instance.get() == this) instance.Reset();
}

std::string NetManager::key() { return platform::Settings::Instance().GetString(kSignKeySetting); }

double NetManager::TimeoutSeconds() {
  return platform::Settings::Instance().GetTimeoutSeconds(kTimeoutSetting, kDefaultTimeoutMs);
}

void NetManager::AddHandler(std::type_index type, ServerToClientHandler handler) {
  serverHandlerDictionary[type].push_back(std::move(handler));
}

void NetManager::RemoveHandler(std::type_index type, const ServerToClientHandler& handler) {
  auto it = serverHandlerDictionary.find(type);
  if (it == serverHandlerDictionary.end()) return;
  auto& list = it->second;
  // Searched from the back, so of equal handlers the one added last goes. For the list A, B, A and
  // handler A, last stands at the third element; std::next(last).base() is the forward iterator to
  // that same element, and A, B remain.
  auto last = std::find(list.rbegin(), list.rend(), handler);
  if (last != list.rend()) list.erase(std::next(last).base());
  if (list.empty()) serverHandlerDictionary.erase(it);
}

std::string NetManager::Sign(const std::string& json) {
  const std::string k = key();
  return QvGame::Utility::Md5Sum(k + "/" + QvGame::Utility::Md5Sum(json + "/" + k));
}

void NetManager::Auth(const std::string& facebookId) {
  auto& config = GameData::Instance().globalConfigDataList;
  if (config.empty()) return;
  AuthRequest request;
  request.DeviceId = PluginManager::Instance().deviceId;
  request.FacebookId = facebookId;
  request.GameId = platform::Application::identifier;
  std::string json = Msg::ToJson(request);
  // json is copied, not moved: the order in which arguments are evaluated is not fixed, and Sign
  // must read the same text that is posted. The signature travels in the Token header, where other
  // messages carry the session token.
  StartCoroutine(PostData(json, config[0].authUrl, Sign(json)));
}

void NetManager::SendMessage(Message& message) {
  auto& config = GameData::Instance().globalConfigDataList;
  if (config.empty()) return;
  StartCoroutine(PostData(Msg::ToJson(message), config[0].dataUrl, token));
}

// The parameters are taken by value because the coroutine goes on after the caller's strings are
// gone.
platform::Coroutine NetManager::PostData(std::string json, std::string url, std::string token) {
  auto request = platform::HttpRequest::Post(url, std::move(json));
  request->SetRequestHeader("Content-Type", kJsonContentType);
  request->SetRequestHeader("Token", token);
  request->SetTimeout(TimeoutSeconds());
  request->SetMaxBodyBytes(kMaxReplyBytes);
  request->Send();
  co_await request->Wait();
  switch (request->result()) {
    case platform::HttpRequest::Result::ConnectionError:
      platform::Log::Warning("POST {} failed: {}", url, request->error());
      DeliverResultCode(kConnectionFailed);
      break;
    case platform::HttpRequest::Result::ProtocolError:
      platform::Log::Warning("POST {} failed: {}", url, request->error());
      DeliverResultCode(kHttpError);
      break;
    default: {
      // Stored before the dispatch, so a handler that answers with SendMessage already uses the
      // new token. A reply without the header keeps the old one.
      std::string renewed = request->GetResponseHeader("Token");
      if (!renewed.empty()) this->token = renewed;
      DispatchProto(request->text());
    }
  }
}

void NetManager::DispatchProto(const std::string& body) {
  try {
    std::string error;
    auto parsed = platform::JsonText::Parse(body, error, {.maxBytes = kMaxReplyBytes});
    if (!parsed) throw std::invalid_argument(error);
    const nlohmann::json& reply = *parsed;
    // A name that is missing or not a string throws and ends as kBadReply, whereas an unknown name
    // is dropped without any delivery.
    const std::string& name = reply.at("name").get_ref<const std::string&>();
    const Msg::MsgType* type = Msg::Find(name);
    if (!type) return;
    std::unique_ptr<Message> message = type->create();
    auto errors = platform::ReadJsonFields(reply, *message, name, false);
    if (!errors.empty()) throw std::invalid_argument(errors.front());
    Deliver(*message);
  } catch (const std::exception& e) {
    platform::Log::Warning("server reply cannot be handled: {}", e.what());
    DeliverResultCode(kBadReply);
  }
}

void NetManager::Deliver(const Message& message) {
  // typeid looks at the object behind the reference, so a ResultCode finds its own handlers
  // although it arrives as a Message. The message is destroyed soon after the delivery, so
  // handlers must copy what they want to keep.
  auto it = serverHandlerDictionary.find(typeid(message));
  if (it == serverHandlerDictionary.end()) return;
  // A handler may add or remove handlers; this delivery keeps the list it started with.
  std::vector<ServerToClientHandler> handlers = it->second;
  for (auto& handler : handlers) handler(&message);
}

void NetManager::DeliverResultCode(const char* code) {
  ResultCode result(code);
  Deliver(result);
}

platform::Coroutine NetManager::ReadJsonData(std::string url,
                                             std::function<void(const std::optional<std::string>&)> callback) {
  auto request = platform::HttpRequest::Get(url);
  request->SetRequestHeader("Content-Type", kJsonContentType);
  request->SetTimeout(TimeoutSeconds());
  request->SetMaxBodyBytes(kMaxJsonDownloadBytes);
  request->Send();
  co_await request->Wait();
  std::optional<std::string> body;
  if (request->result() == platform::HttpRequest::Result::Success)
    body = request->text();
  else if (request->bodyTooLarge())  // a server at fault, not one out of reach
    platform::Log::Warning("GET {} failed: {}", url, request->error());
  else  // the caller sums failures up in one line
    platform::Log::Debug("GET {} failed: {}", url, request->error());
  // Reached on success and failure alike: no value means failure, while an empty string is a
  // successful reply without a body.
  if (callback) callback(body);
}
