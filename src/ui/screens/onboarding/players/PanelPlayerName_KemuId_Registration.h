#pragma once

#include "platform/Event.h"
#include "platform/Task.h"
#include "ui/navigation/Panel.h"
#include "ui/screens/onboarding/players/PlayerRegistrationParam.h"

namespace kemu::ui {

/// The second step of a player's registration: the nick name, and a public id that nobody else has.
class PanelPlayerName_KemuId_Registration : public kemu::ui::Panel // NOLINT(readability-identifier-naming)
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    KEMU_PROPERTY(QString, nameText, NameText)
    KEMU_PROPERTY(QString, kemuIdText, KemuIdText)
    KEMU_PROPERTY(bool, hasNameError, HasNameError)
    KEMU_PROPERTY(bool, hasKemuIdError, HasKemuIdError)
    KEMU_PROPERTY(bool, canGoNext, CanGoNext)

public:
    using Param = PlayerRegistrationParam;
    static constexpr auto PanelName = "PanelPlayerName_KemuId_Registration"_L1;

    Q_INVOKABLE void EditName(const QString& text);
    Q_INVOKABLE void EditKemuId(const QString& text);
    /// Does nothing unless `canGoNext`.
    Q_INVOKABLE void Next();
    Q_INVOKABLE static void Back();

protected:
    void OnCreated() override;
    void OnOpen(const PanelParam& param) override;

private:
    Task<> CheckKemuID(domain::KemuID kemuId, domain::NickName nickName);
    void CheckKemuIDSuccess(domain::KemuID kemuId, domain::NickName nickName) const;
    void CheckKemuIDError();
    void Clear();
    void UpdateCanGoNext() { SetCanGoNext(_nickName && _kemuId); }

    Param _registration;
    /// Each is absent while its input holds nothing acceptable.
    std::optional<domain::NickName> _nickName;
    std::optional<domain::KemuID> _kemuId;
    Subscription _currentPlayerChanged;
};

} // namespace kemu::ui
