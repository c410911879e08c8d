#pragma once
// Soft shadows: cairo has no blur, so an alpha mask is blurred here with three box passes, which
// comes close to a Gaussian. Integer arithmetic keeps the output identical on every run.

#include <cairo.h>

// Blurs an A8 image surface in place; radius in pixels (0 leaves it unchanged).
void BoxBlurAlpha(cairo_surface_t* surface, int radius);
