#pragma once

// The game's sounds by name: the looping tracks of the buildings and the full-screen panels,
// and the one-shot effects. Each name is a file the sound generator makes from its sheet in
// assets/sounds/_src (sounds/<name>.wav); docs/sound.md lists them with their length and
// loudness.

#include <string_view>

namespace catcorp::soundclips {

// --- Music ---
inline constexpr std::string_view PlainBGM = "PlainBGM";  // the main building
inline constexpr std::string_view JungleBGM = "JungleBGM";
inline constexpr std::string_view SeaBGM = "SeaBGM";
inline constexpr std::string_view ForestBGM = "ForestBGM";
inline constexpr std::string_view SpaceBGM = "SpaceBGM";
inline constexpr std::string_view WorldMapBGM = "WorldMapBGM";
inline constexpr std::string_view StoreBGM = "StoreBGM";  // store, CEO room, collection book
inline constexpr std::string_view CatchThiefBGM = "CatchThiefBGM";

inline constexpr std::string_view kTracks[] = {PlainBGM, JungleBGM,   SeaBGM,   ForestBGM,
                                               SpaceBGM, WorldMapBGM, StoreBGM, CatchThiefBGM};

// Each office building's track, by its WhereMap name.
struct BuildingTrack {
    std::string_view whereMap;
    std::string_view track;
};
inline constexpr BuildingTrack kBuildingTracks[] = {
    {"main", PlainBGM},    {"jungle", JungleBGM}, {"sea", SeaBGM},
    {"forest", ForestBGM}, {"space", SpaceBGM},
};

// --- Effects ---
inline constexpr std::string_view Click1 = "Click1";
inline constexpr std::string_view Click2 = "Click2";
inline constexpr std::string_view Reward_ = "Reward_";
inline constexpr std::string_view Cash = "Cash";
inline constexpr std::string_view Cash2 = "Cash2";
inline constexpr std::string_view CashUp = "CashUp";
inline constexpr std::string_view CompanyLevelUp = "CompanyLevelUp";
inline constexpr std::string_view ScreenShot_ = "ScreenShot_";
inline constexpr std::string_view Cat1 = "Cat1";
inline constexpr std::string_view Cat2 = "Cat2";
inline constexpr std::string_view Cat3 = "Cat3";
inline constexpr std::string_view Purchase = "Purchase";
inline constexpr std::string_view Touch_ = "Touch_";
inline constexpr std::string_view WorldMove = "WorldMove";
inline constexpr std::string_view CatLevelUp = "CatLevelUp";
inline constexpr std::string_view DeskClick = "DeskClick";
inline constexpr std::string_view InventoryCollection = "InventoryCollection";
inline constexpr std::string_view GachaDrum = "GachaDrum";
inline constexpr std::string_view NormalRareCard = "NormalRareCard";
inline constexpr std::string_view PremiumCard1 = "PremiumCard1";
inline constexpr std::string_view PremiumCard2 = "PremiumCard2";
inline constexpr std::string_view BookPageTurn = "BookPageTurn";
inline constexpr std::string_view Positive = "Positive";
inline constexpr std::string_view Chatting = "Chatting";
inline constexpr std::string_view Victory = "Victory";
inline constexpr std::string_view Fail = "Fail";
// Catch the thief.
inline constexpr std::string_view CatchTouch = "CatchTouch";
inline constexpr std::string_view AimTouch = "AimTouch";
inline constexpr std::string_view AimGenerate = "AimGenerate";
inline constexpr std::string_view Clock = "Clock";

inline constexpr std::string_view kEffects[] = {
    Click1,
    Click2,
    Reward_,
    Cash,
    Cash2,
    CashUp,
    CompanyLevelUp,
    ScreenShot_,
    Cat1,
    Cat2,
    Cat3,
    Purchase,
    Touch_,
    WorldMove,
    CatLevelUp,
    DeskClick,
    InventoryCollection,
    GachaDrum,
    NormalRareCard,
    PremiumCard1,
    PremiumCard2,
    BookPageTurn,
    Positive,
    Chatting,
    Victory,
    Fail,
    CatchTouch,
    AimTouch,
    AimGenerate,
    Clock,
};

// The pairs whose second clip follows on the same player: the coins falling into the till,
// the premium card turning before it shows.
inline constexpr double kCash2DelaySeconds = 0.3;
inline constexpr double kPremiumCard2DelaySeconds = 2.0;

}  // namespace catcorp::soundclips
