/*
 * Serves a player's stored key-value texts: one function reads them all, one answers the same read
 * as ready-made text from memory, and one writes a batch of keys. Reads try b.documents first and
 * go to the shard's database on a miss, then fill the memory for the next read. Writes go straight
 * to the database in one transaction and afterwards forget the player's entry in memory. The
 * result of a write tells the caller the version of each key and which texts were ignored as older
 * than the stored ones.
 */
#include <map>

#include "api.h"
#include "json_input.h"
#include "repository.h"

namespace catcorp::server {

// The player check comes before the memory lookup, because a hit returns at once and nothing after
// it would test who is asking.
Result<json> readUserData(Backend& b, Call& call) {
    std::optional<std::string> named;
    if (auto it = call.query.find("playerId"); it != call.query.end())
        named = it->second;
    if (Status s = checkPlayerNamed(call, named); !s)
        return s.error();
    if (b.documents)
        if (auto known = b.documents->find(call.player))
            return json{{"data", std::move(*known)}};
    // From here on the database is needed, so a memory-only call ends with kNotInMemory, also when
    // the server keeps no documents in memory at all.
    if (call.memoryOnly)
        return Error{kNotInMemory, "the player's documents are not in memory"};
    // Taken before the database read and handed to fill() with the result. A ticket taken after
    // the read could not show that a write's forget() fell in between, and old values might then
    // be kept.
    std::uint64_t ticket = b.documents ? b.documents->fillTicket(call.player) : 0;
    std::vector<StoredValue> values;
    Status s = b.progress(call.shard).transaction(TxMode::Read, [&](Connection& c) -> Status {
        auto v = Repository(c).userData(call.player, true);
        if (!v)
            return v.error();
        // Assigned rather than appended, so values holds one run's rows even if the lambda is run
        // again.
        values = std::move(*v);
        return ok();
    });
    if (!s)
        return s.error();
    // Starts as an object so that a player without stored values gets {} and not null.
    json data = json::object();
    for (auto& v : values)
        data[v.name] = {
            {"value", std::move(v.value)}, {"version", v.version}, {"updated", v.updated}};
    // Has to come before the return, which moves data away. The memory gets both forms: the json
    // that find() gives above and the text that documentsAnswerFromMemory() splices into its body.
    if (b.documents)
        b.documents->fill(call.player, data, dumpAnswer(data), ticket);
    return json{{"data", std::move(data)}};
}

// Builds the whole response body without parsing or dumping json. An empty result is not an error:
// it only says that this shortcut does not apply, whether for another path, a failed sign-in or a
// player not in memory.
std::optional<std::string> documentsAnswerFromMemory(Backend& b, Call& call) {
    if (!b.documents || call.path != "/v1/userdata" || !call.request.body.empty())
        return std::nullopt;
    auto signedIn = authenticate(b, call);
    if (!signedIn)
        return std::nullopt;
    // Naming oneself is fine; any other player's id is left to the caller instead of being refused
    // here.
    if (auto it = call.query.find("playerId");
        it != call.query.end() && it->second != signedIn->player)
        return std::nullopt;
    // Set before the lookup, so call keeps the signed-in player and shard even when the text is
    // not found.
    call.player = signedIn->player;
    call.shard = signedIn->shard;
    auto text = b.documents->findText(call.player);
    if (!text)
        return std::nullopt;
    // As answer() writes {"data": ..., "serverTime": ...}: an object's keys in order.
    std::string body;
    // The fixed parts take 8 + 14 + 1 = 23 characters, which leaves 25 for the time; a 64-bit
    // integer needs at most 20, so the body is built in one allocation.
    body.reserve(text->size() + 48);
    body += "{\"data\":";
    body += *text;
    body += ",\"serverTime\":";
    body += std::to_string(call.now);
    body += '}';
    return body;
}

namespace {

struct Incoming {
    std::string value;
    // Empty when the request gives no seq for this key, which is different from a seq of 0.
    std::optional<std::int64_t> seq;
};

// Checks the whole request before anything is stored: one bad key refuses all of it.
Result<std::map<std::string, Incoming>> incomingWrites(const Limits& l, const json& body) {
    // contains() is false for anything but an object, so a body that is an array or a number is
    // refused here too.
    if (!body.contains("data") || !body.at("data").is_object())
        return Error{"bad_request", "\"data\" must be an object of key to text"};
    const json& data = body.at("data");
    // Limits the request alone, and exactly maxKeys keys pass. The total with the keys already
    // stored is tested in writeUserData(), inside the transaction.
    if (data.size() > l.maxKeys)
        return Error{"too_many_keys",
                     "a player keeps at most " + std::to_string(l.maxKeys) + " keys"};
    std::map<std::string, Incoming> out;
    for (const auto& [key, value] : data.items()) {
        // The key is not yet known to be short, so the message quotes at most 80 bytes of it. The
        // messages further down quote a key that has passed this test in full.
        if (!validKey(key, l.maxKeyLength))
            return Error{"bad_key", "key \"" + key.substr(0, 80) + "\" is not 1-" +
                                        std::to_string(l.maxKeyLength) +
                                        " characters of A-Z a-z 0-9 _ -"};
        if (!value.is_string())
            return Error{"bad_value", "the value of \"" + key + "\" must be a text"};
        const auto& text = value.get_ref<const std::string&>();
        if (text.size() > l.maxValueBytes)
            return Error{"value_too_large", "the value of \"" + key + "\" is larger than " +
                                                std::to_string(l.maxValueBytes) + " bytes"};
        if (!storableText(text))
            return Error{"bad_value", "the value of \"" + key + "\" contains a NUL character"};
        out[key].value = text;
    }
    // A null seq counts as none. Keys of data that seq leaves out keep an empty Incoming::seq.
    if (body.contains("seq") && !body.at("seq").is_null()) {
        const json& seq = body.at("seq");
        if (!seq.is_object())
            return Error{"bad_request", "\"seq\" must be an object of key to number"};
        for (const auto& [key, n] : seq.items()) {
            auto it = out.find(key);
            if (it == out.end())
                return Error{"bad_request", "\"seq\" names \"" + key.substr(0, 80) +
                                                "\", which \"data\" does not hold"};
            auto v = integerValue(n, "seq of \"" + key + "\"", 0, INT64_MAX);
            if (!v)
                return v.error();
            it->second.seq = *v;
        }
    }
    return out;
}

}  // namespace

// Everything that can be refused from the request alone is refused before the transaction opens.
// Inside it, stored keys are replaced first, and what is left over is settled under the player's
// lock.
Result<json> writeUserData(Backend& b, Call& call, const json& body) {
    auto named = optionalText(body, "playerId", b.settings.limits.maxTextField);
    if (!named)
        return named.error();
    if (Status s = checkPlayerNamed(call, *named); !s)
        return s.error();
    auto writes = incomingWrites(b.settings.limits, body);
    if (!writes)
        return writes.error();

    json versions = json::object();
    json ignored = json::array();
    Status s = b.progress(call.shard).transaction(TxMode::Write, [&](Connection& c) -> Status {
        Repository repo(c);
        // Cleared at the start of each run, so a repeated run does not report keys twice.
        versions = json::object();
        ignored = json::array();
        // The usual save rewrites keys the player already has with newer texts: one statement
        // each. Only new keys (which count against the limit) and writes older than the stored
        // text need the player's whole list.
        std::map<std::string, const Incoming*> rest;
        // rest points into writes, which outlives the transaction, so the texts of the leftover
        // keys are not copied.
        for (const auto& [key, in] : *writes) {
            auto written = repo.replaceNewerUserValue(call.player, key, in.value, in.seq, call.now);
            if (!written)
                return written.error();
            if (*written)
                versions[key] = **written;
            else
                rest.emplace(key, &in);
        }
        if (rest.empty())
            return ok();
        // The lock comes before the list is read: two requests adding keys for one player would
        // otherwise both count the same free room and together pass the limit.
        if (Status lock = repo.lockPlayer(call.player); !lock)
            return lock;
        auto stored = repo.userData(call.player, false);
        if (!stored)
            return stored.error();
        std::map<std::string, StoredValue> current;
        for (auto& v : *stored)
            current.emplace(v.name, std::move(v));

        // Only keys not yet stored take up room. With a limit of 100, 98 stored keys and a rest of
        // one stored and three new keys, the sum is 98 + 3 = 101 and the request is refused.
        std::size_t newKeys = 0;
        for (const auto& [key, in] : rest)
            if (!current.count(key))
                ++newKeys;
        if (current.size() + newKeys > b.settings.limits.maxKeys)
            return Error{"too_many_keys", "a player keeps at most " +
                                              std::to_string(b.settings.limits.maxKeys) + " keys"};

        for (const auto& [key, incoming] : rest) {
            const Incoming& in = *incoming;
            auto it = current.find(key);
            if (it != current.end()) {
                // Stored by now (perhaps by a write that ran beside this one): tested again in
                // the statement, since writes of stored keys do not wait for the player's lock.
                auto written =
                    repo.replaceNewerUserValue(call.player, key, in.value, in.seq, call.now);
                if (!written)
                    return written.error();
                if (*written) {
                    versions[key] = **written;
                } else {
                    // Sent before the write already stored: the newer text stays.
                    versions[key] = it->second.version;
                    ignored.push_back(key);
                }
                continue;
            }
            // The key is in neither the table nor an earlier step of this run, so it begins at
            // version 1.
            StoredValue v;
            v.name = key;
            v.value = in.value;
            v.version = 1;
            v.seq = in.seq;
            v.updated = call.now;
            if (Status p = repo.putUserValue(call.player, v); !p)
                return p;
            versions[key] = v.version;
        }
        return ok();
    });
    // Whatever came of it: a read must not be answered with what this write may have replaced.
    if (b.documents)
        b.documents->forget(call.player);
    if (!s)
        return s.error();
    // versions has an entry for each key sent. For a key also listed in ignored, it is the version
    // found in the stored list, not one made by this request.
    return json{{"versions", std::move(versions)}, {"ignored", std::move(ignored)}};
}

}  // namespace catcorp::server
