/*
 * Runs the prize wheel on a small scene built in code: twelve cells hang under one root object,
 * and the controller sits on that root. Init fills the cells and draws a position, PlaceAt
 * overrides that position where a test needs a known start, and StartRoll begins a turn that the
 * tests follow by stepping engine time to just before and just after its expected end. Results are
 * read from two sources, the position the controller stores and the cell computed from the root's
 * z angle. The layout test rebuilds the cells from a template, and the last test checks the count
 * texts without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "board/CoinVideoWheelUpItem.h"
#include "board/WheelController.h"
#include "core/AudioManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "support/ScratchAssets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using platform::GameObject;

// Both lists are read by position, so cell 2 has type 1 and amount 100. The types run from 0 to 6.
const std::vector<int> kPrizeTypes = {3, 0, 1, 1, 1, 1, 1, 2, 2, 6, 5, 4};
const std::vector<float> kAmounts = {0, 0, 100, 100, 50, 25, 25, 50, 25, 0, 0, 0};

// A wheel of twelve cell displays, each with an "icon" picture and a "count" text.
class WheelControllerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Fixes the sequence of platform::Random, so draws taken from it repeat from run to run.
    platform::Random::Seed(3);
    GameObject* root = GameObject::Create("wheel", nullptr, true);
    for (int i = 0; i < 12; ++i) {
      GameObject* cell = GameObject::Create("cell" + std::to_string(i), &root->transform(), true);
      GameObject::Create("icon", &cell->transform(), true)->AddComponent<platform::Image>();
      GameObject::Create("count", &cell->transform(), true)->AddComponent<platform::Text>();
      cell->AddComponent<CoinVideoWheelUpItem>();
    }
    wheel = root->AddComponent<WheelController>();
    // One null sprite for each type from 0 to 6: a lookup by type stays inside the list, yet no
    // type has a picture, which the check for the hidden icon relies on.
    for (int i = 0; i < 7; ++i) wheel->prizeTypeSprites.push_back(nullptr);
  }

  std::string CountText(int position) const {
    return wheel->wheelArray[position]->transform().Find("count")->gameObject().GetComponent<platform::Text>()->text;
  }
  // A cell spans 360 / 12 = 30 degrees, so an angle of 90 answers position 3.
  int UnderPointer() const { return WheelTurn::PositionUnderPointer(wheel->transform().localEulerAngles().z, 12); }
  // Sets the stored position and the angle together, because a turn is measured from the one and
  // applied to the other. Position 7 stands at 210 degrees.
  void PlaceAt(int position) {
    wheel->pointPriceID = position;
    wheel->transform().set_localEulerAngles({0.0f, 0.0f, position * 30.0f});
  }

  WheelController* wheel = nullptr;
};

TEST_F(WheelControllerTest, InitShowsTheAmountsAndPutsTheDrawnPositionUnderThePointer) {
  wheel->Init(kPrizeTypes, kAmounts);
  ASSERT_EQ(wheel->wheelArray.size(), 12u);
  EXPECT_EQ(CountText(0), "");
  EXPECT_EQ(CountText(2), "100");
  EXPECT_EQ(CountText(5), "25");
  EXPECT_EQ(UnderPointer(), wheel->pointPriceID);
  // Without a picture for its type the icon is hidden.
  EXPECT_FALSE(wheel->wheelArray[0]->transform().Find("icon")->gameObject().activeSelf());
}

TEST_F(WheelControllerTest, PlainTurnStopsOnTheTargetAfterSevenAndAHalfSeconds) {
  struct Case {
    int from, target;
  };
  // The pairs cover a target across the seam between 11 and 0, a turn back to its own cell, and a
  // target with a lower number than the start.
  for (Case c : {Case{0, 11}, Case{3, 3}, Case{7, 2}}) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.target);
    wheel->Init(kPrizeTypes, kAmounts);
    // Has to follow Init, which draws a position of its own.
    PlaceAt(c.from);
    int finished = 0;
    wheel->StartRoll(c.target, [&] { ++finished; });
    StepSeconds(7.4);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(wheel->pointPriceID, c.from);  // kept during the turn
    StepSeconds(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(wheel->pointPriceID, c.target);
    EXPECT_EQ(UnderPointer(), c.target);
    // The remainder folds the difference into -180 to 180 degrees, so an angle of -30 matches the
    // 330 expected for position 11.
    EXPECT_NEAR(std::remainder(wheel->transform().localEulerAngles().z - c.target * 30.0f, 360.0f), 0.0f, 0.01f);
  }
}

TEST_F(WheelControllerTest, WaitingTurnKeepsTurningAndStillStopsOnTheTarget) {
  wheel->Init(kPrizeTypes, kAmounts);
  PlaceAt(4);
  int finished = 0;
  wheel->StartRoll(9, 4.0f, [&] { ++finished; });
  // The 4 seconds of waiting come on top of the 7.5 of a plain turn, so the end falls near 11.5:
  // still turning at 11.3, finished by 11.7.
  StepSeconds(11.3);
  EXPECT_EQ(finished, 0);
  StepSeconds(0.4);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(wheel->pointPriceID, 9);
  EXPECT_NEAR(std::remainder(wheel->transform().localEulerAngles().z - 9 * 30.0f, 360.0f), 0.0f, 0.01f);
}

TEST_F(WheelControllerTest, PointerTicksSixTimesInAPlainTurnAndNeverInAWaitingOne) {
  platform::SilentAudioBackend& speaker = platform::AudioOutput::UseSilent();
  GameObject::Create("audio")->AddComponent<QvGame::AudioManager>();
  GameObject* pointer = GameObject::Create("pointer");
  wheel->wheelPointerNode = &pointer->transform();
  wheel->Init(kPrizeTypes, kAmounts);
  wheel->StartRoll(5, [] {});
  // Runs a second past the end of the turn, which leaves the last flick time to swing back before
  // the pointer's angle is checked.
  StepSeconds(8.5);
  EXPECT_EQ(speaker.PlaysOf("wheel_ding").size(), 6u);
  EXPECT_NEAR(pointer->transform().localEulerAngles().z, 0.0f, 0.01f);  // every flick swings back
  // Drops the six ticks already recorded, so the final check sees only the waiting turn.
  speaker.Clear();
  wheel->StartRoll(8, 4.0f, [] {});
  StepSeconds(12.0);
  EXPECT_TRUE(speaker.PlaysOf("wheel_ding").empty());
}

// The stored position changes only in a turn that has a finish action. With a null one the wheel
// still comes to rest on 6, while pointPriceID stays at 1.
TEST_F(WheelControllerTest, TurnWithoutActionLeavesThePositionAsItWas) {
  wheel->Init(kPrizeTypes, kAmounts);
  PlaceAt(1);
  wheel->StartRoll(6, nullptr);
  StepSeconds(8.0);
  EXPECT_EQ(UnderPointer(), 6);
  EXPECT_EQ(wheel->pointPriceID, 1);
}

TEST_F(WheelControllerTest, ShuffledCellsAreFoundThroughTheirPosition) {
  // Must be set before Init, which builds the shuffled list.
  wheel->isRan = true;
  wheel->Init(kPrizeTypes, kAmounts);
  ASSERT_EQ(wheel->ranList.size(), 12u);
  // Goes from prize to position, while ranList goes from position to prize, so looking one up in
  // the other has to give the prize back.
  int position = wheel->TargetPosition(2);
  EXPECT_EQ(wheel->ranList[position], 2);
  EXPECT_EQ(wheel->GetWheelControllerItemByPrizeID(2), wheel->wheelArray[position].get());
  EXPECT_EQ(CountText(position), "100");
  // Prize numbers run from 0 to 11, so 12 finds no cell and answers null.
  EXPECT_EQ(wheel->GetWheelControllerItemByPrizeID(12), nullptr);
}

TEST_F(WheelControllerTest, LayoutToolReplacesTheCellsByCopiesOfTheTemplate) {
  testing_support::ScratchAssets assets;
  assets.Write("Prefab/WheelCell", R"({"name": "cell", "rect": {}, "components": [{"type": "CoinVideoWheelUpItem"}]})");
  wheel->cellItemObj = "Prefab/WheelCell";
  wheel->cellCount = 8;
  wheel->CreatWheelItemByCellCount();
  Step();  // the old cells go at the end of the frame
  ASSERT_EQ(wheel->transform().childCount(), 8);
  platform::Transform* cell = wheel->transform().GetChild(3);
  EXPECT_EQ(cell->gameObject().name(), "cell3");
  // Eight cells lie 45 degrees apart and are laid out in the negative direction, so cell 3 stands
  // at -135, which may also read as 225.
  EXPECT_NEAR(std::remainder(cell->localEulerAngles().z - (-135.0f), 360.0f), 0.0f, 0.01f);
  EXPECT_NE(cell->gameObject().GetComponent<CoinVideoWheelUpItem>(), nullptr);
}

// From 1000 on the text counts in thousands and drops an empty decimal: 1500 gives "1.5K" but 1000
// gives "1K". Zero gives no text at all.
TEST(CoinVideoWheelUpItemTest, CountTexts) {
  EXPECT_EQ(CoinVideoWheelUpItem::CountText(0), "");
  EXPECT_EQ(CoinVideoWheelUpItem::CountText(25), "25");
  EXPECT_EQ(CoinVideoWheelUpItem::CountText(999), "999");
  EXPECT_EQ(CoinVideoWheelUpItem::CountText(1500), "1.5K");
  EXPECT_EQ(CoinVideoWheelUpItem::CountText(1000), "1K");
}

}  // namespace
