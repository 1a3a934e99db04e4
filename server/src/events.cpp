/*
 * Takes a batch of events sent by the game and stores them for the calling player. The whole batch
 * is checked before anything is written, so one bad event refuses all of them. The accepted ones
 * are then inserted together in a single write transaction, after the log's waiting records are
 * flushed.
 */
#include "api.h"
#include "json_input.h"
#include "repository.h"

namespace catcorp::server {

Result<json> postEvents(Backend& b, Call& call, const json& body) {
    const Limits& l = b.settings.limits;
    if (!body.contains("events") || !body.at("events").is_array())
        return Error{"bad_request", "\"events\" must be an array of {\"name\",\"time\"}"};
    const json& events = body.at("events");
    if (events.size() > l.maxEventsPerRequest)
        return Error{"too_many_events",
                     "at most " + std::to_string(l.maxEventsPerRequest) + " events per request"};
    struct Event {
        std::string name;
        std::optional<std::int64_t> time;
    };
    std::vector<Event> parsed;
    for (const auto& e : events) {
        if (!e.is_object())
            return Error{"bad_request", "each event must be an object"};
        auto name = requireText(e, "name", l.maxNameLength);
        if (!name)
            return name.error();
        if (!validName(*name, l.maxNameLength))
            return Error{"bad_request", "an event name is made of letters, digits and _ - . :"};
        Event ev{std::move(*name), std::nullopt};
        // A missing or null "time" leaves the client time empty; a value that is present must be a
        // non-negative integer or the batch is refused.
        if (auto t = e.find("time"); t != e.end() && !t->is_null()) {
            auto v = integerValue(*t, "event time", 0, INT64_MAX);
            if (!v)
                return v.error();
            ev.time = *v;
        }
        parsed.push_back(std::move(ev));
    }
    // The calls recorded before these events are written first, so the store keeps them in
    // the order they happened. A failure there is reported by the log and does not refuse the
    // game's events.
    b.events->flush();
    std::vector<EventRecord> records;
    records.reserve(parsed.size());
    // The names are moved out, so `parsed` is spent after this loop. All records of a request
    // share one server time, `call.now`.
    for (auto& e : parsed)
        records.push_back(EventRecord{call.player, std::move(e.name), e.time, call.now, "client"});
    // The lambda only reads `records`: a transaction may be run again, and the count is still
    // needed for the answer.
    Status s = b.storage->transaction(
        TxMode::Write, [&](Connection& c) -> Status { return insertEvents(c, records); });
    if (!s)
        return s.error();
    return json{{"accepted", records.size()}};
}

}  // namespace catcorp::server
