#pragma once

#include "domain/account/Credentials.h"
#include "ui/components/credentials/CredentialInput.h"

#include <optional>

namespace kemu::ui {

/// The state of a `PasswordField`.
class PasswordInput : public kemu::ui::CredentialInput
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using OnInputEndEditDelegate = std::function<void(const std::optional<domain::UserPassword>&)>;
    using OnClickForgotPwdDelegate = std::function<void()>;

    PasswordInput();

    /// The text with all its spaces, if that is a password.
    std::optional<domain::UserPassword> Value() const;
    bool IsValid() const override { return Value().has_value(); }

    Q_INVOKABLE void ClickForgotPwd() const;

    OnInputEndEditDelegate InputEndEditDelegate;
    OnClickForgotPwdDelegate ClickForgotPwdDelegate;

private:
    void Report() override;
};

} // namespace kemu::ui
