// Replies of the game server, dispatched to registered handlers of every message type.
#include "FuzzSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "services/Msg.h"
#include "services/NetManager.h"

// Dispatches each input as one message to a NetManager that is built on the first call and kept
// for the later ones, so whatever state it holds carries over between inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NetManager* client = [] {
    // Boot comes before the active scene is asked for.
    fuzz_support::Boot();
    auto* host = platform::GameObject::CreateIn(platform::SceneManager::Instance().GetActiveScene(), "NetHost", nullptr, false);
    NetManager* net = host->AddComponent<NetManager>();
    // The handlers do nothing: the work under test is the dispatch itself.
    for (auto type : {std::type_index(typeid(ResultCode)), std::type_index(typeid(UserData)),
                      std::type_index(typeid(CashOutData)), std::type_index(typeid(RequestCode)),
                      std::type_index(typeid(AuthRequest))})
      net->AddHandler(type, ServerToClientHandler(net, [](const QvGame::EventArgs*) {}));
    return net;
  }();
  client->DispatchProto(fuzz_support::Text(data, size));
  return 0;
}
