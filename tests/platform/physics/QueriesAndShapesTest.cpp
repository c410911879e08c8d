// Point and ray queries, the collider shapes, and components set up from templates.
#include "PhysicsTestScene.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

using testing_support::LogCapture;

// The drop area covers x -5..5 and y 7..9, the wall x 3.5..4.5 and y 6..10. They overlap around
// (4, 8), so only the mask decides which one a query there returns.
TEST_F(PhysicsTest, OverlapPointHonoursTheLayerMask) {
  GameObject* dropArea = MakeGround({0.0f, 8.0f}, {10.0f, 2.0f}, "BallCreat");
  // The area is a trigger, so the first query also shows that point queries find triggers and not
  // just solid colliders.
  dropArea->GetComponent<BoxCollider2D>()->set_isTrigger(true);
  GameObject* wall = MakeGround({4.0f, 8.0f}, {1.0f, 4.0f}, "Board");
  auto* dropCollider = dropArea->GetComponent<BoxCollider2D>();
  auto* wallCollider = wall->GetComponent<BoxCollider2D>();

  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 8.0f}, LayerMask::GetMask({"BallCreat"})), dropCollider);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 8.0f}, LayerMask::GetMask({"Board"})), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({4.0f, 8.0f}, LayerMask::GetMask({"Board"})), wallCollider);
  // At y = 9.5 the point is inside the wall but above the drop area, whose top is at 9. The mask
  // hides the wall, so nothing is left to find.
  EXPECT_EQ(Physics2D::OverlapPoint({4.0f, 9.5f}, LayerMask::GetMask({"BallCreat"})), nullptr);
  // Both colliders contain this point and neither is preferred, so the test asks only for some
  // hit.
  EXPECT_NE(Physics2D::OverlapPoint({4.0f, 8.0f}), nullptr) << "every layer by default";
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  // No step runs between this call and the query, so deactivation must take effect for queries at
  // once.
  dropArea->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 8.0f}), nullptr);
}

TEST_F(PhysicsTest, UnknownLayerNameIsLoggedAndAddsNothing) {
  LogCapture log;
  // A mask has one bit per layer index. The misspelt name must add no bit, so the result equals
  // the mask of "Ball" alone.
  EXPECT_EQ(LayerMask::GetMask({"Ball", "Bal"}), 1 << Layer("Ball"));
  EXPECT_TRUE(log.Contains("\"Bal\""));
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMask) {
  MakeGround({0.0f, 0.0f}, {10.0f, 1.0f}, "Default");
  MakeGround({0.0f, -3.0f}, {10.0f, 1.0f}, "Board");
  // The direction has length 2 on purpose. The distance must still come out in world units: from y
  // = 5 to the ground's top at 0.5 is 4.5, not half of that.
  RaycastHit2D hit = Physics2D::Raycast({1.0f, 5.0f}, {0.0f, -2.0f});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  // The mask skips the upper ground, so the ray passes through it and stops on the lower one,
  // whose top is at -3 + 0.5 = -2.5.
  RaycastHit2D masked = Physics2D::Raycast({1.0f, 5.0f}, {0.0f, -1.0f}, 100.0f, LayerMask::GetMask({"Board"}));
  ASSERT_TRUE(masked);
  EXPECT_NEAR(masked.point.y, -2.5f, 1e-4f);
  // A ray of length 4 ends at y = 1, short of the top at 0.5. The query after it has no direction
  // at all and must report no hit.
  EXPECT_FALSE(Physics2D::Raycast({1.0f, 5.0f}, {0.0f, -1.0f}, 4.0f));
  EXPECT_FALSE(Physics2D::Raycast({1.0f, 5.0f}, {0.0f, 0.0f}));
}

TEST_F(PhysicsTest, ConcavePolygonKeepsItsNotch) {
  // An L: the square at the top right is missing.
  GameObject* go = GameObject::Create("L");
  go->AddComponent<PolygonCollider2D>()->set_points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  Collider2D* collider = go->GetComponent<PolygonCollider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), collider);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), collider);
  // The point is within the 2 by 2 bounds of the shape but in the missing corner. Filling the
  // outline to its bounding box would make this query hit.
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
}

// The line forms a shallow V with its lowest point at y = -0.5. A ball of radius 0.25 settles
// there with its centre about 0.25 higher, hence -0.25.
TEST_F(PhysicsTest, EdgeStopsABallFromAbove) {
  GameObject* go = GameObject::Create("floor line");
  go->AddComponent<EdgeCollider2D>()->set_points({{-3, 0}, {0, -0.5f}, {3, 0}});
  Rigidbody2D* ball = MakeBall({0.0f, 2.0f});
  StepSeconds(2.0);
  EXPECT_NEAR(ball->position().y, -0.25f, 0.05f);
}

// Three kinds of unusable shape: a polygon with two points, an edge whose points are never set,
// and a circle with a negative radius. Each must be logged under its object's name, with the
// parent's path for the peg, and must leave no collider at the origin.
TEST_F(PhysicsTest, BadShapeDataIsLoggedWithTheObjectAndLeftOut) {
  LogCapture log;
  GameObject* board = GameObject::Create("board");
  GameObject* peg = GameObject::Create("peg", &board->transform());
  peg->AddComponent<PolygonCollider2D>()->set_points({{0, 0}, {1, 1}});
  GameObject* line = GameObject::Create("line");
  line->AddComponent<EdgeCollider2D>();
  GameObject* dot = GameObject::Create("dot");
  dot->AddComponent<CircleCollider2D>()->set_radius(-1.0f);
  Step(3);
  EXPECT_EQ(log.Count("\"board/peg\""), 1) << "logged once, not every step";
  EXPECT_EQ(log.Count("\"line\""), 1);
  EXPECT_EQ(log.Count("\"dot\""), 1);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

// A scale of zero is a normal passing state, for instance while something shrinks away, so unlike
// bad shape data it must not be logged. Once the scale is back, the collider is found again
// without another step.
TEST_F(PhysicsTest, ColliderScaledToNothingIsSilentlyLeftOut) {
  LogCapture log;
  GameObject* go = MakeGround({0.0f, 0.0f}, {1.0f, 1.0f});
  go->transform().set_localScale(glm::vec3(0.0f));
  Step(3);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  go->transform().set_localScale(glm::vec3(1.0f));
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), go->GetComponent<BoxCollider2D>());
  EXPECT_TRUE(log.lines().empty());
}

// Builds one object from JSON with a body and all four collider shapes, then reads the values back
// through the getters. Exact comparison works because each number in the template, rounded to
// float, equals the float literal it is checked against.
TEST_F(PhysicsTest, TemplatesSetThePhysicsFields) {
  nlohmann::json node = {
      {"name", "coin_ball"},
      {"tag", "coin"},
      {"layer", "Ball"},
      {"components",
       {{{"type", "Rigidbody2D"}, {"bodyType", "Dynamic"}, {"gravityScale", 2.0}, {"mass", 3.0},
         {"drag", 0.1}, {"freezeRotation", true}, {"sleepMode", "NeverSleep"}},
        {{"type", "CircleCollider2D"}, {"radius", 0.3}, {"offset", {0.1, 0.0}},
         {"sharedMaterial", {{"bounciness", 0.5}, {"friction", 0.1}}}},
        {{"type", "BoxCollider2D"}, {"size", {2.0, 0.5}}, {"isTrigger", true}},
        {{"type", "PolygonCollider2D"}, {"points", {{0, 0}, {1, 0}, {0, 1}}}},
        {{"type", "EdgeCollider2D"}, {"points", {{0, 0}, {1, 0}}}}}}};
  std::vector<std::string> errors;
  GameObject* go = Prefab::Build(node, "test", {}, errors);
  // The first error is added to the failure message, and the empty check keeps front() from being
  // called on an empty vector.
  ASSERT_TRUE(go) << (errors.empty() ? "" : errors.front());
  auto* body = go->GetComponent<Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_EQ(body->gravityScale(), 2.0f);
  EXPECT_EQ(body->mass(), 3.0f);
  EXPECT_TRUE(body->freezeRotation());
  EXPECT_EQ(body->sleepMode(), RigidbodySleepMode2D::NeverSleep);
  auto* circle = go->GetComponent<CircleCollider2D>();
  EXPECT_EQ(circle->radius(), 0.3f);
  EXPECT_EQ(circle->offset(), glm::vec2(0.1f, 0.0f));
  EXPECT_EQ(circle->sharedMaterial().bounciness, 0.5f);
  EXPECT_TRUE(go->GetComponent<BoxCollider2D>()->isTrigger());
  EXPECT_EQ(go->GetComponent<PolygonCollider2D>()->points().size(), 3u);
  EXPECT_EQ(go->GetComponent<EdgeCollider2D>()->points().size(), 2u);
}

// An unknown enum name must fail the whole build: no object comes back, and the single error names
// the field and lists the accepted values.
TEST_F(PhysicsTest, TemplateWithAnUnknownBodyTypeIsRejectedWithTheKnownNames) {
  nlohmann::json node = {{"name", "ball"}, {"components", {{{"type", "Rigidbody2D"}, {"bodyType", "Floating"}}}}};
  std::vector<std::string> errors;
  EXPECT_EQ(Prefab::Build(node, "Prefab/Common/coin_ball", {}, errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bodyType"), std::string::npos);
  EXPECT_NE(errors[0].find("Dynamic, Kinematic, Static"), std::string::npos);
}

}  // namespace
}  // namespace physics_test
