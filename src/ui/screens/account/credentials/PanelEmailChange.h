/*
 * Declares the first screen of an address change, which hands the typed address to SendAsync.
 */
#pragma once

#include "ui/screens/account/credentials/AddressPanel.h"

namespace kemu::ui {

/// Takes the account's new address.
class PanelEmailChange : public kemu::ui::AddressPanel
{
    Q_OBJECT

public:
    static constexpr auto PanelName = "PanelEmailChange"_L1;
    QML_ELEMENT
    QML_UNCREATABLE("")

protected:
    // An address typed on an earlier visit is not shown again.
    void OnOpen(const PanelParam& /*param*/) override { InputMailAddress()->SetText({}); }

private:
    Task<> SendAsync(domain::EmailAddress address) override;
};

} // namespace kemu::ui
