#include "core/QvGameFramework.h"

#include "core/AudioManager.h"
#include "core/ContextManager.h"
#include "core/KwLocalization.h"
#include "core/MainButtonKey.h"
#include "core/QvGameData.h"
#include "core/UIManager.h"
#include "core/contexts/ExitViewContext.h"
#include "data/ClaimTimerHelper.h"
#include "data/GameData.h"
#include "data/TimeManager.h"
#include "data/Utility.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StateDump.h"
#include "platform/input/Input.h"
#include "platform/sdk/AdNetwork.h"
#include "services/LocalNotification.h"
#include "services/NetManager.h"
#include "services/PluginManager.h"

namespace QvGame {

QvGameFramework& QvGameFramework::Instance() {
  if (!instance) {
    platform::GameObject* go = platform::GameObject::Create(kObjectName);
    auto* framework = go->AddComponent<QvGameFramework>();
    platform::SceneManager::Instance().DontDestroyOnLoad(*go);
    platform::Application::targetFrameRate = 60;
    platform::Screen::sleepTimeout = platform::Screen::NeverSleep;
    instance = framework;
    platform::StateDump::Add("bootUpTimes", [] { return instance ? instance->bootUpTimes : 0; });
  }
  return *instance;
}

void QvGameFramework::Init(std::function<void()> finishCallback) {
  if (alreadyInit) {
    if (finishCallback) finishCallback();
    return;
  }
  alreadyInit = true;
  StartCoroutine(StartUpSequence(std::move(finishCallback)));
  bootUpTimes = platform::Prefs::GetInt(kBootUpTimesKey, 0) + 1;
  platform::Prefs::SetInt(kBootUpTimesKey, bootUpTimes);
}

platform::Coroutine QvGameFramework::StartUpSequence(std::function<void()> finishCallback) {
  // Step one: tables and records, the configuration asset, the trusted time. Without its tables
  // the game cannot start at all.
  try {
    GameData::Instance().Init();
  } catch (const std::exception& e) {
    platform::Log::Error("start-up stopped: {}", e.what());
    platform::Application::Fail(e.what());
    co_return;
  }
  if (QvGameData* data = QvGameData::Instance()) data->Init();
  co_await TimeManager::Instance().Init();

  // Step two: the services, then the caller.
  ClaimTimerHelper::Instance().Init();
  PluginManager::Instance().Init();
  gameObject().AddComponent<AudioManager>();
  // The table downloads of step one may have added it already.
  if (!gameObject().GetComponent<NetManager>()) gameObject().AddComponent<NetManager>();
  gameObject().AddComponent<LocalNotification>();
  KwLocalization::Init();
  // Told now that the player's language is loaded; the next start reads the repaired file.
  if (GameData::Instance().PlayerRecordRepaired())
    Utility::MakeToast(KwLocalization::GetText(GameData::kRecordRepairedTextKey));
  if (finishCallback) finishCallback();
}

void QvGameFramework::Update() {
  if (!platform::AdNetwork::Instance().IsShowingAd()) MainButtonKey::Update();
  if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
  // Until the game scene gives the views their root there is nowhere to offer leaving, and the
  // advert network may not have started: the loading screen ignores the key.
  if (!UIManager::Instance().Canvas()) return;
  // An advert on screen takes the back key itself.
  if (platform::AdNetwork::Instance().IsShowingAd()) return;
  if (openDialog) {
    ContextManager::Instance().Pop();
    return;
  }
  PluginManager::Instance().RequestInterstitial(AdsPosition::GameEnd);
  // Leaving ends the run the orderly way, so the last preferences and records are written.
  ContextManager::Instance().Push<ExitViewContext>(KwLocalization::GetText("1000"),
                                                   [] { platform::Application::Quit(); });
}

}  // namespace QvGame
