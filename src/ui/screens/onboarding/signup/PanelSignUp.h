#pragma once

#include "platform/Task.h"
#include "ui/screens/onboarding/CredentialsPanel.h"
#include "ui/screens/onboarding/Params.h"

namespace kemu::ui {

class PanelSignUp : public kemu::ui::CredentialsPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Param = SignUpParam;
    static constexpr auto PanelName = "PanelSignUp"_L1;

    Q_INVOKABLE void SignUp();
    Q_INVOKABLE void Back();

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> SignUpAsync();

    Param _account;
};

} // namespace kemu::ui
