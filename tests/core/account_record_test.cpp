// The account record's table drives every copy between the running game and its record: a new
// game holds a new company's record, the per-login reset puts back what a new company has and
// keeps the rest, and a stored record comes back whole.

#include <gtest/gtest.h>

#include "core/all_data.h"
#include "core/game_manager.h"
#include "core/server_login.h"
#include "platform/main_loop.h"

namespace catcorp {
namespace {

TEST(AccountRecordTest, ANewGameHoldsTheRecordOfANewCompany) {
    GameManager gm(GameServices{});
    gm.AllDataAdd();
    EXPECT_EQ(*gm.AllDataJson, SerializeAllDataList({AllData{}}));
    EXPECT_EQ(gm.CoinAmount, 50000);
    EXPECT_EQ(gm.DiaAmount, 100);
    EXPECT_TRUE(gm.isNightAlert);
    EXPECT_EQ(gm.isPrivacyCheck, "false");
    // The first-access gift is what tells a new company's stored record from the bare one.
    EXPECT_EQ(NewCompanyRecord().NormalClassGachaTicket, AllData{}.NormalClassGachaTicket + 1);
}

TEST(AccountRecordTest, TheLoginResetPutsBackANewCompanysValuesAndKeepsTheRest) {
    MainLoop loop;
    GameManager gm(GameServices{});
    ServerLogin login(gm, loop);
    gm.ServerLoginScript = &login;
    gm.CoinAmount = 1;
    gm.DiaAmount = 2;
    gm.GachaCount = gm.ClassGachaCount = gm.DuplicateCount = 3;
    gm.NormalClassGachaTicket = gm.BusinessClassGachaTicket = 4;
    gm.FirstClassGachaTicket = gm.ScoutGachaTicket = 4;
    gm.isPrivacyCheck = gm.isUserCheck = "true";
    gm.isBGMPlaying = gm.isSEPlaying = false;
    gm.CurrentTutorialNo = 9;
    gm.CompanyLevel = 7;
    gm.CanAmount = 5;
    gm.StackCoinAmount = 6;
    gm.isNightAlert = false;
    login._lastStackTime = 1234;
    ASSERT_TRUE(gm.StartDataInit());

    EXPECT_EQ(gm.CoinAmount, 50000);
    EXPECT_EQ(gm.DiaAmount, 100);
    EXPECT_EQ(gm.GachaCount + gm.ClassGachaCount + gm.DuplicateCount, 0);
    EXPECT_EQ(gm.NormalClassGachaTicket + gm.BusinessClassGachaTicket + gm.FirstClassGachaTicket +
                  gm.ScoutGachaTicket,
              0);
    EXPECT_EQ(gm.isPrivacyCheck, "false");
    EXPECT_EQ(gm.isUserCheck, "false");
    EXPECT_TRUE(gm.isBGMPlaying && gm.isSEPlaying);
    EXPECT_EQ(gm.CurrentTutorialNo, 1);
    // Left for the stored game to overwrite.
    EXPECT_EQ(gm.CompanyLevel, 7);
    EXPECT_EQ(gm.CanAmount, 5);
    EXPECT_EQ(gm.StackCoinAmount, 6);
    EXPECT_FALSE(gm.isNightAlert);
    // The record added by the reset carries the timer bases of the login.
    EXPECT_EQ(gm.allData.front().LastStackTime, 1234);
}

TEST(AccountRecordTest, AStoredRecordComesBackInEveryFieldButTheCountAndTheTimers) {
    AllData stored;
    stored.CompanyLevel = 12;
    stored.CatCount = 40;
    stored.CoinAmount = 7.5e12;
    stored.DiaAmount = 123.9;
    stored.CanAmount = 42;
    stored.isPersonalCheck = "true";
    stored.isSEPlaying = "false";
    stored.isConstructionAlert = "False";
    stored.ScoutGachaTicket = 3;
    stored.CurrentTutorialNo = 20;
    stored.LastStackTime = 99;
    GameManager gm(GameServices{});
    gm.LoadAllDataJsonStr = SerializeAllDataList({stored});
    ASSERT_TRUE(gm.Load());
    EXPECT_EQ(gm.CompanyLevel, 12);
    EXPECT_EQ(gm.CoinAmount, 7.5e12);
    EXPECT_EQ(gm.DiaAmount, 123);  // a whole number of diamonds
    EXPECT_EQ(gm.CanAmount, 42);
    EXPECT_EQ(gm.isPrivacyCheck, "true");
    EXPECT_FALSE(gm.isSEPlaying);
    EXPECT_FALSE(gm.isConstructionAlert);
    EXPECT_EQ(gm.ScoutGachaTicket, 3);
    EXPECT_EQ(gm.CurrentTutorialNo, 20);
    // The roster counts its own cats; the time sync restores the timer bases.
    EXPECT_EQ(gm.CatCount, 1);
}

}  // namespace
}  // namespace catcorp
