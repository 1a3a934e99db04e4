#pragma once

// The game's view of its backend: sign-in, the player's saved documents and the server
// functions that own the clock. Every call returns at once; its answer arrives later as a
// callback that runs on the game's main loop (posted to the MainThreadQueue the client was
// built with), never on a network thread. Exactly one of the two callbacks of a call runs.
//
// The implementations (HTTP, the embedded in-process server, the fault-injecting wrapper for
// tests) live in platform/backend/; the game only sees this interface.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace catcorp::backend {

// A failed call. `status` is the HTTP status of the answer, or 0 when no answer arrived
// (no connection, time-out, the client was shut down). `code` is the server's error code
// ("unauthorized", "too_large", ...) or one of the client's own:
//   "network"       no answer from the server (the request may or may not have been applied)
//   "bad_response"  an answer that is not the expected JSON
//   "not_logged_in" the call needs a session and there is none
//   "logged_out"    the credentials were forgotten (or another player signed in) while the
//                   call was waiting
//   "shutdown"      the client was destroyed before the call could finish
struct Error {
    int status = 0;
    std::string code;
    std::string message;
};

using ErrorCallback = std::function<void(const Error&)>;

struct DeviceLogin {
    std::string titleId;
    std::string deviceId;
    std::string os;
    std::string model;
    bool create = true;
};

struct LinkedLogin {
    std::string titleId;
    std::string authCode;  // from signInAccount / registerAccount
    bool create = true;
};

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
    std::int64_t lastLogin = 0;  // ms since 1970; 0 when the player never signed in before
    std::int64_t serverTime = 0;
};

struct UserRecord {
    std::string value;
    std::int64_t version = 0;
    std::int64_t updated = 0;  // ms since 1970
};

struct UserData {
    std::map<std::string, UserRecord> records;
    std::int64_t serverTime = 0;
};

struct WriteResult {
    std::int64_t version = 0;  // the key's version on the server after the write
    std::int64_t seq = 0;      // sequence number of the text the server now holds from us
    // True when this text was replaced by a newer text of the same key before it was sent;
    // the newer one is what the server acknowledged.
    bool superseded = false;
    // True when the server already held this text (a repeat of a save whose answer was lost)
    // or a newer one of the same key (a higher sequence number), and kept what it had.
    bool ignored = false;
    std::int64_t serverTime = 0;
};

struct FunctionResult {
    nlohmann::json result = nlohmann::json::object();
    std::int64_t serverTime = 0;
};

struct AccountCode {
    std::string authCode;  // one-time, short-lived; spend it with loginWithAuthCode
};

struct Event {
    std::string name;
    std::int64_t time = 0;  // ms since 1970
};

class BackendClient {
  public:
    virtual ~BackendClient() = default;

    // Guest sign-in by device identifier.
    virtual void loginWithDevice(const DeviceLogin& login,
                                 std::function<void(const LoginResult&)> onSuccess,
                                 ErrorCallback onError) = 0;
    // Sign-in of a linked account with a one-time server auth code.
    virtual void loginWithAuthCode(const LinkedLogin& login,
                                   std::function<void(const LoginResult&)> onSuccess,
                                   ErrorCallback onError) = 0;

    // The linked-account sign-in itself: an account name and password (registered on first
    // use) give a one-time auth code for loginWithAuthCode.
    virtual void registerAccount(const std::string& name, const std::string& password,
                                 std::function<void(const AccountCode&)> onSuccess,
                                 ErrorCallback onError) = 0;
    virtual void signInAccount(const std::string& name, const std::string& password,
                               std::function<void(const AccountCode&)> onSuccess,
                               ErrorCallback onError) = 0;

    // Every saved document of the signed-in player.
    virtual void readAllUserData(std::function<void(const UserData&)> onSuccess,
                                 ErrorCallback onError) = 0;

    // Saves one document. Writes are retried with back-off until the server acknowledges
    // them; while a key waits, a newer text of it replaces the waiting one (the callbacks of
    // the replaced text then report the newer text's acknowledgement, `superseded` set). A
    // refusal by the server (bad key, too large, ...) is reported as an error and not
    // retried. Callbacks may be empty: saves are usually fire-and-forget.
    virtual void writeUserData(const std::string& key, std::string text,
                               std::function<void(const WriteResult&)> onSuccess = {},
                               ErrorCallback onError = {}) = 0;

    // Saves several documents that belong together (a payment and what it bought): they are
    // journalled in one step before any of them goes on the wire, so that a crash keeps all of
    // them for the next start or none. Otherwise as writeUserData, each with its callbacks.
    struct DocumentWrite {
        std::string key;
        std::string text;
        std::function<void(const WriteResult&)> onSuccess;
        ErrorCallback onError;
    };
    virtual void writeUserDataTogether(std::vector<DocumentWrite> writes) {
        for (DocumentWrite& w : writes) {
            writeUserData(w.key, std::move(w.text), std::move(w.onSuccess), std::move(w.onError));
        }
    }

    // Runs a named server function ("onLoginSuccess", "getTimes", "collectCoin", ...).
    // Never retried: the functions move the server's clocks.
    virtual void executeFunction(const std::string& name,
                                 std::function<void(const FunctionResult&)> onSuccess,
                                 ErrorCallback onError) = 0;

    // Analytics events of the game, stored by the server.
    virtual void sendEvents(std::vector<Event> events, std::function<void()> onSuccess = {},
                            ErrorCallback onError = {}) = 0;

    // Drops the session. Writes still waiting for a retry are given up (their error
    // callbacks report "logged_out"); a request already on the wire finishes.
    virtual void forgetCredentials() = 0;

    // True while the client holds a session; a session the server no longer accepts is
    // dropped when an answer says so.
    virtual bool isLoggedIn() const = 0;

    // Blocks until every pending write has been acknowledged or refused, or the time is up.
    // Called once when the game quits. Returns true when nothing is left unsaved; what is left
    // stays in the journal for the next start.
    virtual bool flush(std::chrono::milliseconds timeout) = 0;

    // Writes not yet acknowledged (waiting or on the wire). With a journal in the data folder
    // they are also kept there, so that a quit before they land does not lose them: the next
    // sign-in of the same player sends them again, before anything else is read.
    virtual std::size_t pendingWrites() const = 0;

    // True while the last attempt to send a save got no answer or found the server
    // unavailable, and no save has been answered since: the player is offline as far as the
    // saves go.
    virtual bool writesOffline() const { return false; }
};

}  // namespace catcorp::backend
