#pragma once

// The account sign-in of this build, standing in for the platform's Google sign-in sheet: a
// dialog of ours names the device's account; confirming registers it with the backend on first
// use (or signs in to it) and yields the one-time server auth code for the linked login.

#include <functional>
#include <memory>
#include <string>

#include "core/game_ports.h"

namespace catcorp {

class Node;
namespace backend {
class BackendClient;
}

class DeviceAccountSignIn final : public AccountSignIn {
  public:
    // `dialog` holds "Box/SignInBtn", "Box/CancelBtn" and "Box/Account".
    DeviceAccountSignIn(backend::BackendClient& client, std::string deviceId);
    ~DeviceAccountSignIn() override;

    void SetDialog(Node* dialog);
    void Authenticate(std::function<void(const std::string& authCode)> onSuccess,
                      std::function<void(const std::string& reason)> onFailure) override;

    const std::string& accountName() const { return name_; }
    // A sign-in request is on its way to the backend.
    bool busy() const { return busy_; }

  private:
    void Confirm();
    void Cancel();
    void Finish(bool ok, const std::string& value);

    backend::BackendClient& client_;
    std::string name_;
    std::string secret_;
    Node* dialog_ = nullptr;
    bool busy_ = false;
    std::function<void(const std::string&)> onSuccess_;
    std::function<void(const std::string&)> onFailure_;
    std::shared_ptr<bool> alive_;
};

}  // namespace catcorp
