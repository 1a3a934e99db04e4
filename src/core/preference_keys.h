#pragma once

// Every stored preference of the game, stated once: its key, its type and the value it reads as
// when absent. `prefkeys::X` names each key; `prefkeys::kAll` lists them for the checks that
// go over every one.

#include <string_view>

// clang-format off
#define CATCORP_PREFERENCES(X)                                                                   \
    /* key                      type  absent  meaning */                                       \
    X(LoginPlatform,            Int,  0,      "login kind: 0 never logged in, 1 guest, 2 account") \
    X(TermsAgreeDate,           Text, 0,      "\"ok\" once the terms are accepted")             \
    X(LanguageNumebr,           Int,  0,      "0 Korean, 1 English, 2 Chinese, 3 Japanese")      \
    X(CeoProfileImgNo,          Int,  0,      "the CEO's picture in the messenger")              \
    X(isCeoroomTutorialOpen,    Int,  0,      "the CEO room's one-time page was shown")          \
    X(isChatTutorialOpen,       Int,  0,      "the messenger's one-time page was shown")         \
    X(isWorldmapTutorialOpen,   Int,  0,      "the world map's one-time page was shown")         \
    X(sysString,                Text, 0,      "local instant of the last quit")                  \
    X(is_notice_show,           Int,  0,      "the notice is shown")                             \
    X(today_open_block,         Int,  0,      "the event banner is not shown today")             \
    X(AdsContinuousCnt,         Int,  0,      "rewarded adverts watched in a row today")         \
    X(LastAdsTime,              Text, 0,      "time of the last rewarded advert")                \
    X(CoinAddCnt,               Int,  0,      "collections counted today")                       \
    X(LastDailyResetDay,        Int,  0,      "the Korean day of the last daily reset")
// clang-format on

namespace catcorp::prefkeys {

enum class Type { Int, Text };

struct Key {
    std::string_view name;
    Type type;
    int absent;  // what an Int key reads as when it is not stored
    std::string_view meaning;
};

#define CATCORP_PREFERENCE_NAME(key, type, absent, meaning) inline constexpr const char* key = #key;
CATCORP_PREFERENCES(CATCORP_PREFERENCE_NAME)
#undef CATCORP_PREFERENCE_NAME

inline constexpr Key kAll[] = {
#define CATCORP_PREFERENCE_ROW(key, type, absent, meaning) {#key, Type::type, absent, meaning},
    CATCORP_PREFERENCES(CATCORP_PREFERENCE_ROW)
#undef CATCORP_PREFERENCE_ROW
};

// Daily-quest flags, Int 0/1: a quest done / its reward taken today.
inline constexpr const char* DailyQuestFlags[] = {
    "isCompleteCalculate1", "isCompleteCalculate5",         "isCompleteCalculate10",
    "isCompleteCapture",    "isCompleteCatArrange",         "isCompleteCatLevelUp",
    "isCompleteChat",       "isCompleteCompanyLevelUp",     "isCompleteGacha",
    "isRewardCalculate1",   "isRewardCalculate5",           "isRewardCalculate10",
    "isRewardCapture",      "isRewardCatArrange",           "isRewardCatLevelUp",
    "isRewardChat",         "isRewardCompanyLevelUp",       "isRewardGacha",
    "isRewardGameAccess",   "isRewardTodayQuestAllcomplete"};

}  // namespace catcorp::prefkeys
