#pragma once

// Every stored preference of the game. Types: int unless noted.
namespace catcorp::prefkeys {

inline constexpr const char* LoginPlatform = "LoginPlatform";  // 0/absent never, 1 guest, 2 Google
inline constexpr const char* TermsAgreeDate = "TermsAgreeDate";  // text, "ok" once accepted
inline constexpr const char* LanguageNumebr = "LanguageNumebr";  // 0 ko, 1 en, 2 zh, 3 ja
inline constexpr const char* CeoProfileImgNo = "CeoProfileImgNo";
inline constexpr const char* isCeoroomTutorialOpen = "isCeoroomTutorialOpen";
inline constexpr const char* isChatTutorialOpen = "isChatTutorialOpen";
inline constexpr const char* isWorldmapTutorialOpen = "isWorldmapTutorialOpen";
inline constexpr const char* sysString = "sysString";  // text, local instant of the last quit
inline constexpr const char* is_notice_show = "is_notice_show";
inline constexpr const char* today_open_block = "today_open_block";
inline constexpr const char* AdsContinuousCnt = "AdsContinuousCnt";
inline constexpr const char* LastAdsTime = "LastAdsTime";  // text
inline constexpr const char* CoinAddCnt = "CoinAddCnt";

// Daily-quest flags, 0/1.
inline constexpr const char* DailyQuestFlags[] = {
    "isCompleteCalculate1", "isCompleteCalculate5",         "isCompleteCalculate10",
    "isCompleteCapture",    "isCompleteCatArrange",         "isCompleteCatLevelUp",
    "isCompleteChat",       "isCompleteCompanyLevelUp",     "isCompleteGacha",
    "isRewardCalculate1",   "isRewardCalculate5",           "isRewardCalculate10",
    "isRewardCapture",      "isRewardCatArrange",           "isRewardCatLevelUp",
    "isRewardChat",         "isRewardCompanyLevelUp",       "isRewardGacha",
    "isRewardGameAccess",   "isRewardTodayQuestAllcomplete"};

}  // namespace catcorp::prefkeys
