#pragma once

#include "domain/account/Credentials.h"
#include "ui/components/credentials/CredentialInput.h"

#include <optional>

namespace kemu::ui {

/// The state of a `MailAddressField`.
class MailAddressInput : public kemu::ui::CredentialInput
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using OnInputEndEditDelegate = std::function<void(const std::optional<domain::EmailAddress>&)>;

    MailAddressInput();

    /// The trimmed text, if that is an address.
    std::optional<domain::EmailAddress> Value() const;
    bool IsValid() const override { return Value().has_value(); }

    /// When the field first comes into view empty, it takes the address last used on this device.
    /// Says whether it did.
    Q_INVOKABLE bool Prefill();

    OnInputEndEditDelegate InputEndEditDelegate;

private:
    void Report() override;

    bool _wasShown = false;
};

} // namespace kemu::ui
