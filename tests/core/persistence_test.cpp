/*
 * Checks how the game's state becomes keyed documents, is sent to the backend, is sent again after
 * a refusal, and is read back. Most tests drive a GameManager against a backend that only stores
 * each write with its callbacks, so the test decides when and in what order the answers come. They
 * call StartDataInit before saving or loading anything. The last test runs a real client against a
 * faulty test server and then reads the result through a second client.
 */
#include <gtest/gtest.h>

#include "../support/quiet_backend.h"
#include "core/preference_keys.h"
#include "core_fixture.h"

namespace catcorp {
namespace {

using testing::GameRun;
using testing::Installation;
using testing::PumpUntil;
using testing::TestBackend;

// A backend that only records the writes it is given and answers them when told.
class RecordingBackend final : public testing::QuietBackend {
  public:
    // Holds both callbacks of a request, so a test can answer writes late, out of order or not at
    // all.
    struct Write {
        std::string key, text;
        std::function<void(const backend::WriteResult&)> ok;
        backend::ErrorCallback fail;
    };
    void writeUserData(const std::string& key, std::string text,
                       std::function<void(const backend::WriteResult&)> ok,
                       backend::ErrorCallback fail) override {
        // Neither callback is called here, so the write stays unanswered until the test calls ok
        // or fail on the stored entry.
        writes.push_back({key, std::move(text), std::move(ok), std::move(fail)});
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& w : writes) {
            keys.push_back(w.key);
        }
        return keys;
    }
    std::vector<Write> writes;
};

// The GameManager is given the addresses of the other members. It is declared last so that they
// are built before it and destroyed after it.
struct SaveFixture {
    SaveFixture()
        : gm(GameServices{&backend, &inst.prefs, &inst.files, &inst.analytics, &clock, nullptr,
                          nullptr, inst.device}) {}
    Installation inst;
    ManualClock clock;
    RecordingBackend backend;
    GameManager gm;
};

TEST(SetUserDataTest, SendsOnlyTheDocumentsThatExistOneKeyPerWrite) {
    struct Case {
        const char* name;
        std::function<void(GameManager&)> prepare;
        std::vector<std::string> keys;
    };
    // AllData is expected in each case, while the other documents appear only once they have
    // content. The key lists are compared in full, so order and duplicates count too.
    const Case cases[] = {
        {"fresh reset", [](GameManager&) {}, {"AllData"}},
        {"named company",
         [](GameManager& g) { g.CompanyName = "냥냥상사"; },
         {"CompanyName", "AllData"}},
        {"every document",
         [](GameManager& g) {
             g.CompanyName = "A";
             // These two saves only prepare their documents. If they sent anything themselves,
             // extra keys would stand before CompanyName in the recorded list.
             g.kakaoDataSave();
             g.InteriorDataSave();
             g.itemJson = "[]";
         },
         {"CompanyName", "AllData", "KakaoData", "CeoroomData", "ItemData"}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps earlier writes and documents out of the comparison.
        SaveFixture f;
        ASSERT_TRUE(f.gm.StartDataInit());
        c.prepare(f.gm);
        f.gm.SetUserData();
        EXPECT_EQ(f.backend.Keys(), c.keys) << c.name;
    }
}

TEST(SetUserDataTest, WritesTheCurrentValuesEveryTime) {
    SaveFixture f;
    ASSERT_TRUE(f.gm.StartDataInit());
    f.gm.DiaAmount = 777;
    f.gm.isNightAlert = false;
    f.gm.isPrivacyCheck = "true";
    f.gm.SetUserData();
    // With no company name set, AllData is the only document sent, so the last write is the one to
    // search.
    const std::string& text = f.backend.writes.back().text;
    // The count is written as a double, hence "777.0". The bool becomes the text "False", while
    // isPrivacyCheck goes out unchanged under the key isPersonalCheck.
    EXPECT_NE(text.find("\"DiaAmount\":777.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"isNightAlert\":\"False\""), std::string::npos);
    EXPECT_NE(text.find("\"isPersonalCheck\":\"true\""), std::string::npos);
}

TEST(SetUserDataTest, ARefusedWriteIsKeptAndSentAgain) {
    SaveFixture f;
    ASSERT_TRUE(f.gm.StartDataInit());
    f.gm.CatDataSave();
    // CatDataSave sends at once, without waiting for SetUserData. The assertion also guards the
    // index used on the next line.
    ASSERT_EQ(f.backend.Keys(), std::vector<std::string>{"CatData"});
    f.backend.writes[0].fail(backend::Error{413, "too_large", "value too large"});
    ASSERT_EQ(f.gm.UnsavedDocuments().count("CatData"), 1u);

    // The next save of any kind sends the roster again with it.
    f.backend.writes.clear();
    // The roster was not changed or saved again here; CatData goes out only because its refused
    // write is still listed as unsaved. It follows AllData, so its answer is writes[1].
    f.gm.SetUserData();
    EXPECT_EQ(f.backend.Keys(), (std::vector<std::string>{"AllData", "CatData"}));
    f.backend.writes[1].ok(backend::WriteResult{});
    EXPECT_TRUE(f.gm.UnsavedDocuments().empty());

    // A late failure of an older text does not mark the newer one unsaved.
    f.backend.writes.clear();
    f.gm.CatDataSave();
    f.gm.CatDataSave();
    // The newer save succeeds first and the older one fails afterwards. Marking CatData unsaved by
    // key alone, without asking which save failed, would leave it listed here.
    f.backend.writes[1].ok(backend::WriteResult{});
    f.backend.writes[0].fail(backend::Error{0, "logged_out", ""});
    EXPECT_TRUE(f.gm.UnsavedDocuments().empty());
}

TEST(SetUserDataTest, PreferencesAndLocalCopies) {
    SaveFixture f;
    ASSERT_TRUE(f.gm.StartDataInit());
    EXPECT_FALSE(f.gm.StartDataInit());  // once per scene
    EXPECT_EQ(f.gm.allData.size(), 1u);
    f.gm.LanguageNumebr = 3;
    f.gm.isChatTutorialOpen = 1;
    f.gm.CeoProfileImgNo = 5;
    f.gm.Save();
    // The fallback of -1 tells a stored 0 from a key that was not written, which matters for
    // isCeoroomTutorialOpen below.
    EXPECT_EQ(f.inst.prefs.GetInt(prefkeys::LanguageNumebr, -1), 3);
    EXPECT_EQ(f.inst.prefs.GetInt(prefkeys::isChatTutorialOpen, -1), 1);
    EXPECT_EQ(f.inst.prefs.GetInt(prefkeys::isCeoroomTutorialOpen, -1), 0);
    EXPECT_EQ(f.inst.prefs.GetInt(prefkeys::CeoProfileImgNo, -1), 5);

    f.gm.FirstAccess();
    EXPECT_EQ(f.inst.files.files.count("KakaoData.json"), 1u);
    EXPECT_EQ(f.inst.files.files.count("InteriorData.json"), 0u);  // only serialised so far
    f.gm.ModifyInteriorJsonFile();
    EXPECT_EQ(f.inst.files.files.at("InteriorData.json"), *f.gm.interiorJson);
    EXPECT_EQ(*f.gm.interiorJson,
              R"([{"Equip":"true","Possess":"15_1"},{"Equip":"true","Possess":"16_1"},)"
              R"({"Equip":"true","Possess":"12_1"},{"Equip":"true","Possess":"1_1"}])");
}

TEST(LoadTest, ReturningStateFromTheStoredRecord) {
    SaveFixture f;
    ASSERT_TRUE(f.gm.StartDataInit());
    // Load combines two sources: the language and tutorial flags come from the device's
    // preferences, the rest from the stored record.
    f.inst.prefs.SetInt(prefkeys::LanguageNumebr, 2);
    f.inst.prefs.SetInt(prefkeys::isWorldmapTutorialOpen, 1);
    f.gm.LoadAllDataJsonStr =
        R"([{"CompanyLevel":6,"CoinAmount":1.5E+20,"DiaAmount":"41.9","isBGMPlaying":"false",)"
        R"("isSEPlaying":"FALSE","isPushAlert":"True","CurrentTutorialNo":"12"}])";
    ASSERT_TRUE(f.gm.Load());
    EXPECT_EQ(f.gm.CompanyLevel, 6);
    EXPECT_EQ(f.gm.CoinAmount, 1.5e20);
    // The text "41.9" is cut to a whole number, not rounded to 42.
    EXPECT_EQ(f.gm.DiaAmount, 41);
    EXPECT_FALSE(f.gm.isBGMPlaying);
    EXPECT_FALSE(f.gm.isSEPlaying);
    EXPECT_TRUE(f.gm.isPushAlert);
    EXPECT_EQ(f.gm.CurrentTutorialNo, 12);
    EXPECT_EQ(f.gm.CanAmount, 0);  // missing: new-game value
    EXPECT_EQ(f.gm.LanguageNumebr, 2);
    EXPECT_EQ(f.gm.isWorldmapTutorialOpen, 1);

    // A damaged text changes nothing.
    f.gm.LoadAllDataJsonStr = "[{\"CompanyLevel\":9";
    // The text breaks off after a readable CompanyLevel of 9. The level staying at 6 shows that
    // nothing is applied from a text that fails to parse.
    EXPECT_FALSE(f.gm.Load());
    EXPECT_EQ(f.gm.CompanyLevel, 6);
}

TEST(SavesUnderFaultsTest, TheNewestDocumentsEndOnTheServer) {
    MainLoop loop;
    ManualClock clock;
    TestBackend server(loop.queue());
    Installation inst;
    inst.prefs.SetString(prefkeys::TermsAgreeDate, "ok");
    GameRun run(inst, *server.client, clock, loop);
    run.gm.Start();
    ASSERT_TRUE(
        PumpUntil(loop, clock, [&] { return run.login.stage() == ServerLogin::Stage::Playing; }));

    // Faults start only after the run has reached Playing, so the login is not disturbed by them.
    backend::FaultRates rates;
    rates.error = 0.25;
    rates.drop = 0.1;
    rates.reorder = 0.2;
    rates.delay = 0.2;
    server.faults->setRates(rates);
    // The client folds saves that wait into one, so on a busy machine only a few requests may
    // leave during the storm: the first ones fail and arrive late whatever the dice say.
    server.faults->script({{backend::FaultKind::Error}, {backend::FaultKind::Reorder}});
    // Coins rise by 1000 a round and the roster is saved in each fourth round. Round 40 does both,
    // so the server must end with 40000 coins and a CatLevel of 40.
    for (int i = 1; i <= 40; ++i) {
        run.gm.CoinAmount = 1000.0 * i;
        run.gm.SetUserData();
        if (i % 4 == 0) {
            run.gm.catData[0].CatLevel = i;
            run.gm.CatDataSave();
        }
        // A few ticks per round let some requests and answers move while new saves keep arriving.
        for (int frame = 0; frame < 3; ++frame) {
            loop.tick(0.01);
        }
    }
    server.faults->setRates({});
    server.faults->releaseHeld();
    // Held messages are released again at each check, since one still held back could keep a write
    // pending and stall the wait.
    ASSERT_TRUE(PumpUntil(loop, clock, [&] {
        server.faults->releaseHeld();
        return server.client->pendingWrites() == 0;
    }));
    EXPECT_TRUE(run.gm.UnsavedDocuments().empty());
    // Shows that the storm did disturb the traffic; otherwise the test could pass without a single
    // fault.
    EXPECT_GT(server.faults->counts().errors + server.faults->counts().reorders, 0);

    // A fresh client reads what the server kept.
    auto reader = server.NewClient(loop.queue());
    bool loggedIn = false;
    // The same device id logs in to the account the run was saving to.
    reader->loginWithDevice({"CATCORP", inst.device.deviceId, "Linux", "TestBox", true},
                            [&](const backend::LoginResult&) { loggedIn = true; }, {});
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return loggedIn; }));
    backend::UserData stored;
    bool read = false;
    reader->readAllUserData(
        [&](const backend::UserData& d) {
            stored = d;
            read = true;
        },
        {});
    ASSERT_TRUE(PumpUntil(loop, clock, [&] { return read; }));
    AllDataDocument all = ParseAllDataDocument(stored.records.at("AllData").value);
    ASSERT_TRUE(all.ok);
    EXPECT_EQ(all.record.CoinAmount, 40000);
    CatDataDocument cats = ParseCatDataDocument(stored.records.at("CatData").value);
    ASSERT_TRUE(cats.ok);
    EXPECT_EQ(cats.cats.at(0).CatLevel, 40);
}

}  // namespace
}  // namespace catcorp
