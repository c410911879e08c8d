// Bodies following their transforms: kinematic bodies driven by velocity, bodies following their
// object's active state.
#include <functional>

#include "PhysicsTestScene.h"
#include "platform/engine/RectTransform.h"

namespace physics_test {
namespace {

struct PushCase {
  const char* name;
  glm::vec2 perFrame;  // how far the board's transform moves each frame
};

TEST_F(PhysicsTest, KinematicBoardMovedByItsTransformPushesARestingBall) {
  // One sixtieth of a unit per frame is one unit a second at 60 frames a second.
  const PushCase cases[] = {{"sideways", {1.0f / 60.0f, 0.0f}}, {"upwards", {0.0f, 1.0f / 60.0f}}};
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The board is one unit high around y = 0, so its top is at 0.5. The ball is dropped from just
    // above it and gets a second to settle.
    GameObject* board = MakeGround({0.0f, 0.0f}, {6.0f, 1.0f}, "Board");
    auto* boardBody = board->AddComponent<Rigidbody2D>();
    boardBody->set_bodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* ball = MakeBall({0.0f, 0.8f});
    StepSeconds(1.0);
    ASSERT_LT(glm::length(ball->velocity()), 0.05f) << "the ball rests before the board moves";

    // As a tween does it: the transform moves once per frame, after the fixed steps.
    for (int i = 0; i < 30; ++i) {
      // Only the transform is moved. The body must be driven there with a velocity, because one
      // that is merely placed anew has no speed for friction or contact to pass on.
      board->transform().Translate(glm::vec3(c.perFrame, 0.0f));
      Step();
    }
    // The board moves at about 1 unit a second. The limits of 0.1 and 0.5 leave room for a ball
    // that has not caught up with it.
    glm::vec2 gained = ball->velocity();
    if (c.perFrame.x > 0.0f) EXPECT_GT(gained.x, 0.1f) << "friction drags the ball along";
    else EXPECT_GT(gained.y, 0.5f) << "the board lifts the ball";
    // Half the board's height is 0.5, so the ball's centre must be above its top surface.
    EXPECT_GT(ball->position().y, board->transform().position().y + 0.5f) << "the ball stays on top";
    Step(2);  // at least one step after the last move
    EXPECT_NEAR(boardBody->position().x, board->transform().position().x, 1e-3f);
    EXPECT_NEAR(boardBody->position().y, board->transform().position().y, 1e-3f);
    EXPECT_EQ(boardBody->velocity(), glm::vec2(0.0f)) << "the driving velocity is only for the step";
    // Destroyed objects go at the next Step(). Without it, the second case would place its board
    // and ball among the old ones.
    Object::Destroy(board);
    Object::Destroy(ball->gameObject());
    Step();
  }
}

TEST_F(PhysicsTest, KinematicBoardThatJumpsDoesNotFlingWhatItCarries) {
  // A looping slide restarts from its first position in one frame.
  GameObject* board = MakeGround({0.0f, 0.0f}, {8.0f, 1.0f}, "Board");
  board->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
  Rigidbody2D* ball = MakeBall({0.0f, 0.8f});
  StepSeconds(1.0);
  // Driven by velocity, 2.6 units in one frame would be 2.6 * 60 = 156 units a second. A move this
  // large has to place the body directly.
  board->transform().Translate({2.6f, 0.0f, 0.0f});
  Step(2);
  EXPECT_LT(glm::length(ball->velocity()), 1.0f);
  // The jump must still arrive in full; only the push is left out.
  EXPECT_NEAR(board->GetComponent<Rigidbody2D>()->position().x, 2.6f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicMovePositionPushesAndArrives) {
  GameObject* board = MakeGround({0.0f, 0.0f}, {6.0f, 1.0f}, "Board");
  auto* boardBody = board->AddComponent<Rigidbody2D>();
  boardBody->set_bodyType(RigidbodyType2D::Kinematic);
  Rigidbody2D* ball = MakeBall({0.0f, 0.8f});
  StepSeconds(1.0);
  for (int i = 1; i <= 30; ++i) {
    // The target is a position, not an offset: it rises by 0.02 each frame and ends at 0.6. Here
    // the body leads and the transform follows, the reverse of a board moved by its transform.
    boardBody->MovePosition({0.0f, 0.02f * static_cast<float>(i)});
    Step();
  }
  EXPECT_GT(ball->velocity().y, 0.3f);
  EXPECT_NEAR(board->transform().position().y, boardBody->position().y, 1e-4f) << "the transform follows";
}

TEST_F(PhysicsTest, DeactivatedBodyLeavesTheWorldAndReturnsWhereItsTransformIs) {
  GameObject* floor = MakeGround({0.0f, -2.0f}, {10.0f, 1.0f});
  Rigidbody2D* ball = MakeBall({0.0f, 5.0f});
  StepSeconds(0.5);
  // Makes sure that the ball is really falling, so that the zero velocity found after its return
  // means something.
  ASSERT_LT(ball->velocity().y, -3.0f);

  ball->gameObject().SetActive(false);
  // No frame has run since SetActive, so the body must leave the world inside that call.
  EXPECT_EQ(Physics2D::OverlapPoint(ball->position()), nullptr) << "out of the world at once";
  glm::vec2 restAt = ball->position();
  StepSeconds(0.5);
  EXPECT_EQ(ball->position(), restAt) << "an inactive body does not move";

  // Moved while it is out of the world. Its return has to take the pose from the transform and not
  // the one the body had when it left.
  ball->gameObject().transform().set_position({3.0f, 1.0f, 0.0f});
  ball->gameObject().SetActive(true);
  EXPECT_EQ(ball->position(), glm::vec2(3.0f, 1.0f));
  EXPECT_EQ(ball->velocity(), glm::vec2(0.0f)) << "back at rest";
  StepSeconds(2.0);
  EXPECT_NEAR(ball->position().x, 3.0f, 0.01f);
  // The floor's top is at -2 + 0.5 = -1.5, and the ball's radius of 0.25 puts its centre at -1.25.
  EXPECT_NEAR(ball->position().y, -1.25f, 0.02f) << "lands on the floor below the new place";
  (void)floor;
}

TEST_F(PhysicsTest, UnsimulatedBodyIsOutOfTheWorldUntilSimulatedAgain) {
  Rigidbody2D* ball = MakeBall({0.0f, 5.0f});
  ball->set_simulated(false);
  StepSeconds(0.5);
  // Half a second without any fall: gravity does not act on a body that is not simulated.
  EXPECT_EQ(Position(ball->gameObject()), glm::vec2(0.0f, 5.0f));
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 5.0f}), nullptr);
  ball->gameObject().transform().set_position({1.0f, 2.0f, 0.0f});
  ball->set_simulated(true);
  Step(2);
  EXPECT_NEAR(ball->position().x, 1.0f, 1e-4f);
  // A wider tolerance than for x, because the ball falls again during these two frames.
  EXPECT_NEAR(ball->position().y, 2.0f, 0.02f);
  EXPECT_EQ(Physics2D::OverlapPoint(ball->position()), ball->GetComponent<CircleCollider2D>());
}

TEST_F(PhysicsTest, DisabledColliderStopsTouchingAndComesBack) {
  GameObject* ground = MakeGround({0.0f, 0.0f}, {2.0f, 1.0f});
  auto* collider = ground->GetComponent<BoxCollider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), collider);
  collider->set_enabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  // Moved while disabled, so enabling must build the shape at the new place and leave nothing at
  // the old one. No step runs in this test; the queries alone have to see each change.
  ground->transform().set_position({4.0f, 0.0f, 0.0f});
  collider->set_enabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({4.0f, 0.0f}), collider);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(PhysicsTest, ColliderAddedBeforeItsBodyMovesOntoIt) {
  GameObject* go = GameObject::Create("late body");
  auto* collider = go->AddComponent<CircleCollider2D>();
  // A frame passes first, so the collider is already in the world without a body when the body is
  // added.
  Step();
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  auto* body = go->AddComponent<Rigidbody2D>();
  Step(10);
  EXPECT_EQ(collider->attachedRigidbody(), body);
  EXPECT_LT(go->transform().position().y, 0.0f) << "it falls now";
  Object::Destroy(body);
  // The body is removed in this frame, so the resting place is read only after it.
  Step();
  glm::vec2 stoppedAt = Position(*go);
  Step(10);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  EXPECT_EQ(Position(*go), stoppedAt);
  EXPECT_EQ(Physics2D::OverlapPoint(stoppedAt), collider) << "static again";
}

TEST_F(PhysicsTest, StaticColliderFollowsItsMovedTransform) {
  GameObject* ground = MakeGround({0.0f, 0.0f}, {2.0f, 2.0f});
  Step();
  ground->transform().set_position({6.0f, 0.0f, 0.0f});
  ground->transform().set_localScale({2.0f, 1.0f, 1.0f});
  Collider2D* collider = ground->GetComponent<BoxCollider2D>();
  // The box is 2 wide and scaled by 2, so it reaches from 4 to 8 and 7.8 is inside. Without the
  // scale it would end at 7.
  EXPECT_EQ(Physics2D::OverlapPoint({6.0f + 1.8f, 0.0f}), collider) << "scaled to four units wide";
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);

  // Moved and turned by a parent: the collider's own transform never changed.
  GameObject* holder = GameObject::Create("holder");
  ground->transform().SetParent(&holder->transform());
  Step();
  // Only the parent moves. The collider has to notice a change higher up, since its own local
  // values stay as they were.
  holder->transform().set_position({0.0f, 6.0f, 0.0f});
  Step();
  EXPECT_EQ(Physics2D::OverlapPoint({6.0f + 1.8f, 6.0f}), collider);
  EXPECT_EQ(Physics2D::OverlapPoint({6.0f + 1.8f, 0.0f}), nullptr);
  holder->transform().set_localEulerAngles({0.0f, 0.0f, 90.0f});
  // The turn takes the offset (6, 0) to (0, 6), and the holder at (0, 6) puts the centre at (0,
  // 12). The width of 4 now stands upright, so the box reaches up to 14 and 13.8 is inside.
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 12.0f + 1.8f}), collider) << "four units tall now";
  EXPECT_EQ(Physics2D::OverlapPoint({6.0f + 1.8f, 6.0f}), nullptr);
}

// The world visits only colliders it was told of; changes made by code between steps, where a
// body has just written its own pose, still reach Box2D before the next step or query.
TEST_F(PhysicsTest, CollidersFollowCodeThatChangesThemBetweenSteps) {
  struct Case {
    const char* name;
    // Makes the change and writes the point to query into lookAt.
    std::function<Collider2D*(glm::vec2& lookAt)> change;  // returns the collider to find there
  };
  // The cases capture this variable by reference. It is set anew in each pass before change() is
  // called, and is null until then.
  Rigidbody2D* ball = nullptr;
  const Case cases[] = {
      {"a falling ball grown", [&](glm::vec2& at) -> Collider2D* {
         // A radius of 0.25 becomes 1, so a point 0.8 from the centre is hit only if the new scale
         // has reached the shape.
         ball->transform().set_localScale({4.0f, 4.0f, 1.0f});
         at = ball->position() + glm::vec2(0.8f, 0.0f);
         return ball->GetComponent<CircleCollider2D>();
       }},
      {"a piece of a falling ball moved", [&](glm::vec2& at) -> Collider2D* {
         GameObject* piece = GameObject::Create("piece", &ball->transform());
         auto* collider = piece->AddComponent<CircleCollider2D>();
         collider->set_radius(0.1f);
         // These frames let the world take in the piece at its first place, so that the move below
         // is a change to a known collider.
         Step(3);
         // With a radius of 0.1 the piece is found 2 units away only if it has really moved.
         piece->transform().set_localPosition({2.0f, 0.0f, 0.0f});
         at = ball->position() + glm::vec2(2.0f, 0.0f);
         return collider;
       }},
      {"a piece taken off a falling ball, not yet enabled again", [&](glm::vec2& at) -> Collider2D* {
         GameObject* piece = GameObject::Create("piece", &ball->transform());
         auto* collider = piece->AddComponent<CircleCollider2D>();
         collider->set_radius(0.1f);
         piece->transform().set_localPosition({1.0f, 0.0f, 0.0f});
         Step(3);
         piece->transform().SetParent(nullptr);
         // Read after the piece has left its parent, so this is where it stays in the world while
         // the ball falls on.
         at = glm::vec2(piece->transform().position());
         return collider;  // still on the ball's body, it stays where its transform is
       }},
      {"a collider below an interface rectangle laid out anew", [&](glm::vec2& at) -> Collider2D* {
         GameObject* canvas = GameObject::Create("canvas", nullptr, true);
         canvas->rectTransform()->sizeDelta = {100.0f, 100.0f};
         GameObject* panel = GameObject::Create("panel", &canvas->transform(), true);
         GameObject* target = GameObject::Create("target", &panel->transform());
         auto* collider = target->AddComponent<BoxCollider2D>();
         Step(3);
         // Moves the panel through its layout values only. The target's transform is not touched,
         // yet its place in the world shifts by 30.
         panel->rectTransform()->anchoredPosition = {30.0f, 0.0f};
         at = {30.0f, 0.0f};
         return collider;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball = MakeBall({0.0f, 5.0f});
    Step(5);
    ASSERT_LT(ball->velocity().y, -0.5f) << "the body writes its pose every step";
    glm::vec2 at{0.0f};
    Collider2D* collider = c.change(at);
    // No step lies between the change and this query, so the query itself must bring the collider
    // up to date.
    EXPECT_EQ(Physics2D::OverlapPoint(at), collider) << "before a step, for a query";
    Step(10);  // the ball falls well beyond the pieces' size
    // The grown ball has no separate piece to look for. The point is read anew for the others,
    // because a piece still attached has fallen with the ball.
    if (collider != ball->GetComponent<CircleCollider2D>()) {
      at = glm::vec2(collider->transform().position());
      EXPECT_EQ(Physics2D::OverlapPoint(at), collider) << "after a step";
    }
    // The root is the ball itself, the piece taken off or the canvas. Objects last until the next
    // Step(), so the ball can still be used on the next line even if it is destroyed twice.
    Object::Destroy(collider->transform().root().gameObject());
    Object::Destroy(ball->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace physics_test
