/*
 * Logs a player in, either by device id or by a one-time auth code. Both ways check the body's
 * fields first, then find or create the player and open the session inside one write transaction.
 * Results leave the transaction through a LoginOutcome captured by reference, and finishLogin
 * turns it into the answer. A refusal travels in a separate optional, because the transaction
 * itself must still end with ok in that case.
 */
#include "api.h"
#include "crypto.h"
#include "json_input.h"
#include "repository.h"

namespace catcorp::server {

namespace {

// Filled inside the transaction and read after it. The plain ticket goes into the answer, while
// the session row and the remembered session are keyed by its digest.
struct LoginOutcome {
    std::string player;
    std::string ticket;
    bool created = false;
    // The login before this one; empty for a new player, which the answer shows as null.
    std::optional<std::int64_t> lastLogin;
    std::string ticketDigest;
    // In milliseconds, like the `now` it is computed from.
    std::int64_t expires = 0;
    int shard = 0;
};

// Where the progress of the player just found or made is kept: read back for a known player,
// chosen and recorded for a new one (recorded only when there is more than one place).
Status placePlayer(Backend& b, Repository& repo, LoginOutcome& out) {
    if (!out.created) {
        auto shard = repo.playerShard(out.player);
        if (!shard)
            return shard.error();
        out.shard = *shard;
        return ok();
    }
    out.shard = b.shardForNewPlayer(out.player);
    // Shard 0 needs no row, because playerShard reads a missing row as 0.
    return out.shard == 0 ? ok() : repo.setPlayerShard(out.player, out.shard);
}

// Stamps the login and issues a fresh session ticket; only its digest is stored.
Status startSession(Backend& b, Repository& repo, std::int64_t now, LoginOutcome& out) {
    if (Status placed = placePlayer(b, repo, out); !placed)
        return placed;
    // Gives back the old stamp while writing the new one, so the answer can report the previous
    // login.
    auto previous = repo.touchLogin(out.player, now);
    if (!previous)
        return previous.error();
    out.lastLogin = *previous;
    // Removes this player's expired sessions; those still running, for instance on another device,
    // stay valid.
    if (Status s = repo.dropExpiredSessions(out.player, now); !s)
        return s;
    out.ticket = randomHex(32);
    out.ticketDigest = secretDigest(out.ticket);
    // The setting is in seconds and the clock in milliseconds: a lifetime of 3600 adds 3600000.
    out.expires = now + b.settings.sessionLifetimeSeconds * 1000;
    return repo.addSession(out.ticketDigest, out.player, out.expires);
}

json loginAnswer(const LoginOutcome& o) {
    return {{"playerId", o.player},
            {"sessionTicket", o.ticket},
            {"newlyCreated", o.created},
            {"lastLogin", o.lastLogin ? json(*o.lastLogin) : json(nullptr)}};
}

// After a login's transaction: a storage fault or a refusal is the answer; otherwise the new
// session is remembered and its ticket handed out.
Result<json> finishLogin(Backend& b, Call& call, const Status& stored,
                         const std::optional<Error>& refused, const LoginOutcome& out) {
    // Tested first, since after a failed transaction `out` may hold a player or ticket that was
    // not stored.
    if (!stored)
        return stored.error();
    if (refused)
        return *refused;
    call.player = out.player;
    call.shard = out.shard;
    b.sessions.remember(out.ticketDigest, out.player, out.expires, out.shard);
    return loginAnswer(out);
}

Result<std::string> titleOf(Backend& b, const json& body) {
    auto title = requireText(body, "titleId", b.settings.limits.maxTextField);
    if (!title)
        return title;
    if (!b.knownTitle(*title))
        return Error{"bad_title", "unknown titleId"};
    return title;
}

}  // namespace

Result<json> loginDevice(Backend& b, Call& call, const json& body) {
    const auto max = b.settings.limits.maxTextField;
    auto title = titleOf(b, body);
    if (!title)
        return title.error();
    auto device = requireText(body, "deviceId", max);
    if (!device)
        return device.error();
    auto os = optionalText(body, "os", max);
    if (!os)
        return os.error();
    auto model = optionalText(body, "model", max);
    if (!model)
        return model.error();
    auto create = optionalBool(body, "create", false);
    if (!create)
        return create.error();

    LoginOutcome out;
    std::optional<Error> refused;
    Status s = b.storage->transaction(TxMode::Write, [&](Connection& c) -> Status {
        Repository repo(c);
        // Both captured variables are reset, so that if this body runs more than once, a `created`
        // flag or a refusal from an earlier run does not carry over.
        out = {};
        refused.reset();
        auto owner = repo.deviceOwner(*title, *device);
        if (!owner)
            return owner.error();
        // The first star opens the Result, already checked above; the optional inside it says
        // whether the device is known.
        if (*owner) {
            out.player = **owner;
            // A login that leaves out os or model overwrites the stored text with an empty string.
            if (Status u =
                    repo.updateDevice(*title, *device, os->value_or(""), model->value_or(""));
                !u)
                return u;
        } else if (!*create) {
            // Nothing has been written at this point, so ending with ok changes no data.
            refused = Error{"not_found", "no player has this device id (send \"create\": true)"};
            return ok();
        } else {
            auto player = repo.createPlayer(*title, call.now);
            if (!player)
                return player.error();
            out.player = *player;
            out.created = true;
            if (Status a = repo.addDevice(*title, *device, out.player, os->value_or(""),
                                          model->value_or(""));
                !a)
                return a;
        }
        return startSession(b, repo, call.now, out);
    });
    return finishLogin(b, call, s, refused, out);
}

Result<json> loginLinked(Backend& b, Call& call, const json& body) {
    auto title = titleOf(b, body);
    if (!title)
        return title.error();
    auto code = requireText(body, "authCode", b.settings.limits.maxTextField);
    if (!code)
        return code.error();
    auto create = optionalBool(body, "create", false);
    if (!create)
        return create.error();

    LoginOutcome out;
    std::optional<Error> refused;
    // Auth codes are looked up by digest, so the plain code does not reach the repository.
    std::string digest = secretDigest(*code);
    Status s = b.storage->transaction(TxMode::Write, [&](Connection& c) -> Status {
        Repository repo(c);
        out = {};
        refused.reset();
        // The code is spent by this attempt whatever its outcome, so it is committed either way.
        auto account = repo.takeAuthCode(digest, call.now);
        if (!account)
            return account.error();
        // takeAuthCode gives the same empty result for an unknown, used or expired code, hence the
        // joint message.
        if (!*account) {
            refused = Error{"bad_auth_code", "the auth code is unknown, used or expired"};
            return ok();
        }
        auto player = repo.accountPlayer(**account, *title);
        if (!player)
            return player.error();
        if (*player) {
            out.player = **player;
        } else if (!*create) {
            // The code is already spent here, so a client that retries with "create": true needs a
            // new one.
            refused = Error{"not_found", "this account has no player yet (send \"create\": true)"};
            return ok();
        } else {
            auto made = repo.createPlayer(*title, call.now);
            if (!made)
                return made.error();
            out.player = *made;
            out.created = true;
            // Without this link the account's next login for the title would find no player and
            // could create a second one.
            if (Status l = repo.linkAccount(**account, *title, out.player); !l)
                return l;
        }
        return startSession(b, repo, call.now, out);
    });
    return finishLogin(b, call, s, refused, out);
}

}  // namespace catcorp::server
