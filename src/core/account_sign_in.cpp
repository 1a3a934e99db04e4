#include "core/account_sign_in.h"

#include "platform/backend_client.h"
#include "platform/log.h"
#include "platform/scene/button.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"

namespace catcorp {

DeviceAccountSignIn::DeviceAccountSignIn(backend::BackendClient& client, std::string deviceId)
    : client_(client),
      // The device's account: named after the device, proven by the device's own random id,
      // which already is the guest credential kept on this device. No further secret is stored.
      name_("player-" + deviceId.substr(0, 12)),
      secret_(std::move(deviceId)),
      alive_(std::make_shared<bool>(true)) {}

DeviceAccountSignIn::~DeviceAccountSignIn() {
    *alive_ = false;
}

void DeviceAccountSignIn::SetDialog(Node* dialog) {
    dialog_ = dialog;
    if (dialog_ == nullptr) {
        return;
    }
    Node* account = dialog_->find("Box/Account");
    if (Text* text = account != nullptr ? account->get<Text>() : nullptr) {
        text->setLiteral(name_);
    }
    auto wire = [this](const char* path, std::function<void()> handler) {
        Node* node = dialog_->find(path);
        if (Button* button = node != nullptr ? node->get<Button>() : nullptr) {
            button->clearHandlers();
            button->onClick(std::move(handler));
        }
    };
    wire("Box/SignInBtn", [this] { Confirm(); });
    wire("Box/CancelBtn", [this] { Cancel(); });
}

void DeviceAccountSignIn::Authenticate(std::function<void(const std::string&)> onSuccess,
                                       std::function<void(const std::string&)> onFailure) {
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
    if (dialog_ == nullptr) {
        Finish(false, "no sign-in dialog");
        return;
    }
    dialog_->setActive(true);
}

void DeviceAccountSignIn::Confirm() {
    if (dialog_ != nullptr) {
        dialog_->setActive(false);
    }
    busy_ = true;
    std::weak_ptr<bool> alive = alive_;
    auto guard = [alive](auto f) {
        return [alive, f](const auto& value) {
            auto token = alive.lock();
            if (token && *token) {
                f(value);
            }
        };
    };
    client_.registerAccount(
        name_, secret_,
        guard([this](const backend::AccountCode& code) { Finish(true, code.authCode); }),
        guard([this, guard](const backend::Error& error) {
            if (error.code != "account_exists") {
                Finish(false, error.code + ": " + error.message);
                return;
            }
            client_.signInAccount(
                name_, secret_,
                guard([this](const backend::AccountCode& code) { Finish(true, code.authCode); }),
                guard(
                    [this](const backend::Error& e) { Finish(false, e.code + ": " + e.message); }));
        }));
}

void DeviceAccountSignIn::Cancel() {
    if (dialog_ != nullptr) {
        dialog_->setActive(false);
    }
    Finish(false, "the player cancelled the sign-in");
}

void DeviceAccountSignIn::Finish(bool ok, const std::string& value) {
    busy_ = false;
    auto success = std::move(onSuccess_);
    auto failure = std::move(onFailure_);
    onSuccess_ = nullptr;
    onFailure_ = nullptr;
    if (ok && success) {
        success(value);
    } else if (!ok && failure) {
        failure(value);
    }
}

}  // namespace catcorp
