/*
 * Checks the event bus by subscribing handlers, sending notifications and comparing what arrived
 * with what was expected. Two kinds of handler record the deliveries: a component stores the
 * payload pointers it receives, and named recorder handlers append to one shared log, which shows
 * the sequence across handlers and event types. The bus is a single shared instance, so the cases
 * rely on the fixture to give them an empty one. Cases about delays or destroyed objects step the
 * engine's frames by hand, because those effects need frames to pass.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/QvEventManager.h"
#include "core/ValueChangedArgs.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace QvGame;
using platform::GameObject;

namespace {

// A scene listener that records what it hears.
class Listener : public platform::Behaviour {
 public:
  // Holds the bare pointers so that a test can compare identity. Read through one only while the
  // payload it points to is still alive.
  std::vector<const EventArgs*> heard;
  void OnEvent(const EventArgs* data) { heard.push_back(data); }
  // Builds a new handler on each call. Removal still finds the subscribed one, because handlers
  // compare by object and method and not by their own address.
  QvEventHandler Handler() { return {this, &Listener::OnEvent}; }
  // Lives inside the component, so destroying the component also ends whatever subscription was
  // assigned here, even one for another object's handler.
  QvEventConnection connection;
};

// Each case starts from an empty bus: the fixture's reset drops every listener.
class EventBusTest : public testing_support::EngineFixture {
 protected:
  static QvEventManager& bus() { return QvEventManager::Instance(); }

  // The game object owns the component. The returned pointer is good until that object is
  // destroyed.
  Listener* MakeListener(const std::string& name = "listener") {
    return GameObject::Create(name)->AddComponent<Listener>();
  }
  // A keyed handler that appends its name to the delivery log.
  QvEventHandler Recorder(const std::string& name) {
    // The address of the newly stored name is the handler's key, so a second call with the same
    // name still gives a different key, while copies of one handler share theirs. The lambda
    // captures the fixture, so it must not run after the test has ended.
    return QvEventHandler(&names_.emplace_back(name), [this, name](const EventArgs*) { order.push_back(name); });
  }

  // Shared by the recorder handlers of all event types, so nested and mixed deliveries show up in
  // one sequence.
  std::vector<std::string> order;

 private:
  // Adding to the end of a deque leaves its elements where they are. A vector could reallocate and
  // leave earlier handlers with keys into freed memory.
  std::deque<std::string> names_;  // stable addresses serve as handler keys
};

// Builds the whole warning, which the tests compare character by character, full-width punctuation
// included. A change to the manager's wording has to be made here too.
std::string NoListenerWarning(const std::string& typeName) { return "发送事件： " + typeName + " 通知失败，无监听者"; }

TEST_F(EventBusTest, ListenersRunInSubscriptionOrderWithTheSamePayload) {
  Listener* first = MakeListener("first");
  Listener* second = MakeListener("second");
  bus().AddListener(QvEventType::COINCHANGED, first->Handler());
  bus().AddListener(QvEventType::COINCHANGED, second->Handler());
  auto a = Recorder("a");
  bus().AddListener(QvEventType::COINCHANGED, a);

  // A payload on the stack is enough for Notify, because the handlers have run by the time it
  // returns.
  ValueChangedArgs<int> args(10, 25);
  bus().Notify(QvEventType::COINCHANGED, &args);

  ASSERT_EQ(first->heard.size(), 1u);
  ASSERT_EQ(second->heard.size(), 1u);
  EXPECT_EQ(first->heard[0], &args);
  EXPECT_EQ(second->heard[0], &args);
  // The cast succeeds only for the exact template argument: a payload of ValueChangedArgs<float>
  // would give null here. The assertion after it stops the test before the pointer is used.
  auto* received = dynamic_cast<const ValueChangedArgs<int>*>(first->heard[0]);
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received->startValue, 10);
  EXPECT_EQ(received->endValue, 25);
  EXPECT_EQ(order, std::vector<std::string>{"a"});
}

// Here c is subscribed to two types, and first to AMAZONCHANGE. Notifying BALLCHANGE runs c once
// and in third place, so neither the other subscription nor its earlier time counts.
TEST_F(EventBusTest, OrderOfSeveralHandlersAndOtherTypesUntouched) {
  auto a = Recorder("a"), b = Recorder("b"), c = Recorder("c");
  bus().AddListener(QvEventType::BALLCHANGE, a);
  bus().AddListener(QvEventType::BALLCHANGE, b);
  bus().AddListener(QvEventType::AMAZONCHANGE, c);
  bus().AddListener(QvEventType::BALLCHANGE, c);
  bus().Notify(QvEventType::BALLCHANGE);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

// The bus does not merge equal handlers: two subscriptions give two calls, and one removal takes
// away one of them.
TEST_F(EventBusTest, HandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
  Listener* listener = MakeListener();
  bus().AddListener(QvEventType::BALLCHANGE, listener->Handler());
  bus().AddListener(QvEventType::BALLCHANGE, listener->Handler());
  bus().Notify(QvEventType::BALLCHANGE);
  EXPECT_EQ(listener->heard.size(), 2u);

  // Removed with a handler built anew from the same object and method.
  bus().RemoveListener(QvEventType::BALLCHANGE, QvEventHandler(listener, &Listener::OnEvent));
  // Cleared so that the next count covers the second notification alone; otherwise it would be 2 +
  // 1 = 3.
  listener->heard.clear();
  bus().Notify(QvEventType::BALLCHANGE);
  EXPECT_EQ(listener->heard.size(), 1u);
}

// Subscribed as a, b, a. Taking the last a leaves a, b, while taking the first would leave b, a,
// so the log tells the two apart.
TEST_F(EventBusTest, RemovalTakesTheLastEqualHandler) {
  auto a = Recorder("a"), b = Recorder("b");
  bus().AddListener(QvEventType::REFRESH_UI, a);
  bus().AddListener(QvEventType::REFRESH_UI, b);
  bus().AddListener(QvEventType::REFRESH_UI, a);
  bus().RemoveListener(QvEventType::REFRESH_UI, a);
  bus().Notify(QvEventType::REFRESH_UI);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

// Equality needs the same object and the same method. The two Listener handlers share a method but
// differ in object, and the two of Two share an object but differ in method. One of each pair is
// removed and its partner must still be called.
TEST_F(EventBusTest, HandlersOfOtherObjectsOrMethodsAreNotRemoved) {
  struct Two : platform::Behaviour {
    int one = 0, other = 0;
    void One(const EventArgs*) { ++one; }
    void Other(const EventArgs*) { ++other; }
  };
  Listener* kept = MakeListener("kept");
  Listener* removed = MakeListener("removed");
  Two* two = GameObject::Create("two")->AddComponent<Two>();
  bus().AddListener(QvEventType::LEVEL_UP, kept->Handler());
  bus().AddListener(QvEventType::LEVEL_UP, removed->Handler());
  bus().AddListener(QvEventType::LEVEL_UP, QvEventHandler(two, &Two::One));
  bus().AddListener(QvEventType::LEVEL_UP, QvEventHandler(two, &Two::Other));

  bus().RemoveListener(QvEventType::LEVEL_UP, removed->Handler());
  bus().RemoveListener(QvEventType::LEVEL_UP, QvEventHandler(two, &Two::One));
  bus().Notify(QvEventType::LEVEL_UP);

  EXPECT_EQ(kept->heard.size(), 1u);
  EXPECT_EQ(removed->heard.size(), 0u);
  EXPECT_EQ(two->one, 0);
  EXPECT_EQ(two->other, 1);
}

// Once its last handler has gone, an event type behaves as if nobody had ever subscribed: the next
// notification logs the warning. The zero count before the removal shows that the warning is
// absent while a handler exists.
TEST_F(EventBusTest, RemovingTheLastHandlerRemovesTheEntry) {
  testing_support::LogCapture log;
  Listener* listener = MakeListener();
  bus().AddListener(QvEventType::SCENE_LOAD_START, listener->Handler());
  bus().Notify(QvEventType::SCENE_LOAD_START);
  EXPECT_EQ(log.Count("通知失败"), 0);

  bus().RemoveListener(QvEventType::SCENE_LOAD_START, listener->Handler());
  bus().Notify(QvEventType::SCENE_LOAD_START);
  EXPECT_EQ(listener->heard.size(), 1u);
  // Must be an ASSERT, since the next line indexes the first element and an empty log would be
  // read out of bounds.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], NoListenerWarning("SCENE_LOAD_START"));

  // With no entry left, a further removal warns and changes nothing.
  log.Clear();
  bus().RemoveListener(QvEventType::SCENE_LOAD_START, listener->Handler());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "移除时间回调失败，字典中无此类型事件");
}

// Here b listens to both types. Dropping everything under REWARD_ADS_FINISH must leave its
// GAME_START subscription, so the log holds b exactly once, and a not at all.
TEST_F(EventBusTest, RemoveAllListenerDropsEveryHandlerOfTheType) {
  testing_support::LogCapture log;
  auto a = Recorder("a"), b = Recorder("b");
  bus().AddListener(QvEventType::REWARD_ADS_FINISH, a);
  bus().AddListener(QvEventType::REWARD_ADS_FINISH, b);
  bus().AddListener(QvEventType::GAME_START, b);
  bus().RemoveAllListener(QvEventType::REWARD_ADS_FINISH);
  bus().Notify(QvEventType::REWARD_ADS_FINISH);
  bus().Notify(QvEventType::GAME_START);
  EXPECT_EQ(order, std::vector<std::string>{"b"});
  EXPECT_EQ(log.Count(NoListenerWarning("REWARD_ADS_FINISH")), 1);
}

// A delivery works through the handlers that were subscribed when it began. In the first round
// self removes itself and adds late, yet after is not skipped and late is not called. The second
// round then runs after, late.
TEST_F(EventBusTest, ChangesDuringDeliveryTakeEffectFromTheNextNotification) {
  auto late = Recorder("late");
  // Created without a function and assigned below, so that the lambda can refer to a complete
  // handler. It captures self by reference and reads it only when called, so self must outlive the
  // notifications.
  QvEventHandler self(&order, nullptr);
  self = QvEventHandler(&order, [&](const EventArgs*) {
    order.push_back("self");
    bus().RemoveListener(QvEventType::COINCHANGED, self);
    bus().AddListener(QvEventType::COINCHANGED, late);
  });
  auto after = Recorder("after");
  bus().AddListener(QvEventType::COINCHANGED, self);
  bus().AddListener(QvEventType::COINCHANGED, after);

  bus().Notify(QvEventType::COINCHANGED);
  EXPECT_EQ(order, (std::vector<std::string>{"self", "after"}));
  order.clear();
  bus().Notify(QvEventType::COINCHANGED);
  EXPECT_EQ(order, (std::vector<std::string>{"after", "late"}));
}

// A nested notification is delivered completely before the outer one goes on, which puts inner
// between outer and outer2. The nested event is of another type; notifying COINCHANGED from its
// own handler would recurse without end.
TEST_F(EventBusTest, HandlerMayNotifyAgain) {
  auto inner = Recorder("inner");
  QvEventHandler outer(&order, [&](const EventArgs*) {
    order.push_back("outer");
    bus().Notify(QvEventType::BALLCHANGE);
  });
  bus().AddListener(QvEventType::COINCHANGED, outer);
  bus().AddListener(QvEventType::COINCHANGED, Recorder("outer2"));
  bus().AddListener(QvEventType::BALLCHANGE, inner);
  bus().Notify(QvEventType::COINCHANGED);
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner", "outer2"}));
}

// The bus lets a handler's exception pass through Notify. Handlers ahead of the failing one have
// already run and those behind it are not called, so the log stops at before.
TEST_F(EventBusTest, FailingHandlerEndsTheDeliveryAndReachesTheCaller) {
  QvEventHandler failing(&order, [](const EventArgs*) { throw std::runtime_error("counter broke"); });
  bus().AddListener(QvEventType::DOLLARCHANGED, Recorder("before"));
  bus().AddListener(QvEventType::DOLLARCHANGED, failing);
  bus().AddListener(QvEventType::DOLLARCHANGED, Recorder("after"));
  ValueChangedArgs<float> args(1.5f, 2.0f);
  EXPECT_THROW(bus().Notify(QvEventType::DOLLARCHANGED, &args), std::runtime_error);
  EXPECT_EQ(order, std::vector<std::string>{"before"});
}

// Covers a listener that is destroyed without calling RemoveListener. The bus has to notice by
// itself that the target has gone, and still reach the handler that follows it.
TEST_F(EventBusTest, DestroyedListenerThatDidNotUnsubscribeIsSkipped) {
  Listener* gone = MakeListener("gone");
  Listener* stays = MakeListener("stays");
  bus().AddListener(QvEventType::COINCHANGED, gone->Handler());
  bus().AddListener(QvEventType::COINCHANGED, stays->Handler());
  platform::Object::Destroy(gone->gameObject());
  // Runs a frame so that the requested destruction has taken effect before the notification.
  Step();
  bus().Notify(QvEventType::COINCHANGED);  // would touch freed memory if called
  EXPECT_EQ(stays->heard.size(), 1u);
}

// The connection is stored in owner but ends up holding the handler of other. Destroying owner
// must therefore silence a handler whose own object is still alive, which merely skipping dead
// targets could not do.
TEST_F(EventBusTest, AConnectionUnsubscribesWithItsOwnerAndWhenReplaced) {
  Listener* owner = MakeListener("owner");
  Listener* other = MakeListener("other");
  owner->connection = bus().Connect(QvEventType::COINCHANGED, owner->Handler());
  bus().Notify(QvEventType::COINCHANGED);
  // Replaced: the first subscription goes, the new one counts.
  owner->connection = bus().Connect(QvEventType::COINCHANGED, other->Handler());
  // Each count is 1: owner heard the first notification and other the second. If the replaced
  // subscription had stayed, owner would have heard 2.
  bus().Notify(QvEventType::COINCHANGED);
  EXPECT_EQ(owner->heard.size(), 1u);
  EXPECT_EQ(other->heard.size(), 1u);

  platform::Object::Destroy(owner->gameObject());
  Step();
  testing_support::LogCapture log;
  bus().Notify(QvEventType::COINCHANGED);
  EXPECT_TRUE(log.Contains(NoListenerWarning("COINCHANGED"))) << "the handler left with its owner, not just skipped";
  EXPECT_EQ(other->heard.size(), 1u);
}

// After the reset an equal handler is subscribed again, so a late Disconnect that simply searched
// for its handler would remove the wrong subscription. The old connection must end quietly,
// without the removal warning, and leave the new subscription working.
TEST_F(EventBusTest, AConnectionMadeBeforeAResetDisconnectsNothingAfterIt) {
  Listener* old = MakeListener("old");
  old->connection = bus().Connect(QvEventType::COINCHANGED, old->Handler());
  bus().Reset();
  // The same handler subscribed anew after the reset belongs to the new run.
  bus().AddListener(QvEventType::COINCHANGED, old->Handler());
  testing_support::LogCapture log;
  old->connection.Disconnect();
  EXPECT_FALSE(old->connection.connected());
  EXPECT_FALSE(log.Contains(QvEventManager::kRemoveWithoutEntryWarning));
  bus().Notify(QvEventType::COINCHANGED);
  EXPECT_EQ(old->heard.size(), 1u);
}

// With a delay of zero no frame is needed: the result is checked without a Step, and the handler
// receives the very pointer that was passed in.
TEST_F(EventBusTest, NotifyDelayZeroDeliversBeforeReturning) {
  Listener* owner = MakeListener();
  bus().AddListener(QvEventType::REFRESH_UI, owner->Handler());
  auto payload = std::make_shared<ValueChangedArgs<int>>(1, 2);
  bus().NotifyDelay(QvEventType::REFRESH_UI, payload, *owner, 0);
  ASSERT_EQ(owner->heard.size(), 1u);
  EXPECT_EQ(owner->heard[0], payload.get());
}

// The delay is 2.5 seconds of game time. The 3.0 seconds at time scale 0 add nothing, 2.4 seconds
// are still too few, and 2.4 + 0.2 = 2.6 trigger the delivery. The last 3.0 seconds show that it
// does not repeat. The test keeps no pointer to the payload, so the pending notification has to
// keep it alive.
TEST_F(EventBusTest, NotifyDelayWaitsGameTimeAndKeepsThePayload) {
  Listener* owner = MakeListener();
  bus().AddListener(QvEventType::REFRESH_UI, QvEventHandler(owner, [&](const EventArgs* data) {
                      auto* args = dynamic_cast<const ValueChangedArgs<int>*>(data);
                      order.push_back(args ? std::to_string(args->endValue) : "none");
                    }));
  bus().NotifyDelay(QvEventType::REFRESH_UI, std::make_shared<ValueChangedArgs<int>>(3, 7), *owner, 2.5f);

  // Real time passing while the game is paused does not count.
  platform::Time::timeScale = 0;
  StepSeconds(3.0);
  EXPECT_TRUE(order.empty());
  platform::Time::timeScale = 1;
  StepSeconds(2.4);
  EXPECT_TRUE(order.empty());
  StepSeconds(0.2);
  EXPECT_EQ(order, std::vector<std::string>{"7"});
  StepSeconds(3.0);
  EXPECT_EQ(order.size(), 1u);
}

// The delay belongs to the owner passed in, not to the listener, which stays alive and active
// throughout. Both owners go after 1.0 of the 2.5 seconds. Switching one back on and waiting again
// shows that deactivation cancels the delay and does not merely pause it.
TEST_F(EventBusTest, NotifyDelayIsDroppedWhenTheOwnerGoesFirst) {
  Listener* listener = MakeListener("listener");
  Listener* destroyedOwner = MakeListener("destroyed owner");
  Listener* deactivatedOwner = MakeListener("deactivated owner");
  bus().AddListener(QvEventType::GAME_START, listener->Handler());
  bus().NotifyDelay(QvEventType::GAME_START, nullptr, *destroyedOwner, 2.5f);
  bus().NotifyDelay(QvEventType::GAME_START, nullptr, *deactivatedOwner, 2.5f);
  StepSeconds(1.0);
  platform::Object::Destroy(destroyedOwner->gameObject());
  deactivatedOwner->gameObject().SetActive(false);
  StepSeconds(3.0);
  deactivatedOwner->gameObject().SetActive(true);
  StepSeconds(3.0);
  EXPECT_TRUE(listener->heard.empty());
}

// Pins the numbers and names of some event types, so inserting or reordering enumerators shows up
// here. A value without a name is printed as its number, as 42 is.
TEST(QvEventTypeTest, NamesAndValues) {
  EXPECT_EQ(static_cast<int>(QvEventType::IAP_EVENT), 0);
  EXPECT_EQ(static_cast<int>(QvEventType::AMAZONCHANGE), 10);
  EXPECT_EQ(ToString(QvEventType::SCENE_LOAD_START), "SCENE_LOAD_START");
  EXPECT_EQ(ToString(QvEventType::AMAZONCHANGE), "AMAZONCHANGE");
  EXPECT_EQ(ToString(static_cast<QvEventType>(42)), "42");
}

}  // namespace
