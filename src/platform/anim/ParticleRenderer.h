#pragma once
// Draws the particle systems as sprite quads facing the screen: those in the world through the
// camera right after the world sprites, those under an interface canvas through their canvas on
// top of the interface.
namespace platform {

class Camera;
class Renderer;

class ParticleRenderer {
 public:
  static void DrawWorld(Renderer& renderer, const Camera& camera);
  static void DrawInterface(Renderer& renderer);
};

}  // namespace platform
