/*
 * Runs the account sign-in dialog from opening to a single result. SetDialog must have bound the
 * nodes before Authenticate, which stores the two callbacks and opens the dialog, or fails at once
 * when a node is absent. Submit checks the fields and sends the request; a refusal leaves the
 * dialog open for another try, while success and cancelling go through Close and then Finish,
 * which calls one of the callbacks. Answers arrive later, so they are matched against attempt_,
 * busy_ and alive_ before they touch anything.
 */
#include "core/account_sign_in.h"

#include "platform/backend_client.h"
#include "platform/log.h"
#include "platform/scene/button.h"
#include "platform/scene/input_field.h"
#include "platform/scene/node.h"
#include "platform/scene/text.h"

namespace catcorp {
namespace {

constexpr const char* kLog = "signin";
// The backend's own rule: a password has at least 8 bytes.
constexpr std::size_t kMinPasswordBytes = 8;

// A null root or a path that is not found gives null, so callers test only the resulting pointer.
template <class T>
T* Find(Node* root, const char* path) {
    Node* node = root != nullptr ? root->find(path) : nullptr;
    return node != nullptr ? node->get<T>() : nullptr;
}

}  // namespace

AccountSignInDialog::AccountSignInDialog(backend::BackendClient& client)
    : client_(client), alive_(std::make_shared<bool>(true)) {}

// Answers still on their way hold this flag weakly and check it before using the dialog.
AccountSignInDialog::~AccountSignInDialog() {
    *alive_ = false;
}

std::string AccountSignInDialog::ErrorKey(const backend::Error& error) {
    if (error.code == "bad_password") {
        return "signin_error_password";
    }
    if (error.code == "throttled") {
        return "signin_error_throttled";
    }
    if (error.code == "account_exists") {
        return "signin_error_name_taken";
    }
    // The password's length is checked before sending, so a refused request is the name.
    if (error.code == "bad_request") {
        return "signin_error_name_invalid";
    }
    // Any code not listed above ends up here, whatever its cause.
    return "signin_error_network";
}

void AccountSignInDialog::SetDialog(Node* dialog) {
    // An answer to a request sent from the previously bound dialog no longer matches and is
    // dropped.
    ++attempt_;
    busy_ = false;
    dialog_ = dialog;
    name_ = Find<InputField>(dialog, "Box/NameField");
    password_ = Find<InputField>(dialog, "Box/PasswordField");
    error_ = Find<Text>(dialog, "Box/Error");
    const char* paths[3] = {"Box/SignInBtn", "Box/RegisterBtn", "Box/CancelBtn"};
    std::function<void()> handlers[3] = {[this] { Submit(Mode::SignIn); },
                                         [this] { Submit(Mode::Register); }, [this] { Cancel(); }};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = Find<Button>(dialog, paths[i]);
        if (buttons_[i] != nullptr) {
            // Without this, binding the same buttons again would leave the old handlers in place
            // beside the new ones.
            buttons_[i]->clearHandlers();
            buttons_[i]->onClick(handlers[i]);
        }
    }
    if (name_ != nullptr && password_ != nullptr) {
        // Enter in the name goes on to the password; enter in the password signs in.
        name_->onSubmit = [this](const std::string&) { password_->focus(); };
        password_->onSubmit = [this](const std::string&) { Submit(Mode::SignIn); };
        // What the error said was about the text before this edit.
        name_->onValueChanged = [this](const std::string&) { ShowError(""); };
        password_->onValueChanged = [this](const std::string&) { ShowError(""); };
    }
}

void AccountSignInDialog::SetNotice(const std::string& messageKey) {
    notice_ = messageKey;
}

void AccountSignInDialog::Authenticate(std::function<void(const std::string&)> onSuccess,
                                       std::function<void(const std::string&)> onFailure) {
    ++attempt_;
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
    if (dialog_ == nullptr || name_ == nullptr || password_ == nullptr) {
        Finish(false, "no sign-in dialog");
        return;
    }
    SetBusy(false);
    name_->setText("");
    password_->setText("");
    ShowError(notice_);
    // A notice is shown for one opening only.
    notice_.clear();
    dialog_->setActive(true);
    name_->focus();
}

void AccountSignInDialog::Submit(Mode mode) {
    if (busy_ || name_ == nullptr || password_ == nullptr) {
        return;
    }
    const std::string name = name_->text();
    const std::string password = password_->text();
    if (name.empty()) {
        ShowError("signin_error_name_invalid");
        name_->focus();
        return;
    }
    // size() counts bytes, not characters: seven plain letters are refused, while four letters of
    // two bytes each in UTF-8 pass.
    if (password.size() < kMinPasswordBytes) {
        ShowError("signin_error_password_short");
        password_->focus();
        return;
    }
    ShowError("");
    SetBusy(true);
    const std::uint64_t attempt = ++attempt_;
    std::weak_ptr<bool> alive = alive_;
    // The token is tested first because attempt_ and busy_ may only be read while the dialog
    // object exists. If request 5 is cancelled, attempt_ becomes 6 and the answer to 5 is ignored.
    auto current = [this, alive, attempt] {
        auto token = alive.lock();
        return token && *token && attempt == attempt_ && busy_;
    };
    auto ok = [this, current, name](const backend::AccountCode& code) {
        if (current()) {
            // Set before Finish, so that the success callback can already read AccountName. The
            // name is the copy taken at sending, since Close empties the fields.
            accountName_ = name;
            Close();
            Finish(true, code.authCode);
        }
    };
    auto refused = [this, current](const backend::Error& error) {
        if (!current()) {
            return;
        }
        // Only the code: the server's message may name the account.
        logWarning(kLog, "account sign-in refused: " + error.code);
        SetBusy(false);
        ShowError(ErrorKey(error));
        // Only a wrong password is cleared; after other refusals both fields keep their text for
        // another try.
        if (error.code == "bad_password" && password_ != nullptr) {
            password_->setText("");
            password_->focus();
        }
    };
    if (mode == Mode::Register) {
        client_.registerAccount(name, password, ok, refused);
    } else {
        client_.signInAccount(name, password, ok, refused);
    }
}

void AccountSignInDialog::Cancel() {
    // A cancel counts only while the dialog is visible, so one that comes after closing reports
    // nothing.
    if (dialog_ == nullptr || !dialog_->activeInHierarchy()) {
        return;
    }
    ++attempt_;  // an answer still on its way is not wanted any more
    Close();
    Finish(false, kSignInCancelled);
}

void AccountSignInDialog::ShowError(const std::string& key) {
    if (error_ == nullptr) {
        return;
    }
    if (key.empty()) {
        error_->setLiteral("");
    } else {
        error_->setKey(key);
    }
}

void AccountSignInDialog::SetBusy(bool busy) {
    busy_ = busy;
    for (Button* b : buttons_) {
        // The third button is Cancel, which stays usable so that the player can leave while a
        // request is on its way.
        if (b != nullptr && b != buttons_[2]) {
            b->setInteractable(!busy);
        }
    }
    if (name_ != nullptr && password_ != nullptr) {
        name_->setInteractable(!busy);
        password_->setInteractable(!busy);
    }
}

void AccountSignInDialog::Close() {
    SetBusy(false);
    if (name_ != nullptr && password_ != nullptr) {
        name_->setText("");
        password_->setText("");
    }
    ShowError("");
    if (dialog_ != nullptr) {
        dialog_->setActive(false);
    }
}

void AccountSignInDialog::Finish(bool ok, const std::string& value) {
    busy_ = false;
    // Both callbacks are moved out and the members cleared before either is called. A callback may
    // thus start a new Authenticate without its fresh callbacks being wiped, and none runs twice.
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
