/*
 * Looks everything up through the collider that was hit, except otherRigidbody, which asks the
 * receiving one; either body is null for a static collider.
 */
#include "platform/physics/Collision2D.h"

#include "platform/physics/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace platform {

Rigidbody2D* Collision2D::rigidbody() const { return other_->attachedRigidbody(); }
Rigidbody2D* Collision2D::otherRigidbody() const { return self_->attachedRigidbody(); }
GameObject& Collision2D::gameObject() const { return other_->gameObject(); }
Transform& Collision2D::transform() const { return other_->transform(); }

}  // namespace platform
