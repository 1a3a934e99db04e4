/*
 * Turns the bearer ticket of a request into a player and shard. The ticket is cut from the header,
 * checked for shape and digested; the digest is looked up in the session cache and then, if
 * allowed, in storage. A session found in storage is put in the cache for later requests.
 */
#include <strings.h>

#include "api.h"
#include "crypto.h"
#include "repository.h"

namespace catcorp::server {

namespace {
// Exactly 64 lowercase hex digits, the form randomHex(32) produces. Anything else is turned down
// before a digest or lookup is spent on it.
bool looksLikeTicket(const std::string& t) {
    if (t.size() != 64)
        return false;
    for (char ch : t)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return false;
    return true;
}

// The ticket of "Authorization: Bearer <ticket>", trimmed; empty with the reason when absent.
Result<std::string> bearerTicket(const Request& request) {
    auto it = request.headers.find("Authorization");
    if (it == request.headers.end())
        return Error{"unauthorized",
                     "this request needs \"Authorization: Bearer <sessionTicket>\""};
    const std::string& header = it->second;
    // The scheme is matched in any letter case. The 7 characters include the space, so a bare
    // "Bearer" is refused here, while "Bearer " passes with an empty ticket that looksLikeTicket
    // rejects.
    if (header.size() < 7 || strncasecmp(header.c_str(), "Bearer ", 7) != 0)
        return Error{"unauthorized", "the Authorization header must be \"Bearer <sessionTicket>\""};
    std::string ticket = header.substr(7);
    while (!ticket.empty() && ticket.front() == ' ')
        ticket.erase(ticket.begin());
    while (!ticket.empty() && ticket.back() == ' ')
        ticket.pop_back();
    return ticket;
}
}  // namespace

std::optional<int> rememberedShard(Backend& b, const Request& request, std::int64_t now) {
    auto ticket = bearerTicket(request);
    if (!ticket || !looksLikeTicket(*ticket))
        return std::nullopt;
    // A miss does not mean the ticket is invalid, only that authenticate has to ask storage.
    if (auto known = b.sessions.find(secretDigest(*ticket), now))
        return known->shard;
    return std::nullopt;
}

Result<SignedIn> authenticate(Backend& b, const Call& call) {
    auto ticket = bearerTicket(call.request);
    if (!ticket)
        return ticket.error();
    // A malformed ticket and an unknown one get the same answer.
    static const Error invalid{"unauthorized", "the session ticket is not valid or has expired"};
    if (!looksLikeTicket(*ticket))
        return invalid;
    std::string digest = secretDigest(*ticket);
    if (auto known = b.sessions.find(digest, call.now))
        return SignedIn{known->player, known->shard};
    // Has to stay ahead of the transaction below, which may wait on the store.
    if (call.memoryOnly)
        return Error{kNotInMemory, "the session is not remembered"};
    std::optional<Repository::SessionRow> session;
    Status s = b.storage->transaction(TxMode::Read, [&](Connection& c) -> Status {
        auto found = Repository(c).sessionPlayer(digest, call.now);
        if (!found)
            return found.error();
        session = *found;
        return ok();
    });
    if (!s)
        return s.error();
    if (!session)
        return invalid;
    // Stored with the session's own expiry, under the digest and not the plain ticket.
    b.sessions.remember(digest, session->player, session->expires, session->shard);
    return SignedIn{session->player, session->shard};
}

// A request that names nobody passes, as it can only mean the signed-in player.
Status checkPlayerNamed(const Call& call, const std::optional<std::string>& named) {
    if (named && *named != call.player)
        return Error{"forbidden", "a session may only read and write its own player's data"};
    return ok();
}

}  // namespace catcorp::server
