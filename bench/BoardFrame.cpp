// The game scene's whole frame without drawing (physics, behaviours, step sequences, tweens,
// interface updates) with 10, 100 and 300 balls on the board, beside a plain Box2D world of the
// same bodies (the scene's pegs, boards, walls, dividers and box areas, balls of the same size,
// mass, drag, friction and bounce) stepped alone on the same fixed step. Balls that land are
// replaced by new drops at random x, so the count holds. Last, the cost of drawing such a frame
// on the offscreen target.
//   bench_BoardFrame --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "board/BallController.h"
#include "board/GameSceneManager.h"
#include "core/QvGameFramework.h"
#include "core/ResourceManager.h"
#include "data/GameData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

ManualClock& FrameClock() {
  static ManualClock clock;
  return clock;
}

void Frame() {
  Engine::Instance().Tick();
  FrameClock().Advance(kFrame);
}

// The start-up as the loading scene runs it, then the game scene, once per process.
void BootGame() {
  static bool booted = false;
  if (booted) return;
  booted = true;
  Log::Init();
  spdlog::set_level(spdlog::level::off);
  Resources::SetSearchPaths({PEGDROP_GENERATED_ASSETS_DIR, PEGDROP_ASSETS_DIR});
  if (auto shipped = Resources::Find("Settings", {".json"})) Settings::Instance().Load(*shipped, {});
  // Nothing leaves the machine: the start-up's requests fail at once on a closed port.
  Settings::Instance().Apply({{"timeUrl", "http://127.0.0.1:9/times.php"},
                              {"tableServerUrl", "http://127.0.0.1:9/"},
                              {"serverUrl", "http://127.0.0.1:9/"}});
  Application::LoadIdentity();
  auto dir = std::filesystem::temp_directory_path() / "pegdrop-bench-board";
  std::filesystem::remove_all(dir);
  Application::SetDataFolder(dir);
  Prefs::Open(dir / "prefs.json");
  ProjectSettings::Instance().Load();
  Screen::width = 1080;
  Screen::height = 1920;
  Random::Seed(1);
  Engine::Instance().SetClock(FrameClock());
  bool ready = false;
  QvGame::QvGameFramework::Instance().Init([&ready] { ready = true; });
  while (!ready) Frame();
  SceneManager::Instance().LoadScene("Game");
  Frame();
  Frame();
  // The board alone: lit boxes start no spin, so the ball count stays the benchmark's.
  GameSceneManager::Instance()->wheelController = nullptr;
}

// Drops balls at random x until the board holds count of them; extra balls go back to the pool.
void HoldBalls(int count) {
  BallController& balls = *BallController::Instance();
  int live = balls.LiveBallCount();
  for (; live < count; ++live) balls.DropCoinBall(Random::Range(balls.BallRange.x, balls.BallRange.y));
  if (live <= count) return;
  for (Transform* t : std::vector<Transform*>(balls.balls->children()))
    if (t->gameObject().activeSelf() && live-- > count) QvGame::ResourceManager::Instance().ReturnObjectToPool(t->gameObject());
}

// Frames on the board until it has settled into dropping and landing count balls.
void WarmUp(int count) {
  for (int i = 0; i < 600; ++i) {
    HoldBalls(count);
    Frame();
  }
}

void BM_GameFrame(benchmark::State& state) {
  BootGame();
  int count = static_cast<int>(state.range(0));
  WarmUp(count);
  for (auto _ : state) {
    HoldBalls(count);
    Frame();
  }
  state.counters["balls"] = BallController::Instance()->LiveBallCount();
}
BENCHMARK(BM_GameFrame)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same bodies in a world of Box2D's own, read from the game scene's colliders.
class PlainBoard {
 public:
  explicit PlainBoard(int count) : world_(b2Vec2(0.0f, 0.0f)) {
    BootGame();
    glm::vec2 g = Physics2D::gravity();
    world_.SetGravity(b2Vec2(g.x, g.y));
    b2BodyDef staticDef;
    b2Body* ground = world_.CreateBody(&staticDef);
    for (GameObject* root : SceneManager::Instance().GetActiveScene().GetRootGameObjects()) AddColliders(*root, ground);
    for (int i = 0; i < count; ++i) AddBall();
  }

  void Frame() {
    // The sliding board goes to and fro as its tween drives it; fixed steps as the engine takes them.
    time_ += kFrame;
    for (auto& [component, board] : boards_) board->SetLinearVelocity(b2Vec2(std::fmod(time_, 12.0f) < 6.0f ? 0.87f : -0.87f, 0.0f));
    accumulator_ += kFrame;
    while (accumulator_ + 1e-7f >= Time::fixedDeltaTime) {
      accumulator_ -= Time::fixedDeltaTime;
      world_.Step(Time::fixedDeltaTime, Physics2D::velocityIterations, Physics2D::positionIterations);
    }
    // Landed balls drop again from the top.
    for (b2Body* ball : balls_)
      if (ball->GetPosition().y < kLandedY) Drop(*ball);
  }

 private:
  static constexpr float kLandedY = -7.75f;  // the top of the box areas
  static constexpr uint16 kBallCategory = 0x2;

  void AddColliders(GameObject& object, b2Body* ground) {
    if (!object.activeInHierarchy() || object.GetComponent<QvGame::PoolObject>()) return;
    AddShape(object, ground);
    for (Transform* child : object.transform().children()) AddColliders(child->gameObject(), ground);
  }

  void AddShape(GameObject& object, b2Body* ground) {
    auto* collider = object.GetComponent<Collider2D>();
    if (!collider || object.layer() == LayerMask::NameToLayer(GameSceneManager::kDropLayer)) return;  // balls pass it
    b2Body* body = ground;
    glm::vec2 origin(0.0f);
    if (Rigidbody2D* rb = collider->attachedRigidbody(); rb && rb->bodyType() == RigidbodyType2D::Kinematic) {
      origin = glm::vec2(rb->transform().position());
      b2Body*& kinematic = boards_[rb];
      if (!kinematic) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(origin.x, origin.y);
        kinematic = world_.CreateBody(&def);
      }
      body = kinematic;
    }
    glm::vec2 at = glm::vec2(object.transform().position()) - origin + collider->offset();
    b2FixtureDef fixture;
    b2CircleShape circle;
    b2PolygonShape box;
    if (auto* c = dynamic_cast<CircleCollider2D*>(collider)) {
      circle.m_p.Set(at.x, at.y);
      circle.m_radius = c->radius();
      fixture.shape = &circle;
    } else if (auto* b = dynamic_cast<BoxCollider2D*>(collider)) {
      box.SetAsBox(b->size().x / 2, b->size().y / 2, b2Vec2(at.x, at.y), glm::radians(object.transform().eulerAngles().z));
      fixture.shape = &box;
    } else {
      return;
    }
    fixture.isSensor = collider->isTrigger();
    fixture.friction = collider->sharedMaterial().friction;
    fixture.restitution = collider->sharedMaterial().bounciness;
    body->CreateFixture(&fixture);
  }

  void AddBall() {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 1.1f;
    def.linearDamping = 0.05f;
    def.angularDamping = 0.05f;
    b2Body* ball = world_.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.31f * 0.85f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0f / (b2_pi * circle.m_radius * circle.m_radius);  // mass 1
    fixture.friction = 0.05f;
    fixture.restitution = 0.42f;
    fixture.filter.categoryBits = kBallCategory;
    fixture.filter.maskBits = static_cast<uint16>(~kBallCategory);  // balls pass through each other
    ball->CreateFixture(&fixture);
    balls_.push_back(ball);
    Drop(*ball);
  }

  void Drop(b2Body& ball) {
    std::uniform_real_distribution<float> x(-3.4f, 3.4f);
    ball.SetTransform(b2Vec2(x(random_), 2.6f), 0.0f);
    ball.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    ball.SetAngularVelocity(0.0f);
  }

  b2World world_;
  std::map<Rigidbody2D*, b2Body*> boards_;
  std::vector<b2Body*> balls_;
  std::mt19937 random_{1};
  float time_ = 0, accumulator_ = 0;
};

void BM_PlainBox2DFrame(benchmark::State& state) {
  PlainBoard board(static_cast<int>(state.range(0)));
  for (int i = 0; i < 600; ++i) board.Frame();
  for (auto _ : state) board.Frame();
}
BENCHMARK(BM_PlainBox2DFrame)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// Drawing one frame of the board with this many balls on the offscreen target.
std::unique_ptr<Renderer> renderer;

void BM_DrawBoardFrame(benchmark::State& state) {
  BootGame();
  if (!renderer) renderer = Renderer::CreateOffscreen(Screen::width, Screen::height);
  int count = static_cast<int>(state.range(0));
  WarmUp(count);
  renderer->RenderFrame();
  for (auto _ : state) renderer->RenderFrame();
}
BENCHMARK(BM_DrawBoardFrame)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Tear the scene down while the services its objects use are still alive.
  renderer.reset();
  SceneManager::Instance().Reset();
  GameObject::FlushDestroyed();
  return 0;
}
