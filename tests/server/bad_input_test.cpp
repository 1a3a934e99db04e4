// Hostile and broken requests: each one gets a 4xx JSON error, and the service keeps serving.
#include "server_test_support.h"

namespace catcorp::server::testing {
namespace {

// How a request identifies itself. None sends no Authorization header, Own a live ticket, Forged
// and Malformed made-up ones. WrongScheme sends a live ticket under Basic instead of Bearer, so
// only the scheme is at fault. Expired sends a ticket that was valid until the clock is moved.
enum class Auth { None, Own, Forged, Malformed, WrongScheme, Expired };

// One request and the answer it must get. Both the status and the code in the JSON error are
// compared, since many rows share a status and differ only in the code.
struct BadCase {
    const char* name;
    const char* method;
    std::string path;  // "{other}" is replaced by the other player's id
    std::string body;
    Auth auth;
    int status;
    const char* code;
};

std::vector<BadCase> badCases() {
    const std::string login = "/v1/login/device";
    std::string deep;
    // The braces balance, so this is well-formed JSON 200 objects deep, and depth alone is the
    // reason for the expected bad_json.
    for (int i = 0; i < 200; ++i)
        deep += "{\"a\":";
    deep += "1";
    for (int i = 0; i < 200; ++i)
        deep += "}";
    std::string manyKeys = "{\"data\":{";
    // The comma goes before each key but the first, giving k0 to k64: 65 distinct keys, so none
    // collapse as duplicates when parsed.
    for (int i = 0; i < 65; ++i)
        manyKeys += (i ? "," : "") + std::string("\"k") + std::to_string(i) + "\":\"v\"";
    manyKeys += "}}";
    std::string manyEvents = "{\"events\":[";
    for (int i = 0; i < 101; ++i)
        manyEvents += (i ? "," : "") + std::string("{\"name\":\"e\"}");
    manyEvents += "]}";
    // One byte over 256 KiB in a single value. The whole body stays far smaller than bigBody, so
    // it must pass the body check and be refused for the value.
    const std::string bigValue =
        "{\"data\":{\"AllData\":\"" + std::string(256 * 1024 + 1, 'x') + "\"}}";
    // Its one value is also longer than the one refused above, yet the row expects body_too_large,
    // so the body's size has to be judged before its values.
    const std::string bigBody =
        "{\"data\":{\"AllData\":\"" + std::string(4 * 1024 * 1024, 'x') + "\"}}";

    return {
        // Malformed bodies.
        {"truncated_json", "POST", login, "{\"titleId\":", Auth::None, 400, "bad_json"},
        {"array_body", "POST", login, "[1,2]", Auth::None, 400, "bad_json"},
        {"text_body", "POST", "/v1/userdata", "hello", Auth::Own, 400, "bad_json"},
        {"deeply_nested", "POST", "/v1/userdata", deep, Auth::Own, 400, "bad_json"},
        {"invalid_utf8", "POST", "/v1/userdata", "{\"data\":{\"A\":\"\xff\xfe\"}}", Auth::Own, 400,
         "bad_json"},
        // Wrong types and missing fields.
        {"title_is_number", "POST", login, R"({"titleId":5,"deviceId":"d","create":true})",
         Auth::None, 400, "bad_request"},
        {"create_is_text", "POST", login, R"({"titleId":"CATCORP","deviceId":"d","create":"yes"})",
         Auth::None, 400, "bad_request"},
        {"device_missing", "POST", login, R"({"titleId":"CATCORP","create":true})", Auth::None, 400,
         "bad_request"},
        {"device_empty", "POST", login, R"({"titleId":"CATCORP","deviceId":"","create":true})",
         Auth::None, 400, "bad_request"},
        {"device_with_nul", "POST", login,
         R"({"titleId":"CATCORP","deviceId":"a\u0000b","create":true})", Auth::None, 400,
         "bad_request"},
        {"unknown_title", "POST", login, R"({"titleId":"SOMEGAME","deviceId":"d","create":true})",
         Auth::None, 400, "bad_title"},
        {"data_not_object", "POST", "/v1/userdata", R"({"data":["AllData"]})", Auth::Own, 400,
         "bad_request"},
        {"value_is_number", "POST", "/v1/userdata", R"({"data":{"AllData":5}})", Auth::Own, 400,
         "bad_value"},
        {"value_with_nul", "POST", "/v1/userdata", R"({"data":{"AllData":"a\u0000"}})", Auth::Own,
         400, "bad_value"},
        {"seq_is_text", "POST", "/v1/userdata", R"({"data":{"A":"x"},"seq":{"A":"1"}})", Auth::Own,
         400, "bad_request"},
        {"seq_negative", "POST", "/v1/userdata", R"({"data":{"A":"x"},"seq":{"A":-1}})", Auth::Own,
         400, "bad_request"},
        {"seq_fraction", "POST", "/v1/userdata", R"({"data":{"A":"x"},"seq":{"A":1.5}})", Auth::Own,
         400, "bad_request"},
        {"seq_without_data", "POST", "/v1/userdata", R"({"data":{"A":"x"},"seq":{"B":1}})",
         Auth::Own, 400, "bad_request"},
        {"events_not_array", "POST", "/v1/events", R"({"events":{"name":"x"}})", Auth::Own, 400,
         "bad_request"},
        {"event_bad_name", "POST", "/v1/events", R"({"events":[{"name":"a b"}]})", Auth::Own, 400,
         "bad_request"},
        {"event_time_text", "POST", "/v1/events", R"({"events":[{"name":"a","time":"now"}]})",
         Auth::Own, 400, "bad_request"},
        {"account_short_password", "POST", "/v1/accounts/register",
         R"({"name":"cat","password":"short"})", Auth::None, 400, "bad_request"},
        {"account_bad_name", "POST", "/v1/accounts/register",
         R"({"name":"a b","password":"longenough"})", Auth::None, 400, "bad_request"},
        // Bad key names.
        {"key_empty", "POST", "/v1/userdata", R"({"data":{"":"x"}})", Auth::Own, 400, "bad_key"},
        {"key_space", "POST", "/v1/userdata", R"({"data":{"All Data":"x"}})", Auth::Own, 400,
         "bad_key"},
        {"key_slash", "POST", "/v1/userdata", R"({"data":{"a/b":"x"}})", Auth::Own, 400, "bad_key"},
        {"key_quote", "POST", "/v1/userdata", R"({"data":{"a'b":"x"}})", Auth::Own, 400, "bad_key"},
        {"key_hangul", "POST", "/v1/userdata", R"({"data":{"열쇠":"x"}})", Auth::Own, 400,
         "bad_key"},
        {"key_65_chars", "POST", "/v1/userdata",
         "{\"data\":{\"" + std::string(65, 'k') + "\":\"x\"}}", Auth::Own, 400, "bad_key"},
        // Over the limits.
        {"value_too_large", "POST", "/v1/userdata", bigValue, Auth::Own, 413, "value_too_large"},
        {"body_too_large", "POST", "/v1/userdata", bigBody, Auth::Own, 413, "body_too_large"},
        {"too_many_keys", "POST", "/v1/userdata", manyKeys, Auth::Own, 413, "too_many_keys"},
        {"too_many_events", "POST", "/v1/events", manyEvents, Auth::Own, 413, "too_many_events"},
        // Unknown places.
        {"unknown_function", "POST", "/v1/functions/grantDiamonds", "{}", Auth::Own, 404,
         "unknown_function"},
        {"unknown_path", "GET", "/v1/secrets", "", Auth::Own, 404, "not_found"},
        {"wrong_method", "DELETE", "/v1/userdata", "", Auth::Own, 405, "method_not_allowed"},
        // Identity.
        {"no_ticket_read", "GET", "/v1/userdata", "", Auth::None, 401, "unauthorized"},
        {"no_ticket_function", "POST", "/v1/functions/collectCoin", "{}", Auth::None, 401,
         "unauthorized"},
        {"forged_ticket", "GET", "/v1/userdata", "", Auth::Forged, 401, "unauthorized"},
        {"malformed_ticket", "GET", "/v1/userdata", "", Auth::Malformed, 401, "unauthorized"},
        {"basic_auth", "GET", "/v1/userdata", "", Auth::WrongScheme, 401, "unauthorized"},
        {"expired_ticket", "POST", "/v1/userdata", R"({"data":{"A":"x"}})", Auth::Expired, 401,
         "unauthorized"},
        {"other_player_read", "GET", "/v1/userdata?playerId={other}", "", Auth::Own, 403,
         "forbidden"},
        {"other_player_write", "POST", "/v1/userdata", R"({"playerId":"{other}","data":{"A":"x"}})",
         Auth::Own, 403, "forbidden"},
        {"other_player_function", "POST", "/v1/functions/getTimes", R"({"playerId":"{other}"})",
         Auth::Own, 403, "forbidden"},
        {"bad_auth_code", "POST", "/v1/login/linked",
         R"({"titleId":"CATCORP","authCode":"0123","create":true})", Auth::None, 401,
         "bad_auth_code"},
        {"unknown_device_no_create", "POST", login,
         R"({"titleId":"CATCORP","deviceId":"nobody","create":false})", Auth::None, 404,
         "not_found"},
    };
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever. from must not be empty, as an empty string is found at every position.
    for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
    return s;
}

class BadInputTest : public ServiceTest {};

TEST_P(BadInputTest, EachBadRequestGetsAJsonErrorAndTheServiceKeepsServing) {
    Session me = login("device-me");
    Session other = login("device-other");
    // Gives the other player a document for the forbidden rows to aim at; the last check of the
    // test reads it back.
    ASSERT_TRUE(write(other, "AllData", "theirs").status == 200);
    // A ticket that is valid now and expires during the expired case.
    Session old = login("device-old");

    for (const BadCase& c : badCases()) {
        SCOPED_TRACE(c.name);
        // Stays empty for None and WrongScheme; the latter gets its header further down, from
        // me.ticket.
        std::optional<std::string> ticket;
        switch (c.auth) {
            case Auth::None:
                break;
            case Auth::Own:
                ticket = me.ticket;
                break;
            case Auth::Forged:
                // No login returned this string, so it must be refused as unknown.
                ticket = std::string(64, 'a');
                break;
            case Auth::Malformed:
                // Quotes and SQL in a ticket must give the same 401 as any other unknown ticket,
                // not a server error.
                ticket = "'; DROP TABLE sessions; --";
                break;
            case Auth::WrongScheme:
                break;
            case Auth::Expired:
                ticket = old.ticket;
                break;
        }
        // One second past the session lifetime. The jump ages the other sessions along with old,
        // which is why me logs in again below before its follow-up read.
        if (c.auth == Auth::Expired)
            clock.advanceSeconds(service->settings().sessionLifetimeSeconds + 1);
        // The player id is known only at run time, so the mark is filled in here, in both path and
        // body; rows without it pass through unchanged.
        Request req{c.method,
                    replaceAll(c.path, "{other}", other.player),
                    {},
                    replaceAll(c.body, "{other}", other.player)};
        if (ticket)
            req.headers["Authorization"] = "Bearer " + *ticket;
        if (c.auth == Auth::WrongScheme)
            req.headers["Authorization"] = "Basic " + me.ticket;
        Response r = service->handle(req);
        EXPECT_EQ(r.status, c.status) << r.body.substr(0, 300);
        // With exceptions turned off, text that is not JSON gives a discarded value, so the next
        // assertion fails with the body shown instead of the parse throwing.
        json body = json::parse(r.body, nullptr, false);
        ASSERT_TRUE(body.is_object()) << r.body.substr(0, 300);
        // A missing code or message falls back to an empty string, which fails the comparison.
        EXPECT_EQ(body["error"].value("code", ""), c.code);
        EXPECT_FALSE(body["error"].value("message", "").empty());
        EXPECT_TRUE(body["serverTime"].is_number_integer());
        if (c.auth == Auth::Expired) {
            // Fresh logins after the clock jump, so the cases below run with live tickets.
            me = login("device-me");
        }

        // Still serving, and nothing of the refused request was kept.
        Reply after = call("GET", "/v1/userdata", "", me.ticket);
        ASSERT_EQ(after.status, 200) << after.raw;
        EXPECT_EQ(after.body["data"].size(), 0u) << after.raw;
    }
    // The other player's document was never touched.
    EXPECT_EQ(read(login("device-other"), "AllData"), "theirs");
}

TEST_P(BadInputTest, ARefusedMultiKeyWriteStoresNothing) {
    Session me = login("device");
    // The good key comes first, both as written and in name order, so a service that stored keys
    // while checking them would already have saved AllData when it reached the bad one. All keys
    // have to be checked before any is written.
    Reply r = post("/v1/userdata", {{"data", {{"AllData", "good"}, {"bad key", "x"}}}}, me.ticket);
    EXPECT_EQ(r.status, 400);
    EXPECT_EQ(read(me, "AllData"), std::nullopt);
}

CATCORP_BOTH_STORES(BadInputTest);

}  // namespace
}  // namespace catcorp::server::testing
