/*
 * Gathers helpers that keep no changing state of their own: text encryption and hashing, number
 * and time formatting, random draws, searches in the object tree, interface set-up and the opening
 * of configured addresses. Encryption runs Crypt and then Base64, and decryption undoes them in
 * the opposite order. The cipher and Base64 steps throw when they fail. Helpers that depend on a
 * camera, a pooled object or a setting log an error instead and give up or return a null or zero
 * result, so their callers have to allow for that.
 */
#include "data/Utility.h"

#include <curl/curl.h>
#include <cxxabi.h>
#include <openssl/evp.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <iomanip>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/AudioManager.h"
#include "core/QvGameData.h"
#include "core/ResourceManager.h"
#include "data/StringUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Settings.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/OsBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "services/RateManager.h"

namespace QvGame {
namespace {

// --- cipher helpers ---

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key's length in bytes picks the AES variant. Another length throws; the key is neither
// padded nor cut.
const EVP_CIPHER* CipherForKey(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default:
      throw std::invalid_argument("AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
  }
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Runs both directions through one EVP cipher context, which the unique_ptr frees on the throwing
// paths too. ECB mode uses no initialisation vector, hence the null argument after the key.
std::string Crypt(std::string_view input, std::string_view key, bool encrypt) {
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), CipherForKey(key), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1)
    throw std::runtime_error("AES: cannot set up the cipher");
  // Padding can make the output longer than the input: 16 bytes encrypt to 32, because a full
  // block of padding is added. The spare room covers this, and the resize below cuts the text to
  // what was written.
  std::string out(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0, finalWritten = 0;
  // Final handles the last block and its padding, so it must follow Update and write right after
  // Update's bytes. In decryption it fails if the padding is not valid, which is how a wrong key
  // usually shows.
  if (EVP_CipherUpdate(ctx.get(), outBytes, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), outBytes + written, &finalWritten) != 1)
    throw std::runtime_error(encrypt ? "AES: encryption failed" : "AES: the text does not decrypt with this key");
  out.resize(static_cast<size_t>(written + finalWritten));
  return out;
}

std::string Base64Encode(std::string_view bytes) {
  // Every 3 bytes, or a part of 3, become 4 characters, and EVP_EncodeBlock adds a terminating
  // zero: 5 bytes need 8 + 1. The resize drops that zero.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string Base64Decode(std::string_view text) {
  // The streaming decoder skips line breaks and leaves the bytes that stand for "=" padding out of
  // its count, so the result has its exact length.
  std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> ctx(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
  if (!ctx) throw std::runtime_error("Base64: out of memory");
  EVP_DecodeInit(ctx.get());
  std::string out(text.size() + 3, '\0');
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0, finalWritten = 0;
  // DecodeUpdate returns 0 as well as 1 on success, so only a negative value is an error, whereas
  // DecodeFinal must return 1.
  if (EVP_DecodeUpdate(ctx.get(), outBytes, &written, Bytes(text), static_cast<int>(text.size())) < 0 ||
      EVP_DecodeFinal(ctx.get(), outBytes + written, &finalWritten) != 1)
    throw std::runtime_error("the text is not Base64");
  out.resize(static_cast<size_t>(written + finalWritten));
  return out;
}

// --- formatting helpers ---

std::string TwoDigits(int64_t value) {
  std::ostringstream out;
  // The width is a minimum: 5 gives "05" and 120 stays "120".
  out << std::setw(2) << std::setfill('0') << value;
  return out.str();
}

// "#,##0": groups of three digits separated by ",".
std::string GroupThousands(uint64_t value) {
  std::string digits = std::to_string(value);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: in 1234567 before
    // the 2 (six left) and before the 5 (three left).
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// --- surname tables; duplicates weight the draw ---

std::vector<std::string> Split(std::string_view list) {
  std::vector<std::string_view> pieces = StringUtil::Split(list, ',');
  return {pieces.begin(), pieces.end()};
}

// The list must not be empty. Each entry is equally likely, so a text that is listed three times
// comes up three times as often as one listed once.
const std::string& Pick(const std::vector<std::string>& list) {
  return list[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

struct SurnameTables {
  std::vector<std::string> vowels = Split("a,a,a,a,a,e,e,e,e,e,e,e,e,e,e,e,i,i,i,o,o,o,u,y,ee,ee,ea,ea,ey,eau,eigh,oa,oo,ou,ough,ay");
  std::vector<std::string> consonantsA = Split("s,s,s,s,t,t,t,t,t,n,n,r,l,d,sm,sl,sh,sh,th,th,th");
  std::vector<std::string> consonantsB = Split("sh,sh,st,st,b,c,f,g,h,k,l,m,p,p,ph,wh");
  std::vector<std::string> middleConsonantsC = Split("x,ss,ss,ch,ch,ck,ck,dd,kn,rt,gh,mm,nd,nd,nn,pp,ps,tt,ff,rr,rk,mp,ll");
  std::vector<std::string> rareConsonantsD = Split("j,j,j,v,v,w,w,w,z,qu,qu");
  // An upper limit on the syllables, not a fixed count, since GenerateSurname may stop sooner; six
  // of the 13 entries are 2.
  std::vector<int> syllableCounts = {2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7};
};

const SurnameTables& Surnames() {
  // Built on the first call and shared from then on, so the lists are split only once.
  static const SurnameTables tables;
  return tables;
}

std::string Capitalized(std::string name) {
  // toupper is undefined for negative values other than EOF, hence the cast through unsigned char.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// Depth-first, with a parent checked before its children. The caller must pass found as null,
// because a non-null value ends the loop after the first child.
void FindChildByNameFrom(platform::Transform& at, std::string_view name, platform::GameObject*& found) {
  if (at.gameObject().name() == name) {
    found = &at.gameObject();
    return;
  }
  for (platform::Transform* child : at.children()) {
    FindChildByNameFrom(*child, name, found);
    if (found) return;
  }
}

}  // namespace

std::string Utility::DataKey() {
  auto& settings = platform::Settings::Instance();
  // A missing key is logged but still read, so the caller gets whatever GetString gives for it.
  if (!settings.Has(kDataKeySetting)) platform::Log::Error("settings key \"{}\" is missing", kDataKeySetting);
  return settings.GetString(kDataKeySetting);
}

std::string Utility::Md5Sum(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of each byte comes first and zeros are kept, so byte 0x0F gives "0f" and the
    // MD5 text is always 32 characters long.
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xF];
  }
  return out;
}

// The cipher output is arbitrary bytes; Base64 makes it storable as plain text.
std::string Utility::RijndaelEncrypt(std::string_view text, std::string_view key) {
  return Base64Encode(Crypt(text, key, true));
}

std::string Utility::RijndaelDecrypt(std::string_view text, std::string_view key) {
  return Crypt(Base64Decode(text), key, false);
}

// Shortens the number in steps of three digits until it has at most maxLength characters, leaving
// commas, decimal and suffix out of the count. With maxLength 4, 1234567 is 3 over, so it is cut
// by 3 and becomes "1,234.5K", or "1,234K" without the decimal.
std::string Utility::FormatMoneyString(int64_t num, int maxLength, bool withDecimal) {
  struct Unit {
    int maxOver;
    int cut;
    const char* suffix;
  };
  static constexpr Unit kUnits[] = {{0, 0, ""},   {3, 3, "K"},   {6, 6, "M"},   {9, 9, "B"},
                                    {12, 12, "T"}, {15, 15, "Q"}, {18, 18, "S"}};
  const bool negative = num < 0;
  // The magnitude as unsigned, so that the smallest 64-bit number has one too.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
  // The length comes from the signed text, so a minus sign uses up one place.
  const int over = static_cast<int>(std::to_string(num).size()) - maxLength;

  // Stays in force if the number is more than 18 characters over; it is then written out in full.
  Unit unit{0, 0, ""};
  for (const Unit& candidate : kUnits)
    if (over <= candidate.maxOver) {
      unit = candidate;
      break;
    }

  // Cutting c digits keeps magnitude / 10^c; the first cut digit becomes the decimal.
  uint64_t power = 1;
  for (int i = 0; i < unit.cut; ++i) power *= 10;
  std::string decimal;
  if (unit.cut > 0 && withDecimal) {
    // The digit is cut off, not rounded: 1299 cut by 3 gives "1.2K". A zero is left out, so 1045
    // gives "1K".
    uint64_t digit = magnitude / (power / 10) % 10;
    if (digit != 0) decimal = "." + std::to_string(digit);
  }
  return (negative ? "-" : "") + GroupThousands(magnitude / power) + decimal + unit.suffix;
}

std::string Utility::getEnRankString(int rank) {
  // 11th, 12th and 13th in every hundred, as English writes them (111th, not 111st).
  int lastTwo = std::abs(rank % 100);
  const char* suffix = "th";
  // 112 leaves 12 and keeps "th", while 122 leaves 22 and goes on to its last digit for "nd".
  if (lastTwo < 11 || lastTwo > 13) {
    switch (lastTwo % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(rank) + suffix;
}

// True only for digits with at least one that is not zero: "7" and "007" pass, while "0", "-5" and
// an empty text do not. Size is not checked, so a match may still be too large for an int.
bool Utility::IsInteger(std::string_view text) {
  static const std::regex kPattern("^[0-9]*[1-9][0-9]*$");
  return std::regex_match(text.begin(), text.end(), kPattern);
}

// Weights the three parts by 10000, 100 and 1, so "1.2.3" gives 10203. An invalid name is logged
// and gives 0.
int Utility::VersionNameToVersionCode(std::string_view name) {
  auto invalid = [name] {
    platform::Log::Error("version name \"{}\" is not three numbers a.b.c", name);
    return 0;
  };
  int64_t code = 0;
  const char* p = name.data();
  const char* end = name.data() + name.size();
  for (int64_t weight : {10000, 100, 1}) {
    // from_chars would accept a minus sign, so each part has to start with a digit. This also
    // catches a name that ends after a point, such as "1.2.".
    if (p == end || !std::isdigit(static_cast<unsigned char>(*p))) return invalid();
    int part = 0;
    auto [next, error] = std::from_chars(p, end, part);
    bool separatorOk = weight > 1 ? (next != end && *next == '.') : next == end;
    code += part * weight;
    // The sum is kept in 64 bits, where even a part of INT_MAX times 10000 fits, so it can be
    // compared with INT_MAX before it is narrowed.
    if (error != std::errc() || !separatorOk || code > INT_MAX) return invalid();
    p = next == end ? end : next + 1;
  }
  return static_cast<int>(code);
}

// Hours do not wrap at a day: 90000 seconds give "25:00:00". Negative input counts as 0.
std::string Utility::GetFormatTime(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

// Whole hours are dropped, not turned into minutes: 3725 seconds give "02:05".
std::string Utility::GetFormatTimeWithoutHour(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0) % 3600;
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// Unlike GetFormatTime, this wraps at 24 hours like a clock face: 90000 seconds give "01:00:00".
std::string Utility::SecondsToTime(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  return TwoDigits(seconds / 3600 % 24) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

// The format takes strftime codes such as "%H:%M", and the time is shown in the device's time
// zone.
std::string Utility::GetRealTime(int64_t timeStamp, const std::string& format) {
  std::tm local = platform::Wall().LocalTime(timeStamp);
  std::ostringstream out;
  out << std::put_time(&local, format.c_str());
  return out.str();
}

std::string Utility::MyEscapeURL(std::string_view text) {
  // libcurl keeps only RFC 3986's unreserved characters and writes a space as "%20", so no "+"
  // can appear (an input "+" becomes "%2B"). The handle argument is not used by libcurl.
  if (text.empty()) return {};  // a length of 0 would make libcurl measure the text with strlen
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) throw std::bad_alloc();
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

// Draws each character independently from the custom text plus the chosen groups. A character that
// is in the set twice is twice as likely. An empty set or a length of 0 or less gives an empty
// text.
std::string Utility::GetRnd(int length, bool useNum, bool useLow, bool useUpp, bool useSpe, std::string_view custom) {
  std::string set(custom);
  if (useNum) set += "0123456789";
  if (useLow) set += "abcdefghijklmnopqrstuvwxyz";
  if (useUpp) set += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (useSpe)
    for (char c = '!'; c <= '~'; ++c)
      if (std::ispunct(static_cast<unsigned char>(c))) set += c;
  std::string out;
  if (set.empty()) return out;
  for (int i = 0; i < length; ++i) out += set[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(set.size())))];
  return out;
}

// Returns an index with a chance in proportion to its weight, or -1 if the sum is not positive.
// Weights 2, 0, 3 sum to 5: a draw of 1 or 2 gives index 0, and 3 to 5 gives index 2.
int Utility::RandomByWeight(std::span<const int> weights) {
  int64_t sum = 0;
  for (int w : weights) sum += w;
  if (sum <= 0) return -1;
  // The sum may pass the int range, so draw in 64 bits from the engine generator.
  int64_t r = std::uniform_int_distribution<int64_t>(1, sum)(platform::Random::Engine());
  int64_t running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running >= r) return static_cast<int>(i);
  }
  return -1;
}

// Builds the name from pairs of a consonant group and a vowel group, then may add an ending. The
// thresholds are in thousandths, since draw gives 0 to 999.
std::string Utility::GenerateSurname() {
  const SurnameTables& t = Surnames();
  auto draw = [] { return platform::Random::Range(0, 1000); };
  const int syllables = t.syllableCounts[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(t.syllableCounts.size())))];

  std::string name;
  for (int i = 0; i < syllables; ++i) {
    int r = draw();
    // The first syllable skips the middle consonants, so its range from 775 to 984 goes to
    // consonantsB. In later syllables 775 to 874 gives middleConsonantsC. From 985 on, the rare
    // list set here stays.
    const std::vector<std::string>* consonants = &t.rareConsonantsD;
    if (r < 775)
      consonants = &t.consonantsA;
    else if (i > 0 && r < 875)
      consonants = &t.middleConsonantsC;
    else if (r < 985)
      consonants = &t.consonantsB;
    name += Pick(*consonants);
    name += Pick(t.vowels);
    const size_t length = name.size();
    // Below 5 letters the name goes on as long as syllables remain. At 5 or 6 it goes on in 20% of
    // cases, at 7 in 1% (20% of 5%), and beyond that it stops.
    bool goOn = length < 5 || (draw() >= 800 && (length < 7 || (draw() >= 950 && length <= 7)));
    if (!goOn) break;
  }

  const int length = static_cast<int>(name.size());
  // Short names are pushed towards an ending and long ones away from it. At 6 letters the range is
  // 60 to 1059; at 7 it is -175 to 824, so "ski" and the cases after it are out of reach from 7
  // letters on. Below 400 nothing is added.
  int r = draw() + (length < 7 ? 10 * length : -25 * length);
  if (r < 400) {
  } else if (r < 775) {
    name += Pick(t.consonantsA);
  } else if (r < 825) {
    name += Pick(t.consonantsB);
  } else if (r < 840) {
    name += "ski";
  } else if (r < 860) {
    name += "son";
  } else {
    static const std::regex kSoftEnding("(.+)(ay|e|ee|ea|oo)$");
    // A name under 5 letters or with a soft ending takes the prefix, as in "sate" to "McSate"; the
    // others take "ez".
    if (std::regex_search(name, kSoftEnding) || name.size() < 5)
      name = "Mc" + Capitalized(name);
    else
      name += "ez";
  }
  return Capitalized(name);
}

bool Utility::IsBangScreen() {
  // Guards the division while the screen has no width. The comparison is strict, so 1080 by 2160,
  // exactly 2, does not count.
  if (platform::Screen::width <= 0) return false;
  return static_cast<float>(platform::Screen::height) / static_cast<float>(platform::Screen::width) > 2.0f;
}

bool Utility::IsPointerOverUIObject(int fingerID) { return platform::EventSystem::current().IsPointerOverGameObject(); }

float Utility::GetScreenWidthInWorld() {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) {
    platform::Log::Error("GetScreenWidthInWorld: there is no main camera");
    return 0;
  }
  // The orthographic size is half the visible height, so twice that times the aspect is the width:
  // size 5 and aspect 0.5 give 5 units.
  return 2 * camera->orthographicSize * camera->aspect();
}

// The left and right edges in world units: a camera at x = 1 with a width of 5 gives -1.5 and 3.5.
// Without a main camera both are 0, and GetScreenWidthInWorld logs the error.
glm::vec2 Utility::GetScreenWidthLimit() {
  const platform::Camera* camera = platform::Camera::main();
  float x = camera ? camera->transform().position().x : 0;
  float halfWidth = GetScreenWidthInWorld() / 2;
  return {x - halfWidth, x + halfWidth};
}

bool Utility::RectTransformContainPoint(const platform::RectTransform& rect, glm::vec2 point) {
  return platform::RectTransformUtility::RectangleContainsScreenPoint(rect, point, platform::Camera::main());
}

// The search includes the starting object itself, so that is returned if its own name matches. A
// null start gives null.
platform::GameObject* Utility::FindChildByName(platform::Transform* from, std::string_view name) {
  platform::GameObject* found = nullptr;
  if (from) FindChildByNameFrom(*from, name, found);
  return found;
}

// For objects that are expected to exist: a miss is logged here, but the caller still gets null.
platform::GameObject* Utility::FindChild(platform::Transform* from, std::string_view name) {
  platform::GameObject* found = FindChildByName(from, name);
  if (!found) platform::Log::Error("Can not Find GameObject {} ", name);
  return found;
}

void Utility::SetLayerId(platform::Transform* transform, int layer) {
  if (!transform) return;
  transform->gameObject().set_layer(layer);
  for (platform::Transform* child : transform->children()) SetLayerId(child, layer);
}

// One grid step with y pointing up. An unlisted side gives no offset, so adding or subtracting it
// leaves a position unchanged.
int2 Utility::SideOffset(Side side) {
  switch (side) {
    case Side::Top: return {0, 1};
    case Side::Bottom: return {0, -1};
    case Side::Right: return {1, 0};
    case Side::Left: return {-1, 0};
    case Side::TopRight: return {1, 1};
    case Side::TopLeft: return {-1, 1};
    case Side::BottomRight: return {1, -1};
    case Side::BottomLeft: return {-1, -1};
    default: return {0, 0};
  }
}

void Utility::CoverParent(platform::RectTransform& rect, platform::Transform* parent) {
  // The parent comes first, because the anchors below are fractions of its rectangle.
  rect.SetParent(parent, false);
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // With the anchors at the parent's corners, these offsets let the rectangle reach 5 units past
  // each edge.
  rect.set_offsetMax({5, 5});
  rect.set_offsetMin({-5, -5});
  rect.set_localPosition(glm::vec3(0));
  rect.set_localScale(glm::vec3(1));
  rect.SetAsLastSibling();
}

platform::GameObject* Utility::CreateUIMask(glm::vec4 color, platform::Transform* parent) {
  platform::GameObject* mask = platform::GameObject::Create(kMaskName, parent, true);
  auto* image = mask->AddComponent<platform::Image>();
  image->color = color;
  // Makes the image take pointer hits, so that it can act as a cover and not just as a tint.
  image->raycastTarget = true;
  CoverParent(*mask->rectTransform(), parent);
  return mask;
}

platform::GameObject* Utility::CreateLockLoading(platform::Transform* parent, glm::vec4 color) {
  platform::GameObject* cover = ResourceManager::Instance().Get(kLockLoadingPath, true, 1);
  if (!cover) {
    platform::Log::Error("CreateLockLoading: the pool of \"{}\" gave no object", kLockLoadingPath);
    return nullptr;
  }
  // Colour and layout are set on each request, since a pooled object may still carry those of an
  // earlier use.
  if (auto* image = cover->GetComponent<platform::Image>()) image->color = color;
  if (platform::RectTransform* rect = cover->rectTransform())
    CoverParent(*rect, parent);
  else
    platform::Log::Error("CreateLockLoading: \"{}\" is not an interface object", kLockLoadingPath);
  return cover;
}

void Utility::SetUIEnable(platform::Transform* transform, bool enable) {
  if (!transform) return;
  static constexpr glm::vec4 kDark{0.4f, 0.4f, 0.4f, 1.0f};
  // Disabling darkens the current colour to 40% and keeps its alpha; enabling sets opaque white
  // instead of restoring an earlier tint.
  auto apply = [enable](glm::vec4& color) { color = enable ? glm::vec4(1.0f) : color * kDark; };
  platform::GameObject& root = transform->gameObject();
  for (auto* sprite : root.GetComponentsInChildren<platform::SpriteRenderer>()) apply(sprite->color);
  for (auto* image : root.GetComponentsInChildren<platform::Image>()) apply(image->color);
  for (auto* text : root.GetComponentsInChildren<platform::Text>()) apply(text->color);
  if (auto* button = root.GetComponent<platform::Button>()) button->set_enabled(enable);
  if (auto* button = root.GetComponentInChildren<platform::Button>()) button->set_enabled(enable);
}

// Unless the other listeners are removed, calls add up: two calls on one button run both actions
// and play the tone twice per click.
void Utility::CommonSetButtonClick(platform::Button* button, std::function<void()> action, bool isRemoveOtherAction) {
  if (!button) {
    platform::Log::Error("CommonSetButtonClick: no button");
    return;
  }
  if (isRemoveOtherAction) button->onClick.RemoveAllListeners();
  button->onClick.AddListener([action = std::move(action)] {
    // The tone comes before the action and plays even if the action is empty. The audio manager is
    // looked up at each click, so it need not exist when the button is set up.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayTone(kButtonClickTone);
    if (action) action();
  });
}

void Utility::MakeToast(const std::string& msg) { platform::OsBridge::MakeToast(msg); }

int2 operator+(int2 a, Side side) { return a + Utility::SideOffset(side); }
int2 operator-(int2 a, Side side) { return a - Utility::SideOffset(side); }

void Utility::RateUs() {
  auto& settings = platform::Settings::Instance();
  // Returning here leaves the rating permission as it was; it is withdrawn only after the store
  // page has been requested.
  if (!settings.Has(kStoreDetailsUrlSetting)) {
    platform::Log::Error("RateUs: settings key \"{}\" is missing", kStoreDetailsUrlSetting);
    return;
  }
  platform::OsBridge::OpenURL(settings.GetString(kStoreDetailsUrlSetting) + "?id=" + platform::Application::identifier);
  SetAllowRate(false);
}

void Utility::SetAllowRate(bool allow) { RateManager::Instance().SetAllowRate(allow); }

void Utility::SendEmail() {
  const QvGameData* data = QvGameData::Instance();
  if (!data || data->pluginManagerConfig.developerEmail.empty()) {
    platform::Log::Error("SendEmail: pluginManagerConfig.developerEmail is missing in {}", QvGameData::kResourcePath);
    return;
  }
  // Subject and body are escaped because their spaces and punctuation would not be valid in the
  // address.
  platform::OsBridge::OpenURL("mailto:" + data->pluginManagerConfig.developerEmail + "?subject=" +
                              MyEscapeURL("To:" + platform::Application::productName) + "&body=" +
                              MyEscapeURL("To the developer team!"));
}

// The member pointer selects which address of the configuration to open, so the callers share one
// check; fieldName is used only in the log.
void Utility::OpenConfiguredAddress(std::string PluginManagerConfig::*address, const char* fieldName) {
  const QvGameData* data = QvGameData::Instance();
  if (!data || (data->pluginManagerConfig.*address).empty()) {
    platform::Log::Error("cannot open pluginManagerConfig.{}: it is missing in {}", fieldName, QvGameData::kResourcePath);
    return;
  }
  platform::OsBridge::OpenURL(data->pluginManagerConfig.*address);
}

void Utility::PrivacyPolicy() { OpenConfiguredAddress(&PluginManagerConfig::policyAddress, "policyAddress"); }

void Utility::TermOfUse() { OpenConfiguredAddress(&PluginManagerConfig::termAddress, "termAddress"); }

void Utility::FollowUs() { OpenConfiguredAddress(&PluginManagerConfig::facebookMainPage, "facebookMainPage"); }

void Utility::LogEvent(const std::string& eventName) { platform::Analytics::Instance().LogEvent(eventName, nullptr); }

void Utility::LogEvent(const std::string& eventName, const std::map<std::string, nlohmann::json>& infos) {
  // The parameters live only until this function returns, and the pointer passed on is valid no
  // longer than that.
  const nlohmann::json params(infos);
  platform::Analytics::Instance().LogEvent(eventName, &params);
}

std::string Utility::TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it has to be released with free. If
  // demangling fails, the raw name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Keeps what follows the last "::", so "platform::Button" becomes "Button".
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Utility::LogComponentMissing(const std::type_info& type, std::string_view name) {
  platform::Log::Error("Can not GetComponent {} GameObject is {} ", TypeName(type), name);
}

}  // namespace QvGame
