// Trigger and collision callbacks: delivered after the step to both objects, safe to deactivate,
// pool or destroy from, and filtered by the layer collision matrix.
#include "PhysicsTestScene.h"

namespace physics_test {
namespace {

// Groups the trigger's object with its recorder, so a test can read the counts and later destroy
// the object. Both pointers are plain and go stale once the object is destroyed.
struct TriggerBox {
  GameObject* object;
  ContactRecorder* recorder;
};

// Builds a box trigger with no rigidbody of its own. It does not move, so whatever overlap a test
// sees comes from the ball. The recorder is added last and returned with the object.
TriggerBox MakeTrigger(glm::vec2 center, glm::vec2 size, const std::string& layer = "Box") {
  GameObject* go = GameObject::Create("box");
  go->transform().set_position(glm::vec3(center, 0.0f));
  go->set_layer(ProjectSettings::Instance().NameToLayer(layer));
  auto* collider = go->AddComponent<BoxCollider2D>();
  collider->set_size(size);
  collider->set_isTrigger(true);
  return {go, go->AddComponent<ContactRecorder>()};
}

// The box top is at 0.5 and the ball has radius 0.25, so the overlap starts when the centre drops
// below 0.75. Falling 1.25 units from y = 2 takes about 0.5 s, which one second of stepping
// covers.
TEST_F(PhysicsTest, TriggerEnterFiresOnceAfterTheStepOnBothObjects) {
  TriggerBox box = MakeTrigger({0.0f, 0.0f}, {2.0f, 1.0f});
  Rigidbody2D* ball = MakeBall({0.0f, 2.0f});
  auto* ballRecorder = ball->gameObject().AddComponent<ContactRecorder>();
  glm::vec2 ballAtCallback{0.0f};
  // The lambda captures ballAtCallback by reference, so that local has to outlive the stepping
  // below. The recorder counts the event before it calls this.
  box.recorder->onTriggerEnter = [&](Collider2D& other) {
    // The step is over: the ball's transform already shows where the step put it.
    ballAtCallback = Position(other.gameObject());
    EXPECT_NEAR(ballAtCallback.y, other.attachedRigidbody()->position().y, 1e-5f);
  };
  StepSeconds(1.0);
  EXPECT_EQ(box.recorder->triggerEnters, 1);
  EXPECT_EQ(ballRecorder->triggerEnters, 1);
  EXPECT_EQ(box.recorder->lastOther, ball->GetComponent<CircleCollider2D>());
  EXPECT_EQ(ballRecorder->lastOther, box.object->GetComponent<BoxCollider2D>());
  // The limit is half the box height plus the ball's radius plus a small tolerance, 0.76 in all. A
  // report sent before contact would show a higher centre. The initial value of zero would pass
  // too, so the count check above is what proves that the callback ran.
  EXPECT_LT(ballAtCallback.y, 0.5f + 0.25f + 0.01f) << "reported once the ball overlaps";
  EXPECT_EQ(box.recorder->collisionEnters, 0) << "a trigger never collides";
}

// Runs the same drop twice, first deactivating the ball from inside the callback and then
// destroying it, because the two differ in what may still be read afterwards and in whether an
// exit is reported.
TEST_F(PhysicsTest, TriggerCallbackMayPoolOrDestroyTheBall) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroy" : "deactivate");
    TriggerBox box = MakeTrigger({0.0f, 0.0f}, {2.0f, 1.0f});
    Rigidbody2D* ball = MakeBall({0.0f, 2.0f});
    auto* ballRecorder = ball->gameObject().AddComponent<ContactRecorder>();
    // The reference tests false once its object is destroyed. The destroy pass has to ask it,
    // since ball and ballRecorder are raw pointers that must not be followed by then.
    Ref<GameObject> ballObject(ball->gameObject());
    box.recorder->onTriggerEnter = [&](Collider2D& other) {
      if (destroy) Object::Destroy(other.gameObject());
      else other.gameObject().SetActive(false);
    };
    StepSeconds(1.0);
    EXPECT_EQ(box.recorder->triggerEnters, 1);
    // The box handled the event first, so the ball, gone by then, does not hear of it.
    if (!destroy) {
      EXPECT_EQ(ballRecorder->triggerEnters, 0);
    }
    if (destroy) {
      EXPECT_FALSE(ballObject);
      EXPECT_EQ(box.recorder->triggerExits, 0) << "the exit of a destroyed ball has no one left to name";
    } else {
      ASSERT_TRUE(ballObject);
      EXPECT_FALSE(ballObject->activeInHierarchy());
      EXPECT_EQ(box.recorder->triggerExits, 1) << "leaving by deactivation ends the overlap";
    }
    // Both passes build their box at the same place, so the old one is removed and a frame is run
    // before the next pass starts. A leftover box would catch the second ball too.
    Object::Destroy(box.object);
    Step();
  }
}

// Follows one ball through two reuses, with the position set after activation the first time and
// before it the second time. Both orders must start the body at the new place with no trace of the
// earlier fall.
TEST_F(PhysicsTest, PooledBallIsReusedAtItsNewPlace) {
  TriggerBox box = MakeTrigger({0.0f, 0.0f}, {2.0f, 1.0f});
  Rigidbody2D* ball = MakeBall({0.0f, 2.0f});
  box.recorder->onTriggerEnter = [](Collider2D& other) { other.gameObject().SetActive(false); };
  StepSeconds(1.0);
  ASSERT_EQ(box.recorder->triggerEnters, 1);
  ASSERT_FALSE(ball->gameObject().activeSelf());

  // Taken from the pool: activated first, then placed, as the pool does it.
  ball->gameObject().SetActive(true);
  ball->gameObject().transform().set_position({5.0f, 3.0f, 0.0f});
  // A frame lasts 1/60 s and a step 0.02 s, so one frame may pass without any step, while two
  // frames (0.033 s) hold one or two.
  Step(2);  // two frames hold at least one step
  EXPECT_NEAR(ball->position().x, 5.0f, 1e-4f);
  // Two steps from rest fall 9.81 * 0.02 * 0.02 * 3, about 0.012, which stays within 0.02. The
  // speed is then about 0.39, under the 0.5 checked next, whereas the first fall had reached
  // almost 5 when it met the box.
  EXPECT_NEAR(ball->position().y, 3.0f, 0.02f) << "no more than two steps of fall from the new place";
  EXPECT_GT(ball->velocity().y, -0.5f) << "the old fall speed is gone";
  EXPECT_EQ(box.recorder->triggerEnters, 1) << "the jump does not sweep through the box";

  // And again over the box: it falls in a second time.
  ball->gameObject().SetActive(false);
  // This time the ball is placed while inactive, the reverse of the order above. The count is
  // cumulative, so the second fall brings it to 2.
  ball->gameObject().transform().set_position({0.0f, 2.0f, 0.0f});
  ball->gameObject().SetActive(true);
  StepSeconds(1.0);
  EXPECT_EQ(box.recorder->triggerEnters, 2);
}

// Drops a ball on solid ground and compares what the two recorders saw: the same contact, with
// normal and relative velocity of opposite sign.
TEST_F(PhysicsTest, CollisionCallbacksReachBothObjectsWithTheirOwnView) {
  GameObject* ground = MakeGround({0.0f, 0.0f}, {10.0f, 1.0f});
  ground->set_tag("obstacle");
  auto* groundRecorder = ground->AddComponent<ContactRecorder>();
  Rigidbody2D* ball = MakeBall({0.0f, 2.0f});
  auto* ballRecorder = ball->gameObject().AddComponent<ContactRecorder>();
  std::string tagSeenByBall;
  ballRecorder->onCollisionEnter = [&](Collision2D& c) { tagSeenByBall = c.gameObject().tag(); };
  StepSeconds(1.0);
  EXPECT_EQ(ballRecorder->collisionEnters, 1);
  EXPECT_EQ(groundRecorder->collisionEnters, 1);
  EXPECT_EQ(tagSeenByBall, "obstacle");
  // Normals point towards the receiver; velocities are the other's relative to the receiver.
  EXPECT_NEAR(ballRecorder->lastNormal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(groundRecorder->lastNormal.y, -1.0f, 1e-4f);
  // The ball falls 1.25 units before contact and arrives at about 4.9 units per second downwards.
  // Seen from the ball, the ground comes up at that speed. The bound of 3 leaves room for the step
  // size, yet fails if the velocity is read after the impact has stopped the ball.
  EXPECT_GT(ballRecorder->lastRelativeVelocity.y, 3.0f);
  EXPECT_LT(groundRecorder->lastRelativeVelocity.y, -3.0f);

  // The ball is resting on the ground here, so deactivating the ground ends a live contact, and
  // two frames make sure that a step runs to report it.
  ground->SetActive(false);
  Step(2);
  EXPECT_EQ(ballRecorder->collisionExits, 1);
  EXPECT_EQ(groundRecorder->collisionExits, 0) << "an inactive object hears nothing";
}

// The board has a body but no collider, and the part a collider but no body. The part's collider
// therefore attaches to the parent's body, and one hit is counted on both objects.
TEST_F(PhysicsTest, CallbacksOfAChildColliderAlsoReachItsBodysObject) {
  GameObject* board = GameObject::Create("board");
  board->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
  auto* boardRecorder = board->AddComponent<ContactRecorder>();
  GameObject* part = GameObject::Create("part", &board->transform());
  part->transform().set_localPosition({1.0f, 0.0f, 0.0f});
  auto* partCollider = part->AddComponent<BoxCollider2D>();
  partCollider->set_size({1.0f, 1.0f});
  auto* partRecorder = part->AddComponent<ContactRecorder>();
  // The ball is placed at x = 1 to fall on the part, which sits one unit to the side of the
  // board's origin.
  MakeBall({1.0f, 2.0f});
  StepSeconds(1.0);
  EXPECT_EQ(partCollider->attachedRigidbody(), board->GetComponent<Rigidbody2D>());
  EXPECT_EQ(partRecorder->collisionEnters, 1);
  EXPECT_EQ(boardRecorder->collisionEnters, 1);
}

// One pair of layer names, with whether a ball on the second is expected to touch ground on the
// first.
struct LayerCase {
  const char* ground;
  const char* ball;
  bool touches;
};

TEST_F(PhysicsTest, CollisionMatrixDecidesWhichLayersTouch) {
  // From the shipped project settings: "BallCreat" ignores "Ball", everything else touches it.
  const LayerCase cases[] = {{"Default", "Ball", true}, {"Board", "Ball", true}, {"BallCreat", "Ball", false}};
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(std::string(c.ground) + " / " + c.ball);
    // The matrix has to filter triggers as well as solid contacts, so each pair of layers is run
    // both ways.
    for (bool trigger : {false, true}) {
      GameObject* ground = MakeGround({0.0f, 0.0f}, {10.0f, 1.0f}, c.ground);
      ground->GetComponent<BoxCollider2D>()->set_isTrigger(trigger);
      auto* recorder = ground->AddComponent<ContactRecorder>();
      Rigidbody2D* ball = MakeBall({0.0f, 2.0f}, 0.25f, c.ball);
      StepSeconds(1.0);
      // Solid ground can only raise a collision and a trigger only a trigger event, so the sum
      // checks either kind with one line.
      EXPECT_EQ(recorder->collisionEnters + recorder->triggerEnters, c.touches ? 1 : 0);
      // Position tells something only for solid ground, as a ball falls through a trigger in any
      // case. Stopped, it rests near 0.75; ignored, it is near -2.9 after one second.
      if (!trigger) {
        EXPECT_EQ(ball->position().y > 0.5f, c.touches);
      }
      // The next run reuses the same coordinates, so both objects are removed and a frame is run
      // first.
      Object::Destroy(ground);
      Object::Destroy(ball->gameObject());
      Step();
    }
  }
}

// The ball first comes to rest at about 0.75, which shows that the layers touch. The ground's
// layer then changes under the resting ball, so the existing contact has to be dropped, not just
// new ones filtered.
TEST_F(PhysicsTest, ChangingALayerAtRunTimeRefilters) {
  GameObject* ground = MakeGround({0.0f, 0.0f}, {10.0f, 1.0f}, "Default");
  Rigidbody2D* ball = MakeBall({0.0f, 1.0f});
  StepSeconds(1.0);
  ASSERT_GT(ball->position().y, 0.7f);
  ground->set_layer(Layer("BallCreat"));
  StepSeconds(1.0);
  EXPECT_LT(ball->position().y, -1.0f);
}

}  // namespace
}  // namespace physics_test
