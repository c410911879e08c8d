#pragma once
// Clips the children to this object's rect, for drawing and for pointer hits, without needing a
// graphic of its own (scroll view viewports).
#include "platform/engine/Component.h"

namespace platform {

class RectMask2D final : public Behaviour {};

}  // namespace platform
