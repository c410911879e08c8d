/*
 * Drives the address form of the lottery view as a player would, typing into its fields and
 * tapping save, and compares the result with the personal information rows. Field i belongs to row
 * i, which the setup checks by size. Saving closes the form, so it has to be opened again before
 * more is typed.
 */
#include <gtest/gtest.h>

#include "bonus/BonusFixture.h"
#include "bonus/LotteryView.h"
#include "core/KwLocalization.h"
#include "core/contexts/LotteryViewContext.h"
#include "data/GameData.h"
#include "platform/ui/Text.h"

namespace {

class AddressFormTest : public testing_support::BonusFixture {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so the tests can use view without
  // checking it for null.
  void SetUp() override {
    BonusFixture::SetUp();
    view = Open<QvGame::LotteryViewContext, LotteryView>();
    ASSERT_NE(view, nullptr);
    StepSeconds(0.5);
    TapOn(view->addressOpenBtn->transform());
    ASSERT_TRUE(view->addressRoot->activeSelf());
    ASSERT_EQ(view->addressInputArray.size(), rows().size());
  }
  static std::vector<PersonalInformationData>& rows() { return GameData::Instance().personalInformationDataList; }
  platform::InputField& Field(int i) { return *view->addressInputArray.at(i); }
  void Save() {
    TapOn(view->addressSaveBtn->transform());
    EXPECT_FALSE(view->addressRoot->activeSelf());
  }

  LotteryView* view = nullptr;
  // A second start-up in the same data folder; it stays the registry until the test ends.
  std::unique_ptr<GameData> restarted = std::make_unique<GameData>();
};

TEST_F(AddressFormTest, FieldsShowTheirLabelsAndAStoredNothingAsEmpty) {
  for (size_t i = 0; i < rows().size(); ++i) {
    EXPECT_EQ(Field(i).transform().Find("TiTle")->gameObject().GetComponent<platform::Text>()->text,
              QvGame::KwLocalization::GetText(rows()[i].name));
    // The word "null" is how a row stores an unfilled field; the form has to show it as empty so
    // that the player never sees it.
    EXPECT_EQ(rows()[i].Text(), "null");
    EXPECT_EQ(Field(i).text(), "");
  }
}

TEST_F(AddressFormTest, EmptyFieldsKeepTheStoredTextAndLongOnesAreCut) {
  const std::string longCity(200, 'x');
  std::string accents;
  // In UTF-8 this letter takes two bytes, so 70 of them make 140 bytes. A cut at 60 bytes would
  // leave only 30 letters; the limit counts characters.
  for (int i = 0; i < 70; ++i) accents += "é";
  Field(0).set_text("Ann Smith");
  Field(1).set_text("+44 20 7946 0000");
  Save();
  TapOn(view->addressOpenBtn->transform());
  Field(0).set_text("");      // emptied: keeps "Ann Smith"
  Field(1).set_text("   ");   // blanks only: keeps the number
  Field(2).set_text(accents);
  Field(3).set_text(longCity);
  Save();
  EXPECT_EQ(rows()[0].Text(), "Ann Smith");
  EXPECT_EQ(rows()[1].Text(), "+44 20 7946 0000");
  EXPECT_EQ(rows()[2].Text().size(), 60u * 2);  // sixty characters, none of them split
  EXPECT_EQ(rows()[3].Text(), std::string(60, 'x'));
  EXPECT_EQ(rows()[4].Text(), "null");

  // A restart reads the form back from the record files.
  restarted->Init();
  EXPECT_EQ(restarted->personalInformationDataList[0].Text(), "Ann Smith");
  EXPECT_EQ(restarted->personalInformationDataList[3].Text(), std::string(60, 'x'));
  EXPECT_EQ(restarted->personalInformationDataList[4].Text(), "null");
}

}  // namespace
