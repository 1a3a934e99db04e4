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
//   range      what a stored value may be (tables/record_ranges.h): coins and cans finite and
//              not negative, diamonds and tickets 0 to 2^31 - 1, the company level 1 to 30 (the
//              building's floors), switches and consents true or false. A member present but of
//              the wrong type or out of its range is damage: the stored copy is kept, never
//              overwritten with a guess. A missing member takes its new value.
// AllData declares its members from this table; the saves, Load, the login reset and a new
// GameManager all loop over it (core/account_fields.cpp).
//
// Adding a member: one row here, in the place the stored order wants it.

#include "core/tables/record_ranges.h"

// clang-format off
#define CATCORP_ACCOUNT_RECORD(X)                                                                                                \
    /* member                   stored        new      kept as                                           login  range */         \
    X(CompanyLevel,             int,          1,       Same(&GameManager::CompanyLevel),                  Keep,  Between(1, 30)) \
    X(CatCount,                 int,          1,       Counted(&GameManager::CatCount),                   Keep,  Any)            \
    X(CoinAmount,               double,       50000,   Same(&GameManager::CoinAmount),                    Reset, NotNegative)    \
    X(DiaAmount,                double,       100,     Whole(&GameManager::DiaAmount),                    Reset, Count)          \
    X(GachaCount,               int,          0,       Same(&GameManager::GachaCount),                    Reset, Any)            \
    X(ClassGachaCount,          int,          0,       Same(&GameManager::ClassGachaCount),               Reset, Any)            \
    X(DuplicateCount,           int,          0,       Same(&GameManager::DuplicateCount),                Reset, Any)            \
    X(StackCoinAmount,          double,       0,       Same(&GameManager::StackCoinAmount),               Keep,  Any)            \
    X(CanAmount,                double,       0,       Same(&GameManager::CanAmount),                     Keep,  NotNegative)    \
    X(isPersonalCheck,          std::string,  "false", Same(&GameManager::isPrivacyCheck),                Reset, Flag)           \
    X(isUserCheck,              std::string,  "false", Same(&GameManager::isUserCheck),                   Reset, Flag)           \
    X(isBGMPlaying,             std::string,  "True",  Switch(&GameManager::isBGMPlaying),                Reset, Flag)           \
    X(isSEPlaying,              std::string,  "True",  Switch(&GameManager::isSEPlaying),                 Reset, Flag)           \
    X(FirstClassGachaTicket,    int,          0,       Same(&GameManager::FirstClassGachaTicket),         Reset, Count)          \
    X(BusinessClassGachaTicket, int,          0,       Same(&GameManager::BusinessClassGachaTicket),      Reset, Count)          \
    X(NormalClassGachaTicket,   int,          0,       Same(&GameManager::NormalClassGachaTicket),        Reset, Count)          \
    X(ScoutGachaTicket,         int,          0,       Same(&GameManager::ScoutGachaTicket),              Reset, Count)          \
    X(isPushAlert,              std::string,  "True",  Switch(&GameManager::isPushAlert),                 Keep,  Flag)           \
    X(isConstructionAlert,      std::string,  "True",  Switch(&GameManager::isConstructionAlert),         Keep,  Flag)           \
    X(isNightAlert,             std::string,  "True",  Switch(&GameManager::isNightAlert),                Keep,  Flag)           \
    X(CurrentTutorialNo,        int,          1,       Same(&GameManager::CurrentTutorialNo),             Reset, Any)            \
    X(LastStackTime,            double,       0,       Timer(&ServerLogin::_lastStackTime),               Keep,  Any)            \
    X(StackTotalTime,           double,       0,       Timer(&ServerLogin::_stackTotalTime),              Keep,  Any)            \
    X(StackedCoin,              double,       0,       Timer(&ServerLogin::_stackedCoin),                 Keep,  Any)            \
    X(LastCollectTime,          double,       0,       Timer(&ServerLogin::_lastCollectTime),             Keep,  Any)            \
    X(LastFreeGemTime,          double,       0,       Timer(&ServerLogin::_lastFreeGemTime),             Keep,  Any)            \
    X(LastRandomGemTime,        double,       0,       Timer(&ServerLogin::_lastRandomGemTime),           Keep,  Any)            \
    X(isStartPackagePurchase,   int,          0,       Timer(&ServerLogin::_isStartPackagePurchase),      Keep,  Any)            \
    X(BuildStartTime,           double,       0,       Timer(&ServerLogin::_buildStartTime),              Keep,  Any)            \
    X(isResetBuildPending,      int,          0,       Same(&GameManager::isResetBuildPending),           Reset, Between(0, 1)) \
    X(TodayCatSlider,           int,          0,       Same(&GameManager::TodayCatSlider),                Reset, Between(0, 10))
// clang-format on

namespace catcorp {

// What a new company is given at its first access, on top of its record's new values: one free
// normal-class draw.
inline constexpr int kFirstAccessNormalTickets = 1;

}  // namespace catcorp
