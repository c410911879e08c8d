// The game scene's whole frame without drawing (physics, behaviours, step sequences, tweens,
// interface updates, the saves of the record files) with 10, 100 and 300 balls on the board, beside a
// plain Box2D world doing the same work: the scene's static and sliding bodies, balls made from a live
// ball of the game (size, mass, drag, gravity, material, never sleeping, dropped where the game drops
// them), the sliding board following the path recorded from the game's own board, and the game's
// nudge for resting balls. A ball that touches a box is dropped again at random x, so the count
// holds. Both report their touching contacts, drops and mean ball height, so that the work can be
// seen to match, and the run ends with the game/plain ratios of medians. Box2D's step timers read no
// clock on either side (the game's own no-op timer).
// Then the game frame at 100 balls timed frame by frame, with the disk idle and with another process
// writing to the data folder's disk: the percentiles of wall and CPU time show what the frame waits
// on the file system. Last, the cost of drawing such a frame on the offscreen target.
//   bench_BoardFrame --benchmark_repetitions=5   (each run's data folder is its own under TMPDIR;
//   TMPDIR=/dev/shm puts it in memory, a player's is on a disk such as ext4)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "board/Ball.h"
#include "board/BallController.h"
#include "board/BoardBcontroller.h"
#include "board/BoxItem.h"
#include "board/GameSceneManager.h"
#include "core/PoolObject.h"
#include "core/QvGameFramework.h"
#include "core/ResourceManager.h"
#include "core/Runtime.h"
#include "data/GameData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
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

// This run's data folder, a new one under TMPDIR, so that runs at once do not share it.
std::filesystem::path dataFolder;

// The start-up as the loading scene runs it, then the game scene, once per process.
void BootGame() {
  static bool booted = false;
  if (booted) return;
  booted = true;
  std::string pattern = (std::filesystem::temp_directory_path() / "pegdrop-bench-board-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  dataFolder = pattern;
  QvGame::BootOptions boot;
  // Nothing leaves the machine: the start-up's requests fail at once on a closed port.
  boot.settings = {{"timeUrl", "http://127.0.0.1:9/times.php"},
                   {"tableServerUrl", "http://127.0.0.1:9/"},
                   {"serverUrl", "http://127.0.0.1:9/"}};
  boot.dataDir = dataFolder;
  boot.seed = 1;
  boot.clock = &FrameClock();
  if (QvGame::Runtime::Boot(boot) != QvGame::BootResult::Ok) std::abort();
  spdlog::set_level(spdlog::level::off);
  bool ready = false;
  QvGame::QvGameFramework::Instance().Init([&ready] { ready = true; });
  while (!ready) Frame();
  SceneManager::Instance().LoadScene("Game");
  Frame();
  Frame();
  // The board alone: lit boxes start no spin, so the ball count stays the benchmark's.
  GameSceneManager::Instance()->wheelController = nullptr;
}

std::vector<GameObject*> LiveBalls() {
  std::vector<GameObject*> live;
  for (Transform* t : BallController::Instance()->balls->children())
    if (t->gameObject().activeSelf()) live.push_back(&t->gameObject());
  return live;
}

// Drops balls at random x until the board holds count of them; extra balls go back to the pool.
// Returns the balls dropped.
int HoldBalls(int count) {
  BallController& balls = *BallController::Instance();
  int live = balls.LiveBallCount();
  int dropped = std::max(0, count - live);
  for (; live < count; ++live) balls.DropCoinBall(Random::Range(balls.BallRange.x, balls.BallRange.y));
  if (live <= count) return dropped;
  for (GameObject* ball : LiveBalls())
    if (live-- > count) QvGame::ResourceManager::Instance().ReturnObjectToPool(*ball);
  return 0;
}

// Each size starts from an empty pool, so that balls pooled by a bigger run cost nothing here.
void FreshBallPool() {
  std::vector<std::string> pools;
  for (GameObject* ball : LiveBalls())
    if (auto* pooled = ball->GetComponent<QvGame::PoolObject>()) pools.push_back(pooled->poolName);
  HoldBalls(0);
  for (const std::string& pool : pools) QvGame::ResourceManager::Instance().ClearPool(pool);
  GameObject::FlushDestroyed();
}

// Frames on the board until it has settled into dropping and landing count balls.
void WarmUp(int count) {
  for (int i = 0; i < 600; ++i) {
    HoldBalls(count);
    Frame();
  }
}

int TouchingContacts(b2World& world) {
  int touching = 0;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
  return touching;
}

// What shows that both sides do the same work, averaged over frames run after the timed ones.
constexpr int kCheckFrames = 300;
struct WorkCounters {
  double contacts = 0, height = 0;
  int frames = 0;
  void Add(int touching, double meanHeight) {
    contacts += touching;
    height += meanHeight;
    ++frames;
  }
  void Report(benchmark::State& state) const {
    state.counters["contacts"] = frames ? contacts / frames : 0;
    state.counters["height"] = frames ? height / frames : 0;
  }
};

double MeanHeight(const std::vector<float>& heights) {
  double sum = 0;
  for (float y : heights) sum += y;
  return heights.empty() ? 0 : sum / heights.size();
}

void BM_GameFrame(benchmark::State& state) {
  BootGame();
  int count = static_cast<int>(state.range(0));
  FreshBallPool();
  WarmUp(count);
  int64_t drops = 0;
  for (auto _ : state) {
    drops += HoldBalls(count);
    Frame();
  }
  state.counters["balls"] = BallController::Instance()->LiveBallCount();
  // A drop is a ball that landed and was dropped again: what a simulated player's press costs.
  state.counters["drops"] = benchmark::Counter(static_cast<double>(drops), benchmark::Counter::kAvgIterations);
  WorkCounters work;
  for (int i = 0; i < kCheckFrames; ++i) {
    HoldBalls(count);
    Frame();
    std::vector<float> heights;
    for (GameObject* ball : LiveBalls()) heights.push_back(ball->transform().position().y);
    work.Add(Physics2D::touchingContactCount(), MeanHeight(heights));
  }
  work.Report(state);
}
BENCHMARK(BM_GameFrame)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// A ball of the game as its rigid body and collider make it.
struct BallBody {
  float radius = 0, mass = 1, gravityScale = 1, drag = 0, angularDrag = 0, friction = 0, bounciness = 0;
  bool neverSleeps = true;
  float dropY = 0;  // where the game drops a ball, in the world
};

BallBody ReadBall() {
  HoldBalls(1);
  GameObject& ball = *LiveBalls().front();
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  auto& collider = *ball.GetComponent<CircleCollider2D>();
  glm::vec3 scale = ball.transform().lossyScale();
  return {collider.radius() * std::max(std::abs(scale.x), std::abs(scale.y)), rb.mass(), rb.gravityScale(), rb.drag(),
          rb.angularDrag(), collider.sharedMaterial().friction, collider.sharedMaterial().bounciness,
          rb.sleepMode() == RigidbodySleepMode2D::NeverSleep, ball.transform().position().y};
}

// The same bodies in a world of Box2D's own, read from the game scene's colliders.
class PlainBoard {
 public:
  explicit PlainBoard(int count) : world_(b2Vec2(0.0f, 0.0f)) {
    BootGame();
    FreshBallPool();
    ball_ = ReadBall();
    BallController& balls = *BallController::Instance();
    dropRange_ = balls.BallRange;
    glm::vec2 g = Physics2D::gravity();
    world_.SetGravity(b2Vec2(g.x, g.y));
    for (GameObject* root : SceneManager::Instance().GetActiveScene().GetRootGameObjects()) AddColliders(*root);
    RecordBoardPaths();
    HoldBalls(0);
    for (int i = 0; i < count; ++i) AddBall();
  }

  void Frame() {
    accumulator_ += kFrame;
    while (accumulator_ + 1e-7f >= Time::fixedDeltaTime) {
      accumulator_ -= Time::fixedDeltaTime;
      DriveBoards();
      world_.Step(Time::fixedDeltaTime, Physics2D::velocityIterations, Physics2D::positionIterations);
      // As the game's triggers after each step; a dropped ball keeps its old contacts until the
      // next step, so a frame without one must not look again.
      for (Ball& ball : balls_)
        if (TouchesABox(ball)) {
          Drop(ball);
          ++drops_;
        }
    }
    ++frame_;
    for (Ball& ball : balls_) NudgeIfResting(ball);
  }

  int Touching() { return TouchingContacts(world_); }
  int64_t drops() const { return drops_; }
  double MeanBallHeight() const {
    std::vector<float> heights;
    for (const Ball& ball : balls_) heights.push_back(ball.body->GetPosition().y);
    return MeanHeight(heights);
  }

 private:
  static constexpr uintptr_t kBoxSensor = 1;  // fixture user data of the boxes' triggers
  static constexpr uint16 kBallCategory = 0x2;
  static constexpr uint16 kDropCategory = 0x4;  // the drop area, which balls pass as the layers have it
  static constexpr float kLongestDrive = 1.0f;  // farther than this in one step, the engine teleports

  struct Ball {
    b2Body* body;
    float restTime = 0;
  };
  struct Board {
    b2Body* body = nullptr;
    std::vector<b2Vec2> path;  // the game board's position after each frame of one loop
  };

  void AddColliders(GameObject& object) {
    if (!object.activeInHierarchy() || object.GetComponent<QvGame::PoolObject>()) return;
    AddShape(object);
    for (Transform* child : object.transform().children()) AddColliders(child->gameObject());
  }

  void AddShape(GameObject& object) {
    auto* collider = object.GetComponent<Collider2D>();
    if (!collider) return;
    b2Body* body = nullptr;
    glm::vec2 origin(0.0f);
    if (Rigidbody2D* rb = collider->attachedRigidbody(); rb && rb->bodyType() == RigidbodyType2D::Kinematic) {
      origin = glm::vec2(rb->transform().position());
      Board& board = boards_[rb];
      if (!board.body) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(origin.x, origin.y);
        board.body = world_.CreateBody(&def);
      }
      body = board.body;
    } else {
      // A collider without a body of its own gets a static one, as the engine makes it.
      b2BodyDef def;
      body = world_.CreateBody(&def);
    }
    // The shape as the object's scale makes it, as the engine builds it.
    glm::vec2 at = glm::vec2(object.transform().TransformPoint(glm::vec3(collider->offset(), 0.0f))) - origin;
    glm::vec2 scale = glm::abs(glm::vec2(object.transform().lossyScale()));
    b2FixtureDef fixture;
    b2CircleShape circle;
    b2PolygonShape box;
    if (auto* c = dynamic_cast<CircleCollider2D*>(collider)) {
      circle.m_p.Set(at.x, at.y);
      circle.m_radius = c->radius() * std::max(scale.x, scale.y);
      fixture.shape = &circle;
    } else if (auto* b = dynamic_cast<BoxCollider2D*>(collider)) {
      box.SetAsBox(b->size().x * scale.x / 2, b->size().y * scale.y / 2, b2Vec2(at.x, at.y),
                   glm::radians(object.transform().eulerAngles().z));
      fixture.shape = &box;
    } else {
      return;
    }
    fixture.isSensor = collider->isTrigger();
    if (object.GetComponent<BoxItem>()) fixture.userData.pointer = kBoxSensor;
    if (object.layer() == LayerMask::NameToLayer(GameSceneManager::kDropLayer)) {
      fixture.filter.categoryBits = kDropCategory;
      fixture.filter.maskBits = static_cast<uint16>(~kBallCategory);
    }
    fixture.friction = collider->sharedMaterial().friction;
    fixture.restitution = collider->sharedMaterial().bounciness;
    body->CreateFixture(&fixture);
  }

  // The game's sliding boards, frame by frame over one loop of their slide.
  void RecordBoardPaths() {
    const int loopFrames = static_cast<int>(std::lround(2 * BoardBcontroller::kSlideTime / kFrame));
    for (int i = 0; i < loopFrames; ++i) {
      ::Frame();
      for (auto& [rb, board] : boards_) {
        glm::vec3 p = rb->transform().position();
        board.path.emplace_back(p.x, p.y);
      }
    }
  }

  // As the engine drives a kinematic body after its transform: the velocity that reaches the
  // transform's position within the step, or a teleport for a jump.
  void DriveBoards() {
    for (auto& [rb, board] : boards_) {
      b2Vec2 target = board.path[frame_ % board.path.size()];
      b2Vec2 delta = target - board.body->GetPosition();
      if (delta.Length() > kLongestDrive) {
        board.body->SetTransform(target, 0.0f);
        board.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
      } else {
        board.body->SetLinearVelocity((1.0f / Time::fixedDeltaTime) * delta);
      }
    }
  }

  void AddBall() {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = ball_.gravityScale;
    def.linearDamping = ball_.drag;
    def.angularDamping = ball_.angularDrag;
    def.allowSleep = !ball_.neverSleeps;
    b2Body* body = world_.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = ball_.radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = ball_.mass / (b2_pi * circle.m_radius * circle.m_radius);
    fixture.friction = ball_.friction;
    fixture.restitution = ball_.bounciness;
    fixture.filter.categoryBits = kBallCategory;
    fixture.filter.maskBits = static_cast<uint16>(~kBallCategory);  // balls pass through each other
    body->CreateFixture(&fixture);
    balls_.push_back({body});
    Drop(balls_.back());
  }

  void Drop(Ball& ball) {
    std::uniform_real_distribution<float> x(dropRange_.x, dropRange_.y);
    ball.body->SetTransform(b2Vec2(x(random_), ball_.dropY), 0.0f);
    ball.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    ball.body->SetAngularVelocity(0.0f);
    ball.restTime = 0;
  }

  // As a box's trigger takes a ball in the game.
  static bool TouchesABox(const Ball& ball) {
    for (b2ContactEdge* edge = ball.body->GetContactList(); edge; edge = edge->next) {
      b2Contact& contact = *edge->contact;
      if (!contact.IsTouching()) continue;
      if (contact.GetFixtureA()->GetUserData().pointer == kBoxSensor ||
          contact.GetFixtureB()->GetUserData().pointer == kBoxSensor)
        return true;
    }
    return false;
  }

  // The game's push for a ball that came to rest on a peg or a wall.
  void NudgeIfResting(Ball& ball) {
    if (ball.body->GetLinearVelocity().Length() >= ::Ball::kRestSpeed) {
      ball.restTime = 0;
      return;
    }
    ball.restTime += kFrame;
    if (ball.restTime < ::Ball::kRestTime) return;
    ball.restTime = 0;
    float side = std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < 0.5f ? -1.0f : 1.0f;
    ball.body->SetAwake(true);
    ball.body->SetLinearVelocity(b2Vec2(side * ::Ball::kNudgeSpeed, ::Ball::kNudgeSpeed * 0.5f));
  }

  b2World world_;
  BallBody ball_;
  glm::vec2 dropRange_{0.0f};
  std::map<Rigidbody2D*, Board> boards_;
  std::vector<Ball> balls_;
  std::mt19937 random_{1};
  float accumulator_ = 0;
  size_t frame_ = 0;
  int64_t drops_ = 0;
};

void BM_PlainBox2DFrame(benchmark::State& state) {
  PlainBoard board(static_cast<int>(state.range(0)));
  for (int i = 0; i < 600; ++i) board.Frame();
  int64_t before = board.drops();
  for (auto _ : state) board.Frame();
  state.counters["balls"] = static_cast<double>(state.range(0));
  state.counters["drops"] =
      benchmark::Counter(static_cast<double>(board.drops() - before), benchmark::Counter::kAvgIterations);
  WorkCounters work;
  for (int i = 0; i < kCheckFrames; ++i) {
    board.Frame();
    work.Add(board.Touching(), board.MeanBallHeight());
  }
  work.Report(state);
}
BENCHMARK(BM_PlainBox2DFrame)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// Another process writing to the disk of a folder until it is ended: blocks of 1 MB into a file of
// its own, each synced, the file started anew every 64 MB. It ends with this process, and by
// itself after ten minutes.
class BusyDisk {
 public:
  explicit BusyDisk(const std::filesystem::path& folder) : file_(folder / "busy-disk") {
    pid_ = ::fork();
    if (pid_ == 0) Write();
  }
  ~BusyDisk() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    std::filesystem::remove(file_, ec);
  }

 private:
  [[noreturn]] void Write() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string block(1 << 20, 'x');
    auto end = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (fd >= 0 && std::chrono::steady_clock::now() < end) {
      for (int i = 0; i < 64; ++i)
        if (::write(fd, block.data(), block.size()) < 0 || ::fdatasync(fd) != 0) ::_exit(1);
      if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) ::_exit(1);
    }
    ::_exit(0);
  }

  std::filesystem::path file_;
  pid_t pid_ = -1;
};

double ThreadCpuMicroseconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

double WallMicroseconds() {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
  std::nth_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(at), values.end());
  return values[at];
}

// The game frame timed one by one, the data folder's disk idle (busy 0) or written to by another
// process (busy 1).
void BM_GameFrameOnDisk(benchmark::State& state) {
  BootGame();
  int count = static_cast<int>(state.range(0));
  FreshBallPool();
  WarmUp(count);
  std::optional<BusyDisk> busy;
  if (state.range(1)) busy.emplace(dataFolder);
  std::vector<double> wall, cpu;
  for (auto _ : state) {
    HoldBalls(count);
    double wallStart = WallMicroseconds(), cpuStart = ThreadCpuMicroseconds();
    Frame();
    wall.push_back(WallMicroseconds() - wallStart);
    cpu.push_back(ThreadCpuMicroseconds() - cpuStart);
  }
  busy.reset();
  platform::Files::Sync();
  state.counters["balls"] = count;
  state.counters["busy"] = static_cast<double>(state.range(1));
  for (auto [name, times] : {std::pair{"wall", &wall}, std::pair{"cpu", &cpu}}) {
    state.counters[std::string(name) + "_p50"] = Percentile(*times, 0.50);
    state.counters[std::string(name) + "_p99"] = Percentile(*times, 0.99);
    state.counters[std::string(name) + "_max"] = *std::max_element(times->begin(), times->end());
  }
  state.counters["over_2ms"] = static_cast<double>(std::count_if(wall.begin(), wall.end(), [](double w) { return w > 2000; }));
}
BENCHMARK(BM_GameFrameOnDisk)->Args({100, 0})->Args({100, 1})->Iterations(6000)->Unit(benchmark::kMicrosecond);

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

// The console report, then the game frame over the plain world's for each ball count, from the
// medians of the repetitions (or the single run).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!median && run.run_type != Run::RT_Iteration) continue;
      if (run.run_name.function_name == "BM_GameFrameOnDisk" && run.run_type == Run::RT_Iteration) framesOnDisk_.push_back(run.counters);
      auto& slot = times_[run.run_name.function_name][run.run_name.args];
      if (median || !slot.median) {
        auto drops = run.counters.find("drops");
        slot = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), drops == run.counters.end() ? 0.0 : drops->second.value,
                median || slot.median};
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& c : framesOnDisk_) {
      auto at = [&](const char* name) { return c.count(name) ? c.at(name).value : 0.0; };
      std::printf("game frame at %.0f balls, disk %s, data folder on %s: wall p50 %.0f p99 %.0f max %.0f us, "
                  "CPU p50 %.0f p99 %.0f max %.0f us; p99 wall/CPU %.2f (goal <= 1.2), %.0f frames above 2 ms\n",
                  at("balls"), at("busy") ? "busy" : "idle", FolderKind().c_str(), at("wall_p50"), at("wall_p99"),
                  at("wall_max"), at("cpu_p50"), at("cpu_p99"), at("cpu_max"),
                  at("cpu_p99") > 0 ? at("wall_p99") / at("cpu_p99") : 0.0, at("over_2ms"));
    }
    if (!framesOnDisk_.empty()) std::printf("load average: %s", LoadAverage().c_str());
    auto game = times_.find("BM_GameFrame"), plain = times_.find("BM_PlainBox2DFrame");
    if (game == times_.end() || plain == times_.end()) return;
    for (auto& [balls, time] : game->second)
      if (auto p = plain->second.find(balls); p != plain->second.end() && p->second.time > 0 && p->second.cpu > 0)
        std::printf("game/plain frame at %s balls: %.2f wall (%.1f / %.1f us), %.2f CPU (%.1f / %.1f us); "
                    "%.0f drops per CPU-minute\n",
                    balls.c_str(), time.time / p->second.time, time.time, p->second.time, time.cpu / p->second.cpu,
                    time.cpu, p->second.cpu, time.cpu > 0 ? time.drops / (time.cpu * 1e-6) * 60 : 0.0);
  }

 private:
  static std::string FolderKind() {
    struct statfs fs {};
    if (dataFolder.empty() || ::statfs(dataFolder.c_str(), &fs) != 0) return "an unknown file system";
    constexpr long kExt4 = 0xEF53, kTmpfs = 0x01021994;
    return fs.f_type == kExt4 ? "ext4" : fs.f_type == kTmpfs ? "tmpfs" : "another file system";
  }
  static std::string LoadAverage() {
    std::string line;
    std::getline(std::ifstream("/proc/loadavg"), line);
    return line + "\n";
  }

  std::vector<benchmark::UserCounters> framesOnDisk_;
  struct Time {
    double time = 0, cpu = 0;  // per frame, in the unit of the report (us); wall time counts disk waits
    double drops = 0;          // per frame
    bool median = false;
  };
  std::map<std::string, std::map<std::string, Time>> times_;
};

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Tear the scene down while the services its objects use are still alive.
  renderer.reset();
  SceneManager::Instance().Reset();
  GameObject::FlushDestroyed();
  platform::Files::Sync();
  std::error_code ec;
  if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder, ec);
  return 0;
}
