/*
 * Registers accounts, signs them in and ties them to players. Register and sign-in both end in a
 * one-time code, and linking spends such a code to attach the account to the player of the current
 * session. Each endpoint checks its input first, then does its storage work in a transaction
 * lambda that passes results out through captured locals. Those locals are read only after the
 * transaction has reported success. Password hashing and checking stay outside the write
 * transactions.
 */
#include <algorithm>

#include "api.h"
#include "crypto.h"
#include "json_input.h"
#include "repository.h"

namespace catcorp::server {

namespace {

constexpr std::size_t kMinPassword = 8;

struct Credentials {
    std::string name;
    std::string password;
};

// Shared by register and sign-in, so both apply the same rules to a name and password. The first
// rule broken decides the error, with the name checked before the password.
Result<Credentials> credentials(Backend& b, const json& body) {
    const Limits& l = b.settings.limits;
    auto name = requireText(body, "name", l.maxNameLength);
    if (!name)
        return name.error();
    // Spelled-out ASCII ranges do not depend on the locale, and they turn away every byte of a
    // multi-byte UTF-8 character.
    bool goodName = std::all_of(name->begin(), name->end(), [](char ch) {
        return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
               ch == '_' || ch == '-' || ch == '.' || ch == '@' || ch == '+';
    });
    if (!goodName)
        return Error{"bad_request", "an account name is made of letters, digits and _ - . @ +"};
    auto password = requireText(body, "password", l.maxTextField);
    if (!password)
        return password.error();
    if (password->size() < kMinPassword)
        return Error{"bad_request",
                     "a password has at least " + std::to_string(kMinPassword) + " characters"};
    return Credentials{std::move(*name), std::move(*password)};
}

// Issues a one-time sign-in code for the account; only its digest is stored.
Result<std::string> issueCode(Backend& b, Repository& repo, const std::string& accountId,
                              std::int64_t now) {
    // 32 random bytes give a code of 64 hex characters. The caller gets the only plain copy, so a
    // lost code cannot be read back from storage.
    std::string code = randomHex(32);
    // The lifetime is in seconds and the clock in milliseconds: 300 s becomes now + 300000.
    if (Status s = repo.addAuthCode(secretDigest(code), accountId,
                                    now + b.settings.authCodeLifetimeSeconds * 1000);
        !s)
        return s.error();
    return code;
}

// Creates the account; "account_exists" when the name is taken (also by a racing request).
Result<std::string> createAccount(Backend& b, const Call& call, const Credentials& cr) {
    // Hashing is slow on purpose: do it outside the transaction so other writers do not wait.
    auto hash = hashPassword(cr.password, b.settings.pwhashOpsLimit, b.settings.pwhashMemLimit);
    if (!hash)
        return hash.error();
    std::string code;
    // A taken name leaves the lambda as a flag with ok(), which keeps it apart from a storage
    // failure.
    bool taken = false;
    Status s = b.storage->transaction(TxMode::Write, [&](Connection& c) -> Status {
        Repository repo(c);
        auto existing = repo.account(cr.name);
        if (!existing)
            return existing.error();
        taken = existing->has_value();
        if (taken)
            return ok();
        std::string id = randomHex(16);
        if (Status a = repo.addAccount(id, cr.name, *hash, call.now); !a)
            return a;
        // Issued in the same transaction as the account row, so a failure here fails the whole
        // registration.
        auto issued = issueCode(b, repo, id, call.now);
        if (!issued)
            return issued.error();
        code = *issued;
        return ok();
    });
    if (!s)
        return s.error();
    if (taken)
        return Error{"account_exists", "this account name is already registered"};
    return code;
}

}  // namespace

Result<json> accountRegister(Backend& b, Call& call, const json& body) {
    auto cr = credentials(b, body);
    if (!cr)
        return cr.error();
    auto code = createAccount(b, call, *cr);
    if (!code)
        return code.error();
    return json{{"authCode", *code}};
}

Result<json> accountSignin(Backend& b, Call& call, const json& body) {
    auto cr = credentials(b, body);
    if (!cr)
        return cr.error();
    std::optional<AccountRow> row;
    Status read = b.storage->transaction(TxMode::Read, [&](Connection& c) -> Status {
        // A failed read is an error, while an unknown name is a success holding an empty optional.
        // Only the latter may lead to registration.
        auto a = Repository(c).account(cr->name);
        if (!a)
            return a.error();
        row = *a;
        return ok();
    });
    if (!read)
        return read.error();

    if (!row) {
        // First use of a name registers it.
        auto code = createAccount(b, call, *cr);
        if (code)
            return json{{"authCode", *code}};
        // Only a lost race for the name is worth another pass. Any other failure goes back to the
        // caller.
        if (code.error().code != "account_exists")
            return code.error();
        return accountSignin(b, call, body);  // registered meanwhile by a racing sign-in
    }

    // Tested before the password, so an attempt during the lock costs no hash and adds no failure,
    // even if the password is right.
    if (row->lockedUntil > call.now) {
        // Rounds up to whole seconds: 1 ms left reads as 1 s and 1500 ms as 2 s, never as 0 s.
        std::int64_t wait = (row->lockedUntil - call.now + 999) / 1000;
        return Error{"throttled",
                     "too many failed sign-ins; try again in " + std::to_string(wait) + " s"};
    }

    const Limits& l = b.settings.limits;
    // Checked before the write transaction opens, because it is as slow as hashing. The lambda
    // then only records the outcome.
    bool good = verifyPassword(row->passwordHash, cr->password);
    std::string code;
    Status s = b.storage->transaction(TxMode::Write, [&](Connection& c) -> Status {
        Repository repo(c);
        if (good) {
            if (Status cl = repo.clearFailures(row->id); !cl)
                return cl;
            auto issued = issueCode(b, repo, row->id, call.now);
            if (!issued)
                return issued.error();
            code = *issued;
            return ok();
        }
        // A wrong password still ends the lambda with ok(), so that the count is stored. The
        // bad_password answer is made after the transaction.
        auto failures = repo.countFailure(row->id);
        if (!failures)
            return failures.error();
        if (*failures >= l.signinFailuresBeforeLock) {
            // Each failure past the limit doubles the lock, up to 64 times the first one.
            std::int64_t doublings =
                std::min<std::int64_t>(*failures - l.signinFailuresBeforeLock, 6);
            // With a limit of 5 and a first lock of 30 s, the 5th failure locks for 30 s, the 7th
            // for 30 << 2 = 120 s, and the 11th and later for 30 << 6 = 1920 s.
            std::int64_t lockMs = static_cast<std::int64_t>(l.signinLockSeconds) * 1000
                                  << doublings;
            return repo.setLock(row->id, call.now + lockMs);
        }
        return ok();
    });
    if (!s)
        return s.error();
    if (!good)
        return Error{"bad_password", "wrong account name or password"};
    return json{{"authCode", code}};
}

// Needs call.player to be set already. A link is kept per title: the account may have one player
// in it, and the player one account.
Result<json> accountLink(Backend& b, Call& call, const json& body) {
    auto code = requireText(body, "authCode", b.settings.limits.maxTextField);
    if (!code)
        return code.error();
    std::string digest = secretDigest(*code);
    // Holds refusals that end the lambda with ok(), so they are not treated as storage failures
    // and the work done up to then, such as taking the code, stands.
    std::optional<Error> refused;
    Status s = b.storage->transaction(TxMode::Write, [&](Connection& c) -> Status {
        Repository repo(c);
        // Clears what an earlier run of the lambda may have left, so the answer reflects the last
        // run alone.
        refused.reset();
        if (Status lock = repo.lockPlayer(call.player); !lock)
            return lock;
        auto account = repo.takeAuthCode(digest, call.now);
        if (!account)
            return account.error();
        // Two layers: the Result tells whether storage worked, the optional inside it whether the
        // code was accepted.
        if (!*account) {
            refused = Error{"bad_auth_code", "the auth code is unknown, used or expired"};
            return ok();
        }
        auto title = repo.playerTitle(call.player);
        if (!title)
            return title.error();
        if (!*title)
            return Error{"unauthorized", "the session's player no longer exists"};
        auto holder = repo.accountPlayer(**account, **title);
        if (!holder)
            return holder.error();
        // Linking the same pair again is a success that changes nothing. Only a different player
        // is refused.
        if (*holder) {
            if (**holder != call.player)
                refused =
                    Error{"already_linked", "this account is already linked to another player"};
            return ok();
        }
        // The opposite direction: the account is free in this title, but the player may already
        // belong to another one.
        auto mine = repo.playerAccount(call.player);
        if (!mine)
            return mine.error();
        if (*mine) {
            refused = Error{"already_linked", "this player is already linked to another account"};
            return ok();
        }
        return repo.linkAccount(**account, **title, call.player);
    });
    if (!s)
        return s.error();
    if (refused)
        return *refused;
    return json{{"playerId", call.player}, {"linked", true}};
}

}  // namespace catcorp::server
