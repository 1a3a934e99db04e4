#include <string_view>

#include "api.h"
#include "game_rules.h"
#include "json_input.h"
#include "repository.h"

namespace catcorp::server {

namespace {

// Server-kept records of a player (ms since 1970).
constexpr const char* kBuildStart = "buildStartTime";
constexpr const char* kBuildDone = "buildCompleteTime";
// The company level of the running construction, read from "AllData" at its "startBuild"
// (0 = none readable then). Kept by the server so that a later save cannot change its length.
constexpr const char* kBuildLevel = "buildLevel";
constexpr const char* kLastCollect = "lastCollectTime";
// The attendance document is user data, so that it moves with the account when linked.
constexpr const char* kDailyKey = "daily";
constexpr const char* kAllDataKey = "AllData";

json record(std::int64_t ms) {
    return json{{"Value", ms}};
}

struct Timers {
    std::optional<std::int64_t> buildStart, buildDone, lastCollect;
    std::optional<std::int64_t> buildLevel;  // of the running construction, when known
};

Result<Timers> readTimers(Repository& repo, const std::string& player) {
    Timers t;
    auto start = repo.record(player, kBuildStart);
    if (!start)
        return start.error();
    auto done = repo.record(player, kBuildDone);
    if (!done)
        return done.error();
    auto collect = repo.record(player, kLastCollect);
    if (!collect)
        return collect.error();
    auto level = repo.record(player, kBuildLevel);
    if (!level)
        return level.error();
    t.buildStart = *start;
    t.buildDone = *done;
    t.lastCollect = *collect;
    if (*level && **level > 0)
        t.buildLevel = *level;
    return t;
}

// The four timer keys shared by "onLoginSuccess" and "getTimes".
void putTimers(json& out, const Timers& t, std::int64_t now, std::int64_t cooldown) {
    out["collectRemainingTime"] =
        t.lastCollect ? remainingSeconds(*t.lastCollect, cooldown, now) : 0;
    if (t.lastCollect)
        out["lastCollectTime"] = record(*t.lastCollect);
    if (t.buildStart)
        out["buildStartTime"] = record(*t.buildStart);
    bool finished = !t.buildStart || (t.buildDone && *t.buildDone >= *t.buildStart);
    if (finished) {
        out["buildRemainingTime"] = 0;
    } else if (auto duration = t.buildLevel ? buildDurationSeconds(*t.buildLevel) : std::nullopt) {
        out["buildRemainingTime"] = remainingSeconds(*t.buildStart, *duration, now);
    }
    // With a build running but no company level recorded at its start (none readable then, or
    // started before the server kept it) the duration is unknown: the key is left out and the
    // game keeps its own countdown.
}

Result<json> onLoginSuccess(Backend& b, Repository& repo, const Call& call, bool&) {
    const Settings& s = b.settings;
    json out = {{"versionCode", s.versionCode},
                {"serverStatus", s.maintenance ? 0 : 1},
                {"accessTime", call.now}};
    if (s.maintenance && s.maintenanceCompleteTime > 0)
        out["maintenanceCompleteTime"] = s.maintenanceCompleteTime;
    auto timers = readTimers(repo, call.player);
    if (!timers)
        return timers.error();
    putTimers(out, *timers, call.now, s.collectCooldownSeconds);

    auto daily = repo.userValue(call.player, kDailyKey);
    if (!daily)
        return daily.error();
    Attendance a =
        parseAttendance(*daily ? std::optional<std::string>((*daily)->value) : std::nullopt);
    // During maintenance the game stops before its attendance dialog: the day is kept for the
    // first login after it.
    bool first = !s.maintenance && firstLoginOfDay(a, call.now);
    out["todayFirstLogin"] = first;
    if (first) {
        a = countAttendanceDay(a, call.now);
        StoredValue v;
        v.name = kDailyKey;
        v.value = attendanceText(a);
        v.version = *daily ? (*daily)->version + 1 : 1;
        v.seq = *daily ? (*daily)->seq : std::nullopt;
        v.updated = call.now;
        if (Status p = repo.putUserValue(call.player, v); !p)
            return p.error();
        out["daily"] = {{"week-round", a.weekRound},
                        {"week-day", a.weekDay},
                        {"month-round", a.monthRound},
                        {"month-day", a.monthDay}};
    }
    return out;
}

Result<json> getTimes(Backend& b, Repository& repo, const Call& call, bool&) {
    auto timers = readTimers(repo, call.player);
    if (!timers)
        return timers.error();
    json out = json::object();
    putTimers(out, *timers, call.now, b.settings.collectCooldownSeconds);
    return out;
}

// The game saves its account record, with the new company level, before it starts the
// construction of that level's floor: the level is read here once and kept with the build.
Result<json> startBuild(Backend&, Repository& repo, const Call& call, bool&) {
    auto all = repo.userValue(call.player, kAllDataKey);
    if (!all)
        return all.error();
    std::optional<std::int64_t> level = *all ? companyLevelOf((*all)->value) : std::nullopt;
    if (level && *level > kMaxCompanyLevel)
        return Error{"bad_value", "the company level in \"AllData\" is " + std::to_string(*level) +
                                      ", above the highest, " + std::to_string(kMaxCompanyLevel)};
    if (Status p = repo.putRecord(call.player, kBuildStart, call.now, call.now); !p)
        return p.error();
    if (Status p = repo.putRecord(call.player, kBuildLevel, level.value_or(0), call.now); !p)
        return p.error();
    // A new construction forgets the finish of the last one, even one in the same millisecond.
    if (Status p = repo.putRecord(call.player, kBuildDone, 0, call.now); !p)
        return p.error();
    return json{{"buildStartTime", call.now}};
}

// Inside the cool-down nothing changes: the answer tells the time left of the running one.
Result<json> collectCoin(Backend& b, Repository& repo, const Call& call, bool& tookEffect) {
    const std::int64_t cooldown = b.settings.collectCooldownSeconds;
    auto collected = repo.putRecordAfterCooldown(call.player, kLastCollect, call.now, cooldown);
    if (!collected)
        return collected.error();
    if (*collected)
        return json{{"lastCollectTime", record(call.now)}, {"collectRemainingTime", cooldown}};
    tookEffect = false;
    auto last = repo.record(call.player, kLastCollect);
    if (!last)
        return last.error();
    const std::int64_t since = last->value_or(call.now);
    const std::int64_t left = remainingSeconds(since, cooldown, call.now);
    if (b.settings.log)
        b.settings.log("player=" + call.player + " collectCoin inside its cool-down (" +
                       std::to_string(left) + " s left): nothing collected");
    return json{{"lastCollectTime", record(since)}, {"collectRemainingTime", left}};
}

Result<json> resetBuild(Backend& b, Repository& repo, const Call& call, bool& tookEffect) {
    auto timers = readTimers(repo, call.player);
    if (!timers)
        return timers.error();
    const Timers& t = *timers;
    // The game sends the call again until it is confirmed: one for a construction already
    // finished (paid, or counted down) changes nothing.
    const bool finished = !t.buildStart || (t.buildDone && *t.buildDone >= *t.buildStart);
    const auto duration = t.buildLevel ? buildDurationSeconds(*t.buildLevel) : std::nullopt;
    const bool over = duration && remainingSeconds(*t.buildStart, *duration, call.now) == 0;
    if (finished || over) {
        tookEffect = false;
        if (b.settings.log)
            b.settings.log("player=" + call.player +
                           " resetBuild with no construction running: nothing changed");
        return json{{"buildRemainingTime", 0}};
    }
    // The diamonds are already spent on the device: the running construction ends now.
    if (Status p = repo.putRecord(call.player, kBuildDone, call.now, call.now); !p)
        return p.error();
    return json{{"buildRemainingTime", 0}};
}

// A function clears `tookEffect` when the call changed nothing (and so records no event).
using Function = Result<json> (*)(Backend&, Repository&, const Call&, bool& tookEffect);
struct Named {
    std::string_view name;
    Function run;
    // Reads a document and writes it back, so concurrent calls of one player must take turns.
    // The others are single atomic writes (or reads) and need no lock.
    bool readModifyWrite;
};
constexpr Named kFunctions[] = {{"onLoginSuccess", onLoginSuccess, true},
                                {"getTimes", getTimes, false},
                                {"startBuild", startBuild, false},
                                {"collectCoin", collectCoin, false},
                                {"resetBuild", resetBuild, false}};

}  // namespace

Result<json> runFunction(Backend& b, Call& call, const std::string& name, const json& body) {
    const Named* fn = nullptr;
    for (const auto& f : kFunctions)
        if (f.name == name)
            fn = &f;
    if (!fn)
        return Error{"unknown_function",
                     "there is no server function \"" + name.substr(0, 64) + "\""};
    auto named = optionalText(body, "playerId", b.settings.limits.maxTextField);
    if (!named)
        return named.error();
    if (Status s = checkPlayerNamed(call, *named); !s)
        return s.error();

    json result;
    bool tookEffect = true;
    Status s = b.progress(call.shard).transaction(TxMode::Write, [&](Connection& c) -> Status {
        Repository repo(c);
        if (fn->readModifyWrite)
            if (Status lock = repo.lockPlayer(call.player); !lock)
                return lock;
        tookEffect = true;  // a retried transaction starts again
        auto r = fn->run(b, repo, call, tookEffect);
        if (!r)
            return r.error();
        result = std::move(*r);
        return ok();
    });
    // A function may rewrite a document (the daily key of "onLoginSuccess").
    if (b.documents)
        b.documents->forget(call.player);
    if (!s)
        return s.error();
    // Every call that took effect is recorded as an event of the player, written with the next
    // batch of records.
    if (tookEffect)
        b.events->add(EventRecord{call.player, name, std::nullopt, call.now, "function"});
    return json{{"result", std::move(result)}};
}

}  // namespace catcorp::server
