/*
 * Slides the board without end on one looping sequence, and hides or shows it together with its
 * parts. AllBoardClean pauses the slide and AllBoardShow resumes it, so these two belong together,
 * while the obstacle pair leaves the slide alone. Init must run before them, since it builds the
 * sequence.
 */
#include "board/BoardBcontroller.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/Tween.h"

void BoardBcontroller::Init() {
  instance = this;
  platform::Transform& board = transform();
  sequence = platform::Sequence::Create();
  sequence.Append(platform::Tween::LocalMoveX(board, kSlideX, kSlideTime).SetEase(platform::Ease::Linear))
      .Append(platform::Tween::LocalMoveX(board, -kSlideX, kSlideTime).SetEase(platform::Ease::Linear))
      .SetLoops(-1, platform::LoopType::Restart)
      .SetAutoKill(false)
      .SetTarget(board);
}

void BoardBcontroller::SetBoardVisible(bool visible) {
  for (platform::Transform* child : transform().children()) child->gameObject().SetActive(visible);
}

void BoardBcontroller::AllBoardClean() {
  sequence.Pause();
  SetBoardVisible(false);
  if (boardS) boardS->SetActive(false);
}

void BoardBcontroller::AllBoardShow() {
  SetBoardVisible(true);
  if (boardS) boardS->SetActive(true);
  sequence.Play();
}

// A running slide goes on while the board is hidden, so the board can reappear in another place.
void BoardBcontroller::BoardAndObstacleClean() {
  SetBoardVisible(false);
  if (boardS) boardS->SetActive(false);
  if (obstacle) obstacle->SetActive(false);
}

void BoardBcontroller::BoardAndObstacleShow() {
  SetBoardVisible(true);
  if (boardS) boardS->SetActive(true);
  if (obstacle) obstacle->SetActive(true);
}

void BoardBcontroller::OnDestroy() {
  // The sequence loops forever with auto-kill off, so it would not end by itself.
  sequence.Kill();
  if (instance.get() == this) instance.Reset();
}

void BoardBcontroller::Fields(platform::FieldVisitor& v) {
  v.Field("boardS", boardS);
  v.Field("obstacle", obstacle);
}

PEGDROP_REGISTER_COMPONENT(BoardBcontroller);
