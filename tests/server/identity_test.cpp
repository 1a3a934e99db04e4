// Who a request speaks for: device logins, session tickets, accounts and their sign-in codes.
#include <mutex>

#include "server_test_support.h"

namespace catcorp::server::testing {
namespace {

// The helpers differ in what they check. deviceLogin expects a 200 itself and hands back the
// parsed body, while signin and linkedLogin return the whole Reply, so a test can also examine a
// refusal.
class IdentityTest : public ServiceTest {
  protected:
    // The 200 check is an EXPECT, so after a refused login the test goes on with the error body,
    // and the message shows the raw reply.
    json deviceLogin(const std::string& device, const std::string& title = "CATCORP",
                     bool create = true) {
        Reply r = post("/v1/login/device", {{"titleId", title},
                                            {"deviceId", device},
                                            {"os", "Android 13"},
                                            {"model", "Pixel"},
                                            {"create", create}});
        EXPECT_EQ(r.status, 200) << r.raw;
        return r.body;
    }
    // The same name and password body serves both account routes; passing the register path turns
    // the call into a registration that refuses a taken name.
    Reply signin(const std::string& name, const std::string& password,
                 const char* path = "/v1/accounts/signin") {
        return post(path, {{"name", name}, {"password", password}});
    }
    // The code comes from the authCode field of a signin reply. Passing create as false asks for
    // an existing player only, which gives 404 when the account has none.
    Reply linkedLogin(const std::string& code, bool create = true) {
        return post("/v1/login/linked",
                    {{"titleId", "CATCORP"}, {"authCode", code}, {"create", create}});
    }
};

TEST_P(IdentityTest, DeviceLoginFindsTheSamePlayerAndReportsTheLastLogin) {
    json first = deviceLogin("phone-1");
    EXPECT_TRUE(first["newlyCreated"].get<bool>());
    EXPECT_TRUE(first["lastLogin"].is_null());
    // The manual clock has not moved since the fixture was built, so the server time is exactly
    // kStart, in milliseconds.
    EXPECT_EQ(first["serverTime"], kStart);

    clock.advanceSeconds(3600);
    // This login happens at kStart + 3,600,000 ms, yet lastLogin must still be kStart: the reply
    // reports the login before this one, not the one being made.
    json second = deviceLogin("phone-1");
    EXPECT_EQ(second["playerId"], first["playerId"]);
    EXPECT_FALSE(second["newlyCreated"].get<bool>());
    EXPECT_EQ(second["lastLogin"], kStart);
    EXPECT_NE(second["sessionTicket"], first["sessionTicket"]);

    // Another device, and the same device under the test title, are other players.
    EXPECT_NE(deviceLogin("phone-2")["playerId"], first["playerId"]);
    // The device id alone does not identify a player; the title is part of the lookup.
    EXPECT_NE(deviceLogin("phone-1", "CATCORP-TEST")["playerId"], first["playerId"]);
}

TEST_P(IdentityTest, TicketsWorkUntilTheyExpire) {
    Session s = login("phone");
    const std::int64_t lifetime = service->settings().sessionLifetimeSeconds;
    // One second before the end the ticket still works, and at exactly the full lifetime it is
    // refused. The successful read in between also shows that use does not extend a ticket, or the
    // second call would pass.
    clock.advanceSeconds(lifetime - 1);
    EXPECT_EQ(call("GET", "/v1/userdata", "", s.ticket).status, 200);
    clock.advanceSeconds(1);
    Reply expired = call("GET", "/v1/userdata", "", s.ticket);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.errorCode(), "unauthorized");
    // Logging in again gives a working ticket for the same player.
    Session again = login("phone");
    EXPECT_EQ(again.player, s.player);
    EXPECT_EQ(call("GET", "/v1/userdata", "", again.ticket).status, 200);
}

TEST_P(IdentityTest, SecretsAreNeverStoredInClear) {
    Session s = login("phone");
    // A single login has been made, so one row is expected. The size check is an ASSERT because
    // the lines below index the first element.
    auto digests = rawColumn("SELECT ticket_hash FROM sessions");
    ASSERT_EQ(digests.size(), 1u);
    EXPECT_NE(digests[0], s.ticket);
    // Searching for the first 16 characters also catches a ticket kept shortened or inside a
    // longer text, which the inequality above would let through.
    EXPECT_EQ(digests[0].find(s.ticket.substr(0, 16)), std::string::npos);

    // This first use of the name creates the account and issues one code, which is why each of the
    // two tables below must hold exactly one row.
    Reply r = signin("mio", "correct horse");
    ASSERT_EQ(r.status, 200) << r.raw;
    auto hashes = rawColumn("SELECT password_hash FROM accounts");
    ASSERT_EQ(hashes.size(), 1u);
    // rfind with position 0 can match only at the start of the text, so a result of 0 means the
    // stored hash begins with the Argon2id prefix.
    EXPECT_EQ(hashes[0].rfind("$argon2id$", 0), 0u) << hashes[0];
    EXPECT_EQ(hashes[0].find("correct horse"), std::string::npos);
    auto codes = rawColumn("SELECT code_hash FROM auth_codes");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_NE(codes[0], r.body["authCode"].get<std::string>());
}

TEST_P(IdentityTest, TheRequestLogNamesPlayerPathAndStatusButNoSecrets) {
    std::vector<std::string> lines;
    std::mutex m;
    Settings s = baseSettings();
    s.log = [&](const std::string& line) {
        // The lock keeps the vector whole should the service log from more than one thread.
        std::lock_guard lock(m);
        lines.push_back(line);
    };
    // The log callback is part of the settings, so the service opened by SetUp has to be replaced
    // before any request that should be captured.
    reopen(s);
    Session p = login("phone");
    const std::string secretDoc = "company-secret-document";
    ASSERT_EQ(write(p, "AllData", secretDoc).status, 200);
    Reply code = signin("mio", "correct horse");
    ASSERT_EQ(code.status, 200);
    ASSERT_EQ(linkedLogin(code.body["authCode"]).status, 200);
    // The path carries a line break. Written out raw it would split the entry and let a caller
    // make up a log line, so the checks below want one entry, with status 404 and no newline in
    // it.
    call("GET", "/v1/userdata\nforged line", "", p.ticket);

    // One line per request, in order: 0 device login, 1 write, 2 signin, 3 linked login, 4 the
    // path with the line break. The indices below rely on this, so adding a request above shifts
    // them.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[1].find("player=" + p.player), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("POST /v1/userdata 200"), std::string::npos) << lines[1];
    // A signin carries no session ticket, so there is no player to name and the log shows a dash.
    EXPECT_NE(lines[2].find("player=- POST /v1/accounts/signin 200"), std::string::npos)
        << lines[2];
    EXPECT_NE(lines[4].find(" 404 "), std::string::npos) << lines[4];
    // Each line is checked against each secret, because a ticket, document, password or code could
    // leak through the entry of a different request than the one that carried it.
    for (const std::string& line : lines) {
        for (const std::string& secret : {p.ticket, secretDoc, std::string("correct horse"),
                                          code.body["authCode"].get<std::string>()})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

TEST_P(IdentityTest, PlayersSeeOnlyTheirOwnData) {
    Session a = login("a"), b = login("b");
    ASSERT_EQ(write(a, "AllData", "a's company").status, 200);
    // read expects a 200 and gives nullopt when the key is absent, so b's request succeeds but
    // holds no trace of a's document.
    EXPECT_EQ(read(b, "AllData"), std::nullopt);
    // The ticket is valid, so the answer is 403 and not 401: b is known but may not name another
    // player.
    EXPECT_EQ(call("GET", "/v1/userdata?playerId=" + a.player, "", b.ticket).status, 403);
    // Naming oneself is allowed.
    Reply own = call("GET", "/v1/userdata?playerId=" + a.player, "", a.ticket);
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ(own.body["data"]["AllData"]["value"], "a's company");
}

TEST_P(IdentityTest, AccountSigninIssuesOneTimeCodesForTheLinkedLogin) {
    // First use registers the name.
    Reply first = signin("mio", "correct horse");
    ASSERT_EQ(first.status, 200) << first.raw;
    // Signing in gives only a code; the linked login trades it for a player. The account had no
    // player until now, hence newlyCreated below.
    Reply login1 = linkedLogin(first.body["authCode"]);
    ASSERT_EQ(login1.status, 200) << login1.raw;
    EXPECT_TRUE(login1.body["newlyCreated"].get<bool>());

    // A code works once.
    Reply reused = linkedLogin(first.body["authCode"]);
    EXPECT_EQ(reused.status, 401);
    EXPECT_EQ(reused.errorCode(), "bad_auth_code");

    // Signing in again reaches the same player.
    Reply second = signin("mio", "correct horse");
    ASSERT_EQ(second.status, 200);
    Reply login2 = linkedLogin(second.body["authCode"]);
    ASSERT_EQ(login2.status, 200);
    EXPECT_EQ(login2.body["playerId"], login1.body["playerId"]);
    EXPECT_FALSE(login2.body["newlyCreated"].get<bool>());

    // Codes are short-lived.
    Reply third = signin("mio", "correct horse");
    // The third code was never used, so the 401 can only come from its age. A code is already
    // refused when exactly its full lifetime has passed.
    clock.advanceSeconds(service->settings().authCodeLifetimeSeconds);
    EXPECT_EQ(linkedLogin(third.body["authCode"]).status, 401);

    // Registering a taken name is refused; a new account without a player and no "create".
    EXPECT_EQ(signin("mio", "other password", "/v1/accounts/register").status, 409);
    Reply fresh = signin("rin", "another horse", "/v1/accounts/register");
    ASSERT_EQ(fresh.status, 200);
    // The status tells two refusals apart: 401 would mean a bad code, while 404 means the code was
    // accepted but the account has no player and none may be created.
    EXPECT_EQ(linkedLogin(fresh.body["authCode"], false).status, 404);
}

TEST_P(IdentityTest, FailedSigninsAreThrottled) {
    // Registers the account first; otherwise the first wrong guess below would itself create it
    // with that password.
    ASSERT_EQ(signin("mio", "correct horse").status, 200);
    const Limits& l = service->settings().limits;
    // Every failure up to the limit, the last one included, is still answered with 401. The lock
    // shows only on the attempt after it.
    for (int i = 0; i < l.signinFailuresBeforeLock; ++i) {
        Reply wrong = signin("mio", "wrong guess " + std::to_string(i));
        EXPECT_EQ(wrong.status, 401);
        EXPECT_EQ(wrong.errorCode(), "bad_password");
    }
    // Locked: even the right password is refused until the lock ends.
    Reply locked = signin("mio", "correct horse");
    EXPECT_EQ(locked.status, 429);
    EXPECT_EQ(locked.errorCode(), "throttled");
    // The two refused attempts with the right password must not prolong the lock: it still ends
    // exactly signinLockSeconds after the last wrong guess.
    clock.advanceSeconds(l.signinLockSeconds - 1);
    EXPECT_EQ(signin("mio", "correct horse").status, 429);
    clock.advanceSeconds(1);
    EXPECT_EQ(signin("mio", "correct horse").status, 200);

    // The count starts again after a success; a failure right after a lock ends locks twice as
    // long.
    for (int i = 0; i < l.signinFailuresBeforeLock; ++i)
        EXPECT_EQ(signin("mio", "wrong guess").status, 401);
    // With a lock of L seconds: after L the first lock is over, so a wrong guess gets 401 again,
    // but that single failure locks for 2L. After another L the right password still gets 429, and
    // after one more L it is accepted.
    clock.advanceSeconds(l.signinLockSeconds);
    EXPECT_EQ(signin("mio", "wrong guess").status, 401);
    clock.advanceSeconds(l.signinLockSeconds);
    EXPECT_EQ(signin("mio", "correct horse").status, 429);
    clock.advanceSeconds(l.signinLockSeconds);
    EXPECT_EQ(signin("mio", "correct horse").status, 200);
}

TEST_P(IdentityTest, LinkingAnAccountToAGuestAndRefusingSecondOwners) {
    Session guest = login("guest-phone");
    Reply code = signin("mio", "correct horse");
    // The code names the account and the ticket names the player, so the link needs both in one
    // request.
    ASSERT_EQ(post("/v1/accounts/link", {{"authCode", code.body["authCode"]}}, guest.ticket).status,
              200);
    // The account's linked login now reaches the guest's player.
    Reply linked = linkedLogin(signin("mio", "correct horse").body["authCode"]);
    ASSERT_EQ(linked.status, 200);
    EXPECT_EQ(linked.body["playerId"], guest.player);

    // Another guest cannot take the same account.
    Session other = login("other-phone");
    // The code is freshly issued, so the 409 comes from the account already having a player and
    // not from a spent code.
    Reply taken =
        post("/v1/accounts/link", {{"authCode", signin("mio", "correct horse").body["authCode"]}},
             other.ticket);
    EXPECT_EQ(taken.status, 409);
    EXPECT_EQ(taken.errorCode(), "already_linked");
    // And the first guest cannot link a second account.
    Reply second =
        post("/v1/accounts/link", {{"authCode", signin("rin", "another horse").body["authCode"]}},
             guest.ticket);
    EXPECT_EQ(second.status, 409);
}

// Without this line the TEST_P bodies above would have no parameters to run with; it runs each of
// them once per store.
CATCORP_BOTH_STORES(IdentityTest);

}  // namespace
}  // namespace catcorp::server::testing
