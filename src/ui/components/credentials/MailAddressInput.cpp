/*
 * Lets the constructor of the domain address judge the trimmed text, and hands the address or
 * nullopt to the owner's delegate.
 */
#include "ui/components/credentials/MailAddressInput.h"

#include "application/SettingKeys.h"
#include "domain/Exceptions.h"
#include "foundation/localization/LocalizeKey.h"
#include "platform/SettingsStore.h"

namespace kemu::ui {

MailAddressInput::MailAddressInput() : CredentialInput(LocalizeKey::Error::InvalidMailAddress) {}

std::optional<domain::EmailAddress> MailAddressInput::Value() const
{
    try {
        return domain::EmailAddress(Text().trimmed());
    } catch (const domain::InvalidMailAddress&) {
        return std::nullopt;
    }
}

bool MailAddressInput::Prefill()
{
    const QString stored = SettingsStore::Instance().GetString(application::SettingKeys::PLAYER_EMAIL);
    // The exchange stands first so that the first call uses up the only chance, whatever the other
    // tests say; a later call returns false even if the text is empty.
    if (std::exchange(_wasShown, true) || stored.isEmpty() || !Text().isEmpty()) {
        return false;
    }
    Edit(stored);
    return true;
}

void MailAddressInput::Report()
{
    if (InputEndEditDelegate) {
        InputEndEditDelegate(Value());
    }
}

} // namespace kemu::ui
