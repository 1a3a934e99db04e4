#pragma once

// The account sign-in of this build, standing in for the platform's Google sign-in sheet: a
// dialog of ours asks for the account name and password, signs in to the backend's account
// (or registers a new one) and yields the one-time server auth code for the linked login.
// The name and the password live in the dialog's fields only while it is open: they are
// never logged, never stored, and the fields are emptied when the dialog closes. The name of
// the account last signed in to stays in memory for the game's run (AccountName), so that the
// settings can say which account the game is linked to.
// An error shown under the fields goes as soon as the player edits either of them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/game_ports.h"

namespace catcorp {

class Node;
class InputField;
class Text;
class Button;
namespace backend {
class BackendClient;
struct Error;
}  // namespace backend

class AccountSignInDialog final : public AccountSignIn {
  public:
    explicit AccountSignInDialog(backend::BackendClient& client);
    ~AccountSignInDialog() override;

    // `dialog` holds "Box/NameField" and "Box/PasswordField" (InputField), "Box/Error" (Text),
    // and the buttons "Box/SignInBtn", "Box/RegisterBtn" and "Box/CancelBtn".
    void SetDialog(Node* dialog);
    void Authenticate(std::function<void(const std::string& authCode)> onSuccess,
                      std::function<void(const std::string& reason)> onFailure) override;
    void SetNotice(const std::string& messageKey) override;
    std::string AccountName() const override { return accountName_; }

    // A sign-in request is on its way to the backend.
    bool busy() const { return busy_; }

    // The localisation key of the text shown for a refusal of the account sign-in.
    static std::string ErrorKey(const backend::Error& error);

  private:
    enum class Mode { SignIn, Register };
    void Submit(Mode mode);
    void Cancel();
    void ShowError(const std::string& key);
    void SetBusy(bool busy);
    void Close();
    void Finish(bool ok, const std::string& value);

    backend::BackendClient& client_;
    Node* dialog_ = nullptr;
    InputField* name_ = nullptr;
    InputField* password_ = nullptr;
    Text* error_ = nullptr;
    Button* buttons_[3] = {nullptr, nullptr, nullptr};
    std::string notice_;
    std::string accountName_;
    bool busy_ = false;
    // Bumped by every request and every new sign-in: a late answer to an older one is dropped.
    std::uint64_t attempt_ = 0;
    std::function<void(const std::string&)> onSuccess_;
    std::function<void(const std::string&)> onFailure_;
    std::shared_ptr<bool> alive_;
};

}  // namespace catcorp
