#include "platform/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace platform {
namespace {
Renderer* current = nullptr;
uint64_t lastGeneration = 0;

using Pass = std::function<void(Renderer&, const Camera*)>;

std::vector<Pass>& Passes(DrawPass where) {
  static std::vector<Pass> passes[3];
  return passes[static_cast<int>(where)];
}

// The game's icon for the task bar and the window's title bar; a window without it still plays.
void SetWindowIcon(SDL_Window* window) {
  auto file = Resources::Find("Sprites/App/icon", {".png"});
  SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr;
  if (!icon) {
    Log::Warning("the window has no icon: {}", file ? IMG_GetError() : "Sprites/App/icon.png is missing");
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
}  // namespace

Renderer* Renderer::Current() { return current; }

bool Renderer::AddPass(DrawPass where, Pass pass) {
  Passes(where).push_back(std::move(pass));
  return true;
}

std::unique_ptr<Renderer> Renderer::CreateWindow(const std::string& title, int windowWidth, int windowHeight,
                                                 int width, int height) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->width_ = width;
  r->height_ = height;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The window's own framebuffer is the X server's shared memory, not a GL texture: the first
  // frame is drawn there before any GL context exists.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A window for the accelerated renderer from the start: SDL would otherwise replace the one on
  // screen by a new one when the renderer comes, hiding the window and showing it again. Without
  // OpenGL the plain window keeps the software renderer.
  // High-DPI displays get the window's full pixel count; the logical size maps the screen onto it.
  constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  for (Uint32 flags : {Uint32{kWindowFlags | SDL_WINDOW_OPENGL}, Uint32{kWindowFlags}}) {
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                                  flags);
    if (r->window_) break;
  }
  if (!r->window_) {
    Log::Error("cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  Log::Milestone("window made");
  SetWindowIcon(r->window_);
  // Making the GL context and its first frame takes longer than drawing the loading screen in
  // software, so the software renderer draws the first frame and the accelerated one the rest.
  r->firstFrameInSoftware_ =
      (SDL_GetWindowFlags(r->window_) & SDL_WINDOW_OPENGL) != 0 && r->UseWindowRenderer(SDL_RENDERER_SOFTWARE);
  if (!r->firstFrameInSoftware_ && !r->UseAcceleratedRenderer()) return nullptr;
  if (!r->Init()) return nullptr;
  return r;
}

bool Renderer::UseWindowRenderer(Uint32 flags) {
  if (renderer_) SDL_DestroyRenderer(renderer_);  // its textures go with it
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  batchTexture_ = nullptr;
  if (!renderer_) return false;
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Logical size: SDL letterboxes the screen in the window and maps pointer events back to it.
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  generation_ = ++lastGeneration;
  current = this;
  return true;
}

bool Renderer::UseAcceleratedRenderer() {
  if (UseWindowRenderer(SDL_RENDERER_PRESENTVSYNC) || UseWindowRenderer(SDL_RENDERER_SOFTWARE)) return true;
  Log::Error("cannot draw in the window: {}", SDL_GetError());
  return false;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->width_ = width;
  r->height_ = height;
  r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!r->surface_) {
    Log::Error("cannot make an offscreen surface of {}x{}: {}", width, height, SDL_GetError());
    return nullptr;
  }
  r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  r->software_ = true;
  if (!r->renderer_) {
    Log::Error("cannot draw offscreen: {}", SDL_GetError());
    return nullptr;
  }
  if (!r->Init()) return nullptr;
  return r;
}

bool Renderer::Init() {
  generation_ = ++lastGeneration;
  current = this;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixel) return false;
  SDL_FillRect(pixel, nullptr, 0xFFFFFFFFu);
  white_ = Texture::FromSurface(pixel, "white");
  vertices_.reserve(4096);
  indices_.reserve(6144);
  return true;
}

Renderer::~Renderer() {
  white_.reset();
  if (current == this) current = nullptr;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

void Renderer::RenderFrame() {
  if (firstFrameInSoftware_ && framesPresented_ > 0) {
    firstFrameInSoftware_ = false;
    if (UseAcceleratedRenderer()) Log::Milestone("accelerated renderer made");
  }
  if (!renderer_) return;  // logged when it could not be made
  Camera* camera = Camera::main();
  SDL_Color background = ToSdlColor(camera ? camera->backgroundColor : glm::vec4(0, 0, 0, 1));
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  if (camera) {
    SpriteRenderer::DrawAll(*this, *camera);
    for (auto& pass : Passes(DrawPass::World)) pass(*this, camera);
  }
  for (auto& pass : Passes(DrawPass::Screen)) pass(*this, camera);
  for (auto& pass : Passes(DrawPass::OverScreen)) pass(*this, camera);
  Flush();
  SetClip(nullptr);
  if (pendingScreenshot_) {
    screenshotSaved_ = SaveDrawn(*pendingScreenshot_);
    pendingScreenshot_.reset();
  }
  if (window_) SDL_RenderPresent(renderer_);
  ++framesPresented_;
}

bool Renderer::Save(const std::filesystem::path& file, SDL_Surface* surface) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    Log::Error("cannot save the screenshot {}: {}", file.string(), IMG_GetError());
    return false;
  }
  Log::Info("screenshot saved to {}", file.string());
  return true;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
  RequestScreenshot(file);
  RenderFrame();
  return screenshotSaved_;
}

bool Renderer::SaveDrawn(const std::filesystem::path& file) {
  Flush();
  SDL_RenderFlush(renderer_);
  if (surface_) return Save(file, surface_);
  // A window is read back before presenting: its back buffer is gone afterwards.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  // The whole output, bars included: no logical scaling while reading.
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetViewport(renderer_, nullptr);
  bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  if (!read) Log::Error("cannot read the window back for {}: {}", file.string(), SDL_GetError());
  bool saved = read && Save(file, shot);
  SDL_FreeSurface(shot);
  return saved;
}

glm::u8vec4 Renderer::ReadPixel(int x, int y) {
  Flush();
  SDL_RenderFlush(renderer_);
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return glm::u8vec4(0);
  auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

bool Renderer::Batch(Texture* texture, bool blend) {
  SDL_Texture* t = texture->Get(*this);
  SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (t != batchTexture_ || mode != batchBlend_) {
    Flush();
    batchTexture_ = t;
    batchBlend_ = mode;
  }
  return t != nullptr;
}

bool Renderer::CopyRotated(Texture& texture, const glm::vec2 p[4], const glm::vec2 uv[4], glm::vec4 color) {
  glm::vec2 ex = p[3] - p[0], ey = p[1] - p[0];
  float w = glm::length(ex), h = glm::length(ey);
  if (w < 1e-3f || h < 1e-3f || std::abs(glm::dot(ex, ey)) > 1e-3f * w * h) return false;
  // Only a texture sub-rectangle whose edges follow the quad's edges.
  if (uv[0].x != uv[1].x || uv[3].x != uv[2].x || uv[0].y != uv[3].y || uv[1].y != uv[2].y) return false;
  SDL_Texture* t = texture.Get(*this);
  if (!t) return true;
  Flush();
  // Where u and v grow on the target; SDL rotates clockwise (y down) about the rect's centre.
  glm::vec2 u = uv[3].x >= uv[0].x ? ex : -ex;
  glm::vec2 v = uv[0].y >= uv[1].y ? -ey : ey;
  float angle = std::atan2(u.y, u.x);
  bool flipV = glm::dot(v, glm::vec2(-std::sin(angle), std::cos(angle))) < 0;
  float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  SDL_Rect src{static_cast<int>(std::lround(std::min(uv[0].x, uv[3].x) * tw)), static_cast<int>(std::lround(std::min(uv[0].y, uv[1].y) * th)),
               static_cast<int>(std::lround(std::abs(uv[3].x - uv[0].x) * tw)), static_cast<int>(std::lround(std::abs(uv[1].y - uv[0].y) * th))};
  if (src.w <= 0 || src.h <= 0) return true;
  glm::vec2 centre = (p[0] + p[2]) * 0.5f;
  SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  SDL_Color c = ToSdlColor(color);
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, t, &src, &dst, angle * 180.0 / 3.14159265358979, nullptr, flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  return true;
}

void Renderer::PushVertex(glm::vec2 position, glm::vec2 uv, SDL_Color color) {
  vertices_.push_back(SDL_Vertex{SDL_FPoint{position.x, position.y}, color, SDL_FPoint{uv.x, uv.y}});
}

void Renderer::DrawQuad(Texture* texture, const glm::vec2 position[4], const glm::vec2 uv[4], glm::vec4 color) {
  if (color.a <= 0.0f || !Visible(position, 4)) return;
  if (!texture) texture = white_.get();
  bool axisAligned = position[0].x == position[1].x && position[0].y == position[3].y;
  if (software_ && !axisAligned && CopyRotated(*texture, position, uv, color)) return;
  glm::vec2 snapped[4];
  if (software_ && axisAligned) {
    // The software renderer copies an upright rectangle at whole pixels, cutting its position and
    // its size apart: rounded corners keep neighbouring quads (the slices of a framed picture)
    // edge to edge instead of a pixel apart.
    for (int i = 0; i < 4; ++i) snapped[i] = glm::round(position[i]);
    position = snapped;
  }
  if (!Batch(texture, !texture->opaque() || color.a < 1.0f)) return;
  SDL_Color c = ToSdlColor(color);
  int base = static_cast<int>(vertices_.size());
  // Top left first, counter-clockwise on the target: the order in which the software renderer
  // recognises an upright rectangle and copies it instead of filling two triangles.
  for (int i : {1, 0, 3, 2}) PushVertex(position[i], uv[i], c);
  for (int i : {0, 1, 2, 2, 3, 0}) indices_.push_back(base + i);
}

void Renderer::DrawTriangle(Texture* texture, const glm::vec2 position[3], const glm::vec2 uv[3], glm::vec4 color) {
  if (color.a <= 0.0f || !Visible(position, 3)) return;
  if (!texture) texture = white_.get();
  if (!Batch(texture, true)) return;
  SDL_Color c = ToSdlColor(color);
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 3; ++i) {
    PushVertex(position[i], uv[i], c);
    indices_.push_back(base + i);
  }
}

void Renderer::SetClip(const SDL_Rect* clip) {
  Flush();
  SDL_RenderSetClipRect(renderer_, clip);
}

void Renderer::Flush() {
  if (!indices_.empty() && batchTexture_) {
    SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

bool Renderer::Visible(const glm::vec2* position, int count) const {
  glm::vec2 lo = position[0], hi = position[0];
  for (int i = 1; i < count; ++i) {
    lo = glm::min(lo, position[i]);
    hi = glm::max(hi, position[i]);
  }
  return hi.x >= 0 && hi.y >= 0 && lo.x <= static_cast<float>(width_) && lo.y <= static_cast<float>(height_);
}

}  // namespace platform
