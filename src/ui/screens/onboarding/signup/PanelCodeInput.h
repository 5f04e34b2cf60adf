#pragma once

#include "platform/Task.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/onboarding/Params.h"

namespace kemu::ui {

/// Verifies a new account's address with the mailed code, and signs it in.
class PanelCodeInput : public kemu::ui::Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, address, Address)
    KEMU_PROPERTY(QString, code, Code)

public:
    using Param = CodeInputParam;
    static constexpr auto PanelName = "PanelCodeInput"_L1;

    Q_INVOKABLE void EditCode(const QString& code) { SetCode(code); }
    Q_INVOKABLE void Next() { Forget(Go2NextStepAsync()); }
    Q_INVOKABLE void SendAgain() { Forget(SendCodeAgain()); }

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> Go2NextStepAsync();
    Task<> SendCodeAgain();

    domain::UserSessionPtr _session;
    /// The server takes a code only once, so a sign-in that failed is tried again without one.
    bool _isVerified = false;
};

} // namespace kemu::ui
