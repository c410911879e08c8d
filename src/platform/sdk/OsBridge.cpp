/*
 * Opens addresses with the desktop's handler and draws toast messages with the engine's own UI.
 * OpenURL checks the address, then gives it to the installed opener or, without one, to
 * SpawnXdgOpen. The opener, the started processes and the toast on show are kept in function-local
 * statics, each created on first use. A toast is an ordinary object tree whose ToastOverlay
 * component removes it when its time is up.
 */
#include "platform/sdk/OsBridge.h"

#include <algorithm>
#include <cctype>

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace platform {
namespace {

OsBridge::UrlOpener& Opener() {
  static OsBridge::UrlOpener opener;
  return opener;
}

// Children started earlier; collected without waiting so none stays a zombie for long and the
// frame never blocks on a browser.
std::vector<pid_t>& Started() {
  static std::vector<pid_t> started;
  return started;
}

void ReapFinished() {
  // waitpid gives 0 while a child still runs, which keeps it in the list; its pid once it has
  // ended, or -1 on an error, removes it.
  std::erase_if(Started(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Counts the toast's time down in real time, so a paused game still clears it, then removes it.
class ToastOverlay final : public Behaviour {
 public:
  float remaining = OsBridge::kLongToastSeconds;
  void Update() override {
    remaining -= Time::unscaledDeltaTime;
    // Destroys the root object, and with it the panel and the label below it.
    if (remaining <= 0) Object::Destroy(gameObject());
  }
};

// Remembers the latest toast so that the next MakeToast can remove it.
Ref<GameObject>& ShownToast() {
  static Ref<GameObject> shown;
  return shown;
}

// Interface units of the reference resolution.
constexpr float kToastMaxTextWidth = 860;
// Added on both sides: a text of 400 by 50 gets a panel of 496 by 106.
constexpr glm::vec2 kToastPadding{48, 28};
constexpr int kToastFontSize = 40;
constexpr float kToastHeightFromBottom = 0.12f;  // share of the screen height
constexpr int kToastSortingOrder = 32767;       // above every canvas of the game

}  // namespace

void OsBridge::MakeToast(const std::string& message) {
  Log::Info("toast: {}", message);
  if (ShownToast()) Object::Destroy(*ShownToast());

  GameObject* root = GameObject::Create(kToastObjectName, nullptr, true);
  // Lets the toast outlive a scene change that happens while it is showing.
  SceneManager::Instance().DontDestroyOnLoad(*root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = kToastSortingOrder;
  root->AddComponent<CanvasScaler>();
  root->AddComponent<ToastOverlay>();

  GameObject* panel = GameObject::Create("bg", &root->transform(), true);
  GameObject* label = GameObject::Create("text", &panel->transform(), true);
  auto* text = label->AddComponent<Text>();
  text->text = message;
  text->fontSize = kToastFontSize;
  text->color = {1, 1, 1, 1};
  text->alignment = TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  RectTransform* textRect = label->rectTransform();
  // The width goes in first, at most 860, because the height read next has to fit text wrapped to
  // that width.
  textRect->sizeDelta = {std::min(text->preferredWidth(), kToastMaxTextWidth), 0};
  textRect->sizeDelta.y = text->preferredHeight();

  auto* background = panel->AddComponent<Image>();
  background->color = {0.12f, 0.12f, 0.12f, 0.88f};
  background->raycastTarget = false;
  RectTransform* panelRect = panel->rectTransform();
  // Equal anchors tie the panel to one point, halfway across and 12% up the screen, so sizeDelta
  // is its full size.
  panelRect->anchorMin = panelRect->anchorMax = {0.5f, kToastHeightFromBottom};
  panelRect->anchoredPosition = {0, 0};
  panelRect->sizeDelta = textRect->sizeDelta + 2.0f * kToastPadding;

  ShownToast() = root;
}

bool OsBridge::OpenURL(const std::string& url) {
  if (url.empty()) {
    Log::Error("OpenURL: empty address");
    return false;
  }
  // Only web pages and e-mail: another scheme (file:, a desktop handler's own) could start
  // anything the data names.
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (!lower.starts_with("http://") && !lower.starts_with("https://") && !lower.starts_with("mailto:")) {
    Log::Error("OpenURL: \"{}\" is refused: only http, https and mailto addresses are opened", url);
    return false;
  }
  // Asked after the checks, so an installed opener gets accepted addresses only.
  if (Opener()) return Opener()(url);
  return SpawnXdgOpen(url);
}

void OsBridge::SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

bool OsBridge::SpawnXdgOpen(const std::string& url) {
  // Finished children are collected here, at the next start, so the last one stays uncollected
  // until another address is opened.
  ReapFinished();
  std::string program = "xdg-open";
  // argv needs writable strings, hence the copies of the name and the address.
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // Looks the program up in PATH and returns the error number itself, which is why errno is not
  // read.
  int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("OpenURL: cannot start xdg-open for {}: {}", url, std::strerror(error));
    return false;
  }
  Started().push_back(pid);
  // True means the process started; whether a page opened is not known.
  return true;
}

}  // namespace platform
