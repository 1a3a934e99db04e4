/*
 * Checks the cat trait sheet from its stored data through its parser to the drawing step. The
 * catalogue tests load assets/cats/traits.json through loadSheet and compare it with the tables
 * here, so renaming, adding or reordering cats in the sheet needs the same change in kCatalogue.
 * The parser tests build small JSON documents in place: structural faults must be refused by
 * parseTraitSheet, while unknown items pass it and must be refused later by generateAll. Code
 * naming and parseExtra are checked from tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "pictures.h"
#include "traits.h"
#include "wear.h"

using namespace catcorp::artgen;

namespace {

const std::string kSheet = std::string(CATCORP_SOURCE_DIR) + "/assets/cats/traits.json";

// The catalogue of the game: names by kind, in number order.
const std::map<std::string, std::vector<std::string>> kCatalogue = {
    {"normal",
     {"백설기",   "고등어",   "유치즈", "곽두팔",   "김춘장", "정대칭",   "흑임자",     "김스맨",
      "박점순",   "여오드",   "유나옹", "흥구기",   "반반해", "왕팡",     "김미세",     "남궁귀척",
      "조은사랑", "반휘횰",   "한소니", "리포터",   "흑설기", "넷쇼마루", "냐일드바디", "휘카소",
      "방헤옹",   "잉크부족", "빵또와", "무면도",   "안판다", "껍던씸",   "양크스",     "#000",
      "차사랑",   "여둔갑",   "투라이", "모래시계", "군호떡", "김파도"}},
    {"rare", {"유개발",   "김디쟌", "차기획",  "재시카",  "방산직",     "장백희", "유반장",
              "퀴에피나", "마마고", "도단계",  "데하건",  "사와디캅",   "저녕권", "물방울",
              "개시퍼",   "난다요", "모히 칸", "모자 르", "냥드레아",   "일등만", "서윗해",
              "참바다",   "볼트",   "박을혜",  "쏘능민",  "구름발바닥", "지포토", "아샤나",
              "오리발",   "털뭉치", "Mr.밥",   "청결해",  "구차장"}},
    {"premium",
     {"피터",   "김보스",   "어항두",   "장관우", "장페이", "조셉",     "장뉴비", "삼대오백",
      "너굴맨", "티몬",     "알프트",   "김장군", "흑시바", "조셰프",   "박슈슈", "어스스",
      "매크리", "캔디맨",   "매니조",   "루시퍼", "프랑켄", "첵스페로", "루슈",   "미카엘",
      "홈즈",   "콩시홍시", "얄라뽕따", "냐수라", "밤찬호", "잔다르크", "도실패", "홍영웅",
      "양보키", "세바스찬", "하알로",   "메리",   "해피",   "두조",     "떡수니", "황도리"}}};

// The check is EXPECT because ASSERT macros need a function that returns void. A failed load is
// recorded with its error, and the caller goes on with whatever the sheet holds at that point.
TraitSheet loadSheet() {
    TraitSheet sheet;
    std::string error;
    EXPECT_TRUE(loadTraitSheet(kSheet, sheet, error)) << error;
    return sheet;
}

TEST(CatSheet, HoldsTheWholeCatalogueInOrderWithUniqueCodes) {
    TraitSheet sheet = loadSheet();
    // These pointers lead into sheet.cats, so the sheet must stay alive and its cats must not be
    // added to or moved while byKind is in use.
    std::map<std::string, std::vector<const CatTraits*>> byKind;
    std::set<std::string> faces, portraits, names;
    for (const CatTraits& c : sheet.cats) {
        byKind[c.kind].push_back(&c);
        // insert gives false in second for a value already in the set, so a repeat is reported at
        // its second use, across kinds as well as within one.
        EXPECT_TRUE(faces.insert(c.face).second) << "face code twice: " << c.face;
        EXPECT_TRUE(portraits.insert(c.portrait).second) << "portrait twice: " << c.portrait;
        EXPECT_TRUE(names.insert(c.name).second) << "name twice: " << c.name;
    }
    ASSERT_EQ(byKind.size(), 3u);
    for (const auto& [kind, expected] : kCatalogue) {
        // operator[] adds an empty list for a kind the sheet lacks; the size check below then
        // fails before an index can run past the end.
        const auto& cats = byKind[kind];
        ASSERT_EQ(cats.size(), expected.size()) << kind;
        for (std::size_t i = 0; i < cats.size(); ++i) {
            // Numbers start at 1 and have no gaps within a kind: index 11 of the rare cats must
            // carry number 12.
            EXPECT_EQ(cats[i]->number, static_cast<int>(i) + 1) << kind << " entry " << i;
            EXPECT_EQ(cats[i]->name, expected[i]) << kind << " " << i + 1;
        }
    }
}

// The cats whose left and right side figures are drawn on their own.
TEST(CatSheet, MirrorSetCatsHaveTheirOwnSides) {
    const std::set<std::pair<std::string, int>> mirrorSet = {
        {"normal", 6},  {"normal", 9},  {"normal", 10}, {"normal", 13}, {"rare", 3},
        {"rare", 6},    {"rare", 7},    {"rare", 8},    {"rare", 10},   {"premium", 1},
        {"premium", 2}, {"premium", 6}, {"premium", 11}};
    // Binding the loop to the cats member keeps the temporary sheet alive until the loop ends.
    for (const CatTraits& c : loadSheet().cats) {
        // The check goes one way: a listed cat must have ownSides set, while an unlisted cat may
        // have it too without failing here.
        if (mirrorSet.count({c.kind, c.number})) {
            EXPECT_TRUE(c.ownSides) << c.kind << " " << c.number;
        }
        EXPECT_FALSE(c.note.empty()) << c.kind << " " << c.number << " has no description";
    }
}

struct CodeCase {
    std::string kind;
    int number;
    std::string face, portrait, route;
};

// The kind gives the letter n, r or s; an unknown kind falls back to n but keeps its own folder in
// the route. A face code pads the number to two digits and a portrait name does not. A route puts
// one 0 before one-digit and two-digit numbers alike, so 5 gives 05 and 40 gives 040. Number 0 is
// treated as 1.
TEST(CatCodes, FollowTheGameNaming) {
    const std::vector<CodeCase> cases = {
        {"normal", 3, "n03", "n3", "Animation/normal/03"},
        {"rare", 12, "r12", "r12", "Animation/rare/012"},
        {"premium", 40, "s40", "s40", "Animation/premium/040"},
        {"premium", 5, "s05", "s5", "Animation/premium/05"},
        {"normal", 0, "n01", "n1", "Animation/normal/01"},
        {"other", 5, "n05", "n5", "Animation/other/05"},
    };
    for (const CodeCase& c : cases) {
        EXPECT_EQ(faceCodeOf(c.kind, c.number), c.face) << c.kind << c.number;
        EXPECT_EQ(portraitNameOf(c.kind, c.number), c.portrait) << c.kind << c.number;
        EXPECT_EQ(animationRoute(c.kind, c.number), c.route) << c.kind << c.number;
    }
}

struct BadCase {
    const char* what;
    // Changes the one cat entry of a valid document so that it breaks a single rule.
    std::function<void(nlohmann::json&)> spoil;
    const char* mentions;
};

TEST(CatSheetParser, RefusesBrokenEntriesAndSaysWhich) {
    const nlohmann::json good = nlohmann::json::parse(R"({"cats":[
        {"kind":"rare","number":12,"name":"x","face":"r12","portrait":"r12","coat":"#FFFFFF",
         "pattern":"solid","eyes":"#000000","eyeShape":"round","ears":"pointy","wear":["tie"],
         "job":"developer"}]})");
    {
        // The unspoiled document has to parse first, otherwise the refusals below could come from
        // a fault that the cases share.
        TraitSheet sheet;
        std::string error;
        ASSERT_TRUE(parseTraitSheet(good, sheet, error)) << error;
    }
    const std::vector<BadCase> cases = {
        {"unknown kind", [](nlohmann::json& c) { c["kind"] = "legend"; }, "kind"},
        {"number zero", [](nlohmann::json& c) { c["number"] = 0; }, "number"},
        {"face code of another cat", [](nlohmann::json& c) { c["face"] = "r13"; }, "r12"},
        {"padded portrait", [](nlohmann::json& c) { c["portrait"] = "r012"; }, "portrait"},
        {"colour without #", [](nlohmann::json& c) { c["coat"] = "FFFFFF"; }, "#RRGGBB"},
        {"short colour", [](nlohmann::json& c) { c["eyes"] = "#FFF"; }, "#RRGGBB"},
        {"no name", [](nlohmann::json& c) { c.erase("name"); }, "name"},
        {"wear as text", [](nlohmann::json& c) { c["wear"] = "tie"; }, "wear"},
        {"ownSides as text", [](nlohmann::json& c) { c["ownSides"] = "yes"; }, "ownSides"},
        {"unknown build", [](nlohmann::json& c) { c["build"] = "square"; }, "build"},
        {"rare cat without a trade", [](nlohmann::json& c) { c.erase("job"); }, "job"},
        {"premium cat without a costume",
         [](nlohmann::json& c) {
             // The codes must follow the kind, since premium uses the letter s. Leaving r12 in
             // place would add a code mismatch, and the error might then name the face instead of
             // the costume.
             c["kind"] = "premium";
             c["face"] = "s12";
             c["portrait"] = "s12";
             c["aura"] = "#FFD23F";
         },
         "costume"},
        {"premium cat without a glow",
         [](nlohmann::json& c) {
             // Here the costume is given and the aura left out, the reverse of the case before.
             c["kind"] = "premium";
             c["face"] = "s12";
             c["portrait"] = "s12";
             c["costume"] = "knight";
         },
         "aura"},
    };
    for (const BadCase& bc : cases) {
        // Each case spoils a fresh copy, so one case's damage does not reach the next.
        nlohmann::json doc = good;
        bc.spoil(doc["cats"][0]);
        TraitSheet sheet;
        std::string error;
        EXPECT_FALSE(parseTraitSheet(doc, sheet, error)) << bc.what;
        EXPECT_NE(error.find(bc.mentions), std::string::npos) << bc.what << ": " << error;
    }
}

// Item names and item colours are not judged while parsing. The sheet loads, and generateAll
// refuses it with an error that names both the cat and the item, as in normal 7 and spacesuit.
TEST(CatSheetParser, UnknownItemsStopTheDrawingWithTheCatNamed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("wear":["tie","spacesuit"])", "spacesuit"}, {R"("wear":["tie:#12"])", "colour of tie"},
        {R"("prop":"teleporter")", "teleporter"},       {R"("toy":"laser")", "laser"},
        {R"("wear":["extra-not-drawn"])", "not-drawn"},
    };
    for (const auto& [field, mentions] : cases) {
        // The field under test is spliced in as the last member of the entry, so it must come
        // without a trailing comma.
        nlohmann::json doc = nlohmann::json::parse(
            R"({"cats":[{"kind":"normal","number":7,"name":"x","face":"n07","portrait":"n7",
                "coat":"#FFFFFF","pattern":"solid","eyes":"#000000","eyeShape":"round",
                "ears":"pointy",)" +
            field + "}]}");
        TraitSheet sheet;
        std::string error;
        ASSERT_TRUE(parseTraitSheet(doc, sheet, error)) << error;
        std::vector<GeneratedFile> files;
        EXPECT_FALSE(generateAll(sheet, files, error)) << field;
        EXPECT_NE(error.find("normal 7"), std::string::npos) << error;
        EXPECT_NE(error.find(mentions), std::string::npos) << error;
    }
}

// A good fragment yields the markup inside its svg element, without the root itself, and the slot
// named by data-slot. A missing slot, an unknown slot and a root other than svg are each refused.
TEST(CatExtras, FragmentsNeedAnSvgRootAndAKnownPlace) {
    struct Case {
        const char* text;
        bool ok;
        const char* mentions;
    };
    const std::vector<Case> cases = {
        {R"(<svg data-slot="body"><circle r="3"/></svg>)", true, ""},
        {R"(<svg viewBox="0 0 1 1"><circle r="3"/></svg>)", false, "data-slot"},
        {R"(<svg data-slot="tail"><circle r="3"/></svg>)", false, "tail"},
        {R"(<g data-slot="body"></g>)", false, "<svg>"},
    };
    for (const Case& c : cases) {
        Extra e;
        std::string error;
        EXPECT_EQ(parseExtra("piece", c.text, e, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(e.markup, R"(<circle r="3"/>)");
            EXPECT_EQ(e.slot, Slot::Body);
        } else {
            EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        }
    }
}

}  // namespace
