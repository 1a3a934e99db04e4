/*
 * Builds the JSON bodies of the requests and turns the answers into typed values or an Error.
 * Every decoder goes through decode(), which lets errorOf() reject failed or non-object answers
 * and then runs a small reader over the parsed body. Readers use throwing accessors for required
 * fields, and decode() turns what they throw into "bad_response", so no JSON exception leaves a
 * decoder. retryable() then judges the Error by its code and status. Nothing is kept between
 * calls.
 */
#include "platform/backend/wire.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace catcorp::backend::wire {

using nlohmann::json;

namespace {

// The status is fixed at 200 whatever 2xx arrived; retryable() recognises these errors by their
// code, not their status.
Error badResponse(const std::string& why) {
    return Error{200, "bad_response", why};
}

// Times and versions come as numbers, but a text holding a number reads the same.
std::int64_t asInt64(const json& value) {
    // A null reads as 0, the same value an absent optional field gets.
    if (value.is_null())
        return 0;
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    // A fraction is cut toward zero: 12.9 gives 12.
    if (value.is_number())
        return static_cast<std::int64_t>(value.get<double>());
    // stoll throws when the text has no leading number or the number does not fit; like the throw
    // below, decode() reports it as a bad answer.
    if (value.is_string())
        return std::stoll(value.get<std::string>());
    throw std::invalid_argument("not a number");
}

// For answers where the time is a bonus: a missing field gives 0 instead of failing the whole
// answer.
std::int64_t serverTimeOf(const json& body) {
    auto it = body.find("serverTime");
    return it == body.end() ? 0 : asInt64(*it);
}

// Parses a 2xx body; the decoders below run only on an object.
template <class T, class Decode>
Outcome<T> decode(const WireResponse& response, Decode&& fn) {
    if (auto error = errorOf(response))
        return *error;
    try {
        // errorOf() has already parsed this body and found an object, so what can throw here is
        // mostly the reader: a missing key or a value of the wrong type.
        return fn(json::parse(response.body));
    } catch (const std::exception& e) {
        return badResponse(std::string("unexpected answer: ") + e.what());
    }
}

}  // namespace

std::optional<Error> errorOf(const WireResponse& response) {
    if (response.status == 0) {
        return Error{0, "network",
                     response.transportError.empty() ? "no answer" : response.transportError};
    }
    // Parsed without exceptions, since an error answer may hold plain text or HTML; bad JSON gives
    // a discarded value, which is not an object.
    json body = json::parse(response.body, nullptr, false);
    if (response.status < 200 || response.status >= 300) {
        // Defaults for a body without usable details: a 503 with an HTML page becomes "http_503",
        // "server answered 503". Code and message are then replaced independently, each only if it
        // is a string.
        Error error{response.status, "http_" + std::to_string(response.status),
                    "server answered " + std::to_string(response.status)};
        if (body.is_object() && body.contains("error") && body["error"].is_object()) {
            const json& e = body["error"];
            if (e.contains("code") && e["code"].is_string())
                error.code = e["code"];
            if (e.contains("message") && e["message"].is_string())
                error.message = e["message"];
        }
        return error;
    }
    if (!body.is_object())
        return badResponse("answer is not a JSON object");
    return std::nullopt;
}

// The codes are tested first because their statuses, 0 and 200, would fail the test below. A 401
// or 404 is final; 408, 429 and everything from 500 up may pass.
bool retryable(const Error& error) {
    if (error.code == "network" || error.code == "bad_response")
        return true;
    return error.status == 408 || error.status == 429 || error.status >= 500;
}

// As in the other body builders, the strings must be valid UTF-8: dump() throws on anything else,
// and no handler here catches it.
std::string deviceLoginBody(const DeviceLogin& login) {
    return json{{"titleId", login.titleId},
                {"deviceId", login.deviceId},
                {"os", login.os},
                {"model", login.model},
                {"create", login.create}}
        .dump();
}

std::string linkedLoginBody(const LinkedLogin& login) {
    return json{{"titleId", login.titleId}, {"authCode", login.authCode}, {"create", login.create}}
        .dump();
}

std::string accountBody(const std::string& name, const std::string& password) {
    return json{{"name", name}, {"password", password}}.dump();
}

// The text travels as a JSON string, escaped and not nested, even when it is JSON itself. Key
// "AllData", text "x" and seq 7 give {"data":{"AllData":"x"},"seq":{"AllData":7}}.
std::string writeBody(const std::string& key, const std::string& text, std::int64_t seq) {
    json body;
    body["data"][key] = text;
    body["seq"][key] = seq;
    return body.dump();
}

std::string eventsBody(const std::vector<Event>& events) {
    // Made an array explicitly, so that no events give [] and not null.
    json list = json::array();
    for (const auto& e : events)
        list.push_back({{"name", e.name}, {"time", e.time}});
    return json{{"events", list}}.dump();
}

bool validFunctionName(const std::string& name) {
    if (name.empty() || name.size() > 64)
        return false;
    // Unsigned, because isalnum is undefined for the negative values a plain char can take.
    // Slashes, dots and percent signs fail the test, so a name stays one path segment.
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '_' && c != '-')
            return false;
    }
    return true;
}

Outcome<LoginAnswer> decodeLogin(const WireResponse& response) {
    return decode<LoginAnswer>(response, [](const json& body) -> Outcome<LoginAnswer> {
        LoginAnswer a;
        a.result.playerId = body.at("playerId").get<std::string>();
        a.ticket = body.at("sessionTicket").get<std::string>();
        // at() catches missing fields; this catches fields that are present but empty.
        if (a.result.playerId.empty() || a.ticket.empty()) {
            return badResponse("login answer without a player id or session ticket");
        }
        a.result.newlyCreated = body.value("newlyCreated", false);
        // contains() must come first: operator[] on a const object has no defined result for a
        // missing key.
        if (body.contains("lastLogin"))
            a.result.lastLogin = asInt64(body["lastLogin"]);
        a.result.serverTime = serverTimeOf(body);
        return a;
    });
}

Outcome<AccountCode> decodeAccountCode(const WireResponse& response) {
    return decode<AccountCode>(response, [](const json& body) -> Outcome<AccountCode> {
        AccountCode code{body.at("authCode").get<std::string>()};
        if (code.authCode.empty())
            return badResponse("empty auth code");
        return code;
    });
}

Outcome<UserData> decodeUserData(const WireResponse& response) {
    return decode<UserData>(response, [](const json& body) -> Outcome<UserData> {
        UserData data;
        // One record without a text "value" fails the whole answer, so the caller never takes a
        // partial set for the full one. Version and update time are optional and stay 0.
        for (const auto& [key, record] : body.at("data").items()) {
            UserRecord r;
            r.value = record.at("value").get<std::string>();
            if (record.contains("version"))
                r.version = asInt64(record["version"]);
            if (record.contains("updated"))
                r.updated = asInt64(record["updated"]);
            data.records.emplace(key, std::move(r));
        }
        data.serverTime = serverTimeOf(body);
        return data;
    });
}

Outcome<WriteResult> decodeWrite(const WireResponse& response, const std::string& key) {
    return decode<WriteResult>(response, [&key](const json& body) -> Outcome<WriteResult> {
        // seq and superseded keep their defaults here; WriteQueue::succeeded fills them in, as it
        // knows which text was on the wire.
        WriteResult r;
        // An answer that does not name the key did not store it.
        r.version = asInt64(body.at("versions").at(key));
        // "ignored" lists keys; if it is absent or not an array, the write counts as applied.
        if (auto it = body.find("ignored"); it != body.end() && it->is_array()) {
            r.ignored = std::find(it->begin(), it->end(), key) != it->end();
        }
        r.serverTime = serverTimeOf(body);
        return r;
    });
}

Outcome<FunctionResult> decodeFunction(const WireResponse& response) {
    return decode<FunctionResult>(response, [](const json& body) -> Outcome<FunctionResult> {
        FunctionResult r;
        r.result = body.at("result");
        if (!r.result.is_object())
            return badResponse("function result is not an object");
        r.serverTime = serverTimeOf(body);
        return r;
    });
}

Outcome<std::int64_t> decodeServerTime(const WireResponse& response) {
    return decode<std::int64_t>(response, [](const json& body) -> Outcome<std::int64_t> {
        // Here the time is the whole answer, so at() makes a missing field an error, unlike
        // serverTimeOf().
        return asInt64(body.at("serverTime"));
    });
}

}  // namespace catcorp::backend::wire
