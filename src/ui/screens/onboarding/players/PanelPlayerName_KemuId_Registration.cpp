#include "ui/screens/onboarding/players/PanelPlayerName_KemuId_Registration.h"

#include "application/Errors.h"
#include "application/SessionEvents.h"
#include "foundation/localization/ErrorKeys.h"
#include "foundation/localization/LabelKeys.h"
#include "platform/Checked.h"
#include "requests/Fetch.h"
#include "requests/account/SignUpRequests.h"
#include "ui/components/InvalidPanelParameter.h"
#include "ui/components/PanelUtility.h"
#include "ui/navigation/transitions/TransitionNames.h"
#include "ui/screens/onboarding/players/PanelPlayerIconRegistration.h"

namespace kemu::ui {

namespace {

template <typename Value>
std::optional<Value> IfValid(Value value)
{
    return value.IsValid() ? std::optional(std::move(value)) : std::nullopt;
}

Task<bool> IsFree(domain::KemuID kemuId)
{
    try {
        co_return co_await requests::FetchAsync(
            std::make_shared<requests::CheckKemuIDDuplication>(kemuId.Value));
    } catch (const application::KemuIDWasDuplicated&) {
        co_return false;
    }
}

} // namespace

void PanelPlayerName_KemuId_Registration::EditName(const QString& text)
{
    _nickName = IfValid(domain::NickName{text});
    SetNameText(text);
    SetHasNameError(!_nickName);
    UpdateCanGoNext();
}

void PanelPlayerName_KemuId_Registration::EditKemuId(const QString& text)
{
    _kemuId = IfValid(domain::KemuID{text});
    SetKemuIdText(text);
    SetHasKemuIdError(!_kemuId);
    UpdateCanGoNext();
}

void PanelPlayerName_KemuId_Registration::Next()
{
    if (_kemuId && _nickName) {
        Forget(CheckKemuID(*_kemuId, *_nickName));
    }
}

void PanelPlayerName_KemuId_Registration::Back()
{
    Forget(Panels().BackAsync(Transitions::SlideOut, true));
}

void PanelPlayerName_KemuId_Registration::OnCreated()
{
    // What was typed outlasts a step back, but not the registration or the account that it was for.
    _currentPlayerChanged = application::SessionEvents::Instance().CurrentPlayerChanged.Subscribe(
        Callback(this, &PanelPlayerName_KemuId_Registration::Clear));
}

void PanelPlayerName_KemuId_Registration::OnOpen(const PanelParam& param)
{
    _registration = RequireParam<Param>(param);
}

Task<> PanelPlayerName_KemuId_Registration::CheckKemuID(domain::KemuID kemuId, domain::NickName nickName)
{
    const PanelUtility::LoadingScope loading;
    if (co_await IsFree(kemuId)) {
        CheckKemuIDSuccess(std::move(kemuId), std::move(nickName));
    } else {
        CheckKemuIDError();
    }
}

void PanelPlayerName_KemuId_Registration::CheckKemuIDSuccess(domain::KemuID kemuId,
                                                             domain::NickName nickName) const
{
    domain::Player& player = Require(_registration.Player);
    player.KemuID = std::move(kemuId);
    player.NickName = std::move(nickName);
    Forget(Panels().OpenAsync(PanelPlayerIconRegistration::PanelName, Transitions::SlideIn, _registration));
}

void PanelPlayerName_KemuId_Registration::CheckKemuIDError()
{
    Forget(PanelUtility::OpenMessageModal({Table::Error, LocalizeKey::Error::DuplicatedKemuID},
                                          {Table::Label, LocalizeKey::Label::OK}));
    _kemuId.reset();
    UpdateCanGoNext();
}

void PanelPlayerName_KemuId_Registration::Clear()
{
    EditName({});
    EditKemuId({});
    SetHasNameError(false);
    SetHasKemuIdError(false);
}

} // namespace kemu::ui
