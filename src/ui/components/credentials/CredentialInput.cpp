/*
 * Stores the typed text and reports it on each edit, even an unchanged one; EndEdit reports once
 * more before it settles the error line.
 */
#include "ui/components/credentials/CredentialInput.h"

namespace kemu::ui {

void CredentialInput::SetText(const QString& text)
{
    HideError();
    if (Assign(_text, text)) {
        emit textChanged();
    }
}

void CredentialInput::Edit(const QString& text)
{
    SetText(text);
    Report();
}

void CredentialInput::EndEdit()
{
    Report();
    if (IsValid()) {
        HideError();
    } else {
        ShowError({Table::Error, _ruleKey});
    }
}

} // namespace kemu::ui
