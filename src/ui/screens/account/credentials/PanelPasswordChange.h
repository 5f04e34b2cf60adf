#pragma once

#include "ui/components/params/PasswordChangeParam.h"
#include "ui/screens/account/credentials/AddressPanel.h"

namespace kemu::ui {

/// Takes the address of the account whose password is to be changed, or has been forgotten.
class PanelPasswordChange : public kemu::ui::AddressPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Param = PasswordChangeParam;
    static constexpr auto PanelName = Param::PanelName;

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> SendAsync(domain::EmailAddress address) override;

    bool _isForgetPassword = false;
};

} // namespace kemu::ui
