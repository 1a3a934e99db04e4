/*
 * Checks the text forms of the saved documents in both directions, along with the server time and
 * quit stamp conversions. Writing must keep a fixed member order and fixed types. Reading accepts
 * numbers given as strings and fills in missing members, but reports damage when a member that is
 * present has a wrong type or range. The parsers return either a document with an ok flag or an
 * optional, and that has to be checked before the values are used. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/all_data.h"
#include "core/cat_data.h"
#include "core/documents.h"
#include "core/quit_stamp.h"
#include "core/server_time.h"
#include "platform/clock.h"

namespace catcorp {
namespace {

TEST(AllDataRecordTest, JsonFormKeepsFieldOrderAndTypes) {
    AllData record;
    record.DiaAmount = 250;
    record.isBGMPlaying = "False";
    std::string text = SerializeAllDataList({record});
    EXPECT_EQ(text.front(), '[');
    // ordered_json keeps members in the order of the text. The default json type would sort them
    // by name, and the order check below would mean nothing.
    ordered_json parsed = ordered_json::parse(text);
    ASSERT_EQ(parsed.size(), 1u);
    const ordered_json& o = parsed.front();

    std::vector<std::string> keys;
    for (auto it = o.begin(); it != o.end(); ++it) {
        keys.push_back(it.key());
    }
    const std::vector<std::string> expected = {"CompanyLevel",
                                               "CatCount",
                                               "CoinAmount",
                                               "DiaAmount",
                                               "GachaCount",
                                               "ClassGachaCount",
                                               "DuplicateCount",
                                               "StackCoinAmount",
                                               "CanAmount",
                                               "isPersonalCheck",
                                               "isUserCheck",
                                               "isBGMPlaying",
                                               "isSEPlaying",
                                               "FirstClassGachaTicket",
                                               "BusinessClassGachaTicket",
                                               "NormalClassGachaTicket",
                                               "ScoutGachaTicket",
                                               "isPushAlert",
                                               "isConstructionAlert",
                                               "isNightAlert",
                                               "CurrentTutorialNo",
                                               "LastStackTime",
                                               "StackTotalTime",
                                               "StackedCoin",
                                               "LastCollectTime",
                                               "LastFreeGemTime",
                                               "LastRandomGemTime",
                                               "isStartPackagePurchase",
                                               "BuildStartTime",
                                               "isResetBuildPending",
                                               "TodayCatSlider"};
    EXPECT_EQ(keys, expected);

    // Number types are part of the stored form: levels are integers and amounts are floats even
    // when whole. The on/off flags are strings, but isStartPackagePurchase is an integer.
    EXPECT_TRUE(o["CompanyLevel"].is_number_integer());
    EXPECT_TRUE(o["CoinAmount"].is_number_float());
    EXPECT_TRUE(o["DiaAmount"].is_number_float());  // the diamond count is stored as a double
    EXPECT_NE(text.find("\"DiaAmount\":250.0"), std::string::npos) << text;
    EXPECT_EQ(o["isBGMPlaying"], "False");
    EXPECT_EQ(o["isPersonalCheck"], "false");
    EXPECT_TRUE(o["isStartPackagePurchase"].is_number_integer());
}

// The values include a coin amount beyond any 64-bit integer and a millisecond time beyond 32
// bits, so a narrower type on the way would show.
TEST(AllDataRecordTest, RoundTripsEveryValue) {
    AllData r;
    r.CompanyLevel = 7;
    r.CoinAmount = 1.5e40;
    r.DiaAmount = 321;
    r.CanAmount = 12.25;
    r.isUserCheck = "true";
    r.isNightAlert = "False";
    r.CurrentTutorialNo = 14;
    r.LastStackTime = 1767225600123;
    r.isStartPackagePurchase = 1;
    AllDataDocument doc = ParseAllDataDocument(SerializeAllDataList({r}));
    ASSERT_TRUE(doc.ok);
    // An empty missing list means the reader found each member it knows under the name the writer
    // gave it.
    EXPECT_TRUE(doc.missing.empty());
    // Comparing the two texts covers all written members at once, including those left at their
    // defaults.
    EXPECT_EQ(SerializeAllDataList({doc.record}), SerializeAllDataList({r}));
}

TEST(AllDataRecordTest, MembersAreReadThroughTheirText) {
    // Numbers as strings, ints written with a fraction, booleans in either capitalisation.
    AllDataDocument doc = ParseAllDataDocument(
        R"([{"CompanyLevel":"4","CoinAmount":"123.5","DiaAmount":99.0,"GachaCount":3.0,)"
        R"("isBGMPlaying":"false","NormalClassGachaTicket":"2"}])");
    ASSERT_TRUE(doc.ok);
    EXPECT_EQ(doc.record.CompanyLevel, 4);
    EXPECT_EQ(doc.record.CoinAmount, 123.5);
    EXPECT_EQ(doc.record.DiaAmount, 99);
    EXPECT_EQ(doc.record.GachaCount, 3);
    // The flag keeps the spelling it was stored with and is not turned into "False".
    EXPECT_EQ(doc.record.isBGMPlaying, "false");
    EXPECT_EQ(doc.record.NormalClassGachaTicket, 2);
}

TEST(AllDataRecordTest, MissingMembersTakeNewGameValues) {
    AllDataDocument doc = ParseAllDataDocument(R"([{"CompanyLevel":5}])");
    ASSERT_TRUE(doc.ok);
    EXPECT_EQ(doc.record.CompanyLevel, 5);
    EXPECT_EQ(doc.record.CoinAmount, 50000);
    EXPECT_EQ(doc.record.DiaAmount, 100);
    EXPECT_EQ(doc.record.CanAmount, 0);
    EXPECT_EQ(doc.record.isSEPlaying, "True");
    EXPECT_EQ(doc.record.NormalClassGachaTicket, 1);
    EXPECT_EQ(doc.record.CurrentTutorialNo, 1);
    // Missing members do not make the document damaged, but they are listed. Here that is all keys
    // except CompanyLevel.
    EXPECT_EQ(doc.missing.size(), AllData::Keys().size() - 1);
    // source holds what the text really contained; the defaults go only into record.
    EXPECT_FALSE(doc.source.contains("LastStackTime"));
}

// A member that is there but is not what its row of the table says is damage, never a guess.
TEST(AllDataRecordTest, MembersOfTheWrongTypeOrOutOfRangeAreDamage) {
    // The rows sit on both sides of the limits: CompanyLevel runs from 1 to 30, and DiaAmount ends
    // at 2147483647, the largest 32-bit signed integer. "1e999" is too large for a double. A null
    // counts as present and wrong, not as missing, while a bare false is accepted for a flag. The
    // records stand without the usual array, which the parser also takes.
    const struct {
        const char* record;
        bool ok;
    } cases[] = {
        {R"({"CoinAmount":"lots"})", false},    {R"({"CompanyLevel":"four"})", false},
        {R"({"CompanyLevel":1e12})", false},    {R"({"CompanyLevel":0})", false},
        {R"({"CompanyLevel":31})", false},      {R"({"CompanyLevel":30})", true},
        {R"({"CoinAmount":-1})", false},        {R"({"CoinAmount":1e308})", true},
        {R"({"CoinAmount":"1e999"})", false},   {R"({"CanAmount":-0.5})", false},
        {R"({"DiaAmount":null})", false},       {R"({"DiaAmount":2147483648})", false},
        {R"({"DiaAmount":2147483647})", true},  {R"({"NormalClassGachaTicket":-1})", false},
        {R"({"ScoutGachaTicket":[1]})", false}, {R"({"isBGMPlaying":"maybe"})", false},
        {R"({"isBGMPlaying":false})", true},    {R"({"isPersonalCheck":{}})", false},
        {R"({"GachaCount":3e10})", false},
    };
    for (const auto& c : cases) {
        AllDataDocument doc = ParseAllDataDocument(c.record);
        EXPECT_EQ(doc.ok, c.ok) << c.record << ": " << doc.error;
        if (!c.ok) {
            // The same wording is expected for a wrong type, such as "lots" for an amount, as for
            // a number past its limit.
            EXPECT_NE(doc.error.find("out of range"), std::string::npos) << c.record;
        }
    }
}

TEST(AllDataRecordTest, DamagedDocumentsAreReportedNotGuessed) {
    // Some of these are broken JSON and others are valid JSON of the wrong shape. "[1,2]" and
    // "[[]]" are arrays, but their elements are not records.
    const char* damaged[] = {"",     "{",   "[{\"CompanyLevel\":3", "42", "\"AllData\"", "[1,2]",
                             "null", "[[]]"};
    for (const char* text : damaged) {
        AllDataDocument doc = ParseAllDataDocument(text);
        EXPECT_FALSE(doc.ok) << text;
        EXPECT_FALSE(doc.error.empty()) << text;
    }
    // Readable shapes: the saved array, an empty one, a bare record.
    for (const char* text : {"[]", "[{}]", "{\"CompanyLevel\":2}"}) {
        EXPECT_TRUE(ParseAllDataDocument(text).ok) << text;
    }
}

TEST(CatDataRecordTest, JsonFormAndTolerantRead) {
    CatData cat;
    cat.CatId = 3;
    cat.CatKind = "rare";
    cat.CatNumber = 12;
    cat.CatFloor = 2;
    cat.CatPosition = 1;
    cat.CatIsLocate = "true";
    cat.CatItem = "1702000000000-4-2";
    // CatLevel, CatLevelGauge and CatRelation were not set above, so the text also fixes their
    // defaults: 1, 0 and "0-0-0".
    EXPECT_EQ(SerializeCatDataList({cat}),
              R"([{"CatId":3,"CatKind":"rare","CatNumber":12,"CatLevel":1,"CatFloor":2,)"
              R"("CatPosition":1,"CatIsLocate":"true","CatLevelGauge":0,"CatRelation":"0-0-0",)"
              R"("CatItem":"1702000000000-4-2"}])");

    CatDataDocument doc = ParseCatDataDocument(
        R"([{"CatId":"0","CatKind":"normal","CatNumber":"1"},{"CatNumber":5}])");
    ASSERT_TRUE(doc.ok);
    ASSERT_EQ(doc.cats.size(), 2u);
    EXPECT_EQ(doc.cats[0].CatNumber, 1);
    // The second entry stands at index 1, so that becomes its id.
    EXPECT_EQ(doc.cats[1].CatId, 1);  // a missing id is the position
    // -1 is the default floor, so a cat without a stored floor is not placed on a real one.
    EXPECT_EQ(doc.cats[1].CatFloor, -1);
    EXPECT_EQ(doc.cats[1].CatRelation, "0-0-0");

    // Unlike AllData, a roster must be an array: a bare "{}" is refused here.
    for (const char* text : {"{", "{}", "[3]", "\"cats\""}) {
        EXPECT_FALSE(ParseCatDataDocument(text).ok) << text;
    }
    // Members outside what a cat can be.
    for (const char* text :
         {R"([{"CatLevel":0}])", R"([{"CatLevel":"high"}])", R"([{"CatFloor":"two"}])",
          R"([{"CatPosition":-2}])", R"([{"CatIsLocate":"sometimes"}])", R"([{"CatKind":null}])",
          R"([{"CatLevelGauge":-3}])"}) {
        EXPECT_FALSE(ParseCatDataDocument(text).ok) << text;
    }
}

// CatKindNumber repeats the kind and number joined by an underscore, as in "normal_1". An item
// with a count of 0 is still written. Items are read as leniently as the larger records, so "4"
// and 2.0 become whole numbers, and a text of the wrong shape gives an empty optional.
TEST(DocumentsTest, SmallerDocumentsHaveTheirStoredForms) {
    EXPECT_EQ(
        SerializeKakaoList({KakaoTalkData{}}),
        R"([{"CatKind":"normal","CatNumber":1,"TalkNumber":0,"IsAnswer":"false","CatKindNumber":"normal_1"}])");
    EXPECT_EQ(SerializeInteriorList({{"true", "15_1"}, {"false", "12_3"}}),
              R"([{"Equip":"true","Possess":"15_1"},{"Equip":"false","Possess":"12_3"}])");
    EXPECT_EQ(SerializeItemList({{4, 2}, {1, 0}}), R"([{"No":4,"Cnt":2},{"No":1,"Cnt":0}])");
    auto items = ParseItemList(R"([{"No":"4","Cnt":2.0}])");
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ((*items)[0].No, 4);
    EXPECT_EQ((*items)[0].Cnt, 2);
    AchivementData fresh;
    auto ach = ParseAchivementDocument(SerializeAchivementList({fresh}));
    ASSERT_TRUE(ach.has_value());
    EXPECT_EQ(ach->values, fresh.values);
    EXPECT_FALSE(ParseKakaoList("{}").has_value());
}

TEST(ServerTimeTest, ServerMillisecondsAreKoreanWallClock) {
    // Zero milliseconds is midnight UTC, which is 09:00 in Korea.
    EXPECT_EQ(FormatDateTime(ServerMsToDateTime(0)), "1970-01-01 09:00:00");
    EXPECT_EQ(FormatDateTime(ServerMsToDateTime(1767225600000)), "2026-01-01 09:00:00");

    // The second argument is the device's offset from UTC in minutes, and 540 is nine hours.
    ManualClock seoul(1767225600000, 540);
    EXPECT_EQ(GetNow(seoul), 1767225600000);
    ManualClock utc(1767225600000, 0);
    // GetNow reads the device's wall clock as if it were Korean time. A device on UTC shows 00:00
    // when Seoul shows 09:00, so the result is 32400000 ms earlier than the true time.
    EXPECT_EQ(GetNow(utc), 1767225600000 - 9 * 3600 * 1000);
    EXPECT_EQ(LocalNow(seoul), ServerMsToDateTime(1767225600000));
}

// The stamp is a signed decimal number holding a flag beside the time. Decoding removes the flag
// and must return the time to the millisecond, here ending in 123. Text that is not a number, or
// is empty, gives no value.
TEST(QuitStampTest, RoundTripsAndRejectsJunk) {
    std::string stamp = EncodeQuitStamp(1767225600123);
    EXPECT_EQ(stamp.front(), '-');  // the local-time flag sets the sign bit
    EXPECT_EQ(DecodeQuitStamp(stamp), 1767225600123);
    EXPECT_FALSE(DecodeQuitStamp("yesterday").has_value());
    EXPECT_FALSE(DecodeQuitStamp("").has_value());
}

}  // namespace
}  // namespace catcorp
