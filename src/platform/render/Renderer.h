#pragma once
// Draws the frame: the SDL window (letterboxed to the screen size) or an offscreen software
// surface for headless runs. World sprites are drawn through the main camera first, then the
// passes of the folders above (particles, the canvases) in the order of DrawPass. Quads are
// batched by texture and clip rectangle; positions are target pixels with the origin at the top left.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

class Camera;

// Where a pass draws in the frame, in drawing order.
enum class DrawPass {
  World,      // through the main camera, after the world sprites; skipped without a main camera
  Screen,     // the interface
  OverScreen  // on top of the interface
};

class Renderer {
 public:
  // A resizable window of windowWidth x windowHeight showing the width x height screen.
  static std::unique_ptr<Renderer> CreateWindow(const std::string& title, int windowWidth, int windowHeight,
                                                int width, int height);
  // A software surface of width x height pixels.
  static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer drawing this process's frames (the last one made), or null.
  static Renderer* Current();
  // Parts of the frame drawn by the folders above this one; passes of one kind draw in the order added.
  static bool AddPass(DrawPass where, std::function<void(Renderer&, const Camera*)> pass);

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Renderer* sdl() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  // Changes whenever a renderer is made, so textures know when to upload again.
  uint64_t generation() const { return generation_; }
  // A window's first frame is drawn in software, and the accelerated renderer takes over from
  // the next one: the pictures it shows are uploaded again.
  bool firstFrameInSoftware() const { return firstFrameInSoftware_; }

  // Clears, draws the world and the screen passes, saves a requested screenshot, presents.
  void RenderFrame();
  // Saves the frame after the next RenderFrame has drawn it.
  void RequestScreenshot(std::filesystem::path file) { pendingScreenshot_ = std::move(file); }
  bool screenshotPending() const { return pendingScreenshot_.has_value(); }
  // Draws the current state and saves it; false (logged) when the file cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file);
  // A pixel of the offscreen surface as 8-bit RGBA, origin top left.
  glm::u8vec4 ReadPixel(int x, int y);

  // Drawing, for cameras and graphics. Colours are 0..1 RGBA multiplied into the texture;
  // a null texture draws plain colour.
  void DrawQuad(Texture* texture, const glm::vec2 position[4], const glm::vec2 uv[4], glm::vec4 color);
  void DrawTriangle(Texture* texture, const glm::vec2 position[3], const glm::vec2 uv[3], glm::vec4 color);
  // Limits drawing to a rectangle of target pixels (null: no limit).
  void SetClip(const SDL_Rect* clip);
  void Flush();
  // A 1 x 1 white texture for plain colour.
  Texture& white() { return *white_; }
  // True when a quad with these corners can touch the target (cheap culling).
  bool Visible(const glm::vec2* position, int count) const;

 private:
  Renderer() = default;
  bool Init();
  // Replaces the window's renderer by one made with these flags.
  bool UseWindowRenderer(Uint32 flags);
  // The accelerated renderer, or the software one where there is none; logged when neither comes.
  bool UseAcceleratedRenderer();
  // Starts a new batch unless the texture and blending stay the same.
  bool Batch(Texture* texture, bool blend);
  // A rotated rectangle drawn as one rotated copy: the software rasterizer's triangles are slow.
  bool CopyRotated(Texture& texture, const glm::vec2 position[4], const glm::vec2 uv[4], glm::vec4 color);
  void PushVertex(glm::vec2 position, glm::vec2 uv, SDL_Color color);
  bool Save(const std::filesystem::path& file, SDL_Surface* surface);
  bool SaveDrawn(const std::filesystem::path& file);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen target
  int width_ = 0, height_ = 0;
  uint64_t generation_ = 0;
  std::shared_ptr<Texture> white_;
  std::optional<std::filesystem::path> pendingScreenshot_;
  bool screenshotSaved_ = false;
  bool firstFrameInSoftware_ = false;
  uint64_t framesPresented_ = 0;

  // The batch being built: vertices of one texture under one clip rectangle.
  SDL_Texture* batchTexture_ = nullptr;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
  bool software_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

inline SDL_Color ToSdlColor(glm::vec4 c) {
  auto channel = [](float v) { return static_cast<Uint8>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace platform
