// Pictures by address from a loopback server: PNG and JPEG decoded into bottom-left sprites, one
// download per address while it is cached, and failures (other formats, pictures past the pixel
// budget, bodies past the cap) that set nothing.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <atomic>

#include "core/QvGameFramework.h"
#include "data/DataFixture.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "services/LoopbackServer.h"
#include "services/NetSpriteManager.h"
#include "support/PictureFiles.h"

using testing_support::LoopbackServer;

namespace {

// A small picture in a file format SDL_image writes.
std::string Encode(int width, int height, bool jpeg) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
  // A memory stream cannot grow, so the encoded picture has to fit into these 64 KB; the small
  // flat-coloured ones here do.
  std::string bytes(64 * 1024, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 after the stream tells SDL_image not to close it, because its position is still needed
  // below.
  if (jpeg)
    IMG_SaveJPG_RW(surface, out, 0, 90);
  else
    IMG_SavePNG_RW(surface, out, 0);
  // The write position is the length of the encoded file. It must be read before the stream is
  // closed, and the unused zero bytes are cut off.
  bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  return bytes;
}

}  // namespace

// Serves a few good and bad pictures and gives the tests the sprite manager to load them with.
// Serve() registers an answer and counts its requests, which is how a download is told from a
// cache hit. Downloads finish during Settle(), so results are checked after it, while cached
// sprites are checked right after the call.
class NetSpriteManagerTest : public testing_support::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // Makes the hanging address fail after 300 ms. The settings object is shared by the whole
    // program, so TearDown puts the default back.
    platform::Settings::Instance().Apply({{NetSpriteManager::kTimeoutSetting, 300}});
    Serve("/coin.png", Encode(48, 32, false), "image/png");
    Serve("/photo.jpg", Encode(40, 24, true), "image/jpeg");
    // The path ends in ".png" but the body is a web page, so it has to be refused by its content.
    Serve("/page.png", "<html><body>Not here</body></html>", "text/html");
    Serve("/missing.png", "not found", "text/plain", 404);
    // Registered without Serve(), so its requests are not counted.
    server.server.Get("/slow.png", [this](const httplib::Request&, httplib::Response&) { server.Hang(); });
    QvGame::QvGameFramework::Instance();
  }
  void TearDown() override {
    platform::Settings::Instance().Apply({{NetSpriteManager::kTimeoutSetting, NetSpriteManager::kDefaultTimeoutMs}});
    DataFixture::TearDown();
  }
  void Serve(const std::string& path, std::string body, const char* type, int status = 200) {
    // The body is captured by value because the endpoint outlives this call and may answer several
    // times.
    server.server.Get(path, [this, body, type, status](const httplib::Request&, httplib::Response& res) {
      ++requests;
      res.status = status;
      res.set_content(body, type);
    });
  }
  NetSpriteManager& manager = NetSpriteManager::Instance();
  LoopbackServer server;
  // Atomic because the server's threads increment it while the test thread resets and reads it.
  std::atomic<int> requests = 0;
};

TEST_F(NetSpriteManagerTest, PicturesAreDecodedOnceAndServedFromTheCache) {
  struct Case {
    const char* path;
    float width, height;
  };
  for (const Case& c : {Case{"/coin.png", 48, 32}, Case{"/photo.jpg", 40, 24}}) {
    // Counts from zero for each picture, so the final count of 1 means one download for this
    // address.
    requests = 0;
    std::string url = server.Url(c.path);
    std::vector<platform::SpritePtr> got;
    manager.GetOnlineSprite(url, [&](const platform::SpritePtr& s) { got.push_back(s); });
    EXPECT_TRUE(got.empty()) << c.path;  // downloads take frames
    Settle();
    ASSERT_EQ(got.size(), 1u) << c.path;
    EXPECT_EQ(got[0]->rect().size(), glm::vec2(c.width, c.height)) << c.path;
    EXPECT_EQ(got[0]->pivot(), glm::vec2(0, 0)) << c.path;
    EXPECT_EQ(manager.netSpriteDictionary.at(url), got[0]);

    // Cached: every kind of target gets it at once, with no second request.
    manager.GetOnlineSprite(url, [&](const platform::SpritePtr& s) { got.push_back(s); });
    auto* image = platform::GameObject::Create("image", nullptr, true)->AddComponent<platform::Image>();
    auto* renderer = platform::GameObject::Create("sprite")->AddComponent<platform::SpriteRenderer>();
    manager.AddSpriteToImage(url, image);
    manager.AddSpriteToSpriteRenderer(url, renderer);
    // Checked before the next Settle(), which proves that the callback ran inside the call.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(image->sprite, got[0]);
    EXPECT_EQ(renderer->sprite, got[0]);
    // Gives a needless second download the time to reach the server before the requests are
    // counted.
    Settle();
    EXPECT_EQ(requests, 1) << c.path;
  }
}

TEST_F(NetSpriteManagerTest, TargetsGetTheDownloadUnlessTheyAreGone) {
  auto* image = platform::GameObject::Create("image", nullptr, true)->AddComponent<platform::Image>();
  auto* gone = platform::GameObject::Create("gone", nullptr, true)->AddComponent<platform::Image>();
  auto* renderer = platform::GameObject::Create("sprite")->AddComponent<platform::SpriteRenderer>();
  std::string url = server.Url("/coin.png");
  manager.AddSpriteToImage(url, image);
  manager.AddSpriteToImage(url, gone);
  manager.AddSpriteToSpriteRenderer(url, renderer);
  // Destroyed between request and answer: the finished download must notice that its target is
  // gone. The request itself is not withdrawn, hence three in all below.
  platform::Object::Destroy(&gone->gameObject());
  Settle();
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->rect().size(), glm::vec2(48, 32));
  ASSERT_TRUE(renderer->sprite);
  EXPECT_EQ(renderer->sprite->rect().size(), glm::vec2(48, 32));
  // Not cached yet when asked: each downloads, and the last to finish stays in the cache.
  EXPECT_EQ(requests, 3);
  // Each download decodes its own sprite, so equal pictures are still different objects.
  EXPECT_NE(renderer->sprite, image->sprite);
  EXPECT_EQ(manager.netSpriteDictionary.at(url), renderer->sprite);
}

TEST_F(NetSpriteManagerTest, FailuresAreLoggedWithTheAddressAndSetNothing) {
  // An address and a part of the log line its failure must produce. The two huge headers only
  // claim their size, while the 2049 x 2049 picture really has its 4,198,401 pixels; all three are
  // refused with the size in the message.
  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"/missing.png", "HTTP 404"},
      {"/page.png", "not a PNG or JPEG picture"},
      {"/slow.png", "cannot be downloaded"},
      {"/picture.bmp", "not a PNG or JPEG picture"},
      {"/picture.gif", "not a PNG or JPEG picture"},
      {"/huge-header.png", "the picture is 100000 x 100000 pixels"},
      {"/past-the-budget.png", "the picture is 2049 x 2049 pixels"},
      {"/huge-header.jpg", "the picture is 60000 x 60000 pixels"},
      {"/large.png", "the answer is larger than 4194304 bytes; the transfer was stopped"},
  };
  Serve("/picture.bmp", testing_support::EncodeBmp(4, 4), "image/bmp");
  Serve("/picture.gif", testing_support::Gif(), "image/gif");
  Serve("/huge-header.png", testing_support::PngHeaderOnly(100000, 100000), "image/png");
  Serve("/past-the-budget.png", testing_support::EncodePng(2049, 2049, PNG_COLOR_TYPE_GRAY, 8), "image/png");
  Serve("/huge-header.jpg", testing_support::JpegClaiming(60000, 60000), "image/jpeg");
  // Starts with a complete small PNG followed by 5,242,880 zero bytes, so it passes the
  // 4,194,304-byte cap while being a picture by its first bytes. Sent in chunks, it announces no
  // length beforehand.
  server.server.Get("/large.png", [](const httplib::Request&, httplib::Response& res) {
    testing_support::SendChunked(res, testing_support::EncodePng(64, 64, PNG_COLOR_TYPE_RGB, 8) + std::string(5 << 20, '\0'),
                                 "image/png");
  });
  // A sprite already in place shows that a failure leaves the target as it was, rather than
  // clearing it.
  auto previous = platform::Sprite::Load("Sprites/UI/white");
  for (const Case& c : cases) {
    std::string url = server.Url(c.path);
    auto* image = platform::GameObject::Create("image", nullptr, true)->AddComponent<platform::Image>();
    image->sprite = previous;
    int called = 0;
    testing_support::LogCapture log;
    // The callback and the image each ask for the address, so two log lines naming it are
    // expected.
    manager.GetOnlineSprite(url, [&](const platform::SpritePtr&) { ++called; });
    manager.AddSpriteToImage(url, image);
    Settle();
    EXPECT_EQ(called, 0) << c.path;
    EXPECT_EQ(image->sprite, previous) << c.path;
    // A failure must not leave an entry, or later requests would be served from the cache instead
    // of trying again.
    EXPECT_FALSE(manager.netSpriteDictionary.contains(url)) << c.path;
    EXPECT_EQ(log.Count(url), 2) << c.path;
    EXPECT_TRUE(log.Contains(c.reason)) << c.path;
  }
}
