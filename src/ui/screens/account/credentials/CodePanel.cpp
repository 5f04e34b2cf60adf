/*
 * Holds what the code screens share: taking the address a code went to, asking for another code,
 * and leaving for a named panel with the history cleared.
 */
#include "ui/screens/account/credentials/CodePanel.h"

#include "ui/screens/account/Acknowledge.h"

namespace kemu::ui {

void CodePanel::FinishAt(const QString& panelName)
{
    Forget(Panels().OpenAsync(panelName, {}, {}, PanelOpenOption::WithAllClearHistory));
}

void CodePanel::ExpectCode(const domain::EmailAddress& recipient)
{
    SetAddress(recipient.Value());
    // Empties the field, so that a code typed for an earlier request does not stay in it.
    SetCode({});
}

Task<> CodePanel::ResendAsync()
{
    // The message opens only if the request for a code gives true.
    if (co_await RequestCodeAsync()) {
        co_await Acknowledge({Table::Label, LocalizeKey::Label::SendAuthenticationCode});
    }
}

} // namespace kemu::ui
