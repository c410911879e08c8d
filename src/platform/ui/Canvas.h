#pragma once
// The root of an interface tree. A screen-space overlay canvas lies over everything in screen
// pixels; a screen-space camera canvas is placed in front of its camera (world units) so that it
// fills the view; a world-space canvas is an ordinary object seen by the main camera. The root
// rect of a screen-space canvas is the screen divided by the scale factor (see CanvasScaler).
// Canvases draw after the world sprites: camera and world canvases, then overlays, each group
// by sorting layer and sortingOrder.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EnumJson.h"
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"

namespace platform {

class Camera;
class Graphic;
class Renderer;
class Transform;

class Canvas final : public Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;  // camera mode; the main camera when empty
  float planeDistance = 100.0f;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // A nested canvas with its own sorting draws on its own; otherwise it is part of its parent's.
  bool overrideSorting = false;
  // Used when there is no canvas scaler.
  float scaleFactor = 1.0f;

  bool isRootCanvas() const;
  // The camera whose view a camera or world canvas is drawn through (null for overlays).
  Camera* DrawCamera() const;
  // Canvas world space to screen pixels (origin bottom left).
  glm::mat4 WorldToScreen() const;
  // The screen pixels (origin bottom left) a rect of an interface tree covers, its bounding box;
  // none outside a canvas.
  static std::optional<Rect> ScreenRect(const RectTransform& rect);
  // Sizes and places the root rect for the current screen (each frame, before drawing and
  // picking).
  void UpdateRoot();

  // Root canvases in drawing order (bottom first); refreshed by UpdateAll.
  static const std::vector<Canvas*>& sorted();
  static void UpdateAll();
  static void RenderAll(Renderer& renderer);

  // Walks the tree in drawing order, handing each visible graphic with its local-to-screen
  // matrix, the opacity and raycast blocking of its canvas groups and the clip rectangle (screen
  // pixels) of its masks.
  struct Node {
    glm::mat4 localToScreen;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    glm::vec2 clipMin{0.0f}, clipMax{0.0f};
  };
  class Walker {
   public:
    virtual ~Walker() = default;
    virtual void Visit(Graphic& graphic, const Node& node) = 0;
    virtual void ClipChanged(const Node& node) {}
  };
  void Walk(Walker& walker) const;

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& visitor) override;

 private:
  // The tree below the canvas in walking order, each object with the components the walk
  // looks at, found once and again only when the tree changed (Transform::treeVersion).
  // Activity, enabled flags and destruction are checked as the walk goes.
  struct WalkPiece {
    enum class Kind { Canvas, Group, Mask, RectMask, Graphic } kind;
    Ref<Behaviour> component;
  };
  struct WalkEntry {
    Ref<Transform> transform;
    int parent;                       // the entry of the parent, -1 for the canvas
    size_t end;                       // one past the last entry of its subtree
    size_t firstPiece, pieceEnd;      // its components in walkPieces_
  };
  const std::vector<WalkEntry>& WalkEntries() const;
  void Collect(Transform& t, int parent) const;
  Behaviour* FirstGraphic(const WalkEntry& entry) const;

  uint64_t serial_ = 0;
  mutable std::vector<WalkEntry> walkEntries_;
  mutable std::vector<WalkPiece> walkPieces_;
  mutable uint64_t walkVersion_ = 0;
};

PEGDROP_ENUM_JSON(Canvas::RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace")

}  // namespace platform
