#pragma once

#include "domain/account/Credentials.h"
#include "platform/Task.h"
#include "ui/navigation/Panel.h"

namespace kemu::ui {

/// The second screen of a change of credentials: it takes the mailed code, and has no way back.
class CodePanel : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, address, Address)
    KEMU_PROPERTY(QString, code, Code)

public:
    Q_INVOKABLE void EditCode(const QString& text) { SetCode(text); }
    Q_INVOKABLE void Change() { Forget(ChangeAsync()); }
    Q_INVOKABLE void Resend() { Forget(ResendAsync()); }

protected:
    /// Opens the screen at which a change ends, with no way back.
    static void FinishAt(const QString& panelName);

    /// Starts over, for a code that was mailed to `recipient`.
    void ExpectCode(const domain::EmailAddress& recipient);
    domain::EmailAddress Recipient() const { return domain::EmailAddress(_address); }

private:
    virtual Task<> ChangeAsync() = 0;
    /// Whether the server has mailed another code.
    virtual Task<bool> RequestCodeAsync() = 0;

    Task<> ResendAsync();
};

} // namespace kemu::ui
