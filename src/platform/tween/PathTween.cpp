/*
 * Begin joins the start and the waypoints into a curve and measures it in short chords; Render
 * then asks PointAt for the point at the eased share of that length. lengths_ holds resolution_
 * entries per section, which is how an index leads back to its section. Begin has to run before
 * PointAt, which reads points_.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace platform {

PathTween::PathTween(Transform& transform, std::vector<glm::vec3> waypoints, bool local, int resolution)
    : transform_(&transform), waypoints_(std::move(waypoints)), local_(local), resolution_(std::max(1, resolution)) {
  targets.emplace_back(&transform);
}

void PathTween::Begin() {
  points_.clear();
  points_.push_back(local_ ? transform_->localPosition() : transform_->position());
  // A point equal to the one before it is skipped, since it would add a section between two equal
  // points.
  for (const glm::vec3& p : waypoints_)
    if (p != points_.back()) points_.push_back(p);
  lengths_.clear();
  float total = 0;
  glm::vec3 previous = points_.front();
  for (size_t section = 0; section + 1 < points_.size(); ++section) {
    for (int i = 1; i <= resolution_; ++i) {
      glm::vec3 p = SectionPoint(section, static_cast<float>(i) / resolution_);
      total += glm::distance(previous, p);
      lengths_.push_back(total);
      previous = p;
    }
  }
}

// Uniform Catmull-Rom; the end points are doubled so that the curve passes through every point.
glm::vec3 PathTween::SectionPoint(size_t section, float s) const {
  const size_t last = points_.size() - 1;
  const glm::vec3& p0 = points_[section == 0 ? 0 : section - 1];
  const glm::vec3& p1 = points_[section];
  const glm::vec3& p2 = points_[section + 1];
  const glm::vec3& p3 = points_[std::min(section + 2, last)];
  float s2 = s * s, s3 = s2 * s;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3);
}

glm::vec3 PathTween::PointAt(float u) const {
  if (lengths_.empty() || lengths_.back() <= 0) return points_.back();
  if (u <= 0) return points_.front();
  if (u >= 1) return points_.back();
  float distance = u * lengths_.back();
  size_t sample = std::lower_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin();
  float before = sample == 0 ? 0.0f : lengths_[sample - 1];
  // The share of this chord already covered; a chord of no length would divide by zero.
  float within = lengths_[sample] > before ? (distance - before) / (lengths_[sample] - before) : 0.0f;
  // With resolution 10, sample 23 and within 0.5 lie in section 2 at s = (3 + 0.5) / 10 = 0.35.
  size_t section = sample / resolution_;
  float s = (static_cast<float>(sample % resolution_) + within) / resolution_;
  return SectionPoint(section, s);
}

void PathTween::Render(int64_t, float e) {
  glm::vec3 p = PointAt(e);
  if (local_)
    transform_->set_localPosition(p);
  else
    transform_->set_position(p);
}

}  // namespace platform
