/*
 * Three vibration strengths, numbered from 0 for light to 2 for heavy.
 */
#pragma once

namespace QvGame {

enum class VibrateLevel { Light = 0, Medium = 1, Heavy = 2 };

}  // namespace QvGame
