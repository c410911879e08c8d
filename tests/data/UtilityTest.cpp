/*
 * Compares the Utility helpers with known results, from hashing, encryption and formatting to
 * random draws, scene-tree searches, opened addresses and interface covers. The first groups need
 * no engine and mostly run tables of inputs. Tests on UtilityEngineTest run inside the engine
 * fixture, which replaces the address opener with one that records, and they step frames where an
 * effect comes later. Random tests fix the seed, then check sets or proportions instead of exact
 * draws. Screen size, PATH and asset search paths are shared by the whole process, so they are put
 * back after use.
 */
#include "data/Utility.h"
#include "services/RateManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/AudioManager.h"
#include "core/PoolObject.h"
#include "core/QvGameData.h"
#include "core/ResourceManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "support/ScratchAssets.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/OsBridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace QvGame;
using platform::GameObject;

namespace {

// --- hashing and cipher ---

TEST(UtilityHash, Md5OfKnownInputs) {
  EXPECT_EQ(Utility::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utility::Md5Sum("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // The hash runs over the UTF-8 bytes of the text, so this source file has to stay in UTF-8.
  EXPECT_EQ(Utility::Md5Sum("金币"), "7402599bc6350c095fb3ca545d950480");
}

// The 32 characters are used directly as 32 key bytes, which selects AES-256. They look like hex
// digits but are not decoded as such.
constexpr const char* kKey32 = "0123456789abcdef0123456789abcdef";

// Expected texts from: printf %s TEXT | openssl enc -aes-256-ecb -K <hex of kKey32> -base64
TEST(UtilityCipher, KnownVectors) {
  struct Case {
    const char* plain;
    const char* base64;
  };
  // The plain texts are 13, 0 and 15 bytes long, so with padding each fills exactly one 16-byte
  // block, or 24 Base64 characters. The empty text still gives a block, made of padding alone.
  const Case cases[] = {
      {"hello pegdrop", "zr3b7c1Rm+QSf4ZxJu+lSA=="},
      {"", "iqNiQf3o3wVNwyXGxpW4ng=="},
      {"金币 1,234.5K", "jfdzMb96Yp0+e/iclMvkCA=="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utility::RijndaelEncrypt(c.plain, kKey32), c.base64) << c.plain;
    EXPECT_EQ(Utility::RijndaelDecrypt(c.base64, kKey32), c.plain) << c.base64;
  }
  // A 16-character key selects AES-128 (openssl enc -aes-128-ecb).
  EXPECT_EQ(Utility::RijndaelEncrypt("hello pegdrop", "0123456789abcdef"), "6rxeiDGsO4T/uvcU8gDg1Q==");
}

TEST(UtilityCipher, RoundTripOfSeveralBlocks) {
  std::string text;
  // This makes 1390 bytes, padded to 87 blocks and encoded as 1856 characters. That is long enough
  // for an encoder that breaks its lines to show a newline.
  for (int i = 0; i < 100; ++i) text += "row " + std::to_string(i) + "\t金币\n";
  std::string encrypted = Utility::RijndaelEncrypt(text, kKey32);
  EXPECT_EQ(encrypted.find('\n'), std::string::npos) << "Base64 in one line";
  EXPECT_EQ(Utility::RijndaelDecrypt(encrypted, kKey32), text);
}

TEST(UtilityCipher, BadInputThrows) {
  const std::string valid = "zr3b7c1Rm+QSf4ZxJu+lSA==";
  EXPECT_THROW(Utility::RijndaelDecrypt("not base64 at all!", kKey32), std::runtime_error);
  EXPECT_THROW(Utility::RijndaelDecrypt("zr3b7c1Rm+QSf4ZxJu+lSA=", kKey32), std::runtime_error);  // torn padding
  EXPECT_THROW(Utility::RijndaelDecrypt("AAECAwQFBgcICQ==", kKey32), std::runtime_error);  // 10 bytes: no whole block
  // Even an empty plain text encrypts to one block, so an empty cipher text can never be valid.
  EXPECT_THROW(Utility::RijndaelDecrypt("", kKey32), std::runtime_error);
  // A wrong key shows only through the padding, which does not come out right after decryption.
  EXPECT_THROW(Utility::RijndaelDecrypt(valid, "fedcba9876543210fedcba9876543210"), std::runtime_error);
  // A key of unsupported length is the caller's mistake and has its own exception type, apart from
  // the runtime_error for bad data.
  EXPECT_THROW(Utility::RijndaelEncrypt("x", "short key"), std::invalid_argument);
  EXPECT_THROW(Utility::RijndaelDecrypt(valid, "short key"), std::invalid_argument);
}

// --- formatting ---

TEST(UtilityFormat, FormatMoneyString) {
  struct Case {
    int64_t num;
    int maxLength;
    bool withDecimal;
    const char* expected;
  };
  // The limit counts the digits of the whole part, without commas or the decimal. 1234567 has
  // seven digits, so with a limit of 4 it is divided once to 1,234.567 and shown as 1,234.5K, cut
  // and not rounded. With a limit of 3 it is divided again to 1.2M. 1050 with a limit of 3 becomes
  // 1.05, whose decimal is cut to .0 and dropped.
  const Case cases[] = {
      {1234567, 4, true, "1,234.5K"},
      {1234567, 3, true, "1.2M"},
      {1234567, 4, false, "1,234K"},
      {1000000, 3, true, "1M"},  // ".0" is dropped
      {12345, 5, true, "12,345"},
      {0, 2, true, "0"},
      {999, 3, true, "999"},
      {1050, 3, true, "1K"},
      {1050, 4, true, "1,050"},
      {1000, 3, true, "1K"},
      {123456789012, 3, true, "123.4B"},
      {9999999999999, 5, true, "9,999.9B"},
      {12345678901234, 3, true, "12.3T"},
      {INT64_MAX, 3, true, "9.2S"},
      {-1234567, 4, true, "-1.2M"},  // the sign counts as a character
      {-999, 3, true, "-0.9K"},
      {INT64_MIN, 3, true, "-9.2S"},
  };
  // With its sign -999 has four characters, over the limit of 3, so it turns into -0.9K. INT64_MIN
  // has no positive counterpart in 64 bits, so a formatter that simply negated its input would
  // overflow on it.
  for (const Case& c : cases)
    EXPECT_EQ(Utility::FormatMoneyString(c.num, c.maxLength, c.withDecimal), c.expected)
        << c.num << " max " << c.maxLength << " decimal " << c.withDecimal;
}

TEST(UtilityFormat, EnglishRanks) {
  // The last digit chooses the ending unless the last two are 11, 12 or 13. So 21 gives "21st",
  // but 111 and 1013 give "th".
  const std::map<int, std::string> cases = {{0, "0th"},    {1, "1st"},     {2, "2nd"},     {3, "3rd"},    {4, "4th"},
                                            {11, "11th"},  {12, "12th"},   {13, "13th"},   {21, "21st"},  {22, "22nd"},
                                            {23, "23rd"},  {101, "101st"}, {111, "111th"}, {112, "112th"}, {1013, "1013th"}};
  for (const auto& [rank, text] : cases) EXPECT_EQ(Utility::getEnRankString(rank), text);
}

TEST(UtilityFormat, IsInteger) {
  // Narrower than the name: the text must be digits only, with at least one that is not zero.
  // "007" passes, while "0" and "000" fail like a sign, a space or a point.
  const std::map<std::string, bool> cases = {{"1", true},   {"007", true}, {"1200", true}, {"0", false},
                                             {"000", false}, {"", false},  {"12a", false}, {"-1", false},
                                             {" 1", false},  {"1.0", false}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(Utility::IsInteger(text), expected) << '"' << text << '"';
}

TEST(UtilityFormat, TimeSpans) {
  struct Case {
    int64_t seconds;
    const char* full;
    const char* withoutHour;
    const char* dayTime;
  };
  // The first form lets hours run past a day, the second drops the hours and the third drops whole
  // days. 360000 seconds are 100 hours, or four days and four hours, so they read 100:00:00, 00:00
  // and 04:00:00.
  const Case cases[] = {
      {0, "00:00:00", "00:00", "00:00:00"},
      {59, "00:00:59", "00:59", "00:00:59"},
      {3661, "01:01:01", "01:01", "01:01:01"},
      {7199, "01:59:59", "59:59", "01:59:59"},
      {36000, "10:00:00", "00:00", "10:00:00"},
      {90061, "25:01:01", "01:01", "01:01:01"},  // one day, one hour, one minute, one second
      {360000, "100:00:00", "00:00", "04:00:00"},
      {-5, "00:00:00", "00:00", "00:00:00"},  // an overdue countdown shows zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utility::GetFormatTime(c.seconds), c.full) << c.seconds;
    EXPECT_EQ(Utility::GetFormatTimeWithoutHour(c.seconds), c.withoutHour) << c.seconds;
    EXPECT_EQ(Utility::SecondsToTime(c.seconds), c.dayTime) << c.seconds;
  }
}

TEST(UtilityFormat, EscapeUrl) {
  // A space becomes %20 and a real plus sign %2B, so a reader that takes "+" for a space cannot
  // confuse them. A character outside ASCII is escaped byte by byte, three bytes for the Chinese
  // one here.
  const std::map<std::string, std::string> cases = {
      {"To:pegdrop", "To%3Apegdrop"},
      {"To the developer team!", "To%20the%20developer%20team%21"},
      {"a+b c", "a%2Bb%20c"},
      {"  ", "%20%20"},
      {"金", "%E9%87%91"},
      {"-._~AZaz09", "-._~AZaz09"},
      {"a&b=c/d?e#f%", "a%26b%3Dc%2Fd%3Fe%23f%25"},
      {"", ""},
  };
  // An empty view into a longer text escapes nothing of the rest.
  EXPECT_EQ(Utility::MyEscapeURL(std::string_view("a b").substr(1, 0)), "");
  // Unlike the empty view above, a default one has a null data pointer, which must not be read.
  EXPECT_EQ(Utility::MyEscapeURL(std::string_view()), "");
  for (const auto& [text, expected] : cases) {
    std::string escaped = Utility::MyEscapeURL(text);
    EXPECT_EQ(escaped, expected);
    EXPECT_EQ(escaped.find('+'), std::string::npos);
  }
}

// --- random draws ---

TEST(UtilityRandom, GetRndCharacterSets) {
  // The four flags switch on digits, lower case, upper case and punctuation, in an order these
  // groups only partly reveal: digits come first and punctuation last. With 600 characters drawn,
  // all ten digits turn up.
  platform::Random::Seed(7);
  std::set<char> digits;
  for (int i = 0; i < 200; ++i) {
    std::string text = Utility::GetRnd(3, true, false, false, false);
    ASSERT_EQ(text.size(), 3u);
    digits.insert(text.begin(), text.end());
  }
  EXPECT_EQ(std::string(digits.begin(), digits.end()), "0123456789");

  std::set<char> punctuation;
  for (int i = 0; i < 400; ++i) {
    std::string text = Utility::GetRnd(5, false, false, false, true);
    punctuation.insert(text.begin(), text.end());
  }
  // A set of char is sorted by code, so the 32 signs are listed in ASCII order.
  EXPECT_EQ(std::string(punctuation.begin(), punctuation.end()), "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");

  std::set<char> mixed;
  for (int i = 0; i < 400; ++i) {
    std::string text = Utility::GetRnd(5, false, true, true, false, "#");
    mixed.insert(text.begin(), text.end());
  }
  // 26 lower-case letters, 26 upper-case letters and the custom "#" make 53.
  EXPECT_EQ(mixed.size(), 53u);
  EXPECT_TRUE(mixed.count('#') && mixed.count('a') && mixed.count('Z'));

  // A length of zero and an empty pool of characters both give an empty text; the second must not
  // try to draw from nothing.
  EXPECT_EQ(Utility::GetRnd(0, true, true, true, true), "");
  EXPECT_EQ(Utility::GetRnd(4, false, false, false, false), "");
}

TEST(UtilityRandom, ShuffleList) {
  std::vector<int> one = {42};
  Utility::ShuffleList(one);
  EXPECT_EQ(one, std::vector<int>{42});

  std::vector<int> none;
  Utility::ShuffleList(none);
  EXPECT_TRUE(none.empty());

  // Every order of three elements comes up, the unchanged one included.
  platform::Random::Seed(3);
  // Three elements have 3 x 2 x 1 = 6 orders. A shuffle that always moved every element would
  // reach only two of them.
  std::set<std::vector<std::string>> seen;
  for (int i = 0; i < 600; ++i) {
    std::vector<std::string> list = {"a", "b", "c"};
    Utility::ShuffleList(list);
    seen.insert(list);
  }
  EXPECT_EQ(seen.size(), 6u);

  // A fixed-size array works as well as a vector. Eight distinct members afterwards mean nothing
  // was lost or doubled.
  std::array<int, 8> array = {0, 1, 2, 3, 4, 5, 6, 7};
  Utility::ShuffleList(array);
  std::set<int> members(array.begin(), array.end());
  EXPECT_EQ(members.size(), 8u);
}

TEST(UtilityRandom, RandomByWeight) {
  // With nothing to choose from, no weights or only zeros, the result is -1, so callers must check
  // it before using it as an index.
  EXPECT_EQ(Utility::RandomByWeight({}), -1);
  EXPECT_EQ(Utility::RandomByWeight(std::vector<int>{0, 0, 0}), -1);

  platform::Random::Seed(11);
  std::vector<int> counts(4, 0);
  // The weights add up to 4, so index 2 should take 3/4 of the draws. The zeros, one in the middle
  // and one at the end, must never be chosen.
  const std::vector<int> weights = {1, 0, 3, 0};
  for (int i = 0; i < 4000; ++i) {
    int index = Utility::RandomByWeight(weights);
    // Stops before a result of -1 is cast to a huge index into counts.
    ASSERT_GE(index, 0);
    ++counts[static_cast<size_t>(index)];
  }
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(counts[3], 0);
  // The margin of 0.05 is 200 draws out of 4000, about seven standard deviations, so chance alone
  // hardly ever fails this.
  EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.05);

  // Weights whose sum passes the int range still draw.
  const std::vector<int> large = {INT_MAX, INT_MAX};
  int index = Utility::RandomByWeight(large);
  EXPECT_TRUE(index == 0 || index == 1);
}

TEST(UtilityRandom, SurnamesLookLikeNames) {
  platform::Random::Seed(5);
  int mc = 0;
  for (int i = 0; i < 500; ++i) {
    std::string name = Utility::GenerateSurname();
    ASSERT_GE(name.size(), 2u);
    // The cast is needed because std::isupper is undefined for a negative char.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    for (size_t k = 1; k < name.size(); ++k)
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(name[k]))) << name;
    if (name.rfind("Mc", 0) == 0) {
      ++mc;
      // Names that begin with "Mc" carry a second capital, as in "McAbc".
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[2]))) << name;
    }
  }
  // Without at least one such name, the check inside the loop would never have run.
  EXPECT_GT(mc, 0);
}

TEST(UtilityVersion, VersionNameToVersionCode) {
  // Each part takes two decimal places: 1 x 10000 + 2 x 100 + 3 = 10203.
  EXPECT_EQ(Utility::VersionNameToVersionCode("1.2.3"), 10203);
  EXPECT_EQ(Utility::VersionNameToVersionCode("10.0.1"), 100001);
  testing_support::LogCapture log;
  // Anything but three non-negative numbers gives 0 and a log line with the text in quotes. The
  // last one is well formed, but 99999999 x 10000 does not fit an int.
  for (const char* bad : {"1.2", "1.2.3.4", "a.b.c", "", "1..3", "1.-2.3", "99999999.0.0"}) {
    EXPECT_EQ(Utility::VersionNameToVersionCode(bad), 0) << bad;
    EXPECT_TRUE(log.Contains("version name \"" + std::string(bad) + "\"")) << bad;
  }
}

// --- grid types ---

TEST(UtilityGrid, SideOffsetsAndInt2) {
  const std::pair<Side, int2> cases[] = {
      {Side::Top, {0, 1}},         {Side::Bottom, {0, -1}},     {Side::Right, {1, 0}},
      {Side::Left, {-1, 0}},       {Side::TopRight, {1, 1}},    {Side::TopLeft, {-1, 1}},
      {Side::BottomRight, {1, -1}}, {Side::BottomLeft, {-1, -1}}, {Side::Null, {0, 0}},
      {static_cast<Side>(99), {0, 0}},
  };
  // Top is +y and right is +x. The null side and a value outside the enum both give no offset, so
  // adding them leaves a cell where it was.
  for (const auto& [side, offset] : cases) EXPECT_EQ(Utility::SideOffset(side), offset) << static_cast<int>(side);

  int2 p(2, 3);
  // Adding a side moves one cell that way and subtracting it moves one cell back: top left is (-1,
  // 1), so (2, 3) goes to (1, 4) or to (3, 2).
  EXPECT_EQ(p + Side::TopLeft, int2(1, 4));
  EXPECT_EQ(p - Side::TopLeft, int2(3, 2));
  EXPECT_EQ(p + int2::right - int2::up, int2(3, 2));
  EXPECT_EQ(2 * p, p * 2);
  EXPECT_EQ(p * -1, int2(-2, -3));
  EXPECT_NE(p, p.GetClone() + int2::down);
  // The null cell is not (0, 0), so the origin remains usable as a real cell.
  EXPECT_EQ(int2::Null, int2(INT_MIN, INT_MIN));
  // The arguments are the lowest x and y, then the highest x and y, and both ends count as inside.
  // The last two calls miss because x = 2 is below 3 and y = 3 is above 2.
  EXPECT_TRUE(p.IsItHit(2, 3, 2, 3));
  EXPECT_TRUE(p.IsItHit(0, 0, 5, 5));
  EXPECT_FALSE(p.IsItHit(3, 0, 5, 5));
  EXPECT_FALSE(p.IsItHit(0, 0, 5, 2));
}

// --- with an engine: settings, screen, scene tree, addresses, analytics ---

class UtilityEngineTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Addresses are recorded instead of being opened, and true tells the caller that opening
    // worked.
    platform::OsBridge::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The recording opener holds a pointer to this fixture, so it must be removed before the
    // fixture is destroyed.
    platform::OsBridge::SetUrlOpener({});
    QvGameData::Unload();
    // The screen size is static and some tests change it, so the portrait default is restored
    // here.
    platform::Screen::width = 1080;
    platform::Screen::height = 1920;
    EngineFixture::TearDown();
  }
  std::vector<std::string> opened;
};

TEST_F(UtilityEngineTest, DataKeyComesFromTheSettings) {
  std::string key = Utility::DataKey();
  EXPECT_EQ(key, platform::Settings::Instance().GetString("dataKey"));
  // 32 characters, so table data is encrypted with AES-256 like the known vectors above.
  ASSERT_EQ(key.size(), 32u);
  std::string sample = "id\tname\n1\tcoin\n";
  EXPECT_EQ(Utility::RijndaelDecrypt(Utility::RijndaelEncrypt(sample, key), key), sample);
}

TEST_F(UtilityEngineTest, IsBangScreen) {
  // Height divided by width decides. 2160 / 1080 is exactly 2 and does not count, while 2340 /
  // 1080 is about 2.17 and does.
  const std::array<std::tuple<int, int, bool>, 4> cases = {
      {{1080, 2160, false}, {1080, 2340, true}, {1080, 1920, false}, {720, 1600, true}}};
  for (auto [width, height, expected] : cases) {
    platform::Screen::width = width;
    platform::Screen::height = height;
    EXPECT_EQ(Utility::IsBangScreen(), expected) << width << "x" << height;
  }
}

TEST_F(UtilityEngineTest, RealTimeUsesTheWallClockTimeZone) {
  // 1767225600 is midnight UTC at the start of 2026, and the fixture's clock has no zone offset.
  EXPECT_EQ(Utility::GetRealTime(1767225600, "%Y-%m-%d %H:%M:%S"), "2026-01-01 00:00:00");
  // Eight hours ahead of UTC. The clock is passed by address, so it has to live as long as it is
  // in use.
  platform::ManualWallClock eastern(0, 8 * 3600);
  platform::SetWall(&eastern);
  EXPECT_EQ(Utility::GetRealTime(1767225600 + 59, "%Y/%m/%d %H:%M:%S"), "2026/01/01 08:00:59");
  EXPECT_EQ(Utility::GetRealTime(1767225600, ""), "");
}

// An empty component, there to be found or added by type; its class name also appears in the
// expected log text.
class Marker : public platform::Behaviour {};

TEST_F(UtilityEngineTest, FindChildByNameIsDepthFirstFromItself) {
  // Two objects are called "target": one two levels down under "a", and one directly under the
  // root but later. Depth-first order must return the deeper one, where a search level by level
  // would return the other.
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", &root->transform());
  GameObject* deep = GameObject::Create("target", &a->transform());
  GameObject* b = GameObject::Create("target", &root->transform());
  GameObject* hidden = GameObject::Create("hidden", &b->transform());
  hidden->SetActive(false);

  EXPECT_EQ(Utility::FindChildByName(&root->transform(), "target"), deep);
  // The starting object is itself a candidate.
  EXPECT_EQ(Utility::FindChildByName(&root->transform(), "root"), root);
  // Inactive objects are found too.
  EXPECT_EQ(Utility::FindChildByName(&root->transform(), "hidden"), hidden);
  // The search stays below its start: "hidden" is under the other branch.
  EXPECT_EQ(Utility::FindChildByName(&a->transform(), "hidden"), nullptr);
  // The whole name has to match, not just its beginning.
  EXPECT_EQ(Utility::FindChildByName(&root->transform(), "targe"), nullptr);
  EXPECT_EQ(Utility::FindChildByName(nullptr, "root"), nullptr);
}

TEST_F(UtilityEngineTest, FindChildLogsWhatIsMissing) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  testing_support::LogCapture log;

  EXPECT_EQ(Utility::FindChild(&root->transform(), "nobody"), nullptr);
  // Here the object exists but the component does not, which gives a different message from a
  // missing object.
  EXPECT_EQ(Utility::FindChild<Marker>(&root->transform(), "child"), nullptr);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Can not Find GameObject nobody ",
                                                   "Can not GetComponent Marker GameObject is child "}));

  log.Clear();
  // The component is missing, so it is added. The repeated call below must return the same one and
  // not add a second.
  Marker* added = Utility::FindOrAddComp<Marker>(&root->transform(), "child");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(child->GetComponent<Marker>(), added);
  EXPECT_EQ(Utility::FindOrAddComp<Marker>(&root->transform(), "child"), added);
  EXPECT_EQ(Utility::FindChild<Marker>(&root->transform(), "child"), added);
  // Only components are added on demand; a missing object is logged and not created.
  EXPECT_EQ(Utility::FindOrAddComp<Marker>(&root->transform(), "nobody"), nullptr);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Can not Find GameObject nobody "});
}

TEST_F(UtilityEngineTest, SetLayerIdAndIsDestroyed) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  GameObject* grandchild = GameObject::Create("grandchild", &child->transform());
  GameObject* other = GameObject::Create("other");
  // The layer is passed down to all levels below the root, and the separate object keeps layer 0.
  Utility::SetLayerId(&root->transform(), 8);
  EXPECT_EQ(root->layer(), 8);
  EXPECT_EQ(child->layer(), 8);
  EXPECT_EQ(grandchild->layer(), 8);
  EXPECT_EQ(other->layer(), 0);

  platform::Ref<GameObject> ref(other);
  EXPECT_FALSE(Utility::IsDestroyed(ref));
  // A reference that was never set is not destroyed, so the function tells "no object" from
  // "object gone".
  EXPECT_FALSE(Utility::IsDestroyed(platform::Ref<GameObject>()));
  platform::Object::Destroy(other);
  // Destruction is carried out with the frame, so one step has to pass before the reference
  // reports it.
  Step();
  EXPECT_TRUE(Utility::IsDestroyed(ref));
}

TEST_F(UtilityEngineTest, StoreMailAndPageAddresses) {
  // Set to 1 first, so the 0 read at the end can only come from RateUs().
  platform::Prefs::SetInt(RateManager::kAllowRateKey, 1);
  Utility::RateUs();
  Utility::SendEmail();
  Utility::PrivacyPolicy();
  Utility::TermOfUse();
  Utility::FollowUs();
  const auto& config = QvGameData::Instance()->pluginManagerConfig;
  EXPECT_EQ(opened, (std::vector<std::string>{
                        platform::Settings::Instance().GetString("storeDetailsUrl") + "?id=" +
                            platform::Application::identifier,
                        "mailto:" + config.developerEmail + "?subject=To%3A" + platform::Application::productName +
                            "&body=To%20the%20developer%20team%21",
                        config.policyAddress, config.termAddress, config.facebookMainPage}));
  // The list above builds the store address from settings; this spells out the result, so a
  // changed setting is noticed.
  EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.pegdrop.game");
  EXPECT_EQ(platform::Prefs::GetInt(RateManager::kAllowRateKey, 1), 0);
}

TEST_F(UtilityEngineTest, MissingAddressesAreLoggedAndNothingOpens) {
  QvGameData empty;
  // After this the address helpers find the blank fields of this object in place of the configured
  // addresses.
  empty.Init();
  testing_support::LogCapture log;
  Utility::SendEmail();
  Utility::PrivacyPolicy();
  Utility::FollowUs();
  // A blank address must not reach the opener, not even as a bare "mailto:".
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(log.Contains("developerEmail"));
  EXPECT_TRUE(log.Contains("policyAddress"));
  EXPECT_TRUE(log.Contains("facebookMainPage"));
}

// The real opener starts the program found on PATH with the address as one argument, no shell.
TEST_F(UtilityEngineTest, AddressesReachXdgOpenAsOneArgumentWithoutAShell) {
  // Removes the recorder from SetUp, so the platform's own opener runs.
  platform::OsBridge::SetUrlOpener({});
  auto bin = testing_support::MakeTempFolder("pegdrop-xdg");
  const auto script = bin / "xdg-open";
  {
    // The block closes the file before it is run; Linux refuses to execute a file that is still
    // open for writing.
    std::ofstream out(script);
    // Writes the number of arguments and the first argument. The text goes to a temporary file
    // that is then renamed, so the waiting test never reads half of it.
    out << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n";
  }
  ::chmod(script.c_str(), 0755);
  const char* oldPath = std::getenv("PATH");
  // Copied because the pointer from getenv may no longer be valid once setenv has changed the
  // variable.
  std::string savedPath = oldPath ? oldPath : "";
  ::setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);

  // Spaces, "&", "$(...)", ";" and backticks would all act in a shell. If one saw this text, touch
  // would create the file "pwned".
  const std::string url = "https://pegdrop.example/a b?x=1&y=$(touch " + (bin / "pwned").string() + ");`id`";
  // PATH is restored right after the start and before any assertion, so a failing test cannot
  // leave it changed.
  bool started = platform::OsBridge::OpenURL(url);
  ::setenv("PATH", savedPath.c_str(), 1);
  ASSERT_TRUE(started);

  // Wait for the child to write its file; it is a separate process.
  const auto result = bin / "xdg-open.out";
  // Waits up to 1000 x 10 ms, or ten seconds, and stops as soon as the file appears.
  for (int i = 0; i < 1000 && !std::filesystem::exists(result); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The leading 1 is the argument count: the space has not split the address, and nothing in it
  // was expanded.
  EXPECT_EQ(platform::Files::ReadText(result).value_or("<not run>"), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(bin / "pwned"));
  std::filesystem::remove_all(bin);
}

TEST_F(UtilityEngineTest, OpenerMissingIsReported) {
  platform::OsBridge::SetUrlOpener({});
  // This folder becomes the whole of PATH, not just its first entry, so an xdg-open installed on
  // the machine cannot be found.
  auto empty = testing_support::MakeTempFolder("pegdrop-nopath");
  const char* oldPath = std::getenv("PATH");
  std::string savedPath = oldPath ? oldPath : "";
  ::setenv("PATH", empty.c_str(), 1);
  testing_support::LogCapture log;
  bool started = platform::OsBridge::OpenURL("https://pegdrop.example/");
  ::setenv("PATH", savedPath.c_str(), 1);
  EXPECT_FALSE(started);
  EXPECT_TRUE(log.Contains("cannot start xdg-open for https://pegdrop.example/"));
  std::filesystem::remove_all(empty);
}

TEST_F(UtilityEngineTest, LogEventAppendsJsonLines) {
  Utility::LogEvent("startGame", {{"ads", 3}, {"coin", 120}, {"dollar", 1.5}, {"card", 0}});
  // Moves the clock between the two events, so each line must carry the time of its own call.
  wall.Advance(5);
  Utility::LogEvent("kc_android");

  auto text = platform::Files::ReadText(platform::Application::persistentDataPath / "analytics.jsonl");
  ASSERT_TRUE(text);
  std::istringstream lines(*text);
  std::string first, second, extra;
  ASSERT_TRUE(std::getline(lines, first));
  ASSERT_TRUE(std::getline(lines, second));
  // A third read has to fail: one line per event, the second appended and not written over the
  // first.
  EXPECT_FALSE(std::getline(lines, extra));

  auto a = nlohmann::json::parse(first);
  EXPECT_EQ(a["time"], wall.UnixSeconds() - 5);
  EXPECT_EQ(a["event"], "startGame");
  // Compared as parsed JSON, so the order of the keys in the file does not matter.
  EXPECT_EQ(a["params"], (nlohmann::json{{"ads", 3}, {"coin", 120}, {"dollar", 1.5}, {"card", 0}}));
  auto b = nlohmann::json::parse(second);
  EXPECT_EQ(b["time"], wall.UnixSeconds());
  EXPECT_EQ(b["event"], "kc_android");
  // Without parameters the key is left out, not written as an empty object.
  EXPECT_FALSE(b.contains("params"));
}

// --- camera and interface helpers ---

TEST_F(UtilityEngineTest, ScreenWidthInWorldFollowsTheMainCamera) {
  testing_support::LogCapture log;
  // With no camera the width is 0 and a message is logged, so a caller that divides by it needs
  // its own check.
  EXPECT_EQ(Utility::GetScreenWidthInWorld(), 0.0f);
  EXPECT_TRUE(log.Contains("GetScreenWidthInWorld: there is no main camera"));

  GameObject* cameraObject = GameObject::Create("Main Camera");
  // The main camera is found by this tag.
  cameraObject->set_tag("MainCamera");
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->orthographicSize = 8;
  cameraObject->transform().set_position({2, 1, -10});
  platform::Screen::width = 1080;
  platform::Screen::height = 1920;
  EXPECT_FLOAT_EQ(Utility::GetScreenWidthInWorld(), 9.0f);  // 2 x 8 x 1080 / 1920
  // The limits are the camera's x minus and plus half the width: 2 - 4.5 = -2.5 and 2 + 4.5 = 6.5.
  glm::vec2 limits = Utility::GetScreenWidthLimit();
  EXPECT_FLOAT_EQ(limits.x, -2.5f);
  EXPECT_FLOAT_EQ(limits.y, 6.5f);
}

GameObject* MakePanel(glm::vec2 size) {
  GameObject* panel = GameObject::Create("panel", nullptr, true);
  panel->rectTransform()->sizeDelta = size;
  // Two children are there beforehand, so being the last child is a real condition for the cover
  // added later.
  GameObject::Create("first", &panel->transform(), true);
  GameObject::Create("second", &panel->transform(), true);
  return panel;
}

// The cover lies over parent 5 units beyond each edge, centred, unscaled, as the last child.
void ExpectCovers(GameObject& cover, GameObject& parent) {
  platform::RectTransform* rect = cover.rectTransform();
  // A fatal failure here leaves only this helper; the calling test goes on.
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->parent(), &parent.transform());
  EXPECT_EQ(rect->GetSiblingIndex(), parent.transform().childCount() - 1);
  // Anchored to opposite corners, the cover stretches with its parent, and its offsets are
  // measured from the parent's edges.
  EXPECT_EQ(rect->anchorMin, glm::vec2(0, 0));
  EXPECT_EQ(rect->anchorMax, glm::vec2(1, 1));
  EXPECT_EQ(rect->offsetMin(), glm::vec2(-5, -5));
  EXPECT_EQ(rect->offsetMax(), glm::vec2(5, 5));
  EXPECT_EQ(rect->localPosition(), glm::vec3(0));
  EXPECT_EQ(rect->localScale(), glm::vec3(1));
  platform::Rect parentRect = parent.rectTransform()->rect();
  // Five units on either side add ten: a panel of 300 by 200 gets a cover of 310 by 210.
  EXPECT_FLOAT_EQ(rect->rect().width, parentRect.width + 10);
  EXPECT_FLOAT_EQ(rect->rect().height, parentRect.height + 10);
}

TEST_F(UtilityEngineTest, CreateUIMaskCoversItsParent) {
  GameObject* panel = MakePanel({300, 200});
  const glm::vec4 color{0, 0, 0, 0.5f};
  GameObject* mask = Utility::CreateUIMask(color, &panel->transform());
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->name(), "mask");
  ExpectCovers(*mask, *panel);
  auto* image = mask->GetComponent<platform::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->color, color);
  // The mask has to take pointer hits as well as darken the view.
  EXPECT_TRUE(image->raycastTarget);
}

TEST_F(UtilityEngineTest, CreateLockLoadingTakesItsCoverFromThePool) {
  testing_support::ScratchAssets assets;
  // A minimal prefab with an empty rect, so the anchors and offsets checked later have to be set
  // by CreateLockLoading.
  assets.Write("Prefab/lock_loading", R"({"name": "lock_loading", "rect": {}})");

  GameObject* panel = MakePanel({400, 100});
  const glm::vec4 color{0.1f, 0.2f, 0.3f, 0.6f};
  GameObject* cover = Utility::CreateLockLoading(&panel->transform(), color);
  ASSERT_NE(cover, nullptr);
  // This component marks an object handed out by the pool.
  EXPECT_NE(cover->GetComponent<PoolObject>(), nullptr);
  ExpectCovers(*cover, *panel);

  // Points resource loading back at the real assets and empties the pool, so copies of the scratch
  // prefab do not reach other tests.
  platform::Resources::SetSearchPaths({PEGDROP_GENERATED_ASSETS_DIR, PEGDROP_ASSETS_DIR});
  ResourceManager::Instance().ClearPool();
}

TEST_F(UtilityEngineTest, SetUIEnableDarkensAndRestores) {
  GameObject* root = GameObject::Create("root", nullptr, true);
  auto* ownButton = root->AddComponent<platform::Button>();
  auto* image = root->AddComponent<platform::Image>();
  image->color = {1, 0.5f, 1, 1};
  GameObject* child = GameObject::Create("label", &root->transform(), true);
  auto* text = child->AddComponent<platform::Text>();
  text->color = {0.5f, 0.5f, 0.5f, 0.5f};
  // A sprite that is not an interface element, to show that the helper reaches beyond images and
  // texts.
  GameObject* world = GameObject::Create("sprite", &root->transform());
  auto* sprite = world->AddComponent<platform::SpriteRenderer>();

  Utility::SetUIEnable(&root->transform(), false);
  // Disabling multiplies red, green and blue by 0.4 and leaves alpha alone: (1, 0.5, 1) becomes
  // (0.4, 0.2, 0.4), and the label below keeps its alpha of 0.5.
  EXPECT_EQ(image->color, glm::vec4(0.4f, 0.2f, 0.4f, 1));
  EXPECT_EQ(text->color, glm::vec4(0.2f, 0.2f, 0.2f, 0.5f));
  EXPECT_EQ(sprite->color, glm::vec4(0.4f, 0.4f, 0.4f, 1));
  EXPECT_FALSE(ownButton->enabled());

  Utility::SetUIEnable(&root->transform(), true);
  // Enabling sets plain white. The earlier tint and the label's half alpha are not remembered, so
  // callers that need them must set them again.
  EXPECT_EQ(image->color, glm::vec4(1));
  EXPECT_EQ(text->color, glm::vec4(1));
  EXPECT_EQ(sprite->color, glm::vec4(1));
  EXPECT_TRUE(ownButton->enabled());

  // Without a button of its own, the first button below it follows.
  GameObject* holder = GameObject::Create("holder", nullptr, true);
  GameObject* inner = GameObject::Create("inner", &holder->transform(), true);
  auto* innerButton = inner->AddComponent<platform::Button>();
  Utility::SetUIEnable(&holder->transform(), false);
  EXPECT_FALSE(innerButton->enabled());
}

TEST_F(UtilityEngineTest, CommonSetButtonClickPlaysTheClickThenRunsTheAction) {
  GameObject* host = GameObject::Create("audio");
  // The click tone goes through an audio manager, so one has to exist in the scene.
  AudioManager* audio = host->AddComponent<AudioManager>();
  auto* button = GameObject::Create("button", nullptr, true)->AddComponent<platform::Button>();
  std::vector<std::string> calls;
  button->onClick.AddListener([&] { calls.push_back("earlier"); });

  testing_support::LogCapture log;
  // The last argument tells whether earlier listeners are removed. With false the new action joins
  // the existing one and runs after it.
  Utility::CommonSetButtonClick(button, [&] { calls.push_back("action"); }, false);
  button->onClick.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"earlier", "action"}));
  // The tone was asked for: queued when the clip exists, reported missing when it does not.
  EXPECT_TRUE(audio->QueuedToneCount() == 1 || log.Contains("音效不存在: button_click"));

  calls.clear();
  // With true both the "earlier" listener and the action added above are gone.
  Utility::CommonSetButtonClick(button, [&] { calls.push_back("only"); }, true);
  button->onClick.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"only"});

  // No action: the click still sounds and nothing fails.
  Utility::CommonSetButtonClick(button, nullptr, true);
  button->onClick.Invoke();
  // One listener is left, the one that plays the tone; the old "only" action was removed although
  // no new action took its place.
  EXPECT_EQ(button->onClick.GetListenerCount(), 1);
}

TEST_F(UtilityEngineTest, ToastShowsForALongToastOfRealTimeAndIsReplacedByTheNext) {
  Utility::MakeToast("Thanks for rating!");
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"Thanks for rating!"});
  Step();
  Utility::MakeToast("谢谢");
  Step();
  // The second toast takes the place of the first and does not wait behind it.
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"谢谢"});

  // A paused game does not hold the toast: it counts real time.
  platform::Time::timeScale = 0;
  // After 3.0 seconds the toast is still there, and after 3.6 it must be gone, so its duration
  // lies in between.
  StepSeconds(3.0);
  EXPECT_EQ(testing_support::ShownToasts().size(), 1u);
  StepSeconds(0.6);
  EXPECT_TRUE(testing_support::ShownToasts().empty());
  // The time scale is global, so it is set back for later tests.
  platform::Time::timeScale = 1;
}

}  // namespace

TEST_F(UtilityEngineTest, OnlyWebAndMailAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://pegdrop.example/privacy", true}, {"HTTP://pegdrop.example/", true}, {"mailto:help@pegdrop.example", true},
      {"file:///etc/passwd", false},             {"javascript:alert(1)", false},    {"smb://host/share", false},
      {"/usr/bin/xterm", false},                 {"steam://run/1", false},
  };
  for (auto [url, allowed] : cases) {
    opened.clear();
    testing_support::LogCapture log;
    // A refusal returns false, is logged and never reaches the opener; an allowed address reaches
    // it once and logs no refusal.
    EXPECT_EQ(platform::OsBridge::OpenURL(url), allowed) << url;
    EXPECT_EQ(opened.size(), allowed ? 1u : 0u) << url;
    EXPECT_EQ(log.Contains("only http, https and mailto addresses are opened"), !allowed) << url;
  }
}
