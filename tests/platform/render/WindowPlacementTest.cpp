/*
 * Checks that a window's rectangle and full-screen state survive a trip through a file, are fitted
 * to the displays at hand, and follow the keys that switch full screen. The file checks work in a
 * temporary folder made before each test and deleted after it. Fitting to displays is tried on
 * plain rectangles and needs no window. The full-screen check needs SDL's video subsystem and
 * drives one real window, first placing it, then sending it key events and reading its placement
 * back.
 */
#include "platform/render/WindowPlacement.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/engine/Files.h"

namespace render_test {
namespace {

using namespace platform;

class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this run's own: build folders side by side run this test at the same time.
    std::string name = (std::filesystem::path(testing::TempDir()) / "window-placement.XXXXXX").string();
    // The call replaces the X's inside the string itself, so the name must be a writable buffer
    // and is copied to the folder only afterwards.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder = name;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(WindowPlacementTest, PlacementRoundTripsThroughItsFileAndRefusesDamagedOnes) {
  const WindowPlacement placement{120, 80, 640, 900, true};
  ASSERT_TRUE(WindowPlacements::Save(folder / "window.json", placement));
  Files::Sync();
  EXPECT_EQ(WindowPlacements::Load(folder / "window.json"), placement);
  EXPECT_FALSE(WindowPlacements::Load(folder / "absent.json"));
  // In turn: nothing at all, JSON that is no object, missing fields, text where a number belongs,
  // and a complete placement whose 20 x 20 size is refused.
  for (const char* text : {"", "[1, 2]", "{\"x\": 1}", "{\"x\": \"a\", \"y\": 0, \"width\": 640, \"height\": 900, "
                           "\"fullScreen\": false}",
                           "{\"x\": 0, \"y\": 0, \"width\": 20, \"height\": 20, \"fullScreen\": false}"}) {
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before it is loaded.
    std::ofstream(folder / "bad.json") << text;
    EXPECT_FALSE(WindowPlacements::Load(folder / "bad.json")) << text;
  }
}

TEST_F(WindowPlacementTest, AWindowOffEveryDisplayComesBackCentredOnTheFirst) {
  // The displays stand side by side, the second covering x from 1920 to 3199. A 540 x 960 window
  // centred on the first lands at (1920 - 540) / 2 = 690 and (1080 - 960) / 2 = 60. The one at y
  // -500 still reaches down to 460, but its top edge is out of reach, so it is moved as well.
  const std::vector<DisplayArea> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    WindowPlacement stored, expected;
  } cases[] = {
      {{100, 100, 540, 960, false}, {100, 100, 540, 960, false}},      // on the first display
      {{2000, 50, 540, 960, true}, {2000, 50, 540, 960, true}},        // on the second
      {{3500, 100, 540, 960, false}, {690, 60, 540, 960, false}},      // right of both (unplugged)
      {{100, -500, 540, 960, false}, {690, 60, 540, 960, false}},      // title bar above the top
      {{5000, 0, 2500, 1500, false}, {0, 0, 1920, 1080, false}},       // larger than the display
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowPlacements::OnDisplays(c.stored, displays), c.expected) << c.stored.x << "," << c.stored.y;
}

TEST_F(WindowPlacementTest, FullScreenSwitchKeepsTheWindowedRectangle) {
  // SDL reads the variable when the video subsystem starts, so it must be set first; the dummy
  // driver needs no display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 400, 600, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr);
  // This size differs from the 400 x 600 the window was created with, so the 500 x 700 found later
  // can only come from here.
  WindowPlacements::Apply(window, {0, 0, 500, 700, false});
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  ASSERT_TRUE(WindowPlacements::HandleKey(window, f11));
  WindowPlacement full = WindowPlacements::Current(window);
  EXPECT_TRUE(full.fullScreen);
  EXPECT_EQ(full.width, 500);
  EXPECT_EQ(full.height, 700);
  SDL_Event altEnter = f11;
  altEnter.key.keysym.sym = SDLK_RETURN;
  altEnter.key.keysym.mod = KMOD_LALT;
  ASSERT_TRUE(WindowPlacements::HandleKey(window, altEnter));
  EXPECT_FALSE(WindowPlacements::Current(window).fullScreen);
  // Copied from the F11 event, whose modifiers are zero, and not from the Alt one, so that Enter
  // arrives without Alt.
  SDL_Event enter = f11;
  enter.key.keysym.sym = SDLK_RETURN;
  EXPECT_FALSE(WindowPlacements::HandleKey(window, enter)) << "Enter alone is the dialog's key";
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace render_test
