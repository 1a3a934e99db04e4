#pragma once

// The account record, stated once. Each row is one member of AllData, in stored order (its
// name is also its key in the saved JSON), with:
//   stored     the member's type in the record;
//   new        the value a new company's record holds (before its first-access gift);
//   kept as    where the running game keeps it:
//                Same(&GameManager::X)     the same value in a GameManager field;
//                Switch(&GameManager::X)   a bool in the game, "True"/"False" in the record;
//                Whole(&GameManager::X)    an int in the game, a double in the record;
//                Counted(&GameManager::X)  counted from the roster, never read back;
//                Timer(&ServerLogin::X)    a timer base of ServerLogin, restored by the time
//                                          sync rather than by Load;
//   login      Reset: the per-login reset puts the new value back before the stored game is
//              read; Keep: the reset leaves it.
// AllData declares its members from this table; the saves, Load, the login reset and a new
// GameManager all loop over it (core/account_fields.cpp).
//
// Adding a member: one row here, in the place the stored order wants it.

// clang-format off
#define CATCORP_ACCOUNT_RECORD(X)                                                                 \
    /* member                   stored        new      kept as                                login */ \
    X(CompanyLevel,             int,          1,       Same(&GameManager::CompanyLevel),      Keep)  \
    X(CatCount,                 int,          1,       Counted(&GameManager::CatCount),       Keep)  \
    X(CoinAmount,               double,       50000,   Same(&GameManager::CoinAmount),        Reset) \
    X(DiaAmount,                double,       100,     Whole(&GameManager::DiaAmount),        Reset) \
    X(GachaCount,               int,          0,       Same(&GameManager::GachaCount),        Reset) \
    X(ClassGachaCount,          int,          0,       Same(&GameManager::ClassGachaCount),   Reset) \
    X(DuplicateCount,           int,          0,       Same(&GameManager::DuplicateCount),    Reset) \
    X(StackCoinAmount,          double,       0,       Same(&GameManager::StackCoinAmount),   Keep)  \
    X(CanAmount,                double,       0,       Same(&GameManager::CanAmount),         Keep)  \
    X(isPersonalCheck,          std::string,  "false", Same(&GameManager::isPrivacyCheck),    Reset) \
    X(isUserCheck,              std::string,  "false", Same(&GameManager::isUserCheck),       Reset) \
    X(isBGMPlaying,             std::string,  "True",  Switch(&GameManager::isBGMPlaying),    Reset) \
    X(isSEPlaying,              std::string,  "True",  Switch(&GameManager::isSEPlaying),     Reset) \
    X(FirstClassGachaTicket,    int,          0,       Same(&GameManager::FirstClassGachaTicket),    Reset) \
    X(BusinessClassGachaTicket, int,          0,       Same(&GameManager::BusinessClassGachaTicket), Reset) \
    X(NormalClassGachaTicket,   int,          0,       Same(&GameManager::NormalClassGachaTicket),   Reset) \
    X(ScoutGachaTicket,         int,          0,       Same(&GameManager::ScoutGachaTicket),  Reset) \
    X(isPushAlert,              std::string,  "True",  Switch(&GameManager::isPushAlert),     Keep)  \
    X(isConstructionAlert,      std::string,  "True",  Switch(&GameManager::isConstructionAlert), Keep) \
    X(isNightAlert,             std::string,  "True",  Switch(&GameManager::isNightAlert),    Keep)  \
    X(CurrentTutorialNo,        int,          1,       Same(&GameManager::CurrentTutorialNo), Reset) \
    X(LastStackTime,            double,       0,       Timer(&ServerLogin::_lastStackTime),   Keep)  \
    X(StackTotalTime,           double,       0,       Timer(&ServerLogin::_stackTotalTime),  Keep)  \
    X(StackedCoin,              double,       0,       Timer(&ServerLogin::_stackedCoin),     Keep)  \
    X(LastCollectTime,          double,       0,       Timer(&ServerLogin::_lastCollectTime), Keep)  \
    X(LastFreeGemTime,          double,       0,       Timer(&ServerLogin::_lastFreeGemTime), Keep)  \
    X(LastRandomGemTime,        double,       0,       Timer(&ServerLogin::_lastRandomGemTime),      Keep) \
    X(isStartPackagePurchase,   int,          0,       Timer(&ServerLogin::_isStartPackagePurchase), Keep) \
    X(BuildStartTime,           double,       0,       Timer(&ServerLogin::_buildStartTime),  Keep)
// clang-format on

namespace catcorp {

// What a new company is given at its first access, on top of its record's new values: one free
// normal-class draw.
inline constexpr int kFirstAccessNormalTickets = 1;

}  // namespace catcorp
