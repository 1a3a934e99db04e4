#include <strings.h>

#include "api.h"
#include "crypto.h"
#include "repository.h"

namespace catcorp::server {

namespace {
bool looksLikeTicket(const std::string& t) {
    if (t.size() != 64)
        return false;
    for (char ch : t)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return false;
    return true;
}
}  // namespace

Result<std::string> authenticate(Backend& b, const Call& call) {
    auto it = call.request.headers.find("Authorization");
    if (it == call.request.headers.end())
        return Error{"unauthorized",
                     "this request needs \"Authorization: Bearer <sessionTicket>\""};
    const std::string& header = it->second;
    if (header.size() < 7 || strncasecmp(header.c_str(), "Bearer ", 7) != 0)
        return Error{"unauthorized", "the Authorization header must be \"Bearer <sessionTicket>\""};
    std::string ticket = header.substr(7);
    while (!ticket.empty() && ticket.front() == ' ')
        ticket.erase(ticket.begin());
    while (!ticket.empty() && ticket.back() == ' ')
        ticket.pop_back();
    static const Error invalid{"unauthorized", "the session ticket is not valid or has expired"};
    if (!looksLikeTicket(ticket))
        return invalid;
    std::string digest = secretDigest(ticket);
    if (auto known = b.sessions.find(digest, call.now))
        return *known;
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
    b.sessions.remember(digest, session->player, session->expires);
    return session->player;
}

Status checkPlayerNamed(const Call& call, const std::optional<std::string>& named) {
    if (named && *named != call.player)
        return Error{"forbidden", "a session may only read and write its own player's data"};
    return ok();
}

}  // namespace catcorp::server
