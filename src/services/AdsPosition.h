#pragma once
// The moment at which an interstitial is asked for; each has its own remote chance.
enum class AdsPosition { GameStart = 0, GameMiddle = 1, GameEnd = 2 };
