/*
 * Overrides the backend client's calls with empty bodies, so neither a result callback nor an
 * error callback is run. The state queries give fixed answers instead: logged in, with no writes
 * waiting.
 */
#pragma once

// A backend that answers nothing and holds nothing, for tests that only care about one call:
// they derive from it and override what they watch.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend_client.h"

namespace catcorp::testing {

class QuietBackend : public backend::BackendClient {
  public:
    // Both callbacks are dropped unrun. Code under test that waits for an answer gets none unless
    // a derived class overrides the call and runs one of them.
    void loginWithDevice(const backend::DeviceLogin&,
                         std::function<void(const backend::LoginResult&)>,
                         backend::ErrorCallback) override {}
    void loginWithAuthCode(const backend::LinkedLogin&,
                           std::function<void(const backend::LoginResult&)>,
                           backend::ErrorCallback) override {}
    void registerAccount(const std::string&, const std::string&,
                         std::function<void(const backend::AccountCode&)>,
                         backend::ErrorCallback) override {}
    void signInAccount(const std::string&, const std::string&,
                       std::function<void(const backend::AccountCode&)>,
                       backend::ErrorCallback) override {}
    void readAllUserData(std::function<void(const backend::UserData&)>,
                         backend::ErrorCallback) override {}
    // The data is discarded and not counted, so a write leaves pendingWrites() at 0.
    void writeUserData(const std::string&, std::string,
                       std::function<void(const backend::WriteResult&)>,
                       backend::ErrorCallback) override {}
    void executeFunction(const std::string&, std::function<void(const backend::FunctionResult&)>,
                         backend::ErrorCallback) override {}
    void sendEvents(std::vector<backend::Event>, std::function<void()>,
                    backend::ErrorCallback) override {}
    void forgetCredentials() override {}
    bool isLoggedIn() const override { return true; }
    // Returns at once and ignores the time limit. The count comes through a virtual call, so a
    // derived class that reports waiting writes makes flush fail as well.
    bool flush(std::chrono::milliseconds) override { return pendingWrites() == 0; }
    std::size_t pendingWrites() const override { return 0; }
};

}  // namespace catcorp::testing
