#pragma once

#include "platform/host_only.h"

// The JSON shapes of the service's requests and answers, both ways. Every decoder is strict
// about what it needs: an answer without the fields the game relies on is an error
// ("bad_response"), never an empty success.

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/backend/transport.h"
#include "platform/backend_client.h"

namespace catcorp::backend::wire {

template <class T>
using Outcome = std::variant<T, Error>;

// The error an answer carries, if any: no answer, a non-2xx status (with the server's code and
// message when it sent them), or a 2xx body that is not a JSON object.
std::optional<Error> errorOf(const WireResponse& response);

// True when a failed request may succeed if sent again unchanged: no answer, a server that is
// overloaded, restarting or down for maintenance, or an answer mangled on the way.
bool retryable(const Error& error);

std::string deviceLoginBody(const DeviceLogin& login);
std::string linkedLoginBody(const LinkedLogin& login);
std::string accountBody(const std::string& name, const std::string& password);
std::string writeBody(const std::string& key, const std::string& text, std::int64_t seq);
std::string eventsBody(const std::vector<Event>& events);
// A function name goes into the path: only the characters of a name are accepted.
bool validFunctionName(const std::string& name);

// A login answer: what the game sees, and the ticket the client keeps to itself.
struct LoginAnswer {
    LoginResult result;
    std::string ticket;
};

Outcome<LoginAnswer> decodeLogin(const WireResponse& response);
Outcome<AccountCode> decodeAccountCode(const WireResponse& response);
Outcome<UserData> decodeUserData(const WireResponse& response);
Outcome<WriteResult> decodeWrite(const WireResponse& response, const std::string& key);
Outcome<FunctionResult> decodeFunction(const WireResponse& response);
Outcome<std::int64_t> decodeServerTime(const WireResponse& response);

}  // namespace catcorp::backend::wire
