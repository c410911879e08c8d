#pragma once
// Composite pictures that several sprites share: gift cards, dice, coin piles, note stacks, ball
// piles, the 777 mark, sparkles, jigsaw outlines, the golden egg, the four-leaf clover.

#include "Painter.h"

void GiftCard(Painter& p, double cx, double cy, double w, double h, double angleDeg = 0);
void Die(Painter& p, double cx, double cy, double size, double angleDeg = 0);
// Coins lying in a heap, the top coin facing the viewer.
void CoinPile(Painter& p, double cx, double cy, double size);
void NoteStack(Painter& p, double cx, double cy, double size);
void BallPile(Painter& p, double cx, double cy, double size);
void Sevens(Painter& p, double cx, double cy, double size);
// A four-pointed twinkle with a glow.
void Sparkle(Painter& p, double cx, double cy, double r, const Rgba& colour);
// The outline of a jigsaw piece filling a square of side size at (x, y): tabs out on top and right,
// sockets in on the bottom and left.
void JigsawPath(Painter& p, double x, double y, double size);
// The golden egg of the egg game; crackLevel 0 whole, 1 cracked.
void GoldenEgg(Painter& p, double cx, double cy, double w, double h, int crackLevel);
// A four-leaf clover, the picture of luck without a prize.
void Clover(Painter& p, double cx, double cy, double s);
