#pragma once

#include "domain/account/UserSession.h"
#include "ui/screens/account/credentials/CodePanel.h"

namespace kemu::ui {

/// Completes a change of address, and signs in again with the new one.
class PanelEmailChangeCode : public kemu::ui::CodePanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr auto PanelName = "PanelEmailChangeCode"_L1;

    struct Param : IPanelParam
    {
        domain::EmailAddress NewEmailAddress;
    };

protected:
    void OnOpen(const PanelParam& param) override;

private:
    Task<> ChangeAsync() override;
    Task<bool> RequestCodeAsync() override;

    /// The stored session from before the change.
    domain::UserSessionPtr _session;
};

} // namespace kemu::ui
