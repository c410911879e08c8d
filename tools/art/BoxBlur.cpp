#include "BoxBlur.h"

#include <vector>

namespace {

// One pass along a line of n samples spaced step bytes apart, window 2r+1, edges clamped.
void BlurLine(unsigned char* data, int n, int step, int r, std::vector<unsigned char>& scratch) {
  scratch.resize(n);
  for (int i = 0; i < n; ++i) scratch[i] = data[i * step];
  const int window = 2 * r + 1;
  int sum = 0;
  for (int k = -r; k <= r; ++k) sum += scratch[k < 0 ? 0 : (k >= n ? n - 1 : k)];
  for (int i = 0; i < n; ++i) {
    data[i * step] = static_cast<unsigned char>((sum + window / 2) / window);
    const int out = i - r;
    const int in = i + r + 1;
    sum -= scratch[out < 0 ? 0 : out];
    sum += scratch[in >= n ? n - 1 : in];
  }
}

}  // namespace

void BoxBlurAlpha(cairo_surface_t* surface, int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Three passes of a third of the radius each spread about as far as one Gaussian of that radius.
  const int passRadius = radius / 3 > 0 ? radius / 3 : 1;
  std::vector<unsigned char> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y) BlurLine(data + y * stride, width, 1, passRadius, scratch);
    for (int x = 0; x < width; ++x) BlurLine(data + x, height, stride, passRadius, scratch);
  }
  cairo_surface_mark_dirty(surface);
}
