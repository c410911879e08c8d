#pragma once
// The framework's static helpers: hashing and the table cipher, money and time formatting, random
// draws, scene-tree searches, and the few calls into the system and the store that views need.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "data/int2.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace platform {
class Button;
class RectTransform;
}  // namespace platform

namespace QvGame {

struct PluginManagerConfig;

class Utility {
 public:
  Utility() = delete;

  static constexpr const char* kDataKeySetting = "dataKey";
  static constexpr const char* kStoreDetailsUrlSetting = "storeDetailsUrl";
  static constexpr const char* kMaskName = "mask";
  static constexpr const char* kLockLoadingPath = "Prefab/lock_loading";
  static constexpr const char* kButtonClickTone = "button_click";

  // The table package key (32 ASCII characters), from the settings key "dataKey".
  static std::string DataKey();

  // --- hashing and cipher ---

  // MD5 of the bytes of text as 32 lower-case hexadecimal digits.
  static std::string Md5Sum(std::string_view text);
  // AES in ECB mode with PKCS#7 padding; the key's bytes pick AES-128, -192 or -256 (16, 24 or 32
  // bytes; other lengths throw std::invalid_argument). The cipher text travels as Base64.
  static std::string RijndaelEncrypt(std::string_view text, std::string_view key);
  // Throws std::runtime_error for text that is not Base64 or does not decrypt with the key.
  static std::string RijndaelDecrypt(std::string_view text, std::string_view key);

  // --- formatting ---

  // num shortened to about maxLength characters with K, M, B, T, Q or S and thousands separators:
  // (1234567, 4, true) -> "1,234.5K", (1234567, 3, true) -> "1.2M", (12345, 5, _) -> "12,345".
  static std::string FormatMoneyString(int64_t num, int maxLength, bool withDecimal);
  // "1st", "2nd", "3rd", "4th", "11th", "112th", "121st".
  static std::string getEnRankString(int rank);
  // Digits only, at least one of them not 0.
  static bool IsInteger(std::string_view text);
  // "a.b.c" -> a * 10000 + b * 100 + c; 0 (and an error line) for any other text.
  static int VersionNameToVersionCode(std::string_view name);
  // "HH:MM:SS" with as many hour digits as needed; negative counts show as zero.
  static std::string GetFormatTime(int64_t seconds);
  // "MM:SS" of the seconds within the hour.
  static std::string GetFormatTimeWithoutHour(int64_t seconds);
  // "HH:MM:SS" with the hour of the day (0-23) of the span.
  static std::string SecondsToTime(int64_t seconds);
  // The wall clock's local time of a Unix time, written with a strftime format ("%Y-%m-%d %H:%M").
  static std::string GetRealTime(int64_t timeStamp, const std::string& format);
  // URL escaping of the UTF-8 bytes: letters, digits and "-._~" stay, everything else becomes
  // "%XX"; a space becomes "%20", never "+".
  static std::string MyEscapeURL(std::string_view text);

  // --- random draws (the engine generator) ---

  // length characters drawn from custom, then digits, lower-case, upper-case letters and the 32
  // ASCII punctuation characters as asked. An empty set gives an empty text.
  static std::string GetRnd(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                            std::string_view custom = {});
  // Shuffles any indexable list in place (vector, array, deque).
  template <class List>
  static void ShuffleList(List& list);
  // An index drawn with probability proportional to its weight; -1 when the weights sum to 0 or less.
  static int RandomByWeight(std::span<const int> weights);
  // A random English-sounding surname.
  static std::string GenerateSurname();

  // --- screen and scene tree ---

  // Whether the pointer is over an interface target this frame. The desktop has one pointer, so
  // every finger id asks about it.
  static bool IsPointerOverUIObject(int fingerID);
  // A tall screen (height / width above 2) whose top has a notch area.
  static bool IsBangScreen();
  // The width the main camera sees, in world units; 0 (and an error line) without a camera.
  static float GetScreenWidthInWorld();
  // The world x of the left and right screen edges seen by the main camera.
  static glm::vec2 GetScreenWidthLimit();
  // Whether a screen point (pixels, origin bottom left) falls in rect, seen through the main camera.
  static bool RectTransformContainPoint(const platform::RectTransform& rect, glm::vec2 point);
  // Depth first, pre-order, from itself, inactive objects included: the first object named name.
  static platform::GameObject* FindChildByName(platform::Transform* from, std::string_view name);
  // As FindChildByName, logging an error when nothing is found.
  static platform::GameObject* FindChild(platform::Transform* from, std::string_view name);
  // The found child's component of type T; an error is logged when the child or component is missing.
  template <class T>
  static T* FindChild(platform::Transform* from, std::string_view name);
  // The found child's component of type T, added when the child has none.
  template <class T>
  static T* FindOrAddComp(platform::Transform* from, std::string_view name);
  // Sets the layer of the object and all its descendants.
  static void SetLayerId(platform::Transform* transform, int layer);
  // The reference was given an object that has been destroyed since.
  template <class T>
  static bool IsDestroyed(const platform::Ref<T>& object) {
    return object.IsDestroyedObject();
  }
  // The unit step towards side; (0, 0) for Side::Null.
  static int2 SideOffset(Side side);

  // --- interface helpers ---

  // A new object "mask" covering parent 5 units beyond each edge, last among its siblings, with an
  // image of color that catches every touch under it.
  static platform::GameObject* CreateUIMask(glm::vec4 color, platform::Transform* parent);
  // The same cover, taken from the pool of "Prefab/lock_loading"; null when the pool has none.
  static platform::GameObject* CreateLockLoading(platform::Transform* parent, glm::vec4 color);
  // Every sprite, image and text under transform back to white, or darkened; the button on
  // transform and the first one below it enabled or disabled with them.
  static void SetUIEnable(platform::Transform* transform, bool enable);
  // A click on button plays "button_click" and then runs action (when set); with
  // isRemoveOtherAction the button's earlier listeners go first.
  static void CommonSetButtonClick(platform::Button* button, std::function<void()> action, bool isRemoveOtherAction);
  // A long toast with msg.
  static void MakeToast(const std::string& msg);

  // --- store, mail and addresses ---

  // Opens the app's store page and stops asking the player for a rating.
  static void RateUs();
  // Opens a mail to the developer address of the configuration asset.
  static void SendEmail();
  static void PrivacyPolicy();
  static void TermOfUse();
  static void FollowUs();
  // Remembers whether the rating prompt may be shown again.
  static void SetAllowRate(bool allow);

  // --- analytics ---

  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const std::map<std::string, nlohmann::json>& infos);

 private:
  // The unqualified name of a type, for log lines ("Image").
  static std::string TypeName(const std::type_info& type);
  static void LogComponentMissing(const std::type_info& type, std::string_view name);
  // Stretches rect over parent, 5 units beyond each edge, as the last sibling.
  static void CoverParent(platform::RectTransform& rect, platform::Transform* parent);
  // Opens an address of the configuration asset's plug-in section, logging what is missing.
  static void OpenConfiguredAddress(std::string PluginManagerConfig::*address, const char* fieldName);
};

template <class List>
void Utility::ShuffleList(List& list) {
  using std::swap;
  for (int i = static_cast<int>(list.size()); i > 0;) {
    int j = platform::Random::Range(0, i);
    --i;
    swap(list[i], list[j]);
  }
}

template <class T>
T* Utility::FindChild(platform::Transform* from, std::string_view name) {
  platform::GameObject* child = FindChild(from, name);
  if (!child) return nullptr;
  T* component = child->GetComponent<T>();
  if (!component) LogComponentMissing(typeid(T), name);
  return component;
}

template <class T>
T* Utility::FindOrAddComp(platform::Transform* from, std::string_view name) {
  platform::GameObject* child = FindChild(from, name);
  if (!child) return nullptr;
  if (T* component = child->GetComponent<T>()) return component;
  return child->AddComponent<T>();
}

}  // namespace QvGame
