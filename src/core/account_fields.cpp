/*
 * Copies values between the running game and its account record by walking one table of rows. Each
 * row pairs a record member with a small object that points at the game's field and knows how to
 * store, load and start it. The four functions at the end differ only in which of these operations
 * they call and, for the login reset, which rows they skip. A row added to the table therefore
 * takes part in all of them.
 */
#include "core/account_fields.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/all_data.h"
#include "core/game_manager.h"
#include "core/json_fields.h"
#include "core/server_login.h"

namespace catcorp::account {
namespace {

// The kinds of "kept as" in the table. Each says how its value goes into the record (store),
// comes back from it (load) and starts in a new GameManager (fresh).
template <class T>
struct SameField {
    T GameManager::*field;
    void store(const GameManager& g, T& out) const { out = g.*field; }
    void load(const T& in, GameManager& g) const { g.*field = in; }
    void fresh(const T& in, GameManager& g) const { load(in, g); }
};

struct SwitchField {
    bool GameManager::*field;
    void store(const GameManager& g, std::string& out) const { out = BoolText(g.*field); }
    void load(const std::string& in, GameManager& g) const {
        // An unreadable switch stays on, as a new company's are.
        g.*field = ParseBool(in).value_or(true);
    }
    void fresh(const std::string& in, GameManager& g) const { load(in, g); }
};

// Casting a double that does not fit an int is undefined behaviour, so the limits are checked
// first. 2.9 gives 2, -2.9 gives -2 and 3e9 gives the largest int, but infinity and NaN give 0.
int ClampToInt(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    double whole = std::trunc(value);
    if (whole > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (whole < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

struct WholeField {
    int GameManager::*field;
    void store(const GameManager& g, double& out) const { out = g.*field; }
    void load(const double& in, GameManager& g) const { g.*field = ClampToInt(in); }
    void fresh(const double& in, GameManager& g) const { load(in, g); }
};

// The count is written to the record but load ignores it, so a stored number never overrides the
// game's own. fresh does set it, which is how a new game gets its start value.
struct CountedField {
    int GameManager::*field;
    void store(const GameManager& g, int& out) const { out = g.*field; }
    void load(const int&, GameManager&) const {}
    void fresh(const int& in, GameManager& g) const { g.*field = in; }
};

template <class T>
struct TimerField {
    T ServerLogin::*field;
    void store(const GameManager& g, T& out) const {
        // Without a ServerLogin the record's member keeps the value it already had.
        if (g.ServerLoginScript != nullptr) {
            out = g.ServerLoginScript->*field;
        }
    }
    void load(const T&, GameManager&) const {}
    // ServerLogin starts its own timer bases.
    void fresh(const T&, GameManager&) const {}
};

template <class T>
SameField<T> Same(T GameManager::*field) {
    return {field};
}
SwitchField Switch(bool GameManager::*field) {
    return {field};
}
WholeField Whole(int GameManager::*field) {
    return {field};
}
CountedField Counted(int GameManager::*field) {
    return {field};
}
template <class T>
TimerField<T> Timer(T ServerLogin::*field) {
    return {field};
}

enum class AtLogin { Reset, Keep };
constexpr AtLogin Reset = AtLogin::Reset;
constexpr AtLogin Keep = AtLogin::Keep;

// Calls f(member of AllData, kept-as, at-login) for every row, in stored order.
template <class F>
void ForEachMember(F&& f) {
// The kept and login columns are pasted in as expressions and evaluated here, so the helpers above
// must stay visible at this point. The other columns are ignored; start values come from
// NewRecord.
#define CATCORP_VISIT(member, stored, fresh, kept, login, range) f(&AllData::member, kept, login);
    CATCORP_ACCOUNT_RECORD(CATCORP_VISIT)
#undef CATCORP_VISIT
}

// A default record, built once at first use. It lacks the tickets that NewCompanyRecord adds on
// top.
const AllData& NewRecord() {
    static const AllData record;
    return record;
}

}  // namespace

void SetNewCompanyValues(GameManager& game) {
    ForEachMember(
        [&](auto member, const auto& kept, AtLogin) { kept.fresh(NewRecord().*member, game); });
}

void ResetAtLogin(GameManager& game) {
    ForEachMember([&](auto member, const auto& kept, AtLogin login) {
        if (login == AtLogin::Reset) {
            kept.fresh(NewRecord().*member, game);
        }
    });
}

void StoreInto(const GameManager& game, AllData& record) {
    // store writes through a reference of its own type, so a row whose kind does not match the
    // record member's type fails to compile.
    ForEachMember(
        [&](auto member, const auto& kept, AtLogin) { kept.store(game, record.*member); });
}

void LoadFrom(const AllData& record, GameManager& game) {
    ForEachMember([&](auto member, const auto& kept, AtLogin) { kept.load(record.*member, game); });
}

}  // namespace catcorp::account
