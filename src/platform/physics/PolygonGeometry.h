#pragma once
// Plane polygon helpers for building Box2D shapes: Box2D takes convex pieces of at most eight
// corners and turns anything thinner than its tolerance into a stand-in box, so shapes are
// checked and split here first.
#include <box2d/box2d.h>

#include <vector>

#include <glm/glm.hpp>

namespace platform::PolygonGeometry {

// Positive for counter-clockwise corners.
float SignedArea(const std::vector<glm::vec2>& points);
bool IsConvex(const std::vector<glm::vec2>& points);
// Whether Box2D can take the corners as one solid convex piece.
bool FitsBox2D(const std::vector<glm::vec2>& points);
// Triangles of a simple polygon (ear clipping), either winding; empty when the outline crosses
// itself.
std::vector<std::vector<glm::vec2>> Triangulate(std::vector<glm::vec2> points);

}  // namespace platform::PolygonGeometry
