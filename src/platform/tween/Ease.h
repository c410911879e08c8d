#pragma once
// The standard easing curves. Every curve maps 0 to exactly 0 and 1 to exactly 1, so a tween ends
// on its end value whatever its last step was.
namespace platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// Eased progress for t in [0, 1]; Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace platform
